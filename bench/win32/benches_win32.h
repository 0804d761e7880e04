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

// The whole PrizeQuery against the service address, with a fresh main window
// each round, against a plain GET of the same address.
std::vector<PairedResult> RunQueryBench();

// From the start of a process to its main window being visible: the program
// against a bare Win32 window program. Paths in Windows form.
std::vector<PairedResult> RunStartBench(const std::string& programExe, const std::string& bareExe);

}  // namespace parvane::bench
