#include <cstdint>
#include <cstdlib>

#include "calc/sync.h"

namespace veltaro {

SyncTrace trace_sync(const RecordStore& s, SyncFit fit) {
  SyncTrace t;
  t.ecu_curve.reserve(static_cast<size_t>(s.ecu_count));
  for (int32_t e = 0; e < s.ecu_count; ++e) t.ecu_curve.push_back({double(e), double(s.ecu_ob[e])});

  // Engine-controller records with no gas-controller record to pair with
  // cannot be judged at all.
  if (s.ecu_count > 0 && s.gas_count == 0) {
    t.partnerless = true;
    return t;
  }

  float sum = 0;  // single precision, as the search accumulates its error
  t.gas_curve.reserve(static_cast<size_t>(s.ecu_count));
  for (int32_t e = 0; e < s.ecu_count; ++e) {
    const uint16_t gas_ob = s.gas_ob[aligned_index(e, fit.k, fit.b, s.gas_count)];
    t.gas_curve.push_back({double(e), double(gas_ob)});
    sum += static_cast<float>(std::abs(int32_t{s.ecu_ob[e]} - int32_t{gas_ob}));
  }
  // No engine-controller records: nothing is out of step.
  t.mean = s.ecu_count > 0 ? static_cast<float>(static_cast<double>(sum) / s.ecu_count) : 0.0f;
  return t;
}

}  // namespace veltaro
