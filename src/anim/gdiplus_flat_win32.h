#pragma once
// The few GDI+ flat entries the program calls, declared here because the
// MinGW headers put them inside C++ namespaces, where PARVANE_BIND cannot
// name them. Each is bound from gdiplus.dll by name, never linked.

#include <windows.h>

// GdiplusStatus, GdiplusImage and GdipDisposeImage come with the image's holder.
#include "holders/gdiplus_image_win32.h"

// GDI+'s startup-input record (version 1 layout).
struct GdiplusStartupRecord {
  UINT32 GdiplusVersion;
  void* DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
};

// A drawing surface of the flat API (GpGraphics*), opaque to the program.
using GdiplusGraphics = void;

// One property item of an image (PropertyItem); value points into the same buffer.
struct GdiplusPropertyItem {
  ULONG id;
  ULONG length;  // bytes at value
  WORD type;
  void* value;
};

// InterpolationModeHighQualityBicubic: the smoothest filter for drawing an
// image at another size.
using GdiplusInterpolation = int;
inline constexpr GdiplusInterpolation kInterpolationHighQualityBicubic = 7;

// PropertyTagFrameDelay: the delay of each frame of an animation, in 1/100 s.
inline constexpr ULONG kPropertyTagFrameDelay = 0x5100;

extern "C" {
GdiplusStatus WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupRecord* input, void* output);
GdiplusStatus WINAPI GdipLoadImageFromStream(IStream* stream, GdiplusImage** image);
GdiplusStatus WINAPI GdipGetImageWidth(GdiplusImage* image, UINT* width);
GdiplusStatus WINAPI GdipGetImageHeight(GdiplusImage* image, UINT* height);
GdiplusStatus WINAPI GdipImageGetFrameCount(GdiplusImage* image, const GUID* dimension, UINT* count);
GdiplusStatus WINAPI GdipImageSelectActiveFrame(GdiplusImage* image, const GUID* dimension, UINT index);
GdiplusStatus WINAPI GdipGetPropertyItemSize(GdiplusImage* image, ULONG id, UINT* size);
GdiplusStatus WINAPI GdipGetPropertyItem(GdiplusImage* image, ULONG id, UINT size, GdiplusPropertyItem* item);
GdiplusStatus WINAPI GdipCreateFromHDC(HDC dc, GdiplusGraphics** graphics);
GdiplusStatus WINAPI GdipDeleteGraphics(GdiplusGraphics* graphics);
GdiplusStatus WINAPI GdipSetInterpolationMode(GdiplusGraphics* graphics, GdiplusInterpolation mode);
GdiplusStatus WINAPI GdipDrawImageRectI(GdiplusGraphics* graphics, GdiplusImage* image, INT x, INT y, INT width,
                                        INT height);
}
