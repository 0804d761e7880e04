#pragma once
// The parts of a web address that a request needs: host, path and port.

#include "text/values.h"

namespace parvane {

// The host name in lower case: the schemes removed, then what stands before
// the first "/" and before the first ":".
Text UrlHost(const Text& url);
// From the first "/" at or after the host to the end, query included; "/"
// when there is none.
Text UrlPath(const Text& url);
// The number after the first ":" of the host part (0 when it does not read
// as a number), else 80. Meant for plain-HTTP addresses.
int UrlPort(const Text& url);

}  // namespace parvane
