// Prizes' courses kept up to date query by query, and what is read from one.
#include "history/prize_courses.h"

#include <algorithm>
#include <optional>

#include "history/summary_text.h"
#include "list/prize_rows.h"

namespace parvane {

namespace {

// Sorts the rows of successive queries into one course per prize, keyed by name and by which
// repeat of that name it is within its query. Update checks the given marks against those it
// remembers, then adds only the queries not yet taken, or starts again from nothing. A course's
// points keep row and query numbers rather than texts, so the functions that read a course need
// the rows and marks it was built from. A query number beyond the marks gives the time 0.
int64_t EndedAt(std::span<const QueryMark> marks, size_t query) {
  return query < marks.size() ? marks[query].endedAtMs : 0;
}

// The remaining quantity the point keeps; nullopt where its text is none.
std::optional<int64_t> QuantityOfPoint(const CoursePoint& point) {
  // Turns the marker that AddQuery stores for an unreadable quantity back into nullopt, so that it
  // is never taken for a number.
  if (point.remaining == CoursePoint::kNoQuantity) return std::nullopt;
  return point.remaining;
}

// A course's points as the summary reads them: each read looks up one mark
// and one row, and the final run of zeros is the course's own.
class CoursePacePoints final : public PacePoints {
 public:
  // Keeps a reference and two views and copies nothing, so it must not outlive its arguments; the
  // functions below use it only as a temporary.
  CoursePacePoints(const PrizeCourse& course, std::span<const TextArray> rows, std::span<const QueryMark> marks)
      : course_(course), rows_(rows), marks_(marks) {}
  size_t size() const override { return course_.points.size(); }
  int64_t AtMs(size_t point) const override { return EndedAt(marks_, course_.points[point].query); }
  std::string_view Remaining(size_t point) const override {
    return CellOfRow(rows_, course_.points[point].row, kRemainingColumn);
  }
  size_t FinalZerosStart() const override { return course_.finalZerosStart; }
  size_t PaceRunStart() const override { return course_.paceRunStart; }
  bool ListedByNewest() const override {
    // Query numbers count from 0: with 5 marks, a last point from query 4 is in the newest query,
    // one from query 3 is not.
    return !course_.points.empty() && course_.points.back().query + size_t{1} == marks_.size();
  }

