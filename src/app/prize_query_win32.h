#pragma once
// The prize query: asks the prize-draw service, appends one report line per
// prize to the report log and has the prize list rebuilt.

namespace parvane {

void PrizeQuery();

}  // namespace parvane
