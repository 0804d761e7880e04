// The tables that a fetch worker shares with the program, used from an exit
// handler registered before they first existed. The runtime runs that
// handler after the destructor of every static object constructed later, the
// moment at which a worker left behind by a time-out may still run while the
// program ends. Exit code 0 when every table still works then.
#include <cstdio>
#include <cstdlib>

#include "text/memory_file.h"
#include "web/fetch_hand_over.h"

namespace {

int gLeftFile = 0;  // a worker's packet file, still registered when main returns
int gHandle = 0;    // stands for a WinInet handle the worker shares

void Fail(const char* what) {
  std::fprintf(stderr, "at exit: %s\n", what);
  std::_Exit(4);
}

void UseTablesAtExit() {
  using namespace parvane;
  if (!SeekToStart(gLeftFile) || ReadLine(gLeftFile) != "packet") Fail("the left file lost its bytes");
  if (IsFetchAbandoned(gLeftFile)) Fail("the left file's hand-over changed");
  // What the worker does once it is done: give its handle back, then the file.
  if (!ReclaimWorkerHandle(gLeftFile, &gHandle)) Fail("the shared handle is gone");
  EndWorkerUse(gLeftFile);
  // A file opened and closed now, as a nested fetch would.
  const int file = OpenMemoryFile();
  BeginFetchHandOver(file, 1000);
  CloseFetchFile(file);
  if (OpenFetchHandOvers() != 1 || BusyFetchWorkers() != 0) Fail("the hand-over table miscounts");
  std::fflush(stderr);
}

}  // namespace

int main() {
  std::atexit(UseTablesAtExit);
  using namespace parvane;
  gLeftFile = OpenMemoryFile();
  if (!WriteText(gLeftFile, "packet\r\n")) return 2;
  BeginFetchHandOver(gLeftFile, 1000);
  if (!ShareWorkerHandle(gLeftFile, &gHandle)) return 3;
  return 0;
}
