// The history windows that are open, found by their prize, the overview,
// and the courses they read.
#include "history/prize_history_windows_win32.h"

#include <algorithm>
#include <optional>

#include "history/prize_overview_window_win32.h"

namespace parvane {

namespace {

void BringToFront(HWND window) {
  SetForegroundWindow(window);
  SetActiveWindow(window);
}

}  // namespace

void PrizeHistoryWindows::Open(HWND owner, const PrizeList& list, int row) {
  if (row < 0) return;
  const std::optional<PrizeKey> key = PrizeKeyOfRow(list.rows().rows(), list.marks().marks(), static_cast<size_t>(row));
  if (key) Open(owner, list, *key);
}

void PrizeHistoryWindows::Open(HWND owner, const PrizeList& list, const PrizeKey& key) {
  // The courses catch up first: the list may hold a query they have not
  // taken yet.
  courses_.Update(list.rows().rows(), list.marks().marks());
  if (!courses_.Find(key)) return;
  const auto open = std::find_if(open_.begin(), open_.end(),
                                 [&key](const PrizeHistoryWindow* window) { return window->key() == key; });
  if (open != open_.end()) {
    BringToFront((*open)->hwnd());
    return;
  }
  PrizeHistoryWindow* const window =
      PrizeHistoryWindow::Open(owner, list, courses_, key, [this](PrizeWindowFrame* gone) {
        open_.erase(std::remove(open_.begin(), open_.end(), gone), open_.end());
      });
  if (window) open_.push_back(window);
}

void PrizeHistoryWindows::OpenOverview(HWND owner, const PrizeList& list) {
  if (!list.HasListedPrize()) return;
  if (overview_ && overview_->shown()) {
    BringToFront(overview_->hwnd());
    return;
  }
  courses_.Update(list.rows().rows(), list.marks().marks());
  // A closed overview is hidden, and shown again; made anew where the main
  // window's scale changed since.
  if (overview_ && overview_->Reopen(owner)) return;
  if (overview_) DestroyWindow(overview_->hwnd());  // which clears overview_
  overview_ = PrizeOverviewWindow::Open(
      owner, list, courses_, [this, owner, &list](const PrizeKey& key) { Open(owner, list, key); },
      [this](PrizeWindowFrame* gone) {
        if (overview_ == gone) overview_ = nullptr;
      });
}

void PrizeHistoryWindows::OnQueryFinished(const PrizeList& list) {
  courses_.Update(list.rows().rows(), list.marks().marks());
  for (PrizeHistoryWindow* const window : open_) window->Update();
  if (overview_ && overview_->shown()) overview_->Update();  // a hidden one reads them when shown again
}

}  // namespace parvane
