// FetchPage against a plain synchronous GET of the same loopback address: what
// the worker thread, the packet file and the message-dispatching wait add.
#include "benches_win32.h"

#include <windows.h>

#include <optional>
#include <utility>

#include "paired_timing_win32.h"
#include "plain_get_win32.h"
#include "text/memory_file.h"
#include "web/fetch_packet.h"
#include "web/fetch_page.h"

namespace parvane::bench {

namespace {

std::string SizeCheck(const Bytes& body, size_t expected) {
  return body.size() == expected
             ? std::string()
             : "the body has " + std::to_string(body.size()) + " bytes, not " + std::to_string(expected);
}

PairedResult MeasureBody(int fixturePort, size_t bodySize, const std::string& label, int rounds) {
  const Text url = "http://127.0.0.1:" + std::to_string(fixturePort) + "/bench?bodysize=" + std::to_string(bodySize);
  const RequestPlan plan = PlainGetPlan(url);
  const TimedRun fetch = [&](double& ms) {
    Text address = url;
    const Stopwatch watch;
    const Bytes body = FetchPage(address);
    ms = watch.ElapsedMs();
    return SizeCheck(body, bodySize);
  };
  const TimedRun plain = [&](double& ms) {
    const Stopwatch watch;
    const Bytes body = PlainGet(plan);
    ms = watch.ElapsedMs();
    return SizeCheck(body, bodySize);
  };
  return MeasurePair("FetchPage, " + label + " body", "plain WinInet GET, same address", 3, rounds, fetch, plain);
}

struct ThreadedGet {
  const RequestPlan* plan;
  Bytes body;
};

DWORD WINAPI PlainGetWorker(LPVOID parameter) {
  auto* get = static_cast<ThreadedGet*>(parameter);
  get->body = PlainGet(*get->plan);
  return 0;
}

// What the thread alone costs: the same plain GET on a thread of its own,
// waited for without dispatching anything. It tells the share of the fetch's
// overhead that is the two hand-overs between threads (on a busy machine,
// mostly the time a woken thread waits for a processor).
PairedResult MeasureThreadAlone(int fixturePort, size_t bodySize, const std::string& label, int rounds) {
  const Text url = "http://127.0.0.1:" + std::to_string(fixturePort) + "/bench?bodysize=" + std::to_string(bodySize);
  const RequestPlan plan = PlainGetPlan(url);
  const TimedRun threaded = [&](double& ms) {
    ThreadedGet get{&plan, {}};
    const Stopwatch watch;
    const HANDLE worker = CreateThread(nullptr, 0, &PlainGetWorker, &get, 0, nullptr);
    if (!worker) return std::string("no thread");
    WaitForSingleObject(worker, INFINITE);
    CloseHandle(worker);
    ms = watch.ElapsedMs();
    return SizeCheck(get.body, bodySize);
  };
  const TimedRun plain = [&](double& ms) {
    const Stopwatch watch;
    const Bytes body = PlainGet(plan);
    ms = watch.ElapsedMs();
    return SizeCheck(body, bodySize);
  };
  return MeasurePair("(plain GET on a thread, " + label + ")", "plain WinInet GET, same address", 3, rounds, threaded,
                     plain);
}

// What the packet alone costs: the request written by FetchPage and read by
// the worker, the reply written by the worker and read by FetchPage, the body
// taken out; all through one memory file, with no thread and no network. The
// plain GET of a body of the same size stands beside it, so the ratio is the
// packet's share of a fetch.
PairedResult MeasurePacketAlone(int fixturePort, size_t bodySize, const std::string& label, int rounds) {
  const Text url = "http://127.0.0.1:" + std::to_string(fixturePort) + "/bench?bodysize=" + std::to_string(bodySize);
  const RequestPlan plan = PlainGetPlan(url);
  const Bytes reply = PlainGet(plan);
  const TimedRun packetRun = [&](double& ms) {
    Bytes body = reply;
    const Stopwatch watch;
    FetchPacket request =
        MakeRequestPacket(url, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    const int file = OpenMemoryFile();
    WritePacket(file, request);
    FetchPacket answer;
    ReadPacket(file, answer);
    PacketMember(answer, kPacketBody) = std::move(body);
    WritePacket(file, answer);
    FetchPacket received;
    const bool read = ReadPacket(file, received);
    CloseFile(file);
    const Bytes taken = read ? PacketMember(received, kPacketBody) : Bytes();
    ms = watch.ElapsedMs();
    return SizeCheck(taken, bodySize);
  };
  const TimedRun plain = [&](double& ms) {
    const Stopwatch watch;
    const Bytes body = PlainGet(plan);
    ms = watch.ElapsedMs();
    return SizeCheck(body, bodySize);
  };
  return MeasurePair("(packet hand-over alone, " + label + ")", "plain WinInet GET, same address", 1, rounds, packetRun,
                     plain);
}

}  // namespace

std::vector<PairedResult> RunFetchBench(int fixturePort) {
  if (fixturePort <= 0) return {{"FetchPage", "", {}, {}, "no fixture port given (--fixture-port)"}};
  return {MeasureBody(fixturePort, 1024, "1 KB", 101), MeasureBody(fixturePort, 1 << 20, "1 MB", 31),
          MeasureThreadAlone(fixturePort, 1024, "1 KB", 101), MeasureThreadAlone(fixturePort, 1 << 20, "1 MB", 31),
          MeasurePacketAlone(fixturePort, 1 << 20, "1 MB", 31)};
}

}  // namespace parvane::bench
