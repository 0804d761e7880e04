#pragma once
// A GDI+ image of the flat API, disposed of when its holder goes. The entry
// is declared here, outside the C++ namespaces the MinGW headers put it in,
// and bound from gdiplus.dll by name, never linked.

#include <windows.h>

#include "holders/owned_handle_win32.h"

// GDI+ status codes: 0 is Ok.
using GdiplusStatus = int;
// An image of the flat API (GpImage*), opaque to the program.
using GdiplusImage = void;

extern "C" GdiplusStatus WINAPI GdipDisposeImage(GdiplusImage* image);

namespace parvane {

// GdipDisposeImage through its entry bound by name; TRUE when GDI+ says Ok.
BOOL WINAPI DisposeGdiplusImage(GdiplusImage* image);

using GdiplusImageHandle = OwnedHandle<GdiplusImage*, DisposeGdiplusImage>;

}  // namespace parvane
