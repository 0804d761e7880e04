// The owning wrappers release their handle exactly once, also after moves,
// and a scoped selection puts back what it replaced.
#include "holders/gdi_handles_win32.h"

#include <gtest/gtest.h>

#include <utility>

#include "holders/scoped_selection_win32.h"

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

TEST(ScopedSelection, RestoresWhatItReplacedInnermostFirstSoTheObjectCanGo) {
  const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
  ASSERT_TRUE(dc);
  const HGDIOBJ before = GetCurrentObject(dc.get(), OBJ_BRUSH);
  HBRUSH outerRaw = nullptr;
  {
    const BrushHandle outer(CreateSolidBrush(RGB(1, 2, 3)));
    outerRaw = outer.get();
    const ScopedSelection outerSelection(dc.get(), outer.get());
    EXPECT_TRUE(outerSelection);
    {
      const BrushHandle inner(CreateSolidBrush(RGB(4, 5, 6)));
      const ScopedSelection innerSelection(dc.get(), inner.get());
      EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), inner.get());
    }
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), outer.get());
  }
  EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), before);
  EXPECT_FALSE(IsLiveBrush(outerRaw));  // selected out before its holder deleted it
}

TEST(ScopedSelection, SelectsNothingWithoutAnObjectOrAContext) {
  const MemoryDcHandle dc(CreateCompatibleDC(nullptr));
  ASSERT_TRUE(dc);
  const HGDIOBJ before = GetCurrentObject(dc.get(), OBJ_FONT);
  {
    const ScopedSelection noFont(dc.get(), nullptr);
    EXPECT_FALSE(noFont);
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), before);
  }
  EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_FONT), before);
  const BrushHandle brush(CreateSolidBrush(RGB(1, 2, 3)));
  const ScopedSelection noContext(nullptr, brush.get());
  EXPECT_FALSE(noContext);
}

}  // namespace
}  // namespace parvane
