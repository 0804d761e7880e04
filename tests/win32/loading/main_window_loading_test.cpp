// The loading dialog in the main window's creation handler: it stands in for
// the window during a slow first query only, and is gone before start-up
// shows the window; later queries run as they always did.
// The fixture client (winsock2.h) must come before windows.h.
#include "loading_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "anim/loading_presenter_win32.h"
#include "app/main_window_win32.h"
#include "list/menu_definition.h"

namespace parvane {
namespace {

using loadingtest::FindLoadingWindow;
using loadingtest::LoadingWindowCreations;
using loadingtest::PollUntil;
using loadingtest::PumpUntil;

// The query the window runs: the first waits until the watcher has seen what
// it came for; later ones take longer than the loading delay.
std::atomic<bool> g_watcherDone{false};
int g_queries = 0;
bool g_loadingWhileFirstQuery = false;

void SlowPrizeQuery() {
  if (g_queries++ == 0) {
    PumpUntil([] { return g_watcherDone.load(); }, 20000);
    g_loadingWhileFirstQuery = FindLoadingWindow() != nullptr;
  } else {
    PumpUntil([] { return false; }, 3 * kLoadingDelayMs);
  }
}

TEST(MainWindowLoading, SlowFirstQueryShowsTheDialogUntilItEndsAndRefreshesDoNot) {
  LoadingWindowCreations creations;
  ASSERT_TRUE(creations.hooked());
  MainWindow* window = MainWindow::Create({nullptr, SlowPrizeQuery});
  ASSERT_NE(window, nullptr);
  const HWND hwnd = window->hwnd();

  bool mainHiddenWhileLoading = false;
  HWND loading = nullptr;
  std::thread watcher([&] {
    if (PollUntil([&] { return (loading = FindLoadingWindow()) != nullptr && IsWindowVisible(loading); })) {
      mainHiddenWhileLoading = !IsWindowVisible(hwnd);
    }
    g_watcherDone = true;
  });
  window->OnMainWindowCreated();
  watcher.join();

  EXPECT_EQ(g_queries, 1);
  ASSERT_NE(loading, nullptr) << "no loading window during the first query";
  EXPECT_TRUE(g_loadingWhileFirstQuery);
  EXPECT_TRUE(mainHiddenWhileLoading);
  // The creation handler has ended: the dialog is gone, the window not yet shown.
  EXPECT_FALSE(IsWindow(loading));
  EXPECT_EQ(FindLoadingWindow(), nullptr);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(creations.count(), 1);

  // Start-up shows the window; a slow refresh brings no loading dialog.
  ShowWindow(hwnd, SW_SHOWNORMAL);
  PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(kRefreshMenuItemId, 0), 0);
  ASSERT_TRUE(PumpUntil([] { return g_queries == 2; }));
  EXPECT_EQ(creations.count(), 1);

  DestroyWindow(hwnd);
  EXPECT_TRUE(loadingtest::TakeQuit());  // the main window's end asks the loop to stop
}

}  // namespace
}  // namespace parvane
