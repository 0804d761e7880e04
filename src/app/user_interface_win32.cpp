// OLE and common controls for the user-interface thread.
#include "app/user_interface_win32.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include "holders/bound_entry_win32.h"

namespace parvane {

void SetUpUserInterface() {
  // Never undone: OLE stays initialised until the process ends.
  static const auto pOleInitialize = PARVANE_BIND("ole32.dll", OleInitialize);
  pOleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

}  // namespace parvane
