/* A DLL that loads fine but has no SkinH_AttachEx: the binding must release
   it and end with the binding error. It exports nothing at all. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)instance;
  (void)reason;
  (void)reserved;
  return TRUE;
}
