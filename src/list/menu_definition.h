#pragma once
// The menu definitions of the program's lists: small tables of entries from
// which the popup menus are built, the main window's and the prize
// windows'. No window shows a menu bar.

#include <span>
#include <vector>

namespace parvane {

enum MenuEntryId : int {
  kListMenuId = 1001,
  kRefreshMenuItemId = 1002,
  kPrizeHistoryMenuItemId = 1003,
  kPrizeOverviewMenuItemId = 1004,
  kPrizeWindowMenuId = 1005,
  kCopyMenuItemId = 1006,
  kSelectAllMenuItemId = 1007,
};

struct MenuEntry {
  int id;               // 0 for a separator
  int parentId;         // 0 for a top-level entry
  const char* caption;  // GBK; nullptr for a separator
  bool hidden;
  bool isDefault = false;  // the menu's default entry, drawn bold: what Enter does
};

// ListMenu "菜单" (hidden, so there is no menu bar) and under it
// RefreshMenuItem "刷新列表", PrizeHistoryMenuItem "奖品历史" and
// PrizeOverviewMenuItem "奖品概览\tCtrl+O".
std::span<const MenuEntry> MainWindowMenu();

// PrizeWindowMenu "菜单" (hidden) and under it the prize windows' list
// entries: PrizeHistoryMenuItem "奖品历史" (the default), CopyMenuItem
// "复制\tCtrl+C", SelectAllMenuItem "全选\tCtrl+A", a separator and
// RefreshMenuItem "刷新列表\tF5".
std::span<const MenuEntry> PrizeWindowMenu();

// The entries directly under parentId that are not hidden, in table order.
std::vector<MenuEntry> VisibleEntriesUnder(std::span<const MenuEntry> menu, int parentId);

// The popup entries of a prize window's list: all of PrizeWindowMenu's for
// the overview (withPrizeHistory), all but the prize history entry for a
// history window.
std::vector<MenuEntry> PrizeWindowMenuEntries(bool withPrizeHistory);

}  // namespace parvane
