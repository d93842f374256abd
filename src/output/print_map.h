#pragma once
// Printout of the change map g_kor as a ruled table, in black and white or
// with the cells filled in the colours the window shows.
#include <cstdint>
#include <functional>

#include "output/print_canvas.h"

namespace veltaro {

struct State;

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

// False (after the error box and the log line "Нет данных для печати!") when
// g_kor has fewer than 3 columns and fewer than 3 rows. Reads g_kor; on
// failure writes the window and the log.
bool check_print_data(State& state);

// Prints g_kor on a printer the user has already picked: log lines, the
// document, the pages. A printer failure ends the document all the same and
// is shown in an error box; "Готово." is logged only when nothing failed.
// Returns whether the printout went through. Reads g_kor and state.clock;
// writes the log and the window (pending events, the error box).
bool print_map_document(State& state, PrintCanvas& canvas, bool colour);

// The whole command: the data check, then the print dialog, which returns the
// canvas of the chosen printer or nullptr when the user cancels. Reads and
// writes as check_print_data and print_map_document.
void print_map(State& state, bool colour, const std::function<PrintCanvas*()>& choose_printer);

}  // namespace veltaro
