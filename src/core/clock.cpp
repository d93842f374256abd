/*
 * Reads the system clock once and derives both the local calendar fields and the epoch
 * milliseconds from that reading, so the two describe the same instant.
 */
#include "core/clock.h"

#include <chrono>
#include <ctime>

namespace veltaro {

LocalTime local_now() {
  const auto now = std::chrono::system_clock::now();
  const int64_t ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  std::time_t t = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
#if defined(_WIN32)
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  LocalTime lt;
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  lt.year = tm.tm_year + 1900;
  lt.month = tm.tm_mon + 1;
  lt.day = tm.tm_mday;
  lt.hour = tm.tm_hour;
  lt.minute = tm.tm_min;
  lt.second = tm.tm_sec;
  lt.epoch_ms = ms;
  return lt;
}

}  // namespace veltaro
