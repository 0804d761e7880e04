// Decoding the banner JPEG with libjpeg and drawing it stretched.
#include "app/banner_image_win32.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "app/app_resources.h"
#include "app/image_resample.h"

namespace parvane {

namespace {

// libjpeg's default error handler ends the process; this one jumps back to
// DecodeJpeg instead, which then gives an empty image.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf recover;
};

void LeaveDecoding(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->recover, 1); }

void IgnoreMessage(j_common_ptr) {}

// Runs libjpeg over the data into image. Kept free of objects with
// destructors: a decoding error longjmps back into this frame.
bool DecodeInto(const unsigned char* data, size_t size, DecodedImage& image) {
  jpeg_decompress_struct info{};
  JpegErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = LeaveDecoding;
  errors.base.output_message = IgnoreMessage;
  if (setjmp(errors.recover)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;  // the byte order of a DIB
  jpeg_start_decompress(&info);
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  image.pixels.assign(static_cast<size_t>(image.RowBytes()) * image.height, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.pixels.data() + static_cast<size_t>(image.RowBytes()) * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// The image's pixels over the area, stretched by the DC's stretch mode when
// the sizes differ.
void DrawPixels(HDC dc, const RECT& area, const DecodedImage& image) {
  if (image.width <= 0 || image.height <= 0) return;
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof header.bmiHeader;
  header.bmiHeader.biWidth = image.width;
  header.bmiHeader.biHeight = -image.height;  // top-down rows
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 24;
  header.bmiHeader.biCompression = BI_RGB;
  StretchDIBits(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, 0, 0, image.width,
                image.height, image.pixels.data(), &header, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

DecodedImage DecodeJpeg(const unsigned char* data, size_t size) {
  DecodedImage image;
  if (!data || size == 0) return image;
  if (!DecodeInto(data, size, image)) return DecodedImage{};
  return image;
}

DecodedImage LoadBannerImage() {
  // Resources of the program file need no release.
  const HMODULE program = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(PARVANE_BANNER_JPEG), RT_RCDATA);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(program, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  return DecodeJpeg(static_cast<const unsigned char*>(data), SizeofResource(program, found));
}

void DrawImageStretched(HDC dc, const RECT& area, const DecodedImage& image) {
  if (image.width <= 0 || image.height <= 0) return;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  // GDI's halftone mode averages the pixels it drops when it reduces, but
  // enlarging it repeats them: a larger box (a display scale above 100 %)
  // gets the picture resampled to its size and drawn pixel for pixel.
  if (width > image.width || height > image.height) {
    const DecodedImage resampled = ResampledImage(image, width, height);
    DrawPixels(dc, area, resampled);
    return;
  }
  // The default stretch mode drops whole rows and columns when shrinking;
  // halftone averages them, which keeps the banner's lettering readable.
  const int previousMode = SetStretchBltMode(dc, HALFTONE);
  POINT previousOrigin{};
  SetBrushOrgEx(dc, 0, 0, &previousOrigin);
  DrawPixels(dc, area, image);
  SetBrushOrgEx(dc, previousOrigin.x, previousOrigin.y, nullptr);
  SetStretchBltMode(dc, previousMode);
}

}  // namespace parvane
