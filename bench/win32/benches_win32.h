#pragma once
// The benchmark groups of the Wine bench. Each returns one result per case,
// every case measured beside its baseline in this same process.

#include <string>
#include <vector>

#include "bench_table.h"
#include "text/values.h"

namespace parvane::bench {

// RebuildPrizeList over logs of 1,000, 10,000 and 100,000 lines, made by
// repeating the given report lines, against a bare loop of list-view inserts
// of the same rows. Needs a display.
std::vector<PairedResult> RunRebuildBench(const TextArray& reportLines);

// FetchPage against a plain GET of the same loopback address, for bodies of
// 1 KB and 1 MB from the HTTP fixture on fixturePort.
std::vector<PairedResult> RunFetchBench(int fixturePort);

// The prize query's three extractions over reply and over reply repeated to
// 1 MB, against the same searches through bare IDispatch calls.
std::vector<PairedResult> RunExtractBench(const Text& reply);

// ExtractBetween's own matcher against the platform object: the prize
// query's three extractions over reply and over reply repeated to 1 MB; and
// one line of left markers without a right marker, on both roads at 256 KiB
// and on each road at two sizes (the platform object's search is quadratic
// there, so it gets 64 and 256 KiB; the own matcher 1 and 16 MiB).
std::vector<PairedResult> RunRoadsBench(const Text& reply);

// The whole PrizeQuery against the service address, with a fresh main window
// each round, against a plain GET of the same address.
std::vector<PairedResult> RunQueryBench();

// The programs whose start is timed, as Windows paths.
struct StartPrograms {
  std::string program;  // parvane.exe
  std::string plain;    // the plain one-thread program doing the same platform work
  std::string bare;     // the bare window program
};

// From the start of a process to its main window being visible and to its
// first paint being done: the program against the plain one-thread program,
// and (visible) against the bare window program.
std::vector<PairedResult> RunStartBench(const StartPrograms& programs);

// The fetch worker's deepest stack use for a small reply and for a 64 MiB
// body with long headers, printed beside the reserve it gets; false when a
// probe fetch did not give the whole body.
bool RunStackProbe(int fixturePort);

// The prize overview over 1,000 queries of 1,000 prizes, 10 s apart on the
// bench's own clock, read from a growing report log: a query's end with the
// overview open (the courses catch up, the overview reads, sorts and shows
// its rows), alone and with three history windows beside it, around the
// 10th and the 1,000th query, the windows' paint after it, opening the
// overview and opening a prize's history until painted, and the memory of
// the courses per point; printed as a table of its own. Needs a display. False
// when the run failed.
bool RunOverviewBench();

// Peak working set after the start and after 1,000 refreshes, and the time
// of the first refreshes against the last ones, for the program and the
// plain program; printed as a table of its own. The program has its prize
// overview open from the first query on. False when a run failed.
bool RunGrowthBench(const StartPrograms& programs);

}  // namespace parvane::bench
