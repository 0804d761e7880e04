// The message in place of a body that passed the ceiling.
#include "web/reply_ceiling.h"

#include <string>

#include "web/web_texts.h"

namespace parvane {

Text TooLargeMessage() {
  return JoinTexts(web_texts::kTooLargeBefore, std::to_string(kReplyBodyCeilingMiB), web_texts::kTooLargeAfter);
}

}  // namespace parvane
