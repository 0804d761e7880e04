// Ends the way the program ends, right after a fetch gave up on a reply that
// still trickles in: the worker is left inside its read while main returns
// and the runtime's exit runs. Exit code 0 unless the fetch did not time out.
#include "test_support/http_fixture_client_win32.h"

#include <windows.h>

#include <cstdio>

#include "web/fetch_page.h"
#include "web/web_texts.h"

int main() {
  if (parvane::fixture::Port() == 0) {
    std::fprintf(stderr, "run under exit_race_check.py (PARVANE_FIXTURE_PORT)\n");
    return 2;
  }
  parvane::Text url = parvane::fixture::Url("/trickle?trickle_ms=2&trickle_bytes=65536");
  const parvane::Bytes page = parvane::FetchPage(url, {}, {}, {}, {}, {}, 1);
  std::fprintf(stderr, "fetch returned\n");
  std::fflush(stderr);
  if (page != parvane::web_texts::kTimeoutMessage) {
    std::fprintf(stderr, "the fetch did not time out: %zu bytes\n", page.size());
    return 3;
  }
  return 0;
}
