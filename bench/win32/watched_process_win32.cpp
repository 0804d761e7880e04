// Starting, watching and closing a program from the bench.
#include "watched_process_win32.h"

#include <psapi.h>

namespace parvane::bench {

namespace {

// The bounds hold for single waits and do not add up to one limit: WaitPainted can spend
// kMessageBoundMs in each round trip on top of kPaintBoundMs, and Close can wait kExitBoundMs
// twice.
constexpr DWORD kVisibleBoundMs = 60000;
constexpr DWORD kMessageBoundMs = 120000;
constexpr double kPaintBoundMs = 15000;
constexpr DWORD kExitBoundMs = 15000;

// The visible top-level window of the given class that belongs to the
// process; nullptr while there is none (other processes may show windows of
// the same class meanwhile).
HWND VisibleWindowOf(DWORD processId, const char* windowClass) {
  HWND window = nullptr;
  // Passing the last hit back in makes the search go on behind it in the window order; nullptr
  // starts it at the top.
  while ((window = FindWindowExA(nullptr, window, windowClass, nullptr)) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// The flag is only ever set, so a child without an update region cannot undo what an earlier one
// reported. TRUE keeps the enumeration going.
BOOL CALLBACK NoteUpdateRegion(HWND window, LPARAM anyPending) {
  if (GetUpdateRect(window, nullptr, FALSE)) *reinterpret_cast<bool*>(anyPending) = true;
  return TRUE;
}

// Returns once the window's thread has taken its sent messages, that is, has
// come back to its message queue.
bool RoundTrip(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kMessageBoundMs, &result) != 0;
}

// Cuts at the last slash of either kind; a bare file name gives ".", the current folder.
std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

WatchedProcess::~WatchedProcess() {
  if (process_.hProcess) {
    // Reached with a live handle only when Close was not called; a process still running is then
    // ended so that it does not outlive the bench.
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
  }
}

std::string WatchedProcess::Start(const std::string& exe) {
  exe_ = exe;
  // No separate application name is passed below, so the quotes are what keeps a path with spaces
  // together as the program's name.
  std::string commandLine = "\"" + exe + "\"";
  const std::string folder = Folder(exe);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  watch_ = Stopwatch();
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &process_)) {
    process_ = {};
    return "could not start " + exe + " (error " + std::to_string(GetLastError()) + ")";
  }
  // Closing the handle does not end the thread; from here on only the process handle is owned.
  CloseHandle(process_.hThread);
  process_.hThread = nullptr;
  return {};
}

std::string WatchedProcess::WaitVisible(const char* windowClass, double& msSinceStart) {
  while (!(window_ = VisibleWindowOf(process_.dwProcessId, windowClass))) {
    // The 1 ms wait is both the pause between two looks and the check for an early exit.
    if (WaitForSingleObject(process_.hProcess, 1) == WAIT_OBJECT_0) return exe_ + " ended before its window showed";
    if (watch_.ElapsedMs() > kVisibleBoundMs) return exe_ + " showed no window";
  }
  msSinceStart = watch_.ElapsedMs();
  return {};
}

std::string WatchedProcess::WaitPainted(double& msSinceStart) {
  std::string failure = exe_ + " did not finish its first paint";
  if (!window_ || !RoundTrip(window_)) return failure;
  // Counted from here, not from the process start: with 2000 ms already gone, the loop runs until
  // 17000.
  const double bound = watch_.ElapsedMs() + kPaintBoundMs;
  while (watch_.ElapsedMs() < bound) {
    if (!PaintPending(window_)) {
      // A window's update region is emptied when its handler begins to paint, not when it ends.
      // The round trip waits for that handler to return, and the second look catches anything
      // invalidated meanwhile.
      if (!RoundTrip(window_)) return failure;
      if (!PaintPending(window_)) {
        msSinceStart = watch_.ElapsedMs();
        return {};
      }
    }
    // Gives up the time slice without a fixed delay, which would be added to the measured time.
    Sleep(0);
  }
  return failure;
}

size_t WatchedProcess::PeakWorkingSet() const {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  // Needs the process handle, so read it before Close.
  return GetProcessMemoryInfo(process_.hProcess, &counters, sizeof counters) ? counters.PeakWorkingSetSize : 0;
}

size_t WatchedProcess::PrivateBytes() const {
  // The commit charge: the process's private bytes. Wine 8 leaves the
  // extended counters' PrivateUsage at 0; this field carries the same figure.
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  return GetProcessMemoryInfo(process_.hProcess, &counters, sizeof counters) ? counters.PagefileUsage : 0;
}

bool WatchedProcess::HasOwnedWindow(const wchar_t* windowClass) const {
  return window_ && OwnedWindowOf(window_, windowClass);
}

std::string WatchedProcess::SendCommand(int id, double& ms) {
  DWORD_PTR result = 0;
  // A clock of its own, so ms covers this command alone; ms stays unchanged on failure.
  const Stopwatch watch;
  if (!window_ ||
      !SendMessageTimeoutA(window_, WM_COMMAND, MAKEWPARAM(id, 0), 0, SMTO_NORMAL, kMessageBoundMs, &result)) {
    return exe_ + " did not handle command " + std::to_string(id);
  }
  ms = watch.ElapsedMs();
  return {};
}

std::string WatchedProcess::Close() {
  if (!process_.hProcess) return {};
  if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
  std::string failure;
  // Without a window nobody was asked to close, so there is nothing to wait for: a process still
  // running is ended at once and reported as a failure.
  if (WaitForSingleObject(process_.hProcess, window_ ? kExitBoundMs : 0) != WAIT_OBJECT_0) {
    TerminateProcess(process_.hProcess, 1);
    // TerminateProcess only starts the ending; this waits until the process is gone.
    WaitForSingleObject(process_.hProcess, kExitBoundMs);
    failure = exe_ + " did not end after WM_CLOSE";
  }
  CloseHandle(process_.hProcess);
  // Emptied so that the destructor and a second Close find nothing to do.
  process_ = {};
  window_ = nullptr;
  return failure;
}

bool PaintPending(HWND window) {
  bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
  // The children are asked only when the window itself has nothing pending.
  if (!pending) EnumChildWindows(window, NoteUpdateRegion, reinterpret_cast<LPARAM>(&pending));
  return pending;
}

HWND OwnedWindowOf(HWND owner, const wchar_t* windowClass) {
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, windowClass, nullptr)) != nullptr) {
    if (GetWindow(window, GW_OWNER) == owner) return window;
  }
  return nullptr;
}

}  // namespace parvane::bench
