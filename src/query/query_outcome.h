#pragma once
// What a prize query got, told from what the fetch hands back (the body, the
// time-out or too-large message in its place, the response headers' status
// line) and the number of prizes cut out of the reply.

#include <cstddef>
#include <cstdint>

#include "text/values.h"

namespace parvane {

enum class QueryOutcomeKind {
  kPrizes,        // a 2xx reply that gave one prize or more
  kNoPrizes,      // a 2xx reply that gave none
  kServerStatus,  // a reply whose status is not 2xx
  kNoReply,       // no status line at all: the connection or the request failed
  kTimedOut,      // the fetch gave up waiting and returned its time-out message
  kTooLarge,      // the body would have passed the ceiling: the fetch returned its too-large message
};

struct QueryOutcome {
  QueryOutcomeKind kind = QueryOutcomeKind::kNoReply;
  size_t prizes = 0;  // kPrizes: how many
  Text status;        // kServerStatus: the three-digit code
  bool operator==(const QueryOutcome&) const = default;
};

// A query as it ended: when (local ms since 1601-01-01, as LocalClockMs
// gives it) and what it got. The main window's status, the marks of the
// rows it added and the prize windows' summary lines all tell this one time.
struct QueryEnd {
  int64_t endedAtMs = 0;
  QueryOutcome outcome;
  bool operator==(const QueryEnd&) const = default;
};

// The code of the status line "HTTP/x.y NNN reason" that opens the raw
// response headers; empty when they open with no such line.
Text StatusCodeOf(std::string_view responseHeaders);

// body: the fetched bytes as text; responseHeaders: what the fetch wrote
// there (untouched, so empty, when it timed out or the body was too large);
// prizes: the names found.
QueryOutcome OutcomeOfQuery(std::string_view body, std::string_view responseHeaders, size_t prizes);

}  // namespace parvane
