// Telling a query's outcome from the fetch's results.
#include "query/query_outcome.h"

#include "web/reply_ceiling.h"
#include "web/web_texts.h"

namespace parvane {

namespace {

constexpr std::string_view kHttpName = "HTTP/";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Text StatusCodeOf(std::string_view responseHeaders) {
  const std::string_view line = responseHeaders.substr(0, responseHeaders.find("\r\n"));
  if (!line.starts_with(kHttpName)) return {};
  const size_t space = line.find(' ');
  if (space == std::string_view::npos) return {};
  const std::string_view code = line.substr(space + 1, 4);
  const bool threeDigits = code.size() >= 3 && IsDigit(code[0]) && IsDigit(code[1]) && IsDigit(code[2]);
  if (!threeDigits || (code.size() == 4 && code[3] != ' ')) return {};
  return Text(code.substr(0, 3));
}

QueryOutcome OutcomeOfQuery(std::string_view body, std::string_view responseHeaders, size_t prizes) {
  const Text status = StatusCodeOf(responseHeaders);
  // A time-out and a body past the ceiling leave the headers unwritten; a
  // server that happened to send a message's bytes as its body still comes
  // with a status line.
  if (status.empty() && body == web_texts::kTimeoutMessage) return {QueryOutcomeKind::kTimedOut, 0, {}};
  if (status.empty() && body == TooLargeMessage()) return {QueryOutcomeKind::kTooLarge, 0, {}};
  if (status.empty()) return {QueryOutcomeKind::kNoReply, 0, {}};
  if (status[0] != '2') return {QueryOutcomeKind::kServerStatus, 0, status};
  if (prizes == 0) return {QueryOutcomeKind::kNoPrizes, 0, {}};
  return {QueryOutcomeKind::kPrizes, prizes, {}};
}

}  // namespace parvane
