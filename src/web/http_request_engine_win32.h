#pragma once
// The worker side of a page fetch: FetchWorker, the thread's entry, runs
// HttpRequestEngine over the packet in the memory file whose number is the
// thread's argument (ownership of that file: see fetch_hand_over.h).

#include <windows.h>

namespace parvane {

// Reads the request packet from the memory file, makes the request through
// WinInet and writes the response packet back from position 0.
void HttpRequestEngine(int fileNumber);

// Thread entry: the argument is the packet file's number.
DWORD WINAPI FetchWorker(LPVOID fileNumber);

}  // namespace parvane
