#pragma once
// The loading-animation window class "CometLoadDialog": registered at
// start-up together with GDI+ and the identifier of GDI+'s time frame
// dimension. A window of the class keeps a thread, a GDI+ image and a global
// memory block in window properties; its procedure releases them when the
// window is destroyed and lets the user drag the window by its client area.

#include <windows.h>

#include "text/values.h"

namespace parvane {

// Starts GDI+ (never shut down), fills FrameDimensionTimeGuid afresh and
// registers "CometLoadDialog". No failure is looked at.
void RegisterLoadingWindowClass();

LRESULT CALLBACK LoadingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The program's exit callback: releases FrameDimensionTimeGuid.
void ReleaseFrameDimensionGuid();

// The 16 bytes of GDI+'s time frame dimension identifier, or nullptr when no
// buffer is held (before registration, after the exit callback).
const Bytes* FrameDimensionTimeGuid();
// The token GdiplusStartup handed back; 0 before registration.
ULONG_PTR GdiplusToken();

}  // namespace parvane
