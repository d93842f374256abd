#pragma once
// The engine-controller method taken against the engine's own trims on
// petrol: an engine that needs +4 % on petrol (an air leak, worn injectors)
// shows those +4 % on gas too, and they are no error of the gas map. Per cell
// the gas map's own error is (1 + T_gas) / (1 + T_petrol) - 1, T the mean
// total trim, each fuel binned on its own records.
#include <cstdint>

#include "calc/method_result.h"
#include "core/axis.h"
#include "core/evidence.h"
#include "core/record_store.h"

namespace veltaro {

// All petrol records (store.pet_*): how many, and their mean total trim in
// percent (0 with none).
struct PetrolMean {
  int32_t records = 0;
  double mean = 0;
};
PetrolMean petrol_mean(const RecordStore& store);

// The change of a cell from the gas and petrol mean total trims, percent.
inline double net_of_petrol(double gas_trim, double petrol_trim) {
  return ((1 + gas_trim / 100) / (1 + petrol_trim / 100) - 1) * 100;
}

// Method 2 against the petrol records: a cell with gas records takes its own
// petrol records as the reference when it has at least `cell_min` of them,
// else the mean of all of them. Writes per cell which reference it took and
// on how many records to petrol.n and petrol.source (shaped like the map),
// and petrol.used, records, mean, cell_min; petrol.cold is left as it is.
MethodResult ecu_petrol_result(const Axis& axis, const RecordStore& store, int32_t cell_min, PetrolEvidence& petrol,
                               const CellTick& tick = {});

}  // namespace veltaro
