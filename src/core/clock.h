#pragma once
// Local wall-clock time, as the run log and the export title show it.
#include <cstdint>

namespace veltaro {

struct LocalTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int64_t epoch_ms = 0;  // milliseconds since the epoch, for durations
};

using ClockFn = LocalTime (*)();

LocalTime local_now();

}  // namespace veltaro
