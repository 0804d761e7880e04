// Registering the pairs of benchmarks.
#include "paired_benchmarks.h"

#include <utility>

namespace parvane::bench {
namespace {

// The list is created on first use, so it exists whenever the first pair is registered.
// RegisterPair is the one place that adds to it; other files get it as const.
std::vector<Pair>& Pairs() {
  static std::vector<Pair> pairs;
  return pairs;
}

}  // namespace

const std::vector<size_t>& BenchSizes() {
  static const std::vector<size_t> sizes = {1u << 10, 16u << 10, 256u << 10, 4u << 20, 16u << 20};
  return sizes;
}

void RegisterPair(const std::string& operation, const std::string& variant, const std::string& baseline, bool ascii,
                  Body ours, Body reference) {
  // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on a chain of +.
  std::string ourFamily = operation;
  ourFamily.append("/").append(variant);
  std::string baselineFamily = ourFamily;
  baselineFamily.append("/").append(baseline);
  for (const size_t size : BenchSizes()) {
    // The bodies are copied into the lambdas, as they run only after registration is over.
    benchmark::RegisterBenchmark(ourFamily.c_str(), [ours, size](benchmark::State& state) {
      ours(state, size);
    })->Arg(static_cast<int64_t>(size));
    benchmark::RegisterBenchmark(baselineFamily.c_str(), [reference, size](benchmark::State& state) {
      reference(state, size);
    })->Arg(static_cast<int64_t>(size));
    const std::string suffix = std::to_string(size);
    // The library adds the argument to the name, giving for example
    // "FindText/ascii-late/memmem/1024". The names stored here must match that exactly, or the
    // reporter finds no times. A benchmark option that lengthens the name must be reflected here
    // too.
    Pairs().push_back(
        {operation, variant, baseline, ascii, size, ourFamily + '/' + suffix, baselineFamily + '/' + suffix});
  }
}

const std::vector<Pair>& RegisteredPairs() { return Pairs(); }

}  // namespace parvane::bench
