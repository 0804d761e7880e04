#pragma once
// The menu definition of the main window: a small table of entries from
// which the list's popup menu is built. The window shows no menu bar.

#include <span>
#include <vector>

namespace parvane {

enum MenuEntryId : int {
  kListMenuId = 1001,
  kRefreshMenuItemId = 1002,
  kPrizeHistoryMenuItemId = 1003,
  kPrizeOverviewMenuItemId = 1004,
};

struct MenuEntry {
  int id;
  int parentId;         // 0 for a top-level entry
  const char* caption;  // GBK
  bool hidden;
};

// ListMenu "菜单" (hidden, so there is no menu bar) and under it
// RefreshMenuItem "刷新列表", PrizeHistoryMenuItem "奖品历史" and
// PrizeOverviewMenuItem "奖品概览\tCtrl+O".
std::span<const MenuEntry> MainWindowMenu();

// The entries directly under parentId that are not hidden, in table order.
std::vector<MenuEntry> VisibleEntriesUnder(std::span<const MenuEntry> menu, int parentId);

}  // namespace parvane
