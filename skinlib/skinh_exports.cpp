// The library's entries: SkinH_AttachEx puts a skin file's look on the
// calling thread's windows, SkinH_Detach takes it off again. Both use the
// standard calling convention; SkinH_EL.def exports them undecorated.
#include <windows.h>

#include "dressed_windows.h"
#include "skin_file.h"

extern "C" {

// skinPath: a skin file (ANSI path). password: our skin files are not
// sealed, so it is accepted and not needed. Non-zero when the look is on.
int __stdcall SkinH_AttachEx(const char* skinPath, const char* password) {
  (void)password;
  skinh::Skin skin;
  if (!skinPath || !skinh::ReadSkinFile(skinPath, skin)) return 0;
  return skinh::AttachSkin(skin) ? 1 : 0;
}

// Non-zero when a look was taken off the calling thread's windows.
int __stdcall SkinH_Detach() { return skinh::DetachSkin() ? 1 : 0; }

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  // Unloaded by FreeLibrary (not process exit): take the look off first, so
  // no window is left calling into unmapped code. This only reaches windows
  // of the thread that frees us; others must detach before.
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) skinh::DetachSkin();
  return TRUE;
}

}  // extern "C"
