// The history chart's window class and its drawing.
#include "history/history_chart_win32.h"

#include <algorithm>
#include <string>
#include <utility>

#include "history/chart_colours_win32.h"
#include "history/summary_text.h"
#include "holders/gdi_handles_win32.h"
#include "holders/offscreen_canvas_win32.h"
#include "holders/scoped_selection_win32.h"
#include "system/display_scale.h"
#include "system/keyboard_focus_win32.h"

namespace parvane {

namespace {

// Draws a quantity-over-time step chart in a child window of its own class. Create ties the window
// to its object through the window's user data, Show stores the data, font and DPI and
// invalidates, and the next WM_PAINT draws from that stored state. Painting lays out the plot from
// measured label sizes, then maps every point through Plot into an off-screen bitmap that is
// copied to the window in one go. Messages that arrive before the tie is made or after it is cut
// get default handling.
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
    // With a single point, or points all at one time, there is no span to divide by, so the point
    // goes in the middle.
    if (spanMs <= 0) return (area.left + area.right) / 2;
    // Multiplies in 64 bits before dividing, which keeps the fraction. With an area from 50 to 450
    // and a span of 60000 ms, a point 15000 ms in lands at 50 + 15000 * 400 / 60000 = 150.
    return area.left + static_cast<int>((atMs - firstMs) * (area.right - area.left) / spanMs);
  }
  // Pixels count downwards, so the height is taken off the bottom. With an area from 20 to 200 and
  // a top quantity of 20, quantity 5 gives 200 - 5 * 180 / 20 = 155. The top quantity must not be
  // 0.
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
  // Ellipse leaves out the right and bottom edge of its box, hence the extra 1: radius 2 at x = 10
  // covers 8 to 12.
  Ellipse(dc, at.x - radius, at.y - radius, at.x + radius + 1, at.y + radius + 1);
}

