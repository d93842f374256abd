#include "output/print_map.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "output/cell_colour.h"
#include "output/extended_product.h"
#include "output/text_export.h"

namespace veltaro {

namespace {

constexpr const char* PRINT_FONT = "Times New Roman";
constexpr int PRINT_FONT_POINTS = 10;
constexpr MessageKey NO_DATA = VT_TR("LogLine", "Нет данных для печати!");

// Sizes are rounded as the cell colours are (output/extended_product.h):
// T = 55 gives L = 60 (60.5 is an exact half), where a double product would
// land above the half and give 61.
int32_t scaled(ExtendedFactor factor, int64_t value) {
  return static_cast<int32_t>(extended_product(factor, value));
}

// Steps from the start of the document to the last page; false at the first
// printer failure, with the rest left undone.
bool draw_document(const PrintInput& in, PrintCanvas& canvas, bool colour, PrintReport& report) {
  const MapTable& t = in.kor;
  if (!canvas.begin_document()) return false;
  report.log(VT_TR("LogLine", "Подготовка к печати таблицы..."));
  report.process_events();

  if (!canvas.set_font(PRINT_FONT, PRINT_FONT_POINTS, true)) return false;
  const int32_t page_width = canvas.page_width();
  const int32_t page_height = canvas.page_height();
  const PrintGeometry g = print_geometry(canvas.text_height("I"), page_width, t.col_count());
  const int32_t R = g.row_height, W = g.column_width, L = g.line_height;
  const int32_t P = g.inset_x, Q = g.inset_y;
  const int32_t rule_end = page_width - 10;

  const std::string title =
      canvas.worded(msg(VT_TR("LogLine", "Veltaro v. %1 Карта изменений от %2"), "0.4.2 a3", date_time_text(in.clock())));
  if (!canvas.text_at(100, 0, title)) return false;
  int32_t y = R;
  if (!canvas.set_font(PRINT_FONT, PRINT_FONT_POINTS, false)) return false;
  if (!canvas.line(5, y, rule_end, y)) return false;

  const std::string corner = canvas.worded(VT_TR("LogLine", "Впр.\\Об."));
  const int32_t cols = t.col_count();
  const int32_t rows = t.row_count();
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t k = 0; k < cols; ++k) {
      const int32_t left = 5 + k * W;
      if (colour && k > 0 && r > 0) {
        if (!canvas.fill_rect({left, y, left + W, y + R}, cell_colour(t.cell(k, r), in.colour_scale))) return false;
      }
      const std::string_view text = (k == 0 && r == 0) ? std::string_view(corner) : std::string_view(t.cell(k, r));
      const PrintRect box{k * W + P + 5, y + Q, (k + 1) * W - P, y + Q + L};
      if (!canvas.text_in_box(box, text)) return false;
      if (!canvas.line(left, y, left, y + R)) return false;
    }
    const int32_t right = 5 + cols * W;
    if (!canvas.line(right, y, right, y + R)) return false;
    y += R;
    if (!canvas.line(5, y, rule_end, y)) return false;
    // A row starts at most at PageHeight - R, so it always ends on its page.
    if (r + 1 < rows && y > page_height - R) {
      if (!canvas.new_page()) return false;
      y = 5;
      if (!canvas.line(5, 5, rule_end, 5)) return false;
    }
  }

  report.log(VT_TR("LogLine", "Печать..."));
  report.process_events();
  return true;
}

}  // namespace

PrintGeometry print_geometry(int32_t text_height, int32_t page_width, int32_t col_count) {
  PrintGeometry g;
  g.text_height = static_cast<int32_t>(std::llabs(static_cast<int64_t>(text_height)));
  g.line_height = scaled(FACTOR_1_1, g.text_height);
  g.row_height = scaled(FACTOR_1_1, g.line_height);
  g.column_width = col_count > 0 ? (page_width - 10) / col_count : 0;
  g.inset_x = scaled(FACTOR_0_1, g.line_height);
  g.inset_y = scaled(FACTOR_0_2, g.line_height);
  return g;
}

bool check_print_data(const MapTable& t, PrintReport& report) {
  if (t.col_count() < 3 && t.row_count() < 3) {
    report.error_box(NO_DATA);
    report.log(NO_DATA);
    return false;
  }
  return true;
}

bool print_map_document(const PrintInput& in, PrintCanvas& canvas, bool colour, PrintReport& report) {
  report.log(colour ? VT_TR("LogLine", "Печать карты изменений в цвете...") : VT_TR("LogLine", "Печать карты изменений ч/б..."));
  bool ok = draw_document(in, canvas, colour, report);
  std::string error;
  if (!ok) error = canvas.last_error();
  // The document is ended whatever happened, so the printer is never left
  // holding an open job.
  if (!canvas.end_document() && ok) {
    ok = false;
    error = canvas.last_error();
  }
  if (!ok) {
    report.error_box(Message::verbatim(error));  // the printer system's own words
    return false;
  }
  report.log(VT_TR("LogLine", "Готово."));
  return true;
}

void print_map(const PrintInput& in, bool colour, const std::function<PrintCanvas*()>& choose_printer,
               PrintReport& report) {
  if (!check_print_data(in.kor, report)) return;
  PrintCanvas* canvas = choose_printer ? choose_printer() : nullptr;
  if (!canvas) return;
  print_map_document(in, *canvas, colour, report);
}

}  // namespace veltaro
