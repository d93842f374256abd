#include <cstdint>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/method_tables.h"
#include "calc/methods.h"
#include "calc/record_bins.h"
#include "calc/sync.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/state.h"
#include "core/text.h"
#include "import/pair_files.h"

namespace veltaro {

void run_two(State& state) {
  state.store.reset_counts();
  state.sync_k = static_cast<float>(text_to_float(state.fields.ds_k_text));
  log_add(state, "Расчёт по данным двух контроллеров...");
  if (!(state.sync_k > 0)) log_error(state, "Задан некорректный коэффициент \"К\" !");
  if (state.calc_error) return;
  load_pair_files(state);
  if (state.calc_error) return;
  sync_search(state);
  sync_check(state);
  if (state.calc_error) return;
  calc_two(state);
}

void calc_two(State& state) {
  show_page(state, Page::t_kmap);
  fill_two_table(state);
}

void fill_two_table(State& state) {
  const Axis& a = state.axis;
  const RecordStore& s = state.store;
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  // A sample's row comes from the gas controller's record paired with it, its
  // column and trims from the engine controller's. Without gas records no
  // sample has a partner and none is taken.
  const float k = state.sync_k;
  const int32_t b = state.sync_b;
  CellGrid trims;
  bin_trims(s, rows, cols, s.gas_count > 0 ? s.ecu_count : 0,
            [&](int32_t e) { return s.gas_vpr_benz[aligned_index(e, k, b, s.gas_count)]; }, trims);
  write_trim_table(state, trims, 2, 1);
}

}  // namespace veltaro
