#pragma once
// Every prize's course across the run's queries, kept up to date as queries
// arrive: each new query adds its rows to their prizes' courses, so keeping
// up costs what the new query listed, whatever the run holds already.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "history/history_rows.h"
#include "history/prize_history.h"
#include "history/prize_pace.h"
#include "list/query_marks.h"
#include "text/values.h"

namespace parvane {

// One query that listed the prize: the query's position in the marks and
// the index of the prize's row in the list's rows (both fit 32 bits: the
// list never holds 4 billion rows), and the row's remaining quantity read
// as a number once, so that drawing a course reads no row again.
struct CoursePoint {
  static constexpr int64_t kNoQuantity = -1;  // the remaining text is no quantity
  uint32_t query = 0;
  uint32_t row = 0;
  int64_t remaining = kNoQuantity;
  bool operator==(const CoursePoint&) const = default;
};

struct PrizeCourse {
  PrizeKey key;
  // One point per query that listed the prize, oldest first.
  std::vector<CoursePoint> points;
  // The first point of the final run of points whose remaining reads 0;
  // points.size() when the newest point does not read 0.
  uint32_t finalZerosStart = 0;
  // The first point of the final run the pace window may span
  // (PacePoints::PaceRunStart).
  uint32_t paceRunStart = 0;
  // The largest total or remaining quantity of any point, at least 1 (the
  // top of the course's chart).
  int64_t top = 1;
  bool operator==(const PrizeCourse&) const = default;
};

class PrizeCourses {
 public:
  // Catches up with the queries of marks it has not taken yet: each adds one
  // point per row it added to that row's prize's course (a new prize gets a
  // new course), at a cost that follows that query's rows. Marks fewer than
  // the ones taken, marks whose first or last taken one differs, or rows
  // that no longer reach the rows taken (the list was replaced) start
  // everything over. A mark that runs past the rows (they shrank before the
  // marks were cleared) adds only the rows that are there.
  void Update(std::span<const TextArray> rows, std::span<const QueryMark> marks);
  void Clear();

  // In the order the prizes first appeared.
  std::span<const PrizeCourse> courses() const { return courses_; }
  // The prize's course; nullptr for a prize no query listed.
  const PrizeCourse* Find(const PrizeKey& key) const;
  // How many of the marks' queries the courses hold.
  size_t queries() const { return queries_; }

 private:
  // A prize's name and occurrence without a copy of the name, for looking
  // up the rows of a new query.
  struct KeyView {
    std::string_view name;
    size_t occurrence = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const KeyView& key) const;
    size_t operator()(const PrizeKey& key) const { return (*this)(KeyView{key.name, key.occurrence}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return a.occurrence == b.occurrence && std::string_view(a.name) == std::string_view(b.name);
    }
  };

  bool Continues(std::span<const TextArray> rows, std::span<const QueryMark> marks) const;
  void AddQuery(std::span<const TextArray> rows, std::span<const QueryMark> marks, size_t query);
  PrizeCourse& CourseOf(std::string_view name, size_t occurrence);

  std::vector<PrizeCourse> courses_;
  std::unordered_map<PrizeKey, uint32_t, KeyHash, KeyEqual> index_;  // key to its course in courses_
  size_t queries_ = 0;
  QueryMark firstMark_;  // the first and the last of the marks taken
  QueryMark lastMark_;
  size_t rowsTaken_ = 0;  // the end of the rows the last mark taken added
  // How often each name occurred so far in the query being added; kept to
  // reuse its buckets.
  std::unordered_map<std::string_view, size_t> occurrences_;
};

// The course's history: the prize's name, one point per query that listed
// it (the query's end, the row's total and remaining; missing cells are
// empty) and whether the newest of marks is one of them. From the rows and
// marks the courses were last updated with, without a scan of the run's
// rows: its cost follows the course's points.
PrizeHistory HistoryOfCourse(const PrizeCourse& course, std::span<const TextArray> rows,
                             std::span<const QueryMark> marks);

// The history list's cell of the course's point, as HistoryRows gives it
// for the course's history: the query's end ("HH:MM:SS", column 0), the
// row's total (1) or remaining (2); empty beyond the points or the columns.
// Reads one mark or one row.
Text HistoryCellOfCourse(const PrizeCourse& course, size_t point, size_t column, std::span<const TextArray> rows,
                         std::span<const QueryMark> marks);

// Whether the course's point holds another total or remaining than the
// point before it, as ChangedFromPrevious tells it for the course's
// history. Reads two rows.
bool CoursePointChanged(const PrizeCourse& course, size_t point, std::span<const TextArray> rows);

// The summary SummarizePrize gives for the course's history, reading only
// the points the summary needs: its cost does not grow with the queries
// that listed the prize.
PrizeSummary SummarizeCourse(const PrizeCourse& course, std::span<const TextArray> rows,
                             std::span<const QueryMark> marks);

// The chart of the course's points as ChartDataOf gives it for its history,
// from the quantities the points keep: no row is read.
ChartData ChartDataOfCourse(const PrizeCourse& course, std::span<const QueryMark> marks);

}  // namespace parvane
