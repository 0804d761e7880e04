// FindText, SplitText, ReplaceSubtext and TrimBlanks beside byte-level
// baselines: memmem, a plain split, a plain replace and a plain trim of the
// same bytes. Before timing, each pair checks that both sides agree on the
// input, so a baseline never measures less work than the operation.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench_inputs.h"
#include "paired_benchmarks.h"
#include "text/values.h"

namespace parvane::bench {
namespace {

// Throughput is worked out from the size asked for, so an operation and its baseline count the
// same bytes even where the text is slightly longer or shorter.
void SetBytes(benchmark::State& state, size_t size) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

// ---- baselines: the same work on bytes, with no character rules

int MemmemPosition(std::string_view text, std::string_view sought) {
  const void* hit = memmem(text.data(), text.size(), sought.data(), sought.size());
  // Positions count from 1 and a miss is -1, so that the result can be compared directly with that
  // of FindText: a hit at offset 64 gives 65. The cast limits texts to what an int can count.
  return hit ? static_cast<int>(static_cast<const char*>(hit) - text.data()) + 1 : -1;
}

std::vector<std::string> PlainSplit(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  size_t piece = 0;
  // The delimiter must not be empty: an empty one is found at the current position each time, and
  // the loop would not advance.
  for (size_t hit; (hit = text.find(delimiter, piece)) != std::string_view::npos; piece = hit + delimiter.size()) {
    pieces.emplace_back(text.substr(piece, hit - piece));
  }
  // A delimiter at the very end adds no empty piece, so "a\r\nb\r\n" gives two pieces. Empty
  // pieces between two delimiters are kept. The report logs end in CR LF, so the check against
  // SplitText depends on this.
  if (piece < text.size()) pieces.emplace_back(text.substr(piece));
  return pieces;
}

std::string PlainReplace(std::string_view text, std::string_view find, std::string_view replacement) {
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  // The search goes on in the original text behind the last hit, so a replacement that contains
  // the sought bytes is not replaced again. The sought text must not be empty, or the loop would
  // not end.
  for (size_t hit; (hit = text.find(find, copied)) != std::string_view::npos; copied = hit + find.size()) {
    out.append(text.substr(copied, hit - copied));
    out.append(replacement);
  }
  // When the last hit ends the text, copied equals its size; substr allows that and yields
  // nothing.
  out.append(text.substr(copied));
  return out;
}

// Trims the bytes in blanks from both ends, byte by byte.
std::string PlainTrim(std::string_view text, const char* blanks) {
  const size_t begin = text.find_first_not_of(blanks);
  // Text that is empty or made only of blanks ends here. Past this point some other byte exists,
  // so the search from the end finds one: "  ab " gives begin 2, last 3 and length 2.
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(blanks) - begin + 1));
}

// ---- pairs

void RegisterFindText(Script script, Hit hit) {
  const std::string variant = std::string(ScriptName(script)) + "-" + HitName(hit);
  RegisterPair(
      "FindText", variant, "memmem", script == Script::kAscii,
      [=](benchmark::State& state, size_t size) {
        // The text is built or fetched before the loop. Both sides get the same stored object, so
        // they read the same bytes at the same address.
        const Text& text = TextWithNeedle(script, hit, size);
        const std::string_view needle = Needle(script);
        // The library may call a body several times while it settles the iteration count, and this
        // check runs each time, outside the timed loop. On a difference the run is marked as
        // failed, and the reporter leaves the pair out of the ratios.
        if (FindText(text, needle) != MemmemPosition(text, needle)) return state.SkipWithError("results differ");
        // DoNotOptimize keeps the compiler from dropping a call whose result is not used
        // otherwise.
        for (auto _ : state) benchmark::DoNotOptimize(FindText(text, needle));
        SetBytes(state, size);
      },
      [=](benchmark::State& state, size_t size) {
        const Text& text = TextWithNeedle(script, hit, size);
        const std::string_view needle = Needle(script);
        for (auto _ : state) benchmark::DoNotOptimize(MemmemPosition(text, needle));
        SetBytes(state, size);
      });
}

