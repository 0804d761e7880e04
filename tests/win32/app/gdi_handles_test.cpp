// The owning wrappers release their handle exactly once, also after moves.
#include "holders/gdi_handles_win32.h"

#include <gtest/gtest.h>

#include <utility>

namespace parvane {
namespace {

bool IsLiveBrush(HBRUSH brush) { return GetObjectType(brush) == OBJ_BRUSH; }

TEST(OwnedHandle, DeletesItsObjectWhenItEnds) {
  HBRUSH raw = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_TRUE(IsLiveBrush(raw));
  { BrushHandle brush(raw); }
  EXPECT_FALSE(IsLiveBrush(raw));
}

TEST(OwnedHandle, MoveHandsOverOwnershipAndResetReleases) {
  HBRUSH first = CreateSolidBrush(RGB(1, 2, 3));
  HBRUSH second = CreateSolidBrush(RGB(4, 5, 6));
  BrushHandle a(first);
  BrushHandle b(std::move(a));
  EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): the moved-from holder must be empty
  EXPECT_EQ(b.get(), first);
  BrushHandle c(second);
  c = std::move(b);  // c's own brush goes, first moves in
  EXPECT_FALSE(IsLiveBrush(second));
  EXPECT_TRUE(IsLiveBrush(first));
  EXPECT_EQ(c.get(), first);
  c.reset();
  EXPECT_FALSE(IsLiveBrush(first));
  EXPECT_FALSE(c);
}

TEST(OwnedHandle, MenuIsDestroyed) {
  HMENU raw = CreatePopupMenu();
  ASSERT_TRUE(IsMenu(raw));
  { MenuHandle menu(raw); }
  EXPECT_FALSE(IsMenu(raw));
}

}  // namespace
}  // namespace parvane
