#pragma once
// Who owns a fetch's packet file, and when.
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
// The table behind these calls is shared by every thread and locked; each
// call takes the lock once, so the two sides cannot both close the file or
// both leave it open.

namespace parvane {

void BeginFetchHandOver(int file);
// The worker is done with the file. Closes it when FetchPage abandoned it.
// FetchPage calls this itself for a worker that could not be started.
void EndWorkerUse(int file);
// FetchPage gives the file up after a time-out. Closes it when the worker is
// done already.
void AbandonFetchFile(int file);
// FetchPage has read the answer of a worker that ended: closes the file.
void CloseFetchFile(int file);
// Whether FetchPage has given the file up (the worker's answer goes nowhere).
bool IsFetchAbandoned(int file);
// How many packet files are registered and not yet closed.
int OpenFetchHandOvers();
// How many registered packet files are still in a worker's use.
int BusyFetchWorkers();

}  // namespace parvane
