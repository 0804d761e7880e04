// The main window's menu definition and the choice of popup entries.
#include "list/menu_definition.h"

#include "list/list_texts.h"

namespace parvane {

namespace {
// Holds the menu as a flat table in which parentId links an entry to its parent, and picks a
// parent's visible children from it; table order is display order.
constexpr MenuEntry kMainWindowMenu[] = {
    {kListMenuId, 0, texts::kListMenu, true},
    {kRefreshMenuItemId, kListMenuId, texts::kRefreshMenuItem, false},
    {kPrizeHistoryMenuItemId, kListMenuId, texts::kPrizeHistoryMenuItem, false},
    {kPrizeOverviewMenuItemId, kListMenuId, texts::kPrizeOverviewMenuItem, false},
};
}  // namespace

std::span<const MenuEntry> MainWindowMenu() { return kMainWindowMenu; }

std::vector<MenuEntry> VisibleEntriesUnder(std::span<const MenuEntry> menu, int parentId) {
  std::vector<MenuEntry> entries;
  for (const MenuEntry& entry : menu) {
    // Only the entry's own flag counts, so the children of the hidden kListMenuId still appear.
    if (entry.parentId == parentId && !entry.hidden) entries.push_back(entry);
  }
  return entries;
}

}  // namespace parvane
