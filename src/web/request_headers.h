#pragma once
// The header block a request sends, and the user agent it names: built from
// the caller's header lines, the address, the verb, the cookies and the POST
// data.

#include "text/values.h"

namespace parvane {

// The caller's "User-Agent:" value (letter case ignored, blanks trimmed; empty
// when the line has no CR LF after it), else the default user agent.
Text ChooseUserAgent(const Text& headerBlock);

// The block with the default Accept, Referer and Accept-Language lines that
// it does not name already. A "RefererNo" in the block is taken out (once,
// exact spelling; its line end stays) and stands for "no Referer line".
Text AddDefaultHeaderLines(const Text& headerBlock, const Text& address);

// What the send step passes for a verb: the complete header block and the
// optional data. Only "GET" and "POST" send; any other verb sends nothing.
struct RequestSend {
  bool sends = false;
  Text headers;
  Bytes data;
};
RequestSend PrepareSend(const Text& verb, const Text& headerBlock, const Text& cookies, const Bytes& postData);

}  // namespace parvane
