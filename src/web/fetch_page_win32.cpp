// FetchPage: the calling thread's side of a page fetch. It packs the request
// into a memory file, starts FetchWorker on it and waits for the worker while
// it keeps dispatching window messages.
//
// The packet file is handed over, never locked: FetchPage writes it before
// the worker starts, the worker alone uses it while it runs, and FetchPage
// reads it again only once the wait has seen the worker end. When the
// time-out passes first, FetchPage stops the request without killing the
// worker (a thread killed in the middle of WinInet can leave a heap or
// WinInet lock held): it takes the WinInet handles the worker still shares
// and closes them, which makes a blocked WinInet call return, gives the file
// up and returns at once. The worker, whose WinInet time-outs are the fetch's
// own as well, then ends by itself and closes the file. fetch_hand_over.h
// keeps that handshake.
//
// A worker that met a body past the ceiling answers "too large" with no
// body; FetchPage then returns TooLargeMessage() in its place, carried as the
// time-out message is: no conversion, the outputs untouched.
#include "web/fetch_page.h"

#include <windows.h>

#include <cstdint>

#include "holders/bound_entry_win32.h"
#include "holders/owned_handle_win32.h"
#include "text/events_win32.h"
#include "text/memory_file.h"
#include "web/codepage_win32.h"
#include "web/fetch_hand_over.h"
#include "web/fetch_handles_win32.h"
#include "web/fetch_packet.h"
#include "web/fetch_timing.h"
#include "web/fetch_worker_stack.h"
#include "web/http_request_engine_win32.h"
#include "web/reply_ceiling.h"
#include "web/web_texts.h"

namespace parvane {

namespace {

constexpr DWORD kAllEvents = 0x04BF;  // QS_ALLEVENTS: key, mouse, posted, timer, paint, hot-key, raw input
static_assert(kAllEvents == QS_ALLEVENTS);
static_assert(kWaitTimeout == WAIT_TIMEOUT && kWaitObject0 == WAIT_OBJECT_0);

KernelHandle StartWorker(int file) {
  static const auto pCreateThread = PARVANE_BIND("kernel32.dll", CreateThread);
  return KernelHandle(pCreateThread(nullptr, kFetchWorkerStackReserve, &FetchWorker,
                                    reinterpret_cast<LPVOID>(static_cast<intptr_t>(file)),
                                    STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
}

// Waits until the worker has ended (0) or the time-out has passed (258),
// dispatching the window messages that arrive meanwhile. Each pass waits for
// the whole time-out again; the elapsed time alone decides the time-out.
int WaitForWorker(HANDLE worker, uint32_t start, int32_t timeoutMs) {
  static const auto pMsgWaitForMultipleObjects = PARVANE_BIND("user32.dll", MsgWaitForMultipleObjects);
  while (true) {
    const int waited =
        static_cast<int>(pMsgWaitForMultipleObjects(1, &worker, FALSE, static_cast<DWORD>(timeoutMs), kAllEvents));
    const int result = WaitPassResult(waited, start, Uptime(), timeoutMs);
    ProcessEvents();
    if (result == kWaitObject0 || result == kWaitTimeout) return result;
  }
}

Bytes ConvertBody(const Bytes& body, std::optional<int> resultEncoding) {
  switch (resultEncoding.value_or(0)) {
    case 1:
      return TextToBytes(Utf8ToGbk(ToText(body)));
    case 2:
      return TextToBytes(Big5ToGbkSimplified(ToText(body)));
    default:
      return body;
  }
}

}  // namespace

Bytes FetchPage(Text& url, std::optional<int> method, const std::optional<Text>& proxy,
                const std::optional<Text>& extraHeaders, const std::optional<Bytes>& postData,
                const std::optional<Text>& cookies, std::optional<int> timeoutSeconds, Text* responseHeaders,
                std::optional<int> resultEncoding, Text* responseCookies, std::optional<bool> allowRedirects) {
  if (TrimBlanks(url).empty()) return {};
  AddDefaultScheme(url);
  FetchPacket packet = MakeRequestPacket(url, method, proxy, extraHeaders, postData, cookies, allowRedirects);

  const int file = OpenMemoryFile();
  if (!WritePacket(file, packet)) {
    CloseFile(file);
    return {};
  }
  const int32_t timeoutMs = TimeoutMilliseconds(timeoutSeconds);
  BeginFetchHandOver(file, timeoutMs);
  KernelHandle worker = StartWorker(file);
  if (!worker) EndWorkerUse(file);  // no worker will ever use the file
  const uint32_t start = Uptime();
  const int result = WaitForWorker(worker.get(), start, timeoutMs);
  worker.reset();

  if (result == kWaitTimeout) {
    CloseTakenWorkerHandles(AbandonFetchFile(file));
    return Bytes(web_texts::kTimeoutMessage);
  }
  ReadPacket(file, packet);
  CloseFetchFile(file);
  if (ToText(PacketMember(packet, kPacketTooLarge)) == web_texts::kTooLargeMark) return TextToBytes(TooLargeMessage());
  if (responseHeaders) *responseHeaders = ToText(PacketMember(packet, kPacketResponseHeaders));
  if (responseCookies) *responseCookies = ToText(PacketMember(packet, kPacketReplyCookies));
  return ConvertBody(PacketMember(packet, kPacketBody), resultEncoding);
}

}  // namespace parvane
