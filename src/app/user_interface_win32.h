#pragma once
// Setting up the user-interface machinery of the window thread.

namespace parvane {

// OLE for the calling thread (kept for the life of the process) and the
// common controls the main window uses (the list view).
void SetUpUserInterface();

}  // namespace parvane
