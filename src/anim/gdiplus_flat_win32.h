#pragma once
// The few GDI+ flat entries the program calls, declared here because the
// MinGW headers put them inside C++ namespaces, where PARVANE_BIND cannot
// name them. Each is bound from gdiplus.dll by name, never linked.

#include <windows.h>

// GDI+'s startup-input record (version 1 layout).
struct GdiplusStartupRecord {
  UINT32 GdiplusVersion;
  void* DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
};

// GDI+ status codes: 0 is Ok.
using GdiplusStatus = int;
// An image of the flat API (GpImage*), opaque to the program.
using GdiplusImage = void;

extern "C" {
GdiplusStatus WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupRecord* input, void* output);
GdiplusStatus WINAPI GdipDisposeImage(GdiplusImage* image);
}
