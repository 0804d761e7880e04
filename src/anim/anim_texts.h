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

}  // namespace parvane::texts
