// From the start of a process to its main window being visible: the program
// against a bare Win32 window program, each started the same way from here
// (under Wine: through the same wineserver) and closed again with WM_CLOSE.
#include "benches_win32.h"

#include <windows.h>

#include "paired_timing_win32.h"

namespace parvane::bench {

namespace {

constexpr DWORD kVisibleBoundMs = 60000;
constexpr DWORD kExitBoundMs = 15000;

// The visible top-level window of the given class that belongs to the
// process; nullptr while there is none (other processes may show windows of
// the same class meanwhile).
HWND VisibleWindowOf(DWORD processId, const char* windowClass) {
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, windowClass, nullptr)) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Starts the program, times until its window shows, closes it and waits for
// it to end. The process is ended by force only when it does not end after
// WM_CLOSE, and that is then reported as a failure.
std::string StartUntilVisible(const std::string& exe, const char* windowClass, double& ms) {
  std::string commandLine = "\"" + exe + "\"";
  const std::string folder = Folder(exe);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const Stopwatch watch;
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &process)) {
    return "could not start " + exe + " (error " + std::to_string(GetLastError()) + ")";
  }
  CloseHandle(process.hThread);
  HWND window = nullptr;
  std::string failure;
  while (!(window = VisibleWindowOf(process.dwProcessId, windowClass))) {
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
      failure = exe + " ended before its window showed";
      break;
    }
    if (watch.ElapsedMs() > kVisibleBoundMs) {
      failure = exe + " showed no window";
      break;
    }
  }
  ms = watch.ElapsedMs();
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, window ? kExitBoundMs : 0) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, kExitBoundMs);
    if (failure.empty()) failure = exe + " did not end after WM_CLOSE";
  }
  CloseHandle(process.hProcess);
  return failure;
}

}  // namespace

std::vector<PairedResult> RunStartBench(const std::string& programExe, const std::string& bareExe) {
  const std::string name = "parvane.exe start to visible window";
  const std::string baselineName = "bare Win32 window program, same";
  if (programExe.empty() || bareExe.empty()) return {{name, baselineName, {}, {}, "no --program or --bare path given"}};
  const TimedRun program = [&](double& ms) { return StartUntilVisible(programExe, "ParvaneMainWindow", ms); };
  const TimedRun bare = [&](double& ms) { return StartUntilVisible(bareExe, "ParvaneBareWindow", ms); };
  return {MeasurePair(name, baselineName, 1, 9, program, bare)};
}

}  // namespace parvane::bench
