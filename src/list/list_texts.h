#pragma once
// The prize list's texts as GBK bytes: its columns, its popup menu (and the
// prize windows' one) and its name for screen readers.

namespace parvane::texts {

inline constexpr char kListMenu[] = "\xB2\xCB\xB5\xA5";                              // 菜单
inline constexpr char kRefreshMenuItem[] = "\xCB\xA2\xD0\xC2\xC1\xD0\xB1\xED";       // 刷新列表
inline constexpr char kPrizeHistoryMenuItem[] = "\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7";  // 奖品历史
// 奖品概览, TAB, then its shortcut key
inline constexpr char kPrizeOverviewMenuItem[] = "\xBD\xB1\xC6\xB7\xB8\xC5\xC0\xC0\tCtrl+O";
// The prize windows' popup menu: 复制, 全选 and 刷新列表, each with its key.
inline constexpr char kCopyMenuItem[] = "\xB8\xB4\xD6\xC6\tCtrl+C";                    // 复制
inline constexpr char kSelectAllMenuItem[] = "\xC8\xAB\xD1\xA1\tCtrl+A";               // 全选
inline constexpr char kRefreshKeyMenuItem[] = "\xCB\xA2\xD0\xC2\xC1\xD0\xB1\xED\tF5";  // 刷新列表

// The prize list's accessible name, read out by screen readers.
inline constexpr char kPrizeListName[] = "\xBD\xB1\xC6\xB7\xC1\xD0\xB1\xED";    // 奖品列表
inline constexpr char kColumnName[] = "\xC9\xCC\xC6\xB7\xC3\xFB\xB3\xC6";       // 商品名称
inline constexpr char kColumnTotal[] = "\xD7\xDC\xCA\xFD\xC1\xBF";              // 总数量
inline constexpr char kColumnRemaining[] = "\xCA\xA3\xD3\xE0\xCA\xFD\xC1\xBF";  // 剩余数量

}  // namespace parvane::texts
