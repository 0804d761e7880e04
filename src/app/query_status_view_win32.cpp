// Painting the query status over the banner artwork, and its new texts.
#include "app/query_status_view_win32.h"

#include <string>

#include "holders/gdi_handles_win32.h"
#include "holders/scoped_selection_win32.h"
#include "system/accessibility_win32.h"
#include "text/platform_text_win32.h"

namespace parvane {

namespace {

constexpr COLORREF kStatusText = RGB(255, 244, 200);  // a warm white
constexpr COLORREF kStatusEdge = RGB(0, 0, 0);
constexpr UINT kTextFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

void DrawTextAt(HDC dc, const std::wstring& text, RECT box, int dx, int dy) {
  OffsetRect(&box, dx, dy);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, kTextFormat);
}

int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// For a text wider than room with the font selected into dc: the same font
// with its characters condensed until the text fits, so that its start (the
// clock time) is not cut off. Empty when the text fits as it is.
FontHandle CondensedToFit(HDC dc, HFONT font, const std::wstring& text, int room) {
  const int width = TextWidth(dc, text);
  LOGFONTW shape{};
  TEXTMETRICW metrics{};
  if (width <= room || !GetObjectW(font, sizeof shape, &shape) || !GetTextMetricsW(dc, &metrics)) return {};
  FontHandle condensed;
  for (int charWidth = MulDiv(metrics.tmAveCharWidth, room, width); charWidth > 0; --charWidth) {
    shape.lfWidth = charWidth;
    condensed.reset(CreateFontIndirectW(&shape));
    if (!condensed) break;
    // Selected out again (font back in) before the next one replaces it: a
    // font selected into a DC cannot be deleted.
    const ScopedSelection trial(dc, condensed.get());
    if (TextWidth(dc, text) <= room) break;
  }
  return condensed;
}

}  // namespace

void DrawQueryStatus(HDC dc, const RECT& area, const RECT& banner, const DecodedImage& artwork, HFONT font,
                     const Text& text) {
  const std::wstring wide = WideText(text);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  DrawImageStretched(dc, banner, artwork);
  SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  // The edge: the text once in each of the eight directions, one pixel out.
  // The box keeps one pixel free on the right so the edge is not cut off.
  RECT box = area;
  box.right -= 1;
  // Room for the edge's pixel on the left too.
  const FontHandle condensed = CondensedToFit(dc, font, wide, box.right - box.left - 1);
  if (condensed) SelectObject(dc, condensed.get());
  SetTextColor(dc, kStatusEdge);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx != 0 || dy != 0) DrawTextAt(dc, wide, box, dx, dy);
    }
  }
  SetTextColor(dc, kStatusText);
  DrawTextAt(dc, wide, box, 0, 0);
  RestoreDC(dc, saved);  // selects the font back out before the condensed one goes
}

void SetQueryStatusText(HWND status, const Text& text) {
  if (WindowTextOf(status) == text) return;
  SetWindowTextOf(status, text);
  InvalidateRect(status, nullptr, FALSE);
  RaiseLiveRegionChanged(status);
}

}  // namespace parvane
