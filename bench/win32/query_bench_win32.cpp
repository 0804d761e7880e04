// The whole PrizeQuery (fetch, three extractions, report lines, list
// rebuild) against a plain GET of the same service address. Each round has a
// fresh main window, so every query starts from an empty report log, as the
// first query at start-up does.
#include "benches_win32.h"

#include <windows.h>
#include <commctrl.h>

#include "app/main_window_win32.h"
#include "dispatch_pending_win32.h"
#include "match/extract_between.h"
#include "paired_timing_win32.h"
#include "plain_get_win32.h"
#include "query/prize_texts.h"
#include "query/service_address.h"

namespace parvane::bench {

std::vector<PairedResult> RunQueryBench() {
  const std::string name = "PrizeQuery, loopback service";
  const std::string baselineName = "plain WinInet GET, same address";
  const RequestPlan plan = PlainGetPlan(ServiceAddress());
  TextArray names;
  const int prizes = ExtractBetween(ToText(PlainGet(plan)), texts::kNameLeft, texts::kNameRight, names);
  if (prizes == 0) return {{name, baselineName, {}, {}, "the service at " + ServiceAddress() + " gave no prizes"}};

  const TimedRun query = [&](double& ms) {
    MainWindow* const window = MainWindow::Create(MainWindowActions{});
    if (!window) return std::string("the main window could not be created");
    const HWND hwnd = window->hwnd();
    DispatchPending();
    const Stopwatch watch;
    QueryIntoMainWindow();
    ms = watch.ElapsedMs();
    const int rows = static_cast<int>(SendMessageA(GetDlgItem(hwnd, kPrizeListId), LVM_GETITEMCOUNT, 0, 0));
    DestroyWindow(hwnd);
    DispatchPending();
    return rows == prizes ? std::string()
                          : "the list holds " + std::to_string(rows) + " rows, not " + std::to_string(prizes);
  };
  const TimedRun plain = [&](double& ms) {
    const Stopwatch watch;
    const Bytes reply = PlainGet(plan);
    ms = watch.ElapsedMs();
    return reply.empty() ? std::string("the plain GET gave no reply") : std::string();
  };
  return {MeasurePair(name, baselineName, 3, 31, query, plain)};
}

}  // namespace parvane::bench
