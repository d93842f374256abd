#include "shell/method_steps.h"

#include <string>
#include <utility>

#include "calc/methods.h"
#include "calc/petrol_reference.h"
#include "calc/sync.h"
#include "calc/zero_trims.h"
#include "shell/log.h"
#include "shell/pages.h"
#include "shell/state.h"
#include "core/text.h"
#include "shell/load_steps.h"
#include "shell/report.h"
#include "shell/result_tables.h"
#include "shell/run_input.h"

namespace veltaro {

namespace {

constexpr uint32_t RED = 255;
constexpr uint32_t BLUE = 65536u * 255u;

// The window's pending events, once per cell of a long computation.
CellTick events_of(State& state) {
  return [&state] { process_events(state); };
}

// The injection-time and speed window lines that the two average methods log.
void log_window_lines(State& state, const Axis& a) {
  log_add(state, msg(VT_TR("LogLine", "Дельта впрыска: +%1 -%2"), format_fixed(state, a.vpr_delta_plus, 3),
                     format_fixed(state, a.vpr_delta_minus, 3)));
  log_add(state, msg(VT_TR("LogLine", "Дельта оборотов: +%1 -%2"), a.ob_delta_plus, a.ob_delta_minus));
}

// The cells of zero trims alone go beside the counts of the run.
void mark_zero_trims(State& state, ZeroTrimCells&& zero) {
  state.evidence.zero_trims = std::move(zero.cells);
  state.evidence.zero_trim_cells = zero.count;
}

}  // namespace


void calc_avg_vpr(State& state, const RunInput& in) {
  const Axis& a = in.axis;
  log_add(state, VT_TR("LogLine", "Расчёт по оригинальному макросу..."));
  log_window_lines(state, in.axis);
  log_add(state, msg(VT_TR("LogLine", "Дельта MAP: +%1 -%2"), format_fixed(state, a.map_delta_plus, 3),
                     format_fixed(state, a.map_delta_minus, 3)));
  show_page(state, Page::t_kmap);
  show_result(state, avg_vpr_result(in.axis, state.store, events_of(state)));
}

void calc_avg_map(State& state, const RunInput& in) {
  log_add(state, VT_TR("LogLine", "Расчёт по средним значениям МАР..."));
  log_window_lines(state, in.axis);
  show_page(state, Page::t_kmap);
  show_result(state, avg_map_result(in.axis, state.store, events_of(state)));
}

Checked calc_ecu(State& state, const RunInput& in) {
  log_add(state, VT_TR("LogLine", "Расчёт по коррекциям контроллера двигателя..."));
  if (Checked loaded = load_ecu_file(state, in.file_cont, in.columns); !loaded) return loaded;
  const bool petrol = state.trim_options.petrol_reference;
  if (petrol) {
    if (Checked reference = load_petrol_reference(state, in.file_cont); !reference) return reference;
  }
  log_add(state, VT_TR("LogLine", "Построение таблицы..."));
  show_page(state, Page::t_kmap);
  MethodResult result = petrol ? ecu_petrol_result(in.axis, state.store, state.trim_options.petrol_cell_min,
                                                   state.evidence.petrol, events_of(state))
                               : ecu_result(in.axis, state.store, events_of(state));
  // A log that says when the controller was not correcting has had those
  // rows left out; without one, cells of zero trims alone are pointed out.
  const bool open_loop_known = state.examined.col_status != 0;
  ZeroTrimCells zero;
  if (!open_loop_known) zero = zero_trim_cells(in.axis, state.store, result, false, {});
  show_result(state, std::move(result));
  if (!open_loop_known) mark_zero_trims(state, std::move(zero));
  return Done{};
}

Checked run_two(State& state, const RunInput& in) {
  state.store.reset_counts();
  state.sync_k = static_cast<float>(text_to_float(state.fields.ds_k_text));
  log_add(state, VT_TR("LogLine", "Расчёт по данным двух контроллеров..."));
  if (!(state.sync_k > 0)) return stopped(state, {FailureCode::bad_k, {}, {}});
  const Outcome<Pairing> pairing = load_pair_files(state, in.file_gas, in.file_cont);
  if (!pairing) return pairing.failure();
  if (pairing.value() == Pairing::one_log) {
    // Each row is its own pair: record e with record e, whatever the fields say.
    state.sync_k = 1;
    state.sync_b = 0;
  } else {
    // The check runs after a search that stopped too: it draws the curves.
    const Checked searched = sync_search(state);
    const Checked checked = sync_check(state, searched);
    if (!searched) return searched;
    if (!checked) return checked;
  }
  calc_two(state, in);
  return Done{};
}

void calc_two(State& state, const RunInput& in) {
  show_page(state, Page::t_kmap);
  const SyncFit sync{state.sync_k, state.sync_b};
  MethodResult result = two_result(in.axis, state.store, sync, events_of(state));
  ZeroTrimCells zero = zero_trim_cells(in.axis, state.store, result, true, sync);
  show_result(state, std::move(result));
  mark_zero_trims(state, std::move(zero));
}

Checked sync_search_with(State& state, SyncFitFn fit_fn) {
  WorkingFields& f = state.fields;
  const auto b = static_cast<int32_t>(text_to_int(f.ds_b_text));
  const auto k = static_cast<float>(text_to_float(f.ds_k_text));
  if (b != 0 || !(k >= 0.99f && k <= 1.01f)) return Done{};  // the user's coefficients stand
  const RecordStore& store = state.store;
  if (store.ecu_count < 50 || store.gas_count < 110) return stopped(state, {FailureCode::too_few_records, {}, {}});
  log_add(state, VT_TR("LogLine", "Подбор коэффициентов синхронизации данных. Подождите..."));
  const SyncFit fit = fit_fn(store.ecu_ob.data(), store.ecu_count, store.gas_ob.data(), store.gas_count);
  f.ds_b_text = std::to_string(fit.b);
  f.ds_k_text = format_fixed(state, fit.k, 2);
  return Done{};
}

Checked sync_search(State& state) {
  return sync_search_with(state, [](const uint16_t* ecu_ob, int32_t ecu_count, const uint16_t* gas_ob,
                             int32_t gas_count) { return sync_fit(ecu_ob, ecu_count, gas_ob, gas_count); });
}

Checked sync_check(State& state, const Checked& search) {
  // The coefficients as the fields now hold them: the user's, or those the
  // search wrote there (rounded to hundredths as they are shown).
  state.sync_k = static_cast<float>(text_to_float(state.fields.ds_k_text));
  state.sync_b = static_cast<int32_t>(static_cast<uint32_t>(text_to_int(state.fields.ds_b_text)));
  SyncTrace trace = trace_sync(state.store, {state.sync_k, state.sync_b});

  Chart& chart = state.fields.ds_chart;
  chart.series.clear();
  chart.series.push_back({RED, std::move(trace.ecu_curve)});
  chart.series.push_back({BLUE, std::move(trace.gas_curve)});
  // The search has already said so when it ran.
  if (trace.partnerless) {
    if (!search) return search;
    return stopped(state, {FailureCode::too_few_records, {}, {}});
  }
  log_add(state, msg(VT_TR("LogLine", "Коэффициенты: K = %1   B = %2.   Средняя разность оборотов: %3"),
                     format_fixed(state, state.sync_k, 2), state.sync_b, format_fixed(state, trace.mean, 2)));
  const Axis& a = state.axis;
  if (trace.mean > 200 && (trace.mean > a.ob_delta_minus || trace.mean > a.ob_delta_plus))
    return stopped(state, {FailureCode::not_synchronised, {}, {}});
  return Done{};
}

}  // namespace veltaro
