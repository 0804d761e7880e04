// The prize list's rows, split from the part of the log that is new.
#include "list/prize_row_store.h"

#include "list/prize_rows.h"

namespace parvane {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

bool PrizeRowStore::Update(std::string_view log) {
  const bool grown = log.substr(0, splitText_.size()) == splitText_;
  if (!grown) {
    rows_.clear();
    splitText_.clear();
    wholeLineRows_ = 0;
  }
  rows_.resize(wholeLineRows_);

  // The split text ends at a line end, where the split of the whole log
  // starts a new line too: splitting the rest gives the rows behind it.
  const std::string_view rest = log.substr(splitText_.size());
  const TextArray lines = SplitText(rest, kLineEnd);
  size_t wholeBytes = 0;
  for (const Text& line : lines) wholeBytes += line.size() + kLineEnd.size();
  // Without a final line end the last line is unfinished: its row is kept
  // apart from the whole lines'.
  const bool unfinished = wholeBytes > rest.size();
  if (unfinished) wholeBytes = rest.size() - lines.back().size();

  for (const Text& line : lines) rows_.push_back(PrizeRowCells(line));
  wholeLineRows_ = rows_.size() - (unfinished ? 1 : 0);
  splitText_.append(rest.substr(0, wholeBytes));
  return grown;
}

}  // namespace parvane
