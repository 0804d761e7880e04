#pragma once
// Who owns a fetch's packet file and the worker's WinInet handles, and when.
//
// FetchPage opens the memory file, writes the request into it and registers
// it (BeginFetchHandOver) before the worker starts. From then until the worker
// ends, only the worker touches the file. When the wait reports that the
// worker has ended, the file is FetchPage's again: it reads the answer and
// closes the file (CloseFetchFile).
//
// When the time-out passes first, FetchPage abandons the file
// (AbandonFetchFile) and returns at once. If the worker has ended by then,
// FetchPage closes the file there; otherwise the file belongs to the worker
// for good, and the worker closes it when it is done (EndWorkerUse). Nothing
// the worker writes after that is read by anybody.
//
// The worker's WinInet handles: each one the worker opens is shared here
// (ShareWorkerHandle) while the fetch still waits. Every shared handle is
// closed exactly once, by whichever side takes it out of the table first:
// the worker when it is done with it (ReclaimWorkerHandle), or FetchPage when
// it gives up (AbandonFetchFile hands over what is still shared), which is
// how a blocked WinInet call is made to return. A handle opened after the
// fetch was given up is never shared; the worker closes it itself. Once the
// fetch has been given up the worker starts no further WinInet call.
//
// The table behind these calls is shared by every thread and locked; each
// call takes the lock once, so the two sides cannot both close the file or a
// handle, or both leave it open.

#include <cstdint>
#include <functional>
#include <vector>

namespace parvane {

// timeoutMs: the fetch's time-out, which the worker also gives WinInet.
void BeginFetchHandOver(int file, int32_t timeoutMs);
// The time-out given to BeginFetchHandOver (0 for a file not registered).
int32_t FetchTimeoutMs(int file);
// The worker is done with the file. Closes it when FetchPage abandoned it.
// FetchPage calls this itself for a worker that could not be started.
void EndWorkerUse(int file);
// FetchPage gives the file up after a time-out. Closes it when the worker is
// done already. Returns the worker's handles that were still shared, newest
// first: they are FetchPage's now, to close.
std::vector<void*> AbandonFetchFile(int file);
// FetchPage has read the answer of a worker that ended: closes the file.
void CloseFetchFile(int file);
// Whether FetchPage has given the file up (the worker's answer goes nowhere).
bool IsFetchAbandoned(int file);
// Runs action while holding the table lock, unless FetchPage has given the
// file up; returns whether it ran. For effects a given-up fetch must never
// have (storing cookies), so that giving up cannot slip in between.
bool RunUnlessAbandoned(int file, const std::function<void()>& action);

// The worker shares a handle it opened. False when the fetch was given up
// already: the handle stays the worker's alone.
bool ShareWorkerHandle(int file, void* handle);
// The worker is done with a shared handle. True when it is still shared (the
// worker closes it now); false when FetchPage took it when it gave up.
bool ReclaimWorkerHandle(int file, void* handle);

// How many packet files are registered and not yet closed.
int OpenFetchHandOvers();
// How many registered packet files are still in a worker's use.
int BusyFetchWorkers();

}  // namespace parvane
