// The history windows that are open, found by their prize.
#include "history/prize_history_windows_win32.h"

#include <algorithm>
#include <optional>

namespace parvane {

void PrizeHistoryWindows::Open(HWND owner, const PrizeList& list, int row) {
  if (row < 0) return;
  const std::optional<PrizeKey> key = PrizeKeyOfRow(list.rows().rows(), list.marks().marks(), static_cast<size_t>(row));
  if (!key) return;
  const auto open = std::find_if(open_.begin(), open_.end(),
                                 [&key](const PrizeHistoryWindow* window) { return window->key() == *key; });
  if (open != open_.end()) {
    SetForegroundWindow((*open)->hwnd());
    SetActiveWindow((*open)->hwnd());
    return;
  }
  PrizeHistoryWindow* const window = PrizeHistoryWindow::Open(owner, list, *key, [this](PrizeHistoryWindow* gone) {
    open_.erase(std::remove(open_.begin(), open_.end(), gone), open_.end());
  });
  if (window) open_.push_back(window);
}

void PrizeHistoryWindows::OnQueryFinished() {
  for (PrizeHistoryWindow* const window : open_) window->Update();
}

}  // namespace parvane
