// Registration of the loading-animation window class, with the GDI+ start
// and the time frame dimension identifier that come with it, and the exit
// callback that lets the identifier go.

#include <memory>
#include <string>
#include <utility>

#include "anim/anim_texts.h"
#include "anim/gdiplus_flat_win32.h"
#include "anim/loading_window_win32.h"
#include "holders/bound_entry_win32.h"
#include "holders/memory_blocks_win32.h"
#include "text/fatal_error.h"
#include "text/platform_text_win32.h"

namespace parvane {
namespace {

// A zeroed fixed block for the class record; running out of memory ends
// the program.
LocalBlock ZeroedLocalBlock(SIZE_T bytes) {
  LocalBlock block(LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, bytes));
  if (!block) RaiseOutOfMemory(static_cast<long long>(bytes));
  return block;
}

WNDCLASSEXW* ClassRecordIn(const LocalBlock& block) { return static_cast<WNDCLASSEXW*>(block.get()); }

// 48 bytes in the 32-bit program, 80 in the 64-bit one.
constexpr SIZE_T kClassRecordBytes = sizeof(WNDCLASSEXW);
constexpr size_t kGuidBytes = 16;

std::unique_ptr<Bytes> heldFrameDimensionTimeGuid;
ULONG_PTR gdiplusToken = 0;

// GDI+ stays started for the life of the process; its status is not looked at.
void StartGdiplus() {
  static const auto pGdiplusStartup = PARVANE_BIND("gdiplus.dll", GdiplusStartup);
  GdiplusStartupRecord input{};
  input.GdiplusVersion = 1;
  pGdiplusStartup(&gdiplusToken, &input, nullptr);
}

// A fresh zeroed buffer replaces the one held before; when the identifier
// does not parse it simply stays zeroed.
void FillFrameDimensionTimeGuid() {
  static const auto pCLSIDFromString = PARVANE_BIND("ole32.dll", CLSIDFromString);
  auto fresh = std::make_unique<Bytes>(kGuidBytes, '\0');
  heldFrameDimensionTimeGuid = std::move(fresh);
  const std::wstring identifier = WideText(texts::kFrameDimensionTimeText);
  pCLSIDFromString(identifier.c_str(), reinterpret_cast<CLSID*>(heldFrameDimensionTimeGuid->data()));
}

void FillClassRecord(const LocalBlock& block) {
  WNDCLASSEXW* record = ClassRecordIn(block);
  record->cbSize = static_cast<UINT>(LocalSize(block.get()));
  record->style = CS_HREDRAW | CS_VREDRAW;
  record->hInstance = GetModuleHandleW(nullptr);
  record->hIcon = nullptr;
  record->hIconSm = nullptr;
  record->hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  record->hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  // Registered by its UTF-16 name: a Unicode class, so its windows take their
  // texts through the wide entry points, converted from GBK by the program.
  static const std::wstring className = WideText(texts::kLoadingWindowClass);
  record->lpszClassName = className.c_str();
  record->lpfnWndProc = LoadingWindowProc;
}

}  // namespace

void RegisterLoadingWindowClass() {
  const LocalBlock record = ZeroedLocalBlock(kClassRecordBytes);
  StartGdiplus();
  FillFrameDimensionTimeGuid();
  FillClassRecord(record);
  // A second registration fails because the class exists; nothing depends on it.
  RegisterClassExW(ClassRecordIn(record));
}

void ReleaseFrameDimensionGuid() { heldFrameDimensionTimeGuid.reset(); }

const Bytes* FrameDimensionTimeGuid() { return heldFrameDimensionTimeGuid.get(); }

ULONG_PTR GdiplusToken() { return gdiplusToken; }

}  // namespace parvane
