/*
 * Turns a method's numbers into cell texts for the map tables and keeps the numbers and counts for
 * later steps. A grid that is not filled leaves its table untouched, and counts without columns
 * leave the evidence as it was.
 */
#include "shell/result_tables.h"

#include <string_view>
#include <utility>

#include "shell/state.h"
#include "core/text.h"

namespace veltaro {

namespace {

constexpr std::string_view NO_VALUE = "-";

void show_grid(const ValueGrid& grid, char separator, MapTable& table) {
  if (!grid.filled()) return;
  // Column 0 and row 0 are the headers, so the body starts at 1.
  for (int col = 1; col < grid.col_count(); ++col) {
    for (int row = 1; row < grid.row_count(); ++row) {
      if (grid.has(col, row))
        table.set_cell_fixed(col, row, grid.at(col, row), grid.decimals(), separator);
      else
        table.set_cell(col, row, NO_VALUE);
    }
  }
}

}  // namespace

void show_result(State& state, MethodResult&& r) {
  WorkingFields& f = state.fields;
  show_grid(r.kor, state.decimal_separator, f.change_table);
  show_grid(r.benz, state.decimal_separator, f.petrol_table);
  show_grid(r.gaz, state.decimal_separator, f.gas_table);
  // The numbers behind change_table stay as they are, for applying the change.
  if (r.kor.filled()) {
    state.change.values = r.kor;
    const bool trims = r.n_kor.col_count() > 0;
    // Copied before the moves below, which would leave r without these counts; a result without
    // n_kor columns falls back on n_gaz.
    state.change.records = trims ? r.n_kor : r.n_gaz;
  }
  Evidence& ev = state.evidence;
  if (r.n_benz.col_count() > 0) ev.n_benz = std::move(r.n_benz);
  if (r.n_gaz.col_count() > 0) ev.n_gaz = std::move(r.n_gaz);
  if (r.n_kor.col_count() > 0) ev.n_kor = std::move(r.n_kor);
  if (!r.reference_pressure.empty()) ev.reference_pressure = std::move(r.reference_pressure);
}

}  // namespace veltaro
