// ExtractBetween, as the prize query calls it (three marker pairs), against
// the same three searches through bare IDispatch calls; over a service reply
// and over that reply repeated to 1 MB.
#include "benches_win32.h"

#include <array>
#include <string>
#include <vector>

#include "app/prize_texts.h"
#include "bare_regex_win32.h"
#include "match/extract_between.h"
#include "paired_timing_win32.h"

namespace parvane::bench {

namespace {

struct MarkerPair {
  const char* left;
  const char* right;
};
constexpr std::array<MarkerPair, 3> kQueryMarkers{{
    {texts::kNameLeft, texts::kNameRight},
    {texts::kRemainingLeft, texts::kRemainingRight},
    {texts::kTotalLeft, texts::kTotalRight},
}};

PairedResult MeasureReply(const Text& reply, const std::string& label, int rounds) {
  std::array<Text, 3> patterns;
  for (size_t i = 0; i < kQueryMarkers.size(); ++i) {
    patterns[i] = BetweenPattern(kQueryMarkers[i].left, kQueryMarkers[i].right);
  }
  std::array<TextArray, 3> extracted;
  std::array<std::vector<Text>, 3> bare;

  const TimedRun extract = [&](double& ms) {
    const Stopwatch watch;
    for (size_t i = 0; i < kQueryMarkers.size(); ++i) {
      ExtractBetween(reply, kQueryMarkers[i].left, kQueryMarkers[i].right, extracted[i]);
    }
    ms = watch.ElapsedMs();
    if (extracted[0].empty()) return std::string("ExtractBetween found no names");
    for (size_t i = 0; i < kQueryMarkers.size(); ++i) {
      if (!bare[i].empty() && extracted[i] != bare[i]) return std::string("ExtractBetween and the bare search differ");
    }
    return std::string();
  };
  const TimedRun plain = [&](double& ms) {
    const Stopwatch watch;
    for (size_t i = 0; i < kQueryMarkers.size(); ++i) bare[i] = BareRegexGroups(reply, patterns[i]);
    ms = watch.ElapsedMs();
    return bare[0].empty() ? std::string("the bare search found no names") : std::string();
  };
  return MeasurePair("ExtractBetween x3, " + label, "bare RegExp IDispatch calls x3", 1, rounds, extract, plain);
}

}  // namespace

std::vector<PairedResult> RunExtractBench(const Text& reply) {
  if (reply.empty()) return {{"ExtractBetween", "", {}, {}, "no service reply to search"}};
  Text large;
  while (large.size() < (1u << 20)) large += reply;
  return {MeasureReply(reply, std::to_string(reply.size()) + " B reply", 41),
          MeasureReply(large, std::to_string(large.size() >> 10) + " KB reply", 7)};
}

}  // namespace parvane::bench
