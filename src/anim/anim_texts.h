#pragma once
// The loading-animation window class's own texts.

namespace parvane::texts {

inline constexpr char kLoadingWindowClass[] = "CometLoadDialog";
// GDI+'s time frame dimension: the dimension the frames of an animation run along.
inline constexpr char kFrameDimensionTimeText[] = "{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}";
inline constexpr char kCometThreadProperty[] = "Comet_Thread";
inline constexpr char kCometImageProperty[] = "Comet_Image";
inline constexpr char kCometStreamProperty[] = "Comet_Stream";
inline constexpr char kCometHitMoveProperty[] = "CometHitMove";

// The line under the loading animation, also the loading window's title.
inline constexpr char kLoadingPrizeList[] =
    "\xD5\xFD\xD4\xDA\xD4\xD8\xC8\xEB\xBD\xB1\xC6\xB7\xC1\xD0\xB1\xED\xA1\xAD";  // 正在载入奖品列表…
// The font of that line: 宋体 (SimSun).
inline constexpr char kLoadingFontFace[] = "\xCB\xCE\xCC\xE5";  // 宋体

}  // namespace parvane::texts
