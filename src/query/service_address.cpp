// The service host comes from the build (CMake cache PARVANE_SERVICE_HOST).
#include "query/service_address.h"

#include "query/prize_texts.h"

namespace parvane {

Text ServiceAddress() { return JoinTexts("http://", PARVANE_SERVICE_HOST, texts::kServicePath); }

}  // namespace parvane
