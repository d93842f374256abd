#pragma once
// A row's temperatures against the cold-start limits: records of a cold
// engine say how the engine runs while warming up, not how it runs.
#include <string_view>

#include "core/log_layout.h"

namespace veltaro {

struct Warmth {
  bool read = false;   // some temperature had a reading
  bool cold = false;   // a reading lay below its limit
  double degrees = 0;  // the reading that made the row cold
};

// The reducer and coolant fields of a row (empty when the log has none)
// against `rule`. Readings above 150 °C are a gas controller's "no reading
// yet" (177 before the engine runs) and count as none.
Warmth warmth_of(std::string_view reducer, std::string_view coolant, const ColdRule& rule);

}  // namespace veltaro
