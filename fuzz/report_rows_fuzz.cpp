// Fuzz target: report lines and the prize-list rows read back from them.
// Input: name, total and remaining, each ended by a zero byte; the rest is
// a whole report log. Checked: ReportLine against the reference operations;
// every row of the log against the rule of PrizeRowCells (for well-formed
// GBK lines, where a space byte is always a character of its own); and a
// line written by ReportLine reading back as its three values when total and
// remaining hold no space and nothing holds a line end.
#include "fuzz_support.h"
#include "list/prize_rows.h"
#include "query/report_lines.h"
#include "reference_text.h"

namespace {

using namespace parvane;
namespace ref = fuzz::reference;

Text WithoutQuotes(const Text& text) { return ref::ReplaceSubtext(text, "\"", "", 1, std::nullopt, true); }

// The last two spaces end the name and the total; with fewer, the words.
TextArray ReferenceCells(const Text& line) {
  std::vector<size_t> spaces;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ' ') spaces.push_back(i);
  }
  if (spaces.size() < 2) return ref::SplitText(line, " ");
  const size_t last = spaces.back(), beforeLast = spaces[spaces.size() - 2];
  return {line.substr(0, beforeLast), line.substr(beforeLast + 1, last - beforeLast - 1), line.substr(last + 1)};
}

bool HoldsLineEnd(const Text& text) { return text.find("\r\n") != Text::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const Text name = input.NextText(), total = input.NextText(), remaining = input.NextText();
  const Bytes rest = input.Rest();
  const Text log = fuzz::TextOf(reinterpret_cast<const uint8_t*>(rest.data()), rest.size());

  const Text line = ReportLine(name, total, remaining);
  fuzz::ExpectEqual(line, WithoutQuotes(name + " " + total + " " + remaining + "\r\n"), "ReportLine");
  const TextArray lines = ReportLines({name, total}, {remaining}, {total, name, remaining});
  fuzz::ExpectEqual(lines, TextArray{ReportLine(name, total, remaining), ReportLine(total, name, "")}, "ReportLines");

  const std::vector<TextArray> rows = PrizeRowsFromLog(log);
  const TextArray logLines = ref::SplitText(log, "\r\n");
  fuzz::ExpectEqual(static_cast<int>(rows.size()), static_cast<int>(logLines.size()), "one row per log line");
  for (size_t i = 0; i < rows.size(); ++i) {
    if (fuzz::IsWellFormed(logLines[i])) fuzz::ExpectEqual(rows[i], ReferenceCells(logLines[i]), "row cells");
  }

  const TextArray values = {WithoutQuotes(name), WithoutQuotes(total), WithoutQuotes(remaining)};
  bool readsBack = values[1].find(' ') == Text::npos && values[2].find(' ') == Text::npos;
  for (const Text& value : {name, total, remaining}) readsBack = readsBack && fuzz::IsWellFormed(value);
  for (const Text& value : values) readsBack = readsBack && !HoldsLineEnd(value);
  if (readsBack) {
    const std::vector<TextArray> back = PrizeRowsFromLog(line);
    fuzz::ExpectEqual(static_cast<int>(back.size()), 1, "a report line is one row");
    fuzz::ExpectEqual(back[0], values, "a report line reads back");
  }
  return 0;
}
