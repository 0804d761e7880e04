// Test helpers for the skin tests (see skin_test_support.h).
#include "skin_test_support.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "skin/skin_data_win32.h"

namespace parvane::test {

// These helpers let the skin tests work with real files, PE images and windows and read the
// results back. LoadedSkinLibrary joins several of them: it writes the library into its own
// TempFolder, loads it from there, and turns colours into a skin file before handing the path to
// the attach entry. The parsers for PE images and skin files work on bytes in memory and check
// that enough are there before reading. Failures come back as values such as false, nullopt, an
// empty text or -1, so callers have to check them.
bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// ---- files

namespace {

Text TempRoot() {
  char buffer[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof buffer, buffer);
  Text root(buffer, length);
  if (!root.empty() && root.back() == '\\') root.pop_back();
  return root;
}

// Works from the inside out, since RemoveDirectoryA takes only empty folders. Failures are passed
// over: a file still in use stays, and so do the folders above it.
void RemoveTree(const Text& path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(JoinTexts(path, std::string_view("\\*")).c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const Text name = found.cFileName;
      // Following these two entries would lead back into the same folder or up into its parent.
      if (name == "." || name == "..") continue;
      const Text child = JoinTexts(path, std::string_view("\\"), name);
      // DeleteFileA refuses read-only files. The test for a folder below still uses the attributes
      // found by the search, so clearing them here does not disturb it.
      SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(search, &found));
    // An open search keeps the folder in use, so it must be closed before the folder can be
    // removed.
    FindClose(search);
  }
  RemoveDirectoryA(path.c_str());
}

}  // namespace

TempFolder::TempFolder() {
  // The serial number is shared by the objects of this process, and the process id separates
  // programs running at the same time. A folder left over from an earlier process with the same id
  // is stepped past: if 41-1 exists, 41-2 is tried.
  static int serial = 0;
  for (;;) {
    path_ = JoinTexts(TempRoot(), std::string_view("\\parvane-skin-"), ToText(static_cast<int>(GetCurrentProcessId())),
                      std::string_view("-"), ToText(++serial));
    if (CreateDirectoryA(path_.c_str(), nullptr)) return;
    // Another number would not help against any other error, so the loop ends; writing a file into
    // the folder then fails and tells the test.
    if (GetLastError() != ERROR_ALREADY_EXISTS) return;
  }
}

TempFolder::~TempFolder() { RemoveTree(path_); }

std::optional<Bytes> ReadFileBytes(const Text& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  Bytes bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  // An empty file succeeds without a read, and a short read is a failure. A caller can therefore
  // tell an empty file from one that could not be read.
  const bool ok = bytes.empty() || (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
                                    read == bytes.size());
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return bytes;
}

// Replaces an existing file. Sharing nothing means that the call gives false while another handle
// has the file open for reading or writing.
bool WriteTestFile(const Text& path, std::string_view bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      bytes.empty() ||
      (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size());
  CloseHandle(file);
  return ok;
}

bool FileExists(const Text& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A file that cannot be queried gives the zero time that data starts with.
FILETIME LastWriteTime(const Text& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

bool BackdateLastWrite(const Text& path) {
  // Setting a time needs only the right to write attributes, so the file's contents are not opened
  // for writing.
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The third field is the day of the week, which SystemTimeToFileTime ignores; the day of the
  // month comes fourth.
  const SYSTEMTIME longAgo{2001, 2, 0, 3, 4, 5, 6, 0};
  FILETIME time{};
  const bool ok = SystemTimeToFileTime(&longAgo, &time) && SetFileTime(file, nullptr, nullptr, &time);
  CloseHandle(file);
  return ok;
}

// For a missing file the call gives 0xFFFFFFFF, which becomes 0xFFFFFFDF here and no longer equals
// INVALID_FILE_ATTRIBUTES. Use FileExists to find out whether the file is there.
DWORD AttributesBesidesArchive(const Text& path) {
  return GetFileAttributesA(path.c_str()) & ~static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE);
}

Text ModulePath(HMODULE module) {
  if (!module) return {};
  char buffer[MAX_PATH * 2];
  return Text(buffer, GetModuleFileNameA(module, buffer, sizeof buffer));
}

Text ProgramFile() { return ModulePath(GetModuleHandleA(nullptr)); }

// If the file cannot be opened, held() is false and nothing is locked, so a test must check it
// before relying on the lock.
ReadLock::ReadLock(const Text& path)
    : handle_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)) {}

