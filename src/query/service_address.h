#pragma once
// The prize-draw service's address, fixed when the program is built.

#include "text/values.h"

namespace parvane {

// "http://" + the service host (the build's PARVANE_SERVICE_HOST) + the query path.
Text ServiceAddress();

}  // namespace parvane
