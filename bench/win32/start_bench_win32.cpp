// From the start of a process to its main window being visible, and to its
// first paint being done: the program against the plain one-thread program
// that does the same platform work, and against a bare Win32 window program
// as a second reference. Each is started the same way from here (under Wine:
// through the same wineserver) and closed again with WM_CLOSE; a round starts
// all three, in an order that turns from round to round.
#include "benches_win32.h"

#include <array>
#include <cstdio>
#include <utility>

#include "watched_process_win32.h"

namespace parvane::bench {

namespace {

constexpr int kWarmUps = 1;
constexpr int kRounds = 9;

struct StartTimes {
  double visibleMs = 0.0;
  double paintedMs = 0.0;
};

std::string StartAndWatch(const std::string& exe, const char* windowClass, StartTimes& times) {
  WatchedProcess process;
  std::string failure = process.Start(exe);
  if (failure.empty()) failure = process.WaitVisible(windowClass, times.visibleMs);
  if (failure.empty()) failure = process.WaitPainted(times.paintedMs);
  const std::string closing = process.Close();
  return failure.empty() ? closing : failure;
}

struct Started {
  const std::string* exe;
  const char* windowClass;
  std::vector<StartTimes> times;
};

}  // namespace

std::vector<PairedResult> RunStartBench(const StartPrograms& programs) {
  PairedResult visible{"parvane.exe start to visible window", "plain one-thread program, same", {}, {}, {}};
  PairedResult painted{"parvane.exe start to first paint done", "plain one-thread program, same", {}, {}, {}};
  PairedResult bare{"parvane.exe start to visible window", "bare Win32 window program, same", {}, {}, {}};
  if (programs.program.empty() || programs.plain.empty() || programs.bare.empty()) {
    visible.failure = "no --program, --plain or --bare path given";
    return {visible};
  }
  std::array<Started, 3> started{{{&programs.program, "ParvaneMainWindow", {}},
                                  {&programs.plain, "ParvanePlainProgram", {}},
                                  {&programs.bare, "ParvaneBareWindow", {}}}};
  std::fprintf(stderr, "  start of the three programs ...");
  std::fflush(stderr);
  std::string failure;
  for (int round = 0; round < kWarmUps + kRounds && failure.empty(); ++round) {
    for (size_t turn = 0; turn < started.size() && failure.empty(); ++turn) {
      Started& next = started[(turn + static_cast<size_t>(round)) % started.size()];
      StartTimes times;
      failure = StartAndWatch(*next.exe, next.windowClass, times);
      if (round >= kWarmUps) next.times.push_back(times);
    }
  }
  std::fprintf(stderr, " %s\n", failure.empty() ? "done" : failure.c_str());
  for (size_t i = 0; i < started[0].times.size() && i < started[1].times.size() && i < started[2].times.size(); ++i) {
    visible.subjectMs.push_back(started[0].times[i].visibleMs);
    visible.baselineMs.push_back(started[1].times[i].visibleMs);
    painted.subjectMs.push_back(started[0].times[i].paintedMs);
    painted.baselineMs.push_back(started[1].times[i].paintedMs);
    bare.subjectMs.push_back(started[0].times[i].visibleMs);
    bare.baselineMs.push_back(started[2].times[i].visibleMs);
  }
  visible.failure = painted.failure = bare.failure = failure;
  return {std::move(visible), std::move(painted), std::move(bare)};
}

}  // namespace parvane::bench
