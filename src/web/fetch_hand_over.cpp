// The table of packet files in hand-over between FetchPage and its worker.
#include "web/fetch_hand_over.h"

#include <map>
#include <mutex>

#include "text/memory_file.h"

namespace parvane {

namespace {

struct HandOver {
  bool workerDone = false;
  bool abandoned = false;
};

std::mutex& TableLock() {
  static std::mutex lock;
  return lock;
}

std::map<int, HandOver>& Table() {
  static std::map<int, HandOver> table;
  return table;
}

}  // namespace

void BeginFetchHandOver(int file) {
  std::lock_guard guard(TableLock());
  Table()[file] = HandOver{};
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

void AbandonFetchFile(int file) {
  bool close = false;
  {
    std::lock_guard guard(TableLock());
    const auto entry = Table().find(file);
    if (entry == Table().end()) return;
    if (entry->second.workerDone) {
      Table().erase(entry);
      close = true;
    } else {
      entry->second.abandoned = true;
    }
  }
  if (close) CloseFile(file);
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
