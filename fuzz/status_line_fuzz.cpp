// Fuzz target: the status line of the raw response headers, the query
// outcome read from it and its wording. Input: the number of prizes found
// (one byte), the clock time (three bytes), the body (ended by a zero byte);
// the rest, zero bytes included, is the response headers. The headers and the
// body are handed over as exact-size heap copies, so a read past their end is
// caught. Checked: StatusCodeOf against a plain reading of the opening line,
// OutcomeOfQuery against the rules it follows, and the wording: the clock
// time, then the code, the number of prizes or the ceiling where the outcome
// has one.
#include "fuzz_support.h"
#include "query/query_outcome.h"
#include "query/query_status_text.h"
#include "web/reply_ceiling.h"
#include "web/web_texts.h"

namespace {

using namespace parvane;
using fuzz::Expect;
using fuzz::ExpectEqual;

bool IsDigitAt(std::string_view text, size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; }

// "HTTP/" at the very start, then after the first space of the first line
// (which ends at the first CR LF) three digits that end the line or are
// followed by a space.
Text ReferenceStatusCode(std::string_view headers) {
  size_t lineEnd = 0;
  while (lineEnd < headers.size() &&
         !(headers[lineEnd] == '\r' && lineEnd + 1 < headers.size() && headers[lineEnd + 1] == '\n')) {
    ++lineEnd;
  }
  const std::string_view line = headers.substr(0, lineEnd);
  const char http[] = {'H', 'T', 'T', 'P', '/'};
  if (line.size() < sizeof http) return {};
  for (size_t i = 0; i < sizeof http; ++i) {
    if (line[i] != http[i]) return {};
  }
  size_t space = 0;
  while (space < line.size() && line[space] != ' ') ++space;
  if (space == line.size()) return {};
  for (size_t i = space + 1; i <= space + 3; ++i) {
    if (!IsDigitAt(line, i)) return {};
  }
  if (space + 4 < line.size() && line[space + 4] != ' ') return {};
  return Text(line.substr(space + 1, 3));
}

QueryOutcome ReferenceOutcome(std::string_view body, const Text& status, size_t prizes) {
  if (status.empty()) {
    if (body == web_texts::kTimeoutMessage) return {QueryOutcomeKind::kTimedOut, 0, {}};
    if (body == TooLargeMessage()) return {QueryOutcomeKind::kTooLarge, 0, {}};
    return {QueryOutcomeKind::kNoReply, 0, {}};
  }
  if (status[0] != '2') return {QueryOutcomeKind::kServerStatus, 0, status};
  if (prizes == 0) return {QueryOutcomeKind::kNoPrizes, 0, {}};
  return {QueryOutcomeKind::kPrizes, prizes, {}};
}

Text TwoDigits(int value) {
  value %= 100;
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void CheckWording(const QueryOutcome& outcome, ClockTime at) {
  const Text text = QueryOutcomeText(at, outcome);
  const Text prefix = TwoDigits(at.hour) + ":" + TwoDigits(at.minute) + ":" + TwoDigits(at.second) + " ";
  ExpectEqual(text.substr(0, prefix.size()), prefix, "the wording opens with the clock time");
  Expect(text.size() > prefix.size(), "the wording says something after the clock time");
  if (outcome.kind == QueryOutcomeKind::kServerStatus) {
    Expect(EndsWith(text, outcome.status), "a server status wording ends with the code");
  }
  if (outcome.kind == QueryOutcomeKind::kPrizes) {
    Expect(text.find(std::to_string(outcome.prizes), prefix.size()) != Text::npos,
           "a prizes wording holds the number of prizes");
  }
  if (outcome.kind == QueryOutcomeKind::kTooLarge) {
    Expect(EndsWith(text, " " + std::to_string(kReplyBodyCeilingMiB) + " MB"), "a too-large wording names the ceiling");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  const size_t prizes = input.Byte();
  const ClockTime at{input.Byte(), input.Byte(), input.Byte()};
  const Text bodyText = input.NextText();
  const Bytes headerBytes = input.Rest();
  const fuzz::ExactCopy body(bodyText), headers(headerBytes);

  const Text status = StatusCodeOf(headers.view());
  ExpectEqual(status, ReferenceStatusCode(headerBytes), "StatusCodeOf");
  const QueryOutcome outcome = OutcomeOfQuery(body.view(), headers.view(), prizes);
  const QueryOutcome wanted = ReferenceOutcome(bodyText, status, prizes);
  ExpectEqual(static_cast<int>(outcome.kind), static_cast<int>(wanted.kind), "OutcomeOfQuery kind");
  ExpectEqual(static_cast<long long>(outcome.prizes), static_cast<long long>(wanted.prizes), "OutcomeOfQuery prizes");
  ExpectEqual(outcome.status, wanted.status, "OutcomeOfQuery status");
  CheckWording(outcome, at);
  return 0;
}
