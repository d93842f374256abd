#include <cstdint>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/method_tables.h"
#include "calc/methods.h"
#include "calc/record_bins.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/state.h"
#include "import/ecu_loader.h"

namespace veltaro {

void calc_ecu(State& state) {
  log_add(state, "Расчёт по коррекциям контроллера двигателя...");
  load_ecu_file(state);
  if (state.calc_error) return;
  log_add(state, "Построение таблицы...");
  show_page(state, Page::t_kmap);
  fill_ecu_table(state);
}

void fill_ecu_table(State& state) {
  const Axis& a = state.axis;
  const RecordStore& s = state.store;
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  CellGrid trims;
  bin_trims(s, rows, cols, s.ecu_count, [&](int32_t e) { return s.ecu_vpr[e]; }, trims);
  write_trim_table(state, trims, 1, 2);
}

}  // namespace veltaro
