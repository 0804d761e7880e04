// How deep the fetch worker's stack goes: FetchWorker run, as FetchPage runs
// it, on a thread with a large stack whose unused part was first filled with
// a pattern; afterwards the lowest byte that no longer holds the pattern
// marks the deepest use. Where the system grows a stack on demand, the
// committed part's lower end counts as well.
#include "benches_win32.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "text/memory_file.h"
#include "web/fetch_hand_over.h"
#include "web/fetch_packet.h"
#include "web/fetch_timing.h"
#include "web/fetch_worker_stack.h"
#include "web/http_request_engine_win32.h"

namespace parvane::bench {

namespace {

constexpr SIZE_T kProbeStack = 8 << 20;  // far beyond any use, so the probe itself never runs out
constexpr unsigned char kPattern = 0xA5;
constexpr size_t kOwnFrame = 4096;  // left alone below this frame: the fill's own call lives there

struct Probe {
  int file = 0;
  size_t peakBytes = 0;
};

// The thread's information block, read from the segment register that holds
// it, as NtCurrentTeb does: the header's own form reads a fixed small address
// that GCC 12 takes for an access out of bounds (-Warray-bounds).
NT_TIB* ThreadBlock() {
  NT_TIB* block = nullptr;
#ifdef _WIN64
  __asm__("movq %%gs:0x30, %0" : "=r"(block));
#else
  __asm__("movl %%fs:0x18, %0" : "=r"(block));
#endif
  return block;
}

char* StackLimit() { return static_cast<char*>(ThreadBlock()->StackLimit); }
char* StackBase() { return static_cast<char*>(ThreadBlock()->StackBase); }

__attribute__((noinline)) void FillBelow(char* top) {
  char* const limit = StackLimit();
  if (top > limit) std::memset(limit, kPattern, static_cast<size_t>(top - limit));
}

DWORD WINAPI ProbeThread(LPVOID parameter) {
  auto* probe = static_cast<Probe*>(parameter);
  volatile char here = 0;
  // An address kOwnFrame below this frame's variable, counted as a number:
  // as a pointer it would point outside the variable.
  char* const top = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(&here) - kOwnFrame);
  FillBelow(top);
  char* const limitBefore = StackLimit();
  FetchWorker(reinterpret_cast<LPVOID>(static_cast<intptr_t>(probe->file)));
  const char* lowest = limitBefore;
  while (lowest < top && static_cast<unsigned char>(*lowest) == kPattern) ++lowest;
  if (StackLimit() < limitBefore) lowest = StackLimit();  // grown on demand below the filled part
  probe->peakBytes = static_cast<size_t>(StackBase() - lowest);
  return 0;
}

// The deepest stack use of one fetch of the packet, in bytes; 0 when the
// probe thread could not run.
size_t PeakStackOf(const FetchPacket& request, size_t& bodyBytes) {
  Probe probe;
  probe.file = OpenMemoryFile();
  WritePacket(probe.file, request);
  BeginFetchHandOver(probe.file, TimeoutMilliseconds(std::nullopt));  // the default 60 s
  const HANDLE thread =
      CreateThread(nullptr, kProbeStack, ProbeThread, &probe, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (!thread) {
    EndWorkerUse(probe.file);
    CloseFetchFile(probe.file);
    return 0;
  }
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  FetchPacket answer = request;
  ReadPacket(probe.file, answer);
  CloseFetchFile(probe.file);
  bodyBytes = PacketMember(answer, kPacketBody).size();
  return probe.peakBytes;
}

DWORD WINAPI ReportReserve(LPVOID parameter) {
  MEMORY_BASIC_INFORMATION region{};
  VirtualQuery(&region, &region, sizeof region);
  *static_cast<size_t*>(parameter) = static_cast<size_t>(StackBase() - static_cast<char*>(region.AllocationBase));
  return 0;
}

// The stack a thread started as FetchPage starts its worker really gets.
size_t WorkerReserveGiven() {
  size_t reserve = 0;
  const HANDLE thread = CreateThread(nullptr, kFetchWorkerStackReserve, ReportReserve, &reserve,
                                     STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (!thread) return 0;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return reserve;
}

}  // namespace

bool RunStackProbe(int fixturePort) {
  const Text base = "http://127.0.0.1:" + std::to_string(fixturePort) + "/bench?";
  Text longRequestHeaders;
  while (longRequestHeaders.size() < size_t{32} * 1024)
    longRequestHeaders += "X-Probe-Filler: " + Text(100, 'r') + "\r\n";
  const Text longCookies = "probe=" + Text(4000, 'c');
  struct Case {
    const char* name;
    FetchPacket request;
    size_t bodySize;
  };
  const Case cases[] = {
      {"GET, 1 KB body", MakeRequestPacket(base + "bodysize=1024", {}, {}, {}, {}, {}, {}), 1024},
      {"GET, 64 MiB body, 64 KB reply headers, 32 KB request headers, 4 KB cookies",
       MakeRequestPacket(base + "bodysize=67108864&longheaders=65536", {}, {}, longRequestHeaders, {}, longCookies, {}),
       size_t{64} << 20},
  };
  bool complete = true;
  std::printf("\nfetch worker stack: %zu KiB reserved (asked %zu KiB)\n", WorkerReserveGiven() / 1024,
              kFetchWorkerStackReserve / 1024);
  for (const Case& probeCase : cases) {
    size_t body = 0;
    const size_t peak = PeakStackOf(probeCase.request, body);
    const bool whole = peak > 0 && body == probeCase.bodySize;
    complete = complete && whole;
    std::printf("  worker peak stack %6.1f KiB  %s%s\n", static_cast<double>(peak) / 1024, probeCase.name,
                whole ? "" : "  (FAILED: the fetch did not give the whole body)");
  }
  std::fflush(stdout);
  return complete;
}

}  // namespace parvane::bench
