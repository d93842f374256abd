#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/sync.h"
#include "core/log.h"
#include "core/state.h"
#include "core/text.h"

namespace veltaro {

namespace {
constexpr uint32_t RED = 255;
constexpr uint32_t BLUE = 65536u * 255u;
}  // namespace

void sync_check(State& state) {
  const RecordStore& s = state.store;
  Chart& chart = state.fields.ds_chart;
  chart.series.clear();
  state.sync_k = static_cast<float>(text_to_float(state.fields.ds_k_text));
  state.sync_b = static_cast<int32_t>(static_cast<uint32_t>(text_to_int(state.fields.ds_b_text)));

  chart.series.push_back({RED, {}});
  chart.series.push_back({BLUE, {}});
  ChartSeries& ecu_curve = chart.series[0];
  ChartSeries& gas_curve = chart.series[1];
  ecu_curve.points.reserve(static_cast<size_t>(s.ecu_count));
  for (int32_t e = 0; e < s.ecu_count; ++e) ecu_curve.points.push_back({double(e), double(s.ecu_ob[e])});

  // Engine-controller records with no gas-controller record to pair with
  // cannot be judged at all. The search has already said so when it ran.
  if (s.ecu_count > 0 && s.gas_count == 0) {
    if (!state.calc_error) log_error(state, "Недостаточно данных!");
    return;
  }

  float sum = 0;  // single precision, as the search accumulates its error
  gas_curve.points.reserve(static_cast<size_t>(s.ecu_count));
  for (int32_t e = 0; e < s.ecu_count; ++e) {
    const uint16_t gas_ob = s.gas_ob[aligned_index(e, state.sync_k, state.sync_b, s.gas_count)];
    gas_curve.points.push_back({double(e), double(gas_ob)});
    sum += static_cast<float>(std::abs(int32_t{s.ecu_ob[e]} - int32_t{gas_ob}));
  }
  // No engine-controller records: nothing is out of step.
  const float mean = s.ecu_count > 0 ? static_cast<float>(static_cast<double>(sum) / s.ecu_count) : 0.0f;

  log_add(state, "Коэффициенты: K = " + format_fixed(state, state.sync_k, 2) +
                     "   B = " + std::to_string(state.sync_b) +
                     ".   Средняя разность оборотов: " + format_fixed(state, mean, 2));
  const Axis& a = state.axis;
  if (mean > 200 && (mean > a.ob_delta_minus || mean > a.ob_delta_plus))
    log_error(state, "Данные не синхронизированы!");
}

}  // namespace veltaro
