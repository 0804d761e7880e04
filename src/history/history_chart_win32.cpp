// The history chart's window class and its drawing.
#include "history/history_chart_win32.h"

#include <algorithm>
#include <string>
#include <utility>

#include "history/chart_colours_win32.h"
#include "history/summary_text.h"
#include "system/display_scale.h"
#include "system/gdi_handles_win32.h"
#include "system/keyboard_focus_win32.h"

namespace parvane {

namespace {

constexpr wchar_t kChartClass[] = L"ParvanePrizeChart";

// Figures at 96 DPI.
constexpr int kMargin = 8;
constexpr int kLineWidth = 2;
constexpr int kPointRadius = 2;
constexpr int kNewestRadius = 5;

// The plot's pixel place of each point: time across, quantity up.
struct Plot {
  RECT area;
  int64_t firstMs;
  int64_t spanMs;
  int64_t top;

  int X(int64_t atMs) const {
    if (spanMs <= 0) return (area.left + area.right) / 2;
    return area.left + static_cast<int>((atMs - firstMs) * (area.right - area.left) / spanMs);
  }
  int Y(int64_t quantity) const { return area.bottom - static_cast<int>(quantity * (area.bottom - area.top) / top); }
};

SIZE TextSize(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

void DrawLabel(HDC dc, const std::wstring& text, int x, int y) {
  TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

void DrawDot(HDC dc, POINT at, int radius) {
  Ellipse(dc, at.x - radius, at.y - radius, at.x + radius + 1, at.y + radius + 1);
}

std::wstring Wide(const Text& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

}  // namespace

bool HistoryChart::Create(HWND parent, int id) {
  return WindowBase::Create({kChartClass, CS_HREDRAW | CS_VREDRAW, nullptr},
                            {.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, .parent = parent, .id = id});
}

void HistoryChart::Show(ChartData data, HFONT font, int dpi) {
  data_ = std::move(data);
  font_ = font;
  dpi_ = dpi;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

LRESULT HistoryChart::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return TRUE;  // the paint fills every pixel
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd_, nullptr, FALSE);  // the focus frame
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd_);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(wParam);
      return 0;
    default:
      return WindowBase::HandleMessage(message, wParam, lParam);
  }
}

void HistoryChart::OnKeyDown(WPARAM key) {
  const HWND window = GetParent(hwnd_);
  if (key == VK_TAB) {
    if (const HWND next = NextTabStop(window, hwnd_, GetKeyState(VK_SHIFT) < 0)) SetFocus(next);
  } else if (key == VK_ESCAPE) {
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
}

void HistoryChart::OnPaint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(hwnd_, &paint);
  RECT client{};
  GetClientRect(hwnd_, &client);
  // Drawn off screen first: a chart redrawn after every query never flickers.
  const MemoryDcHandle memoryDc(CreateCompatibleDC(dc));
  const BitmapHandle bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
  const HDC memory = memoryDc.get();
  const HGDIOBJ oldBitmap = SelectObject(memory, bitmap.get());
  const HGDIOBJ oldFont = SelectObject(memory, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(DEFAULT_GUI_FONT));

  const BrushHandle background(CreateSolidBrush(kChartBackground));
  FillRect(memory, &client, background.get());
  SetBkMode(memory, TRANSPARENT);
  SetTextColor(memory, kChartLabel);

  const std::wstring topLabel = std::to_wstring(data_.top);
  const int textHeight = TextSize(memory, L"0").cy;
  const int margin = ScaledPixels(kMargin, dpi_);
  Plot plot{};
  plot.area = {client.left + margin + std::max(TextSize(memory, topLabel).cx, TextSize(memory, L"0").cx) + margin / 2,
               client.top + margin + textHeight / 2, client.right - margin - ScaledPixels(kNewestRadius, dpi_),
               client.bottom - margin - textHeight - margin / 2};
  plot.top = std::max<int64_t>(data_.top, 1);
  if (!data_.points.empty()) {
    plot.firstMs = data_.points.front().atMs;
    plot.spanMs = data_.points.back().atMs - plot.firstMs;
  }

  // The axes and their labels: 0 and the top quantity up the left, the
  // first and the newest query's time along the bottom.
  const PenHandle axisPen(CreatePen(PS_SOLID, 1, kChartAxis));
  HGDIOBJ oldPen = SelectObject(memory, axisPen.get());
  MoveToEx(memory, plot.area.left, plot.area.top, nullptr);
  LineTo(memory, plot.area.left, plot.area.bottom);
  LineTo(memory, plot.area.right + 1, plot.area.bottom);
  const int labelRight = plot.area.left - margin / 2;
  DrawLabel(memory, topLabel, labelRight - TextSize(memory, topLabel).cx, plot.area.top - textHeight / 2);
  DrawLabel(memory, L"0", labelRight - TextSize(memory, L"0").cx, plot.area.bottom - textHeight / 2);
  if (!data_.points.empty()) {
    const std::wstring first = Wide(ClockText(data_.points.front().atMs, true));
    const std::wstring newest = Wide(ClockText(data_.points.back().atMs, true));
    const int labelTop = plot.area.bottom + margin / 2;
    DrawLabel(memory, first, plot.area.left, labelTop);
    if (data_.points.size() > 1)
      DrawLabel(memory, newest, client.right - margin - TextSize(memory, newest).cx, labelTop);
  }

  // The step line: level until the next query, then up or down to its
  // quantity. A quantity that is no number breaks the line there.
  const PenHandle linePen(CreatePen(PS_SOLID, ScaledPixels(kLineWidth, dpi_), kChartLine));
  SelectObject(memory, linePen.get());
  const BrushHandle lineBrush(CreateSolidBrush(kChartLine));
  const HGDIOBJ oldBrush = SelectObject(memory, lineBrush.get());
  for (size_t i = 0; i < data_.points.size(); ++i) {
    const ChartPoint& point = data_.points[i];
    if (!point.remaining) continue;
    const POINT at{plot.X(point.atMs), plot.Y(*point.remaining)};
    if (i + 1 < data_.points.size() && data_.points[i + 1].remaining) {
      const ChartPoint& next = data_.points[i + 1];
      MoveToEx(memory, at.x, at.y, nullptr);
      LineTo(memory, plot.X(next.atMs), at.y);
      LineTo(memory, plot.X(next.atMs), plot.Y(*next.remaining));
    }
    DrawDot(memory, at, ScaledPixels(kPointRadius, dpi_));
  }
  // The newest point stressed: larger, darker, outlined.
  if (!data_.points.empty() && data_.points.back().remaining) {
    const PenHandle outline(CreatePen(PS_SOLID, std::max(1, ScaledPixels(1, dpi_)), kChartLabel));
    const BrushHandle newestBrush(CreateSolidBrush(kChartNewest));
    SelectObject(memory, outline.get());
    SelectObject(memory, newestBrush.get());
    DrawDot(memory, {plot.X(data_.points.back().atMs), plot.Y(*data_.points.back().remaining)},
            ScaledPixels(kNewestRadius, dpi_));
    SelectObject(memory, lineBrush.get());
    SelectObject(memory, linePen.get());
  }
  SelectObject(memory, oldBrush);
  SelectObject(memory, oldPen);

  if (GetFocus() == hwnd_) {
    RECT frame = client;
    InflateRect(&frame, -ScaledPixels(2, dpi_), -ScaledPixels(2, dpi_));
    DrawFocusRect(memory, &frame);
  }

  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, oldFont);
  SelectObject(memory, oldBitmap);
  EndPaint(hwnd_, &paint);
}

}  // namespace parvane
