#pragma once
// Test helpers for the skin installation and our skin library: private
// folders, file contents and attributes, a reader for the PE export and
// import tables, skin files with chosen colours, the loaded skin library,
// and real windows whose pixels can be read back.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "test_support/wait_until_win32.h"
#include "text/values.h"

namespace parvane::test {

// True under Wine, whose file system differs from Windows in two ways the
// tests must know (see file_access_test.cpp).
bool RunningUnderWine();

// ---- files

// A fresh, empty folder under the temporary folder, removed with everything
// in it (attributes cleared first) when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // Without a trailing backslash.
  const Text& path() const { return path_; }
  Text operator/(std::string_view name) const { return JoinTexts(path_, std::string_view("\\"), name); }

 private:
  Text path_;
};

std::optional<Bytes> ReadFileBytes(const Text& path);
bool WriteTestFile(const Text& path, std::string_view bytes);
bool FileExists(const Text& path);
FILETIME LastWriteTime(const Text& path);
// Dates the file's last write long ago, so that any later write shows.
bool BackdateLastWrite(const Text& path);
// The attributes without FILE_ATTRIBUTE_ARCHIVE, which Wine reports on every
// regular file whatever was set.
DWORD AttributesBesidesArchive(const Text& path);
// The file's full path as the loader knows it; empty for a null module.
Text ModulePath(HMODULE module);
Text ProgramFile();

// Holds a file open for reading and shares it only for reading: others can
// load or read it but not replace it.
class ReadLock {
 public:
  explicit ReadLock(const Text& path);
  ~ReadLock();
  ReadLock(const ReadLock&) = delete;
  ReadLock& operator=(const ReadLock&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// ---- the skin tests' library fixtures (src/skin/build.cmake)

// The bytes of the resource ENTRYLESS_LIBRARY (a SkinH_EL.dll without
// SkinH_AttachEx) or FOREIGN_LIBRARY (one with it that is not ours); empty
// when the test carries no such resource.
Bytes FixtureLibrary(const char* resource);
// The log the foreign library keeps beside its file (folder): a line for
// its load ("loaded held" or "loaded renamed": whether its own file could be
// renamed while it loaded) and one for every call of its entry ("attached").
Text ForeignLibraryLog(const Text& folder);

// ---- PE images

struct PeImage {
  bool valid = false;
  WORD machine = 0;
  WORD characteristics = 0;
  std::string exportName;                // the export table's own name
  std::vector<std::string> exportNames;  // names of the exported entries
  std::vector<std::string> imports;      // imported library names, lower case
};
PeImage ReadPeImage(const Bytes& bytes);

// ---- skin files

struct SkinColours {
  COLORREF face, text, border, captionActive, captionInactive, captionTextActive, captionTextInactive, button,
      buttonGlyph;
};
// Colours unlike anything the system draws, so a pixel tells who drew it.
SkinColours DistinctColours();
SkinColours OtherDistinctColours();
// A skin file in our library's format; version and count can be spoiled.
Bytes MakeSkinFile(const SkinColours& colours, uint16_t version = 1, uint16_t count = 9);
// Decodes a version-1 skin file; nullopt when it is not one.
std::optional<SkinColours> DecodeSkinFile(const Bytes& file);

// ---- the skin library

// Our skin library written from the carried image into a private folder and
// loaded from there; released (which also takes any look off) when it goes.
class LoadedSkinLibrary {
 public:
  LoadedSkinLibrary();
  ~LoadedSkinLibrary();
  LoadedSkinLibrary(const LoadedSkinLibrary&) = delete;
  LoadedSkinLibrary& operator=(const LoadedSkinLibrary&) = delete;

  HMODULE module() const { return module_; }
  const TempFolder& folder() const { return folder_; }
  int AttachEx(const char* skinPath, const char* second = "") const;
  int Detach() const;
  // Writes a skin file with these colours into the folder and attaches it.
  int AttachColours(const SkinColours& colours, const char* name = "test.she") const;

 private:
  TempFolder folder_;
  HMODULE module_ = nullptr;
  int(__stdcall* attachEx_)(const char*, const char*) = nullptr;
  int(__stdcall* detach_)() = nullptr;
};

// ---- windows

// A shown top-level window of a test class whose background is the system
// face colour. It records WM_COMMAND notifications and, when given a
// colour, answers WM_CTLCOLORSTATIC from controls with that colour.
class TestWindow {
 public:
  explicit TestWindow(DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, HMENU menu = nullptr,
                      int x = 60, int y = 60);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  HWND AddControl(const char* className, const char* text, DWORD style, RECT r);
  // Statics that are not the label answer with this colour's brush.
  void AnswerStaticColour(HWND label, COLORREF colour);
  int commands() const { return commands_; }
  bool destroyed() const { return hwnd_ == nullptr; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
  HWND answeredLabel_ = nullptr;
  HBRUSH answerBrush_ = nullptr;
  int commands_ = 0;
};

// A point in window coordinates (0,0 is the window's top-left corner).
COLORREF WindowPixel(HWND hwnd, int x, int y);
// Layout facts read from the system, to know where to look.
struct WindowParts {
  int width, height;
  RECT client;         // window coordinates
  int captionMiddleY;  // a row through the middle of the caption bar
  int frameMiddleY;    // a row of the left frame, halfway down
};
WindowParts MeasureWindow(HWND hwnd);
// The hit-test code of a point in window coordinates, as DefWindowProc answers.
LRESULT HitTest(HWND hwnd, int x, int y);

}  // namespace parvane::test
