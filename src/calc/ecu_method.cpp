#include <cstdint>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/method_tables.h"
#include "calc/methods.h"
#include "core/log.h"
#include "core/state.h"
#include "import/ecu_loader.h"

namespace veltaro {

void calc_ecu(State& state) {
  log_add(state, "Расчёт по коррекциям контроллера двигателя...");
  load_ecu_file(state);
  if (state.calc_error) return;
  log_add(state, "Построение таблицы...");
  state.fields.active_page = Page::t_kmap;
  state.window->show_page(Page::t_kmap);
  fill_ecu_table(state);
}

void fill_ecu_table(State& state) {
  const Axis& a = state.axis;
  const RecordStore& s = state.store;
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  CellGrid trims;
  trims.build(
      rows, cols, s.ecu_count,
      [&](int32_t e, double& key, int64_t& speed) {
        key = s.ecu_vpr[e];
        speed = s.ecu_ob[e];
        return true;
      },
      [&](CellSum& c, int32_t e) {
        c.sum += s.ecu_lft[e];  // long-term trim first, then short-term
        c.sum += s.ecu_sft[e];
        ++c.count;
      });

  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      process_events(state);
      const CellSum& c = trims.at(i, j);
      write_trim_cell(state, j + 1, i + 1, c.sum, c.count, 1, 2);
    }
  }
}

}  // namespace veltaro
