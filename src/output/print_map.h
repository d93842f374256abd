#pragma once
// Printout of the change map g_kor as a ruled table, in black and white or
// with the cells filled in the colours the window shows.
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/clock.h"
#include "core/map_table.h"
#include "core/message.h"
#include "output/print_canvas.h"

namespace veltaro {

// Geometry of a printout, worked out once from the height T of "I" in the
// bold print font and the printable width.
struct PrintGeometry {
  int32_t text_height = 0;   // T
  int32_t line_height = 0;   // L = T * 1.1
  int32_t row_height = 0;    // R = L * 1.1
  int32_t column_width = 0;  // W = (page width - 10) div column count
  int32_t inset_x = 0;       // P = L * 0.1
  int32_t inset_y = 0;       // Q = L * 0.2
};

PrintGeometry print_geometry(int32_t text_height, int32_t page_width, int32_t col_count);

// Where a printout reports what it does: the run log's lines, a moment for
// the window's pending events, and the error box.
class PrintReport {
 public:
  virtual void log(const Message& line) = 0;
  virtual void process_events() = 0;
  virtual void error_box(const Message& message) = 0;

 protected:
  ~PrintReport() = default;
};

// What a printout reads: the change map as shown and the clock that gives the
// title's time (asked once the document has begun).
struct PrintInput {
  const MapTable& kor;
  ClockFn clock = &local_now;
  int colour_scale = 100;  // the colour printout's full colour at +-this many % (cell_colour)
};

// False (after the error box and the log line "Нет данных для печати!") when
// `kor` has fewer than 3 columns and fewer than 3 rows.
bool check_print_data(const MapTable& kor, PrintReport& report);

// Prints the map on a printer the user has already picked: log lines, the
// document, the pages. A printer failure ends the document all the same and
// is shown in an error box; "Готово." is logged only when nothing failed.
// Returns whether the printout went through.
bool print_map_document(const PrintInput& in, PrintCanvas& canvas, bool colour, PrintReport& report);

// The whole command: the data check, then the print dialog, which returns the
// canvas of the chosen printer or nullptr when the user cancels.
void print_map(const PrintInput& in, bool colour, const std::function<PrintCanvas*()>& choose_printer,
               PrintReport& report);

}  // namespace veltaro
