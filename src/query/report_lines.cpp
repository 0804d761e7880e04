// Report lines from the three lists the prize query extracts.
#include "query/report_lines.h"

namespace parvane {
namespace {

// The member at a 1-based position, or the empty text past the end.
Text MemberOrEmpty(const TextArray& list, int index) {
  return index <= MemberCount(list) ? Member(list, index) : Text();
}

}  // namespace

Text ReportLine(const Text& name, const Text& total, const Text& remaining) {
  const Text line = JoinTexts(name, " ", total, " ", remaining, "\r\n");
  return ReplaceSubtext(line, "\"", "", 1, std::nullopt, true);
}

TextArray ReportLines(const TextArray& names, const TextArray& remaining, const TextArray& totals) {
  TextArray lines;
  for (int i = 1; i <= MemberCount(names); ++i) {
    const Text& name = Member(names, i);
    const Text rest = MemberOrEmpty(remaining, i);
    const Text total = MemberOrEmpty(totals, i);
    AppendMember(lines, ReportLine(name, total, rest));
  }
  return lines;
}

}  // namespace parvane
