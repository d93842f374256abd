#include "calc/reference/sync_search_reference.h"

#include <cstdlib>
#include <string>

#include "calc/sync.h"
#include "core/log.h"
#include "core/state.h"
#include "core/text.h"

namespace veltaro {

SyncFit sync_fit_reference(const uint16_t* ecu_ob, int32_t ecu_count, const uint16_t* gas_ob,
                           int32_t gas_count) {
  const auto base = static_cast<float>(static_cast<double>(gas_count) / ecu_count);
  float best_error = 999999;
  SyncFit best{base, -50};
  for (int32_t b = -50; b <= 50; ++b) {
    for (int32_t s = -50; s <= 50; ++s) {
      const auto k = static_cast<float>(static_cast<double>(base) + s / 100.0);
      float sum = 0;  // single precision on purpose: near-ties resolve by its rounding
      for (int32_t e = 0; e < ecu_count; ++e) {
        const int32_t g = aligned_index(e, k, b, gas_count);
        sum += static_cast<float>(std::abs(int32_t{ecu_ob[e]} - int32_t{gas_ob[g]}));
      }
      const auto error = static_cast<float>(static_cast<double>(sum) / ecu_count);
      if (error < best_error) {
        best_error = error;
        best = {k, b};
      }
    }
  }
  return best;
}

void sync_search_reference(State& state) {
  WorkingFields& f = state.fields;
  const auto b = static_cast<int32_t>(text_to_int(f.ds_b_text));
  const auto k = static_cast<float>(text_to_float(f.ds_k_text));
  if (b != 0 || !(k >= 0.99f && k <= 1.01f)) return;
  const RecordStore& store = state.store;
  if (store.ecu_count < 50 || store.gas_count < 110) {
    log_error(state, "Недостаточно данных!");
    return;
  }
  log_add(state, "Подбор коэффициентов синхронизации данных. Подождите...");
  const SyncFit fit =
      sync_fit_reference(store.ecu_ob.data(), store.ecu_count, store.gas_ob.data(), store.gas_count);
  f.ds_b_text = std::to_string(fit.b);
  f.ds_k_text = format_fixed(state, fit.k, 2);
}

}  // namespace veltaro
