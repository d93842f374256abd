#pragma once
// What a method computes: the values of the map cells as numbers and the
// records behind each of them. Turning the values into cell texts is the
// caller's business, so the methods never see a separator or a table.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/evidence.h"
#include "core/value_grid.h"
#include "core/zeroed_array.h"

namespace veltaro {

struct MethodResult {
  // The change map; the two averages are filled by the average methods only.
  ValueGrid kor, benz, gaz;
  // Records behind each cell: n_benz and n_gaz by the average methods (petrol
  // and gas records), n_kor by the trim methods (records or pairs).
  CountTable n_benz, n_gaz, n_kor;
  // Average injection time: the pressure each cell looked gas records up at
  // (NaN where it had no petrol records), [column, row] of the map.
  ZeroedArray<double> reference_pressure;
};

// Called once per cell, before the cell is computed, so that a window can stay
// responsive through a long run. May be empty.
using CellTick = std::function<void()>;

}  // namespace veltaro