void RegisterSplitText(Script script) {
  RegisterPair(
      "SplitText", std::string(ScriptName(script)) + "-report-log", "plain split", script == Script::kAscii,
      [=](benchmark::State& state, size_t size) {
        const Text& log = ReportLog(script, size);
        if (SplitText(log, "\r\n") != PlainSplit(log, "\r\n")) return state.SkipWithError("results differ");
        for (auto _ : state) {
          // The result is created and destroyed inside the loop, so freeing the pieces is timed
          // too. The baseline does the same.
          TextArray lines = SplitText(log, "\r\n");
          benchmark::DoNotOptimize(lines.data());
        }
        SetBytes(state, size);
      },
      [=](benchmark::State& state, size_t size) {
        const Text& log = ReportLog(script, size);
        for (auto _ : state) {
          std::vector<std::string> lines = PlainSplit(log, "\r\n");
          benchmark::DoNotOptimize(lines.data());
        }
        SetBytes(state, size);
      });
}

void RegisterReplaceSubtext(Script script) {
  RegisterPair(
      "ReplaceSubtext", std::string(ScriptName(script)) + "-quoted-log", "plain replace", script == Script::kAscii,
      [=](benchmark::State& state, size_t size) {
        const Text& log = QuotedLog(script, size);
        // The arguments here must stay the same as in the timed call below, or the check would
        // vouch for a different operation.
        if (ReplaceSubtext(log, "\"", "", 1, std::nullopt, true) != PlainReplace(log, "\"", "")) {
          return state.SkipWithError("results differ");
        }
        for (auto _ : state) {
          Text replaced = ReplaceSubtext(log, "\"", "", 1, std::nullopt, true);
          benchmark::DoNotOptimize(replaced.data());
        }
        SetBytes(state, size);
      },
      [=](benchmark::State& state, size_t size) {
        // Each line of this log has two quotes, so the replacement work grows with the number of
        // lines, and the output is shorter than the input.
        const Text& log = QuotedLog(script, size);
        for (auto _ : state) {
          std::string replaced = PlainReplace(log, "\"", "");
          benchmark::DoNotOptimize(replaced.data());
        }
        SetBytes(state, size);
      });
}

void RegisterTrimBlanks(Script script) {
  // The baseline drops the blank bytes byte by byte: spaces, and for GBK the
  // bytes A1 of the full-width space.
  const char* blanks = script == Script::kAscii ? " " : " \xA1";
  RegisterPair(
      "TrimBlanks", std::string(ScriptName(script)) + "-padded-text", "plain trim", script == Script::kAscii,
      [=](benchmark::State& state, size_t size) {
        const Text& text = PaddedText(script, size);
        // This comparison would expose a padding or filler change that makes the byte-wise trim
        // cut into a character.
        if (TrimBlanks(text) != PlainTrim(text, blanks)) return state.SkipWithError("results differ");
        for (auto _ : state) {
          Text trimmed = TrimBlanks(text);
          benchmark::DoNotOptimize(trimmed.data());
        }
        SetBytes(state, size);
      },
      [=](benchmark::State& state, size_t size) {
        const Text& text = PaddedText(script, size);
        for (auto _ : state) {
          std::string trimmed = PlainTrim(text, blanks);
          benchmark::DoNotOptimize(trimmed.data());
        }
        SetBytes(state, size);
      });
}

}  // namespace

void RegisterTextBenchmarks() {
  // Registration order is also the order of the rows in both tables. FindText gives two scripts
  // times three needle positions, six pairs, each at the sizes of BenchSizes.
  for (const Script script : {Script::kAscii, Script::kGbk}) {
    for (const Hit hit : {Hit::kEarly, Hit::kLate, Hit::kAbsent}) RegisterFindText(script, hit);
  }
  for (const Script script : {Script::kAscii, Script::kGbk}) RegisterSplitText(script);
  for (const Script script : {Script::kAscii, Script::kGbk}) RegisterReplaceSubtext(script);
  for (const Script script : {Script::kAscii, Script::kGbk}) RegisterTrimBlanks(script);
}

}  // namespace parvane::bench
