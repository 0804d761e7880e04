#pragma once
// Each operation is measured beside a byte-level baseline that does the same
// work without the character rules, at several sizes, in the same run. The
// two are registered next to each other so they run under the same
// conditions; the ratio reporter pairs them up again.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace parvane::bench {

// One timed body: called with the benchmark state and the input size.
using Body = std::function<void(benchmark::State&, size_t)>;

struct Pair {
  std::string operation;  // e.g. "FindText"
  std::string variant;    // e.g. "ascii-late"
  std::string baseline;   // e.g. "memmem"
  bool ascii = false;     // the 2x goal applies to ASCII inputs
  size_t size = 0;
  // The full benchmark names (with the size), as the reporter sees them.
  std::string ourName;
  std::string baselineName;
};

// The sizes from 1 KB to 16 MB at which every pair is measured.
const std::vector<size_t>& BenchSizes();

// Registers the pair at every size and remembers it for the reporter.
void RegisterPair(const std::string& operation, const std::string& variant, const std::string& baseline, bool ascii,
                  Body ours, Body reference);

const std::vector<Pair>& RegisteredPairs();

// The registration of each group (text operations, memory file).
void RegisterTextBenchmarks();
void RegisterMemoryFileBenchmarks();

}  // namespace parvane::bench