ReadLock::~ReadLock() {
  if (held()) CloseHandle(handle_);
}

// ---- the library fixtures

Bytes FixtureLibrary(const char* resource) {
  HMODULE program = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(program, resource, MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!found) return {};
  // The resource lies in the mapped program image and needs no freeing; the caller gets a copy.
  const void* bytes = LockResource(LoadResource(program, found));
  return bytes ? Bytes(static_cast<const char*>(bytes), SizeofResource(program, found)) : Bytes();
}

Text ForeignLibraryLog(const Text& folder) { return JoinTexts(folder, std::string_view("\\foreign-library.log")); }

// ---- PE images

namespace {

// Reads by file offset and refuses to go past the end. It keeps a reference, so the bytes must
// outlive both the view and the pointers that At returns.
class ImageView {
 public:
  explicit ImageView(const Bytes& bytes) : bytes_(bytes) {}
  template <typename T>
  const T* At(size_t offset) const {
    // The subtraction cannot wrap, as offset + sizeof(T) could for a huge offset. With 100 bytes
    // and a T of 4, offset 96 is the last one accepted.
    if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) return nullptr;
    return reinterpret_cast<const T*>(bytes_.data() + offset);
  }
  std::string TextAt(size_t offset) const {
    if (offset >= bytes_.size()) return {};
    const char* start = bytes_.data() + offset;
    // A text without a closing zero ends where the bytes end.
    return std::string(start, strnlen(start, bytes_.size() - offset));
  }

 private:
  const Bytes& bytes_;
};

}  // namespace

PeImage ReadPeImage(const Bytes& bytes) {
  PeImage pe;
  ImageView view(bytes);
  const auto* dos = view.At<IMAGE_DOS_HEADER>(0);
  if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return pe;
  // The file header sits at the same place in PE32 and PE32+ images; the
  // data directories follow optional headers of different sizes.
  const auto* nt = view.At<IMAGE_NT_HEADERS32>(dos->e_lfanew);
  if (!nt || nt->Signature != IMAGE_NT_SIGNATURE) return pe;
  const IMAGE_DATA_DIRECTORY* directories = nullptr;
  if (nt->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
    directories = nt->OptionalHeader.DataDirectory;
  } else if (const auto* nt64 = view.At<IMAGE_NT_HEADERS64>(dos->e_lfanew);
             nt64 && nt->OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
    directories = nt64->OptionalHeader.DataDirectory;
  } else {
    return pe;
  }
  pe.machine = nt->FileHeader.Machine;
  pe.characteristics = nt->FileHeader.Characteristics;
  const size_t sections =
      dos->e_lfanew + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt->FileHeader.SizeOfOptionalHeader;
  const auto toOffset = [&](DWORD rva) -> size_t {
    for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
      const auto* s = view.At<IMAGE_SECTION_HEADER>(sections + i * sizeof(IMAGE_SECTION_HEADER));
      if (!s) break;
      const DWORD size = std::max(s->Misc.VirtualSize, s->SizeOfRawData);
      if (rva >= s->VirtualAddress && rva < s->VirtualAddress + size)
        return rva - s->VirtualAddress + s->PointerToRawData;
    }
    return bytes.size();  // outside every section: reads fail
  };

  const IMAGE_DATA_DIRECTORY& exports = directories[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (exports.VirtualAddress) {
    if (const auto* dir = view.At<IMAGE_EXPORT_DIRECTORY>(toOffset(exports.VirtualAddress))) {
      pe.exportName = view.TextAt(toOffset(dir->Name));
      for (DWORD i = 0; i < dir->NumberOfNames; ++i) {
        if (const auto* rva = view.At<DWORD>(toOffset(dir->AddressOfNames) + sizeof(DWORD) * i)) {
          pe.exportNames.push_back(view.TextAt(toOffset(*rva)));
        }
      }
    }
  }
  const IMAGE_DATA_DIRECTORY& imports = directories[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress) {
    for (size_t at = toOffset(imports.VirtualAddress);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
      const auto* d = view.At<IMAGE_IMPORT_DESCRIPTOR>(at);
      if (!d || d->Name == 0) break;
      std::string name = view.TextAt(toOffset(d->Name));
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      pe.imports.push_back(name);
    }
  }
  pe.valid = true;
  return pe;
}

