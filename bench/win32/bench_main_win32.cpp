// The Wine bench: runs the benchmark groups and prints one table of medians
// and ratios. scripts/bench-wine.sh starts what it needs (a display, the
// loopback HTTP fixture, the stand-in prize service) and runs it:
//
//   parvane_wine_bench.exe --fixture-port N --program Z:\...\parvane.exe
//                          --plain Z:\...\parvane_plain_program.exe
//                          --bare Z:\...\parvane_bare_window.exe
//                          [--only rebuild,fetch,extract,roads,query,start,overview,growth]
//
// Without --only every group but growth runs (1,000 refreshes take minutes).
// The service address is the one built into the program (PARVANE_SERVICE_HOST).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/user_interface_win32.h"
#include "bench_table.h"
#include "benches_win32.h"
#include "match/extract_between.h"
#include "plain_get_win32.h"
#include "query/prize_texts.h"
#include "query/report_lines.h"
#include "query/service_address.h"

namespace parvane::bench {

namespace {

struct Options {
  int fixturePort = 0;
  StartPrograms programs;
  std::string only = "rebuild,fetch,extract,roads,query,start,overview";
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--fixture-port") {
      options.fixturePort = std::atoi(value.c_str());
    } else if (name == "--program") {
      options.programs.program = value;
    } else if (name == "--plain") {
      options.programs.plain = value;
    } else if (name == "--bare") {
      options.programs.bare = value;
    } else if (name == "--only") {
      options.only = value;
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

bool Wanted(const Options& options, const std::string& group) {
  return ("," + options.only + ",").find("," + group + ",") != std::string::npos;
}

// The report lines a query of this reply appends to the log.
TextArray ReportLinesOf(const Text& reply) {
  TextArray names, remaining, totals;
  ExtractBetween(reply, texts::kNameLeft, texts::kNameRight, names);
  ExtractBetween(reply, texts::kRemainingLeft, texts::kRemainingRight, remaining);
  ExtractBetween(reply, texts::kTotalLeft, texts::kTotalRight, totals);
  return ReportLines(names, remaining, totals);
}

void Append(std::vector<PairedResult>& all, std::vector<PairedResult> more) {
  for (PairedResult& result : more) all.push_back(std::move(result));
}

}  // namespace

int BenchMain(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: parvane_wine_bench --fixture-port N --program PATH --plain PATH --bare PATH "
                 "[--only rebuild,fetch,extract,roads,query,start,overview,growth]\n");
    return 2;
  }
  SetUpUserInterface();
  std::vector<PairedResult> results;
  Text reply;
  if (Wanted(options, "rebuild") || Wanted(options, "extract") || Wanted(options, "roads")) {
    reply = ToText(PlainGet(PlainGetPlan(ServiceAddress())));
    std::fprintf(stderr, "service reply: %zu bytes from %s\n", reply.size(), ServiceAddress().c_str());
  }
  if (Wanted(options, "rebuild")) Append(results, RunRebuildBench(ReportLinesOf(reply)));
  if (Wanted(options, "fetch")) Append(results, RunFetchBench(options.fixturePort));
  if (Wanted(options, "extract")) Append(results, RunExtractBench(reply));
  if (Wanted(options, "roads")) Append(results, RunRoadsBench(reply));
  if (Wanted(options, "query")) Append(results, RunQueryBench());
  if (Wanted(options, "start")) Append(results, RunStartBench(options.programs));

  PrintTable(results, stdout);
  bool complete = true;
  if (Wanted(options, "fetch")) complete = RunStackProbe(options.fixturePort) && complete;
  if (Wanted(options, "overview")) complete = RunOverviewBench() && complete;
  if (Wanted(options, "growth")) complete = RunGrowthBench(options.programs) && complete;
  for (const PairedResult& result : results) {
    if (!result.failure.empty()) complete = false;
  }
  return complete ? 0 : 1;
}

}  // namespace parvane::bench

int main(int argc, char** argv) { return parvane::bench::BenchMain(argc, argv); }
