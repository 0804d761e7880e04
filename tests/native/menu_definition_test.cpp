// The main window's menu definition and the entries its popup is built from.
#include "list/menu_definition.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace parvane {
namespace {

TEST(MainWindowMenu, HasHiddenListMenuWithRefreshHistoryAndOverviewUnderIt) {
  const auto menu = MainWindowMenu();
  // A wrong size stops the test here, before the indexing below could run past the end.
  ASSERT_EQ(menu.size(), 4u);
  EXPECT_EQ(menu[0].id, kListMenuId);
  EXPECT_EQ(menu[0].parentId, 0);
  EXPECT_EQ(std::string(menu[0].caption), "\xB2\xCB\xB5\xA5");  // 菜单
  EXPECT_TRUE(menu[0].hidden);
  EXPECT_EQ(menu[1].id, kRefreshMenuItemId);
  EXPECT_EQ(menu[1].parentId, kListMenuId);
  EXPECT_EQ(std::string(menu[1].caption), "\xCB\xA2\xD0\xC2\xC1\xD0\xB1\xED");  // 刷新列表
  EXPECT_FALSE(menu[1].hidden);
  EXPECT_EQ(menu[2].id, kPrizeHistoryMenuItemId);
  EXPECT_EQ(menu[2].parentId, kListMenuId);
  EXPECT_EQ(std::string(menu[2].caption), "\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7");  // 奖品历史
  EXPECT_FALSE(menu[2].hidden);
  EXPECT_EQ(menu[3].id, kPrizeOverviewMenuItemId);
  // The number is pinned as well as the constant, so changing the constant alone fails the test.
  EXPECT_EQ(menu[3].id, 1004);
  EXPECT_EQ(menu[3].parentId, kListMenuId);
  // In a Windows menu the tab sets the shortcut text apart in its own column; the caption only
  // shows the key and does not make it work.
  EXPECT_EQ(std::string(menu[3].caption), "\xBD\xB1\xC6\xB7\xB8\xC5\xC0\xC0\tCtrl+O");  // 奖品概览, Ctrl+O
  EXPECT_FALSE(menu[3].hidden);
}

TEST(VisibleEntriesUnder, LeavesOutHiddenEntriesAndOtherParents) {
  const MenuEntry table[] = {
      {1, 0, "top", true}, {2, 1, "a", false}, {3, 1, "hidden", true}, {4, 9, "elsewhere", false}, {5, 1, "b", false},
  };
  // Entries 2, 3 and 5 have parent 1. Entry 3 is hidden, which leaves 2 and 5 in table order.
  const std::vector<MenuEntry> entries = VisibleEntriesUnder(table, 1);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].id, 2);
  EXPECT_EQ(entries[1].id, 5);
  EXPECT_TRUE(VisibleEntriesUnder(table, 2).empty());
  // Top-level: the hidden ListMenu is not offered.
  EXPECT_TRUE(VisibleEntriesUnder(MainWindowMenu(), 0).empty());
  // The parent's own hidden flag does not matter when its entries are asked for: the list menu is
  // hidden, yet its three entries are returned for the popup.
  ASSERT_EQ(VisibleEntriesUnder(MainWindowMenu(), kListMenuId).size(), 3u);
}

// The prize windows' popup: the overview's holds every entry, a history
// window's all but the prize history entry; the history entry is the
// default, the separator has no caption and no identifier.
TEST(PrizeWindowMenuEntries, TheOverviewsHoldsEveryEntryAHistoryWindowsAllButThePrizeHistory) {
  struct Expected {
    int id;
    const char* caption;
    bool isDefault;
  };
  const Expected all[] = {
      {kPrizeHistoryMenuItemId, "\xBD\xB1\xC6\xB7\xC0\xFA\xCA\xB7", true},  // 奖品历史
      {kCopyMenuItemId, "\xB8\xB4\xD6\xC6\tCtrl+C", false},                 // 复制
      {kSelectAllMenuItemId, "\xC8\xAB\xD1\xA1\tCtrl+A", false},            // 全选
      {0, nullptr, false},                                                  // separator
      {kRefreshMenuItemId, "\xCB\xA2\xD0\xC2\xC1\xD0\xB1\xED\tF5", false},  // 刷新列表
  };
  for (const bool withPrizeHistory : {true, false}) {
    SCOPED_TRACE(withPrizeHistory);
    const std::vector<MenuEntry> entries = PrizeWindowMenuEntries(withPrizeHistory);
    const std::span<const Expected> expected = withPrizeHistory ? std::span(all) : std::span(all).subspan(1);
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(entries[i].id, expected[i].id);
      EXPECT_EQ(entries[i].parentId, kPrizeWindowMenuId);
      EXPECT_EQ(std::string(entries[i].caption ? entries[i].caption : "(separator)"),
                expected[i].caption ? expected[i].caption : "(separator)");
      EXPECT_EQ(entries[i].isDefault, expected[i].isDefault);
    }
  }
  EXPECT_TRUE(PrizeWindowMenu()[0].hidden) << "no menu bar";
  EXPECT_EQ(PrizeWindowMenu()[0].id, kPrizeWindowMenuId);
}

}  // namespace
}  // namespace parvane
