#pragma once
// A program started from the bench and watched from outside, as a user would
// see it: its main window showing, its first paint done, its working set. It
// is closed with WM_CLOSE; only a process that does not end then is ended by
// force (and that counts as a failure).

#include <windows.h>

#include <cstddef>
#include <string>

#include "paired_timing_win32.h"

namespace parvane::bench {

// Whether the window or any window inside it still waits to be painted.
bool PaintPending(HWND window);
// A top-level window of the class that owner owns (visible or not), or nullptr.
HWND OwnedWindowOf(HWND owner, const wchar_t* windowClass);

class WatchedProcess {
 public:
  WatchedProcess() = default;
  ~WatchedProcess();
  WatchedProcess(const WatchedProcess&) = delete;
  WatchedProcess& operator=(const WatchedProcess&) = delete;

  // Starts exe (a Windows path) in its own folder; the clock starts right
  // before. Each returns what went wrong, or the empty text.
  std::string Start(const std::string& exe);
  // Until a visible top-level window of the class belongs to the process;
  // msSinceStart is then the time since the start.
  std::string WaitVisible(const char* windowClass, double& msSinceStart);
  // Until the first paint after the show is done: the window's thread has
  // come back to its queue, no window of it waits to be painted, and the
  // thread has come back to its queue once more (the last paint handler has
  // returned).
  std::string WaitPainted(double& msSinceStart);
  // The process's peak working set in bytes; 0 when it cannot be read.
  size_t PeakWorkingSet() const;
  // The memory committed to the process alone (private bytes); 0 when it
  // cannot be read.
  size_t PrivateBytes() const;
  // Whether a top-level window of the class, owned by the main window,
  // exists (visible or not).
  bool HasOwnedWindow(const wchar_t* windowClass) const;
  // Sends a command to the main window and returns when it has been handled.
  std::string SendCommand(int id, double& ms);
  // WM_CLOSE, then waits for the end.
  std::string Close();

 private:
  std::string exe_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  Stopwatch watch_;
};

}  // namespace parvane::bench
