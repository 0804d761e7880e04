/* A library named like ours, with the entry, that is not ours: the kind of
   SkinH_EL.dll an older release or someone else left beside the program. It
   leaves a trace of everything it does in foreign-library.log beside itself:
     "loaded held"      on load, when its own file could not be renamed then
     "loaded renamed"   on load, when it could (it is named back at once)
     "attached"         when SkinH_AttachEx is called
   A program that never loads it leaves no log. */
#include <windows.h>

static wchar_t ownFile[MAX_PATH];

static void Note(const char* line) {
  wchar_t log[MAX_PATH + 32];
  lstrcpyW(log, ownFile);
  wchar_t* slash = log;
  for (wchar_t* at = log; *at; ++at) {
    if (*at == L'\\') slash = at + 1;
  }
  lstrcpyW(slash, L"foreign-library.log");
  HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ, NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line, (DWORD)lstrlenA(line), &written, NULL);
  WriteFile(file, "\r\n", 2, &written, NULL);
  CloseHandle(file);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  if (!GetModuleFileNameW(instance, ownFile, MAX_PATH)) return TRUE;
  wchar_t moved[MAX_PATH + 8];
  lstrcpyW(moved, ownFile);
  lstrcatW(moved, L".moved");
  if (MoveFileW(ownFile, moved)) {
    MoveFileW(moved, ownFile);
    Note("loaded renamed");
  } else {
    Note("loaded held");
  }
  return TRUE;
}

__declspec(dllexport) int WINAPI SkinH_AttachEx(const char* skinFile, const char* second) {
  (void)skinFile;
  (void)second;
  Note("attached");
  return 0;
}