 private:
  const PrizeCourse& course_;
  std::span<const TextArray> rows_;
  std::span<const QueryMark> marks_;
};

}  // namespace

size_t PrizeCourses::KeyHash::operator()(const KeyView& key) const {
  const size_t name = std::hash<std::string_view>()(key.name);
  // Mixing in the occurrence gives repeats of one name different hashes, while equal keys still
  // hash alike.
  return name ^ (key.occurrence + 0x9E3779B9u + (name << 6) + (name >> 2));
}

void PrizeCourses::Update(std::span<const TextArray> rows, std::span<const QueryMark> marks) {
  if (!Continues(rows, marks)) Clear();
  // With 4 queries taken and 6 marks given, only queries 4 and 5 are read; after Clear the loop
  // starts at 0.
  for (size_t query = queries_; query < marks.size(); ++query) AddQuery(rows, marks, query);
}

void PrizeCourses::Clear() {
  courses_.clear();
  // Emptied together with courses_, since its values are positions there.
  index_.clear();
  queries_ = 0;
  firstMark_ = {};
  lastMark_ = {};
  rowsTaken_ = 0;
}

const PrizeCourse* PrizeCourses::Find(const PrizeKey& key) const {
  const auto found = index_.find(key);
  // The pointer leads into courses_, so it does not survive a Clear, which Update may call.
  return found == index_.end() ? nullptr : &courses_[found->second];
}

bool PrizeCourses::Continues(std::span<const TextArray> rows, std::span<const QueryMark> marks) const {
  if (queries_ == 0) return true;
  // The size test must come first: queries_ is at least 1 here, so it rules out empty marks before
  // front() and the index are used.
  if (marks.size() < queries_ || marks.front() != firstMark_ || marks[queries_ - 1] != lastMark_) return false;
  return rows.size() >= rowsTaken_;
}

void PrizeCourses::AddQuery(std::span<const TextArray> rows, std::span<const QueryMark> marks, size_t query) {
  const QueryMark& mark = marks[query];
  // Marks may reach past the rows given: for rows 10 up to 15 with only 12 present, rows 10 and 11
  // are read.
  const size_t end = std::min(mark.endRow, rows.size());
  for (size_t row = std::min(mark.firstRow, end); row < end; ++row) {
    const std::string_view name = CellOfRow(rows, row, kNameColumn);
    // The count before the increment is the occurrence, 0 for a name's first row in this query and
    // 1 for its second, so prizes sharing a name are matched by their order.
    PrizeCourse& course = CourseOf(name, occurrences_[name]++);
    // Must be read before the new point is added; a start equal to the number of points means
    // there are no final zeros.
    const bool wasZero = course.finalZerosStart < course.points.size();
    const std::optional<int64_t> remaining = QuantityOf(CellOfRow(rows, row, kRemainingColumn));
    const std::optional<int64_t> total = QuantityOf(CellOfRow(rows, row, kTotalColumn));
    if (course.points.empty() || PaceRunBreaks(EndedAt(marks, course.points.back().query),
                                               QuantityOfPoint(course.points.back()), mark.endedAtMs, remaining)) {
      // The size before the push is the index the new point will get.
      course.paceRunStart = static_cast<uint32_t>(course.points.size());
    }
    course.points.push_back(
        {static_cast<uint32_t>(query), static_cast<uint32_t>(row), remaining.value_or(CoursePoint::kNoQuantity)});
    course.top = std::max({course.top, remaining.value_or(0), total.value_or(0)});
    // Quantities 5, 0, 0 leave the start at 1 after each point, and a following 3 moves it to 4,
    // past the end. An unreadable quantity also differs from 0 and ends the zeros.
    if (remaining != 0) {
      course.finalZerosStart = static_cast<uint32_t>(course.points.size());
    } else if (!wasZero) {
      course.finalZerosStart = static_cast<uint32_t>(course.points.size() - 1);
    }
  }
  occurrences_.clear();  // its names view the rows: none is kept past the query
  if (query == 0) firstMark_ = mark;
  lastMark_ = mark;
  queries_ = query + 1;
  // Continues later refuses a table with fewer rows than this, as the points' row numbers could
  // lie beyond it.
  rowsTaken_ = end;
}

PrizeCourse& PrizeCourses::CourseOf(std::string_view name, size_t occurrence) {
  const auto found = index_.find(KeyView{name, occurrence});
  if (found != index_.end()) return courses_[found->second];
  courses_.push_back({PrizeKey{Text(name), occurrence}, {}, 0, 0, 1});
  // The index holds a position rather than an address, so it stays right as courses_ grows.
  index_.emplace(courses_.back().key, static_cast<uint32_t>(courses_.size() - 1));
  return courses_.back();
}

PrizeHistory HistoryOfCourse(const PrizeCourse& course, std::span<const TextArray> rows,
                             std::span<const QueryMark> marks) {
  PrizeHistory history;
  history.name = course.key.name;
  history.points.reserve(course.points.size());
  for (const CoursePoint& point : course.points) {
    history.points.push_back({EndedAt(marks, point.query), Text(CellOfRow(rows, point.row, kTotalColumn)),
                              Text(CellOfRow(rows, point.row, kRemainingColumn))});
  }
  history.listedByNewest = CoursePacePoints(course, rows, marks).ListedByNewest();
  return history;
}

Text HistoryCellOfCourse(const PrizeCourse& course, size_t point, size_t column, std::span<const TextArray> rows,
                         std::span<const QueryMark> marks) {
  // A point past the course gives an empty text, as an unknown column does below.
  if (point >= course.points.size()) return {};
  const CoursePoint& at = course.points[point];
  switch (column) {
    case 0:
      return ClockText(EndedAt(marks, at.query), true);
    case 1:
      return Text(CellOfRow(rows, at.row, kTotalColumn));
    case 2:
      return Text(CellOfRow(rows, at.row, kRemainingColumn));
    default:
      return {};
  }
}

bool CoursePointChanged(const PrizeCourse& course, size_t point, std::span<const TextArray> rows) {
  // The first point has none to differ from. Later ones are compared with the course's previous
  // point, which may be several queries back if the prize was not listed in between.
  if (point == 0 || point >= course.points.size()) return false;
  return !SameQuantities(rows, course.points[point].row, rows, course.points[point - 1].row);
}

PrizeSummary SummarizeCourse(const PrizeCourse& course, std::span<const TextArray> rows,
                             std::span<const QueryMark> marks) {
  return SummarizePoints(CoursePacePoints(course, rows, marks));
}

// Needs no rows, because the points keep their quantities as numbers and AddQuery has already kept
// the top up to date.
ChartData ChartDataOfCourse(const PrizeCourse& course, std::span<const QueryMark> marks) {
  ChartData data;
  data.points.reserve(course.points.size());
  for (const CoursePoint& point : course.points)
    data.points.push_back({EndedAt(marks, point.query), QuantityOfPoint(point)});
  data.top = course.top;
  return data;
}

}  // namespace parvane
