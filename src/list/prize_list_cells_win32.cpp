// The list's cell and find requests, answered in UTF-16 from the GBK rows.
#include "list/prize_list_cells_win32.h"

#include <algorithm>
#include <string>

#include "text/platform_text_win32.h"

namespace parvane {

namespace {

void AnswerWideText(LVITEMW& item, const std::wstring& text) {
  const size_t length = std::min(text.size(), static_cast<size_t>(item.cchTextMax) - 1);
  text.copy(item.pszText, length);
  item.pszText[length] = L'\0';
}

bool AsksForText(const LVITEMW& item) { return (item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0; }

}  // namespace

void AnswerCellText(NMLVDISPINFOW& request, std::string_view text) {
  if (AsksForText(request.item)) AnswerWideText(request.item, WideText(text));
}

void AnswerCellRequest(NMLVDISPINFOW& request, std::span<const TextArray> rows) {
  LVITEMW& item = request.item;
  if (!AsksForText(item)) return;
  std::wstring text;
  if (item.iItem >= 0 && static_cast<size_t>(item.iItem) < rows.size()) {
    const TextArray& row = rows[static_cast<size_t>(item.iItem)];
    if (item.iSubItem >= 0 && static_cast<size_t>(item.iSubItem) < row.size()) {
      text = WideText(row[static_cast<size_t>(item.iSubItem)]);
    }
  }
  AnswerWideText(item, text);
}

int FindRowForRequest(const NMLVFINDITEMW& request, std::span<const TextArray> rows) {
  const LVFINDINFOW& find = request.lvfi;
  if (!(find.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.psz || rows.empty()) return -1;
  const std::wstring sought(find.psz);
  const bool partial = (find.flags & LVFI_PARTIAL) != 0;
  const size_t count = rows.size();
  const size_t start = request.iStart >= 0 && static_cast<size_t>(request.iStart) < count ? request.iStart : 0;
  // With 5 rows and a start of 3, a plain search visits 3 and 4; a wrapping one visits 3, 4, 0, 1,
  // 2.
  const size_t steps = (find.flags & LVFI_WRAP) ? count : count - start;
  for (size_t step = 0; step < steps; ++step) {
    const size_t row = (start + step) % count;
    const std::wstring name = rows[row].empty() ? std::wstring() : WideText(rows[row][0]);
    // The comparison reads sought.size() units from both strings, so a shorter name must be
    // skipped first.
    if (partial ? name.size() < sought.size() : name.size() != sought.size()) continue;
    if (CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, name.c_str(), static_cast<int>(sought.size()),
                       sought.c_str(), static_cast<int>(sought.size())) == CSTR_EQUAL) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

}  // namespace parvane
