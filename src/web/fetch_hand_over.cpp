// The table of packet files in hand-over between FetchPage and its worker,
// with the WinInet handles the worker shares.
#include "web/fetch_hand_over.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "text/memory_file.h"

namespace parvane {

namespace {

struct HandOver {
  int32_t timeoutMs = 0;
  bool workerDone = false;
  bool abandoned = false;
  std::vector<void*> handles;  // shared by the worker, oldest first
};

// The lock and the table are made on first use and never destroyed: a worker
// that a time-out left behind may still hand its file over while the program
// ends, after the runtime has run the destructors of static objects.
std::mutex& TableLock() {
  static std::mutex* const lock = new std::mutex;
  return *lock;
}

std::map<int, HandOver>& Table() {
  static auto* const table = new std::map<int, HandOver>;
  return *table;
}

}  // namespace

void BeginFetchHandOver(int file, int32_t timeoutMs) {
  std::lock_guard guard(TableLock());
  HandOver entry;
  entry.timeoutMs = timeoutMs;
  Table()[file] = std::move(entry);
}

int32_t FetchTimeoutMs(int file) {
  std::lock_guard guard(TableLock());
  const auto entry = Table().find(file);
  return entry == Table().end() ? 0 : entry->second.timeoutMs;
}

void EndWorkerUse(int file) {
  bool close = false;
  {
    std::lock_guard guard(TableLock());
    const auto entry = Table().find(file);
    if (entry == Table().end()) return;
    if (entry->second.abandoned) {
      Table().erase(entry);
      close = true;
    } else {
      entry->second.workerDone = true;
    }
  }
  if (close) CloseFile(file);
}

std::vector<void*> AbandonFetchFile(int file) {
  std::vector<void*> handles;
  bool close = false;
  {
    std::lock_guard guard(TableLock());
    const auto entry = Table().find(file);
    if (entry == Table().end()) return handles;
    handles.swap(entry->second.handles);
    if (entry->second.workerDone) {
      Table().erase(entry);
      close = true;
    } else {
      entry->second.abandoned = true;
    }
  }
  if (close) CloseFile(file);
  std::reverse(handles.begin(), handles.end());
  return handles;
}

void CloseFetchFile(int file) {
  {
    std::lock_guard guard(TableLock());
    Table().erase(file);
  }
  CloseFile(file);
}

bool IsFetchAbandoned(int file) {
  std::lock_guard guard(TableLock());
  const auto entry = Table().find(file);
  return entry != Table().end() && entry->second.abandoned;
}

bool RunUnlessAbandoned(int file, const std::function<void()>& action) {
  std::lock_guard guard(TableLock());
  const auto entry = Table().find(file);
  if (entry == Table().end() || entry->second.abandoned) return false;
  action();
  return true;
}

bool ShareWorkerHandle(int file, void* handle) {
  std::lock_guard guard(TableLock());
  const auto entry = Table().find(file);
  if (entry == Table().end() || entry->second.abandoned) return false;
  entry->second.handles.push_back(handle);
  return true;
}

bool ReclaimWorkerHandle(int file, void* handle) {
  std::lock_guard guard(TableLock());
  const auto entry = Table().find(file);
  if (entry == Table().end()) return false;
  auto& handles = entry->second.handles;
  const auto found = std::find(handles.begin(), handles.end(), handle);
  if (found == handles.end()) return false;
  handles.erase(found);
  return true;
}

int OpenFetchHandOvers() {
  std::lock_guard guard(TableLock());
  return static_cast<int>(Table().size());
}

int BusyFetchWorkers() {
  std::lock_guard guard(TableLock());
  int busy = 0;
  for (const auto& [file, handOver] : Table()) busy += handOver.workerDone ? 0 : 1;
  return busy;
}

}  // namespace parvane