// ---- skin files

SkinColours DistinctColours() {
  // The order is that of the members of SkinColours. All nine differ, so two members mixed up
  // would show as a wrong pixel.
  return {RGB(12, 200, 34),  RGB(90, 0, 60),    RGB(200, 20, 150), RGB(20, 40, 220), RGB(140, 130, 20),
          RGB(250, 250, 10), RGB(10, 250, 250), RGB(230, 110, 0),  RGB(0, 0, 0)};
}

SkinColours OtherDistinctColours() {
  // None of these appears in DistinctColours, so a pixel also tells which of the two skins was
  // attached last.
  return {RGB(200, 60, 60), RGB(0, 0, 90),      RGB(30, 160, 90), RGB(120, 0, 200),  RGB(100, 100, 140),
          RGB(255, 200, 0), RGB(200, 255, 200), RGB(0, 120, 120), RGB(255, 255, 255)};
}

// The layout is the magic, version and count as 16-bit numbers, then four bytes for each colour.
// The defaults give 4 + 2 + 2 + 36 = 44 bytes.
Bytes MakeSkinFile(const SkinColours& c, uint16_t version, uint16_t count) {
  Bytes file = ".SHE";
  const auto put16 = [&](uint16_t v) { file += static_cast<char>(v & 0xFF), file += static_cast<char>(v >> 8); };
  const auto put32 = [&](DWORD v) {
    // The lowest byte goes first: RGB(12, 200, 34) is 0x0022C80C and is written as 0C C8 22 00.
    for (int i = 0; i < 4; ++i) file += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put16(version);
  put16(count);
  // This is the order of the colours in the file. DecodeSkinFile relies on the same order, so the
  // two must change together.
  const COLORREF all[] = {
      c.face,   c.text,       c.border, c.captionActive, c.captionInactive, c.captionTextActive, c.captionTextInactive,
      c.button, c.buttonGlyph};
  // A count below nine cuts the list short, and one above it adds zeros, so the file's length fits
  // the count it states.
  for (int i = 0; i < count; ++i) put32(i < 9 ? all[i] : 0);
  return file;
}

std::optional<SkinColours> DecodeSkinFile(const Bytes& file) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(file[i]); };
  // The length is tested first, so the reads that follow stay inside the file. This is stricter
  // than the library, which also accepts more than nine colours.
  if (file.size() != 8 + 4 * 9 || file.compare(0, 4, ".SHE") != 0) return std::nullopt;
  if (byte(4) != 1 || byte(5) != 0 || byte(6) != 9 || byte(7) != 0) return std::nullopt;
  COLORREF c[9];
  for (int i = 0; i < 9; ++i) {
    const size_t at = 8 + 4 * i;
    // The top byte is widened to DWORD before the shift, because a value above 127 moved up by 24
    // bits does not fit into an int.
    c[i] = byte(at) | (byte(at + 1) << 8) | (byte(at + 2) << 16) | (static_cast<DWORD>(byte(at + 3)) << 24);
  }
  return SkinColours{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]};
}

// ---- the skin library

LoadedSkinLibrary::LoadedSkinLibrary() {
  const Text path = folder_ / "SkinH_EL.dll";
  // When a step fails, module_ or the entry pointers stay null, and the calls below answer -1.
  if (!WriteTestFile(path, SkinLibraryImage())) return;
  module_ = LoadLibraryA(path.c_str());
  if (!module_) return;
  attachEx_ = reinterpret_cast<decltype(attachEx_)>(reinterpret_cast<void*>(GetProcAddress(module_, "SkinH_AttachEx")));
  detach_ = reinterpret_cast<decltype(detach_)>(reinterpret_cast<void*>(GetProcAddress(module_, "SkinH_Detach")));
}

LoadedSkinLibrary::~LoadedSkinLibrary() {
  if (module_) {
    // The look must come off before the code is unloaded, or dressed windows would call into
    // memory that is gone. A look belongs to the thread that attached it, so the object should be
    // destroyed on that thread. folder_ is destroyed after this body, when the library file is no
    // longer in use.
    if (detach_) detach_();
    FreeLibrary(module_);
  }
}

int LoadedSkinLibrary::AttachEx(const char* skinPath, const char* second) const {
  return attachEx_ ? attachEx_(skinPath, second) : -1;
}

