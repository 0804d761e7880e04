#pragma once
// Shows the loading dialog while a piece of work runs on the user-interface
// thread, but only when the work has not ended after a short delay, so quick
// work never flashes it.
//
// The delay is kept by a waiter thread of the scope's own: it waits on the
// scope's "done" event and, when the delay passes first, posts a notice to a
// message-only window of the scope. The work must dispatch window messages
// while it waits (FetchPage does); the notice handler then opens the dialog.
// When the work returns, the dialog is destroyed, the waiter is joined and
// the notice window destroyed: nothing of the scope outlives it.

#include <windows.h>

#include <functional>

namespace parvane {

inline constexpr DWORD kLoadingDelayMs = 500;

// Runs work; when it has not returned within delayMs, the loading dialog
// shows until it returns. Closing the dialog ends neither the work nor the
// program.
void ShowLoadingWhile(const std::function<void()>& work, DWORD delayMs = kLoadingDelayMs);

}  // namespace parvane
