#include "import/trim_units.h"

#include <algorithm>
#include <cmath>
#include <limits>


namespace veltaro {

int32_t settle_missing_trims(RecordStore& store, bool lft_chosen, bool lft_number) {
  const int32_t n = store.ecu_count;
  int32_t no_value = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (lft_chosen && std::isnan(store.ecu_lft[i])) {
      if (lft_number) {
        store.ecu_sft[i] = std::numeric_limits<float>::quiet_NaN();
      } else {
        store.ecu_lft[i] = 0;
      }
    }
    no_value += std::isnan(store.ecu_sft[i]) ? 1 : 0;
  }
  return no_value;
}

// Trims logged as ratios around 1 are turned into percent.
TrimScaling normalise_trims(RecordStore& store, const TrimColumns& trims, LogSink& log) {
  return normalise_trims(store.ecu_sft.data(), store.ecu_lft.data(), store.ecu_count, trims, log);
}

void scale_trims(float* sft, float* lft, int32_t n, const TrimScaling& scaling) {
  for (int32_t i = 0; i < n; ++i) {
    if (scaling.sft_ratio) sft[i] = static_cast<float>((static_cast<double>(sft[i]) - 1.0) * 100.0);
    if (scaling.lft_ratio) lft[i] = static_cast<float>((static_cast<double>(lft[i]) - 1.0) * 100.0);
  }
}

TrimScaling normalise_trims(float* sft, float* lft, int32_t n, const TrimColumns& trims, LogSink& log) {
  const float* sft_begin = sft;
  const float* lft_begin = lft;
  // Zeros in every record are no coefficients (turned to -100 % they would
  // cut the fuel), just no trim.
  // Records without a value (NaN) decide no unit.
  const auto valued = [](float v) { return !std::isnan(v); };
  const bool any_valued = std::any_of(sft_begin, sft_begin + n, valued);
  const bool sft_zero =
      any_valued && std::all_of(sft_begin, sft_begin + n, [](float v) { return std::isnan(v) || v == 0; });
  const bool sft_ratio = !trims.sft_in_percent && any_valued && !sft_zero &&
                         std::all_of(sft_begin, sft_begin + n, [](float v) {
                           return std::isnan(v) || v == 0 || (v >= 0.5f && v <= 1.5f);
                         });
  if (sft_ratio) {
    scale_trims(sft, lft, n, {true, false});
    log.line(VT_TR("LogLine", "Данные коррекции нормализованы."));
  }
  // One engine controller logs both trims in one unit: a long-term trim of
  // +0,78 % held for a whole drive is no ratio when the short-term trims are
  // percent. A long-term column empty in every row is as good as switched off.
  const bool lft_ratio =
      sft_ratio && !trims.lft_in_percent && trims.lft_number &&
      [&] {
        for (int32_t i = 0; i < n; ++i) {
          if (std::isnan(sft[i])) continue;
          const float v = lft_begin[i];
          if (!(v >= 0.75f && v <= 1.25f)) return false;
        }
        return true;
      }();
  if (lft_ratio) {
    scale_trims(sft, lft, n, {false, true});
    log.line(VT_TR("LogLine", "Данные долгосрочной коррекции нормализованы."));
  }
  return {sft_ratio, lft_ratio};
}

}  // namespace veltaro
