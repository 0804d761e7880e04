#pragma once
// Report lines: one text line per prize, "name total remaining" and CR LF,
// with every double quote removed.

#include "text/values.h"

namespace parvane {

Text ReportLine(const Text& name, const Text& total, const Text& remaining);

// One line per name, in order. The quantities are read at the name's
// position; a list shorter than the names gives the empty text there, and
// members behind the last name are not used.
TextArray ReportLines(const TextArray& names, const TextArray& remaining, const TextArray& totals);

}  // namespace parvane