// Widens byte by byte, which is right for ASCII only; GBK text would come out garbled.
std::wstring Wide(const Text& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Where the chart goes in the client area, measured with the font selected.
struct Layout {
  Plot plot;
  int margin;
  int textHeight;
  std::wstring topLabel;
};

// The plot leaves room on the left for the wider of its two quantity labels,
// half a line above for the top label, a line below for the times and the
// newest point's radius on the right.
Layout LayOut(HDC dc, const RECT& client, const ChartData& data, int dpi) {
  Layout layout{};
  layout.topLabel = std::to_wstring(data.top);
  layout.textHeight = TextSize(dc, L"0").cy;
  layout.margin = ScaledPixels(kMargin, dpi);
  const int margin = layout.margin;
  Plot& plot = layout.plot;
  plot.area = {client.left + margin + std::max(TextSize(dc, layout.topLabel).cx, TextSize(dc, L"0").cx) + margin / 2,
               client.top + margin + layout.textHeight / 2, client.right - margin - ScaledPixels(kNewestRadius, dpi),
               client.bottom - margin - layout.textHeight - margin / 2};
  plot.top = std::max<int64_t>(data.top, 1);
  if (!data.points.empty()) {
    plot.firstMs = data.points.front().atMs;
    plot.spanMs = data.points.back().atMs - plot.firstMs;
  }
  return layout;
}

// The axes and their labels: 0 and the top quantity up the left, the first
// and the newest query's time along the bottom.
void DrawAxes(HDC dc, const Layout& layout, const RECT& client, const ChartData& data) {
  const Plot& plot = layout.plot;
  const int margin = layout.margin;
  const PenHandle axisPen(CreatePen(PS_SOLID, 1, kChartAxis));
  const ScopedSelection pen(dc, axisPen.get());
  MoveToEx(dc, plot.area.left, plot.area.top, nullptr);
  LineTo(dc, plot.area.left, plot.area.bottom);
  LineTo(dc, plot.area.right + 1, plot.area.bottom);
  const int labelRight = plot.area.left - margin / 2;
  DrawLabel(dc, layout.topLabel, labelRight - TextSize(dc, layout.topLabel).cx, plot.area.top - layout.textHeight / 2);
  DrawLabel(dc, L"0", labelRight - TextSize(dc, L"0").cx, plot.area.bottom - layout.textHeight / 2);
  if (data.points.empty()) return;
  const std::wstring first = Wide(ClockText(data.points.front().atMs, true));
  const std::wstring newest = Wide(ClockText(data.points.back().atMs, true));
  const int labelTop = plot.area.bottom + margin / 2;
  DrawLabel(dc, first, plot.area.left, labelTop);
  if (data.points.size() > 1) DrawLabel(dc, newest, client.right - margin - TextSize(dc, newest).cx, labelTop);
}

// The step line: level until the next query, then up or down to its
// quantity, with a dot at each point. A quantity that is no number breaks
// the line there.
void DrawSteps(HDC dc, const Plot& plot, const ChartData& data, int dpi) {
  const PenHandle linePen(CreatePen(PS_SOLID, ScaledPixels(kLineWidth, dpi), kChartLine));
  const BrushHandle lineBrush(CreateSolidBrush(kChartLine));
  const ScopedSelection pen(dc, linePen.get());
  const ScopedSelection brush(dc, lineBrush.get());
  for (size_t i = 0; i < data.points.size(); ++i) {
    const ChartPoint& point = data.points[i];
    if (!point.remaining) continue;
    const POINT at{plot.X(point.atMs), plot.Y(*point.remaining)};
    if (i + 1 < data.points.size() && data.points[i + 1].remaining) {
      const ChartPoint& next = data.points[i + 1];
      MoveToEx(dc, at.x, at.y, nullptr);
      LineTo(dc, plot.X(next.atMs), at.y);
      LineTo(dc, plot.X(next.atMs), plot.Y(*next.remaining));
    }
    DrawDot(dc, at, ScaledPixels(kPointRadius, dpi));
  }
}

// The newest point stressed: larger, darker, outlined.
void DrawNewestPoint(HDC dc, const Plot& plot, const ChartData& data, int dpi) {
  if (data.points.empty() || !data.points.back().remaining) return;
  const PenHandle outline(CreatePen(PS_SOLID, std::max(1, ScaledPixels(1, dpi)), kChartLabel));
  const BrushHandle newestBrush(CreateSolidBrush(kChartNewest));
  const ScopedSelection pen(dc, outline.get());
  const ScopedSelection brush(dc, newestBrush.get());
  DrawDot(dc, {plot.X(data.points.back().atMs), plot.Y(*data.points.back().remaining)},
          ScaledPixels(kNewestRadius, dpi));
}

// The whole chart on its background, with the font already selected.
void DrawChart(HDC dc, const RECT& client, const ChartData& data, int dpi) {
  const BrushHandle background(CreateSolidBrush(kChartBackground));
  FillRect(dc, &client, background.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kChartLabel);
  const Layout layout = LayOut(dc, client, data, dpi);
  DrawAxes(dc, layout, client, data);
  DrawSteps(dc, layout.plot, data, dpi);
  DrawNewestPoint(dc, layout.plot, data, dpi);
}

void DrawFocusFrame(HDC dc, const RECT& client, int dpi) {
  RECT frame = client;
  InflateRect(&frame, -ScaledPixels(2, dpi), -ScaledPixels(2, dpi));
  DrawFocusRect(dc, &frame);
}

}  // namespace

bool HistoryChart::Create(HWND parent, int id) {
  return WindowBase::Create({kChartClass, CS_HREDRAW | CS_VREDRAW, nullptr},
                            {.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, .parent = parent, .id = id});
}

// Call it after Create has succeeded. The font stays the caller's and must remain valid while the
// chart can still paint, since drawing happens later.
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
    // GetKeyState sets the high bit while a key is down, which makes the value negative: Shift
    // held means going backwards.
    if (const HWND next = NextTabStop(window, hwnd_, GetKeyState(VK_SHIFT) < 0)) SetFocus(next);
  } else if (key == VK_ESCAPE) {
    // Posted, not sent, so that this handler has returned before the close can destroy the
    // control.
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
}

void HistoryChart::OnPaint() {
  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(hwnd_, &paint);
  RECT client{};
  GetClientRect(hwnd_, &client);
  {
    // Drawn off screen first: a chart redrawn after every query never flickers.
    const OffscreenCanvas canvas(dc, client.right, client.bottom);
    const ScopedSelection font(canvas.dc(), font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(DEFAULT_GUI_FONT));
    DrawChart(canvas.dc(), client, data_, dpi_);
    if (GetFocus() == hwnd_) DrawFocusFrame(canvas.dc(), client, dpi_);
    canvas.CopyToTarget();
  }
  EndPaint(hwnd_, &paint);
}

}  // namespace parvane
