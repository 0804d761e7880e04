#pragma once
// What ends a prize window's summary line: the time of the newest query
// whose rows its figures are read from, and, after it, a query that failed
// or listed no prize, told as the main window's query status tells it.

#include <optional>
#include <span>

#include "list/query_marks.h"
#include "query/query_outcome.h"
#include "text/values.h"

namespace parvane {

// The note the prize windows' summary lines carry, kept across the run's
// queries. The time of their figures is the newest listing query's mark,
// so only what the marks do not hold is kept here.
class SummaryTime {
 public:
  // Every query as it ends, in the order queries end (a nested query ends
  // before the one it ran in): one that listed prizes clears the note, any
  // other becomes it.
  void OnQueryEnded(const QueryEnd& end);
  // The newest query, where it brought no rows.
  const std::optional<QueryEnd>& note() const { return note_; }

  // Appends "，截至 HH:MM:SS" with the end of the newest of marks that added
  // rows (nothing where none did), then "；" and the note in the query
  // status's words ("HH:MM:SS 查询失败：无法连接服务器") where there is one. GBK.
  void AppendTo(Text& summary, std::span<const QueryMark> marks) const;

 private:
  std::optional<QueryEnd> note_;
};

}  // namespace parvane