int LoadedSkinLibrary::Detach() const { return detach_ ? detach_() : -1; }

int LoadedSkinLibrary::AttachColours(const SkinColours& colours, const char* name) const {
  const Text path = folder_ / name;
  if (!WriteTestFile(path, MakeSkinFile(colours))) return -1;
  return AttachEx(path.c_str());
}

// ---- windows

namespace {

const char kTestWindowClass[] = "ParvaneSkinTestWindow";

// A second registration under the same name would fail, so it happens once per process; after a
// failure the next window tries again. The procedure is passed in because TestWindow::Proc is
// private and cannot be named here.
void RegisterTestClass(WNDPROC proc) {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kTestWindowClass;
  registered = RegisterClassA(&wc) != 0;
}

}  // namespace

TestWindow::TestWindow(DWORD style, HMENU menu, int x, int y) {
  RegisterTestClass(&Proc);
  // Passing this lets Proc find the object while the window is still being created.
  hwnd_ =
      CreateWindowExA(0, kTestWindowClass, "T", style, x, y, 320, 240, nullptr, menu, GetModuleHandleA(nullptr), this);
  if (!hwnd_) return;
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  // The system may refuse the foreground, but this sets the active window of the thread, which is
  // what GetActiveWindow reports.
  SetActiveWindow(hwnd_);
  UpdateWindow(hwnd_);
  DispatchQueued();
}

TestWindow::~TestWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  // The brush goes after the window, which may still hand it to a label until then.
  if (answerBrush_) DeleteObject(answerBrush_);
  DispatchQueued();
}

// The rectangle is in client coordinates: {10, 10, 90, 40} gives a control of 80 by 30 at (10,
// 10). It is destroyed together with the window.
HWND TestWindow::AddControl(const char* className, const char* text, DWORD style, RECT r) {
  HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, hwnd_, nullptr, GetModuleHandleA(nullptr), nullptr);
  UpdateWindow(control);
  return control;
}

void TestWindow::AnswerStaticColour(HWND label, COLORREF colour) {
  answeredLabel_ = label;
  answerBrush_ = CreateSolidBrush(colour);
  InvalidateRect(label, nullptr, TRUE);
}

LRESULT CALLBACK TestWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The object's pointer arrives with this message. Earlier ones, such as WM_GETMINMAXINFO, find
  // no object and get the default handling.
  if (message == WM_NCCREATE) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
  }
  auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self) {
    switch (message) {
      case WM_COMMAND:
        ++self->commands_;
        return 0;
      case WM_CTLCOLORSTATIC:
        if (self->answerBrush_ && reinterpret_cast<HWND>(lParam) == self->answeredLabel_) {
          return reinterpret_cast<LRESULT>(self->answerBrush_);
        }
        break;
      case WM_NCDESTROY:
        // This is the last message a window receives, so hwnd_ is cleared whether the destructor
        // or a close request destroyed the window.
        self->hwnd_ = nullptr;
        break;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

COLORREF WindowPixel(HWND hwnd, int x, int y) {
  // A window DC also covers the caption and frame, which the DC from GetDC leaves out.
  HDC dc = GetWindowDC(hwnd);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return pixel;
}

WindowParts MeasureWindow(HWND hwnd) {
  WindowParts parts{};
  RECT window;
  GetWindowRect(hwnd, &window);
  parts.width = window.right - window.left;
  parts.height = window.bottom - window.top;
  GetClientRect(hwnd, &parts.client);
  // The client rectangle starts at its own (0, 0), is mapped to the screen as two points and then
  // shifted by the window's corner. A client area at screen (68, 91) in a window at (60, 60) gives
  // left 8 and top 31.
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&parts.client), 2);
  OffsetRect(&parts.client, -window.left, -window.top);
  // The top frame is taken to be as thick as the left one, and the caption begins below it: a
  // frame of 8 and a caption height of 23 give row 8 + 11 = 19.
  const int frame = parts.client.left;
  parts.captionMiddleY = frame + GetSystemMetrics(SM_CYCAPTION) / 2;
  parts.frameMiddleY = parts.height / 2;
  return parts;
}

LRESULT HitTest(HWND hwnd, int x, int y) {
  RECT window;
  GetWindowRect(hwnd, &window);
  // WM_NCHITTEST expects screen coordinates, so the window's corner is added back.
  return SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.left + x, window.top + y));
}

}  // namespace parvane::test
