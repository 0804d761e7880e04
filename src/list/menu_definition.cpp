// The menu definitions and the choice of popup entries.
#include "list/menu_definition.h"

#include "list/list_texts.h"

namespace parvane {

namespace {

constexpr MenuEntry kMainWindowMenu[] = {
    {kListMenuId, 0, texts::kListMenu, true},
    {kRefreshMenuItemId, kListMenuId, texts::kRefreshMenuItem, false},
    {kPrizeHistoryMenuItemId, kListMenuId, texts::kPrizeHistoryMenuItem, false},
    {kPrizeOverviewMenuItemId, kListMenuId, texts::kPrizeOverviewMenuItem, false},
};

constexpr MenuEntry kPrizeWindowMenu[] = {
    {kPrizeWindowMenuId, 0, texts::kListMenu, true},
    {kPrizeHistoryMenuItemId, kPrizeWindowMenuId, texts::kPrizeHistoryMenuItem, false, true},
    {kCopyMenuItemId, kPrizeWindowMenuId, texts::kCopyMenuItem, false},
    {kSelectAllMenuItemId, kPrizeWindowMenuId, texts::kSelectAllMenuItem, false},
    {0, kPrizeWindowMenuId, nullptr, false},
    {kRefreshMenuItemId, kPrizeWindowMenuId, texts::kRefreshKeyMenuItem, false},
};

}  // namespace

std::span<const MenuEntry> MainWindowMenu() { return kMainWindowMenu; }

std::span<const MenuEntry> PrizeWindowMenu() { return kPrizeWindowMenu; }

std::vector<MenuEntry> VisibleEntriesUnder(std::span<const MenuEntry> menu, int parentId) {
  std::vector<MenuEntry> entries;
  for (const MenuEntry& entry : menu) {
    // Only the entry's own flag counts, so the children of the hidden kListMenuId still appear.
    if (entry.parentId == parentId && !entry.hidden) entries.push_back(entry);
  }
  return entries;
}

std::vector<MenuEntry> PrizeWindowMenuEntries(bool withPrizeHistory) {
  std::vector<MenuEntry> entries = VisibleEntriesUnder(PrizeWindowMenu(), kPrizeWindowMenuId);
  if (!withPrizeHistory) {
    std::erase_if(entries, [](const MenuEntry& entry) { return entry.id == kPrizeHistoryMenuItemId; });
  }
  return entries;
}

}  // namespace parvane
