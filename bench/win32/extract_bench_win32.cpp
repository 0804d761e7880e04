// ExtractBetween, as the prize query calls it (three marker pairs), against
// the same three searches through bare IDispatch calls; over a service reply
// and over that reply repeated to 1 MB. Then its two roads against each
// other: the own matcher (the road where the platform object cannot be
// created) against the platform object, on the same replies and on one long
// line of left markers without a right marker.
#include "benches_win32.h"

#include <array>
#include <string>
#include <vector>

#include "bare_regex_win32.h"
#include "match/extract_between.h"
#include "match/regex_object_win32.h"
#include "paired_timing_win32.h"
#include "query/prize_texts.h"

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

// ExtractBetween x3 through the own matcher (no platform object to be had)
// against the same three calls through the platform object.
PairedResult MeasureRoads(const Text& reply, const std::string& label, int rounds) {
  std::array<TextArray, 3> own, platform;
  const auto extractAll = [&](std::array<TextArray, 3>& into, double& ms) {
    const Stopwatch watch;
    for (size_t i = 0; i < kQueryMarkers.size(); ++i) {
      ExtractBetween(reply, kQueryMarkers[i].left, kQueryMarkers[i].right, into[i]);
    }
    ms = watch.ElapsedMs();
  };
  const TimedRun ownRun = [&](double& ms) {
    const ScopedRegexProgId missing(L"Parvane.NoSuchRegExp");
    extractAll(own, ms);
    if (own[0].empty()) return std::string("the own matcher found no names");
    if (!platform[0].empty() && own != platform) return std::string("the two roads differ");
    return std::string();
  };
  const TimedRun platformRun = [&](double& ms) {
    extractAll(platform, ms);
    return platform[0].empty() ? std::string("the platform object found no names") : std::string();
  };
  return MeasurePair("ExtractBetween x3 own matcher, " + label, "ExtractBetween x3 platform object", 1, rounds, ownRun,
                     platformRun);
}

// One line of `size` bytes holding a name's left marker every 168 bytes
// (100,000 of them in 16 MiB) and no right marker: every left marker's lazy
// group runs to the line's end.
Text LeftMarkersOnOneLine(size_t size) {
  Text unit = texts::kNameLeft;
  unit.resize(168, 'x');
  Text line;
  line.reserve(size);
  while (line.size() + unit.size() <= size) line += unit;
  line.resize(size, 'x');
  return line;
}

// ExtractBetween with the name's markers over `line`, on one road; it must
// find nothing.
TimedRun WorstCaseRun(const Text& line, bool ownMatcher) {
  return [&line, ownMatcher](double& ms) {
    TextArray names = {"stale"};
    const Stopwatch watch;
    if (ownMatcher) {
      const ScopedRegexProgId missing(L"Parvane.NoSuchRegExp");
      ExtractBetween(line, texts::kNameLeft, texts::kNameRight, names);
    } else {
      ExtractBetween(line, texts::kNameLeft, texts::kNameRight, names);
    }
    ms = watch.ElapsedMs();
    return names.empty() ? std::string() : std::string("a value where the right marker never comes");
  };
}

std::string Size(size_t bytes) {
  return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes >> 10) + " KiB";
}

}  // namespace

std::vector<PairedResult> RunRoadsBench(const Text& reply) {
  if (reply.empty()) return {{"ExtractBetween roads", "", {}, {}, "no service reply to search"}};
  Text large;
  while (large.size() < (1u << 20)) large += reply;
  // The platform object's search is quadratic on the worst case: 16 MiB
  // would take hours there, so it gets the shorter lines.
  const size_t platformSmall = 64u << 10, platformLarge = 256u << 10, ownSmall = 1u << 20, ownLarge = 16u << 20;
  const Text lineOfPlatformSmall = LeftMarkersOnOneLine(platformSmall);
  const Text lineOfPlatformLarge = LeftMarkersOnOneLine(platformLarge);
  const Text lineOfOwnSmall = LeftMarkersOnOneLine(ownSmall);
  const Text lineOfOwnLarge = LeftMarkersOnOneLine(ownLarge);
  const std::string worst = "left markers, no right one, one line of ";
  return {
      MeasureRoads(reply, std::to_string(reply.size()) + " B reply", 41),
      MeasureRoads(large, std::to_string(large.size() >> 10) + " KB reply", 7),
      MeasurePair("own matcher, " + worst + Size(platformLarge), "platform object, same line", 1, 5,
                  WorstCaseRun(lineOfPlatformLarge, true), WorstCaseRun(lineOfPlatformLarge, false)),
      MeasurePair("platform object, " + worst + Size(platformLarge), "platform object, " + Size(platformSmall), 0, 3,
                  WorstCaseRun(lineOfPlatformLarge, false), WorstCaseRun(lineOfPlatformSmall, false)),
      MeasurePair("own matcher, " + worst + Size(ownLarge), "own matcher, " + Size(ownSmall), 1, 5,
                  WorstCaseRun(lineOfOwnLarge, true), WorstCaseRun(lineOfOwnSmall, true)),
  };
}

std::vector<PairedResult> RunExtractBench(const Text& reply) {
  if (reply.empty()) return {{"ExtractBetween", "", {}, {}, "no service reply to search"}};
  Text large;
  while (large.size() < (1u << 20)) large += reply;
  return {MeasureReply(reply, std::to_string(reply.size()) + " B reply", 41),
          MeasureReply(large, std::to_string(large.size() >> 10) + " KB reply", 7)};
}

}  // namespace parvane::bench
