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
  const PrizeWindowPlace* const kept = KeptPlaceOf(key);
  const std::optional<PrizeWindowPlace> place = kept ? std::optional(*kept) : std::nullopt;
  PrizeHistoryWindow* const window =
      PrizeHistoryWindow::Open(owner, list, courses_, summaryTime_, key, place, [this](PrizeWindowFrame* gone) {
        KeepPlaceOf(*static_cast<PrizeHistoryWindow*>(gone));
        open_.erase(std::remove(open_.begin(), open_.end(), gone), open_.end());
      });
  if (window) open_.push_back(window);
}

PrizeWindowPlace* PrizeHistoryWindows::KeptPlaceOf(const PrizeKey& key) {
  const auto kept = std::find_if(historyPlaces_.begin(), historyPlaces_.end(),
                                 [&key](const auto& known) { return known.first == key; });
  return kept != historyPlaces_.end() ? &kept->second : nullptr;
}

void PrizeHistoryWindows::KeepPlaceOf(const PrizeHistoryWindow& window) {
  const std::optional<PrizeWindowPlace> place = window.userPlace();
  if (!place) return;
  if (PrizeWindowPlace* const kept = KeptPlaceOf(window.key())) {
    *kept = *place;
  } else {
    historyPlaces_.emplace_back(window.key(), *place);
  }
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
      owner, list, courses_, summaryTime_, overviewPlace_,
      [this, owner, &list](const PrizeKey& key) { Open(owner, list, key); },
      [this](PrizeWindowFrame* gone) {
        if (const std::optional<PrizeWindowPlace> place = gone->userPlace()) overviewPlace_ = place;
        if (overview_ == gone) overview_ = nullptr;
      });
}

void PrizeHistoryWindows::OnQueryFinished(const PrizeList& list, const QueryEnd& end) {
  summaryTime_.OnQueryEnded(end);
  courses_.Update(list.rows().rows(), list.marks().marks());
  for (PrizeHistoryWindow* const window : open_) window->Update();
  if (overview_ && overview_->shown()) overview_->Update();  // a hidden one reads them when shown again
}

}  // namespace parvane
