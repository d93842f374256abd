/*
 * Fills a LocalTime with constants, without reading the system clock.
 */
#include "support/fixed_time.h"

namespace veltaro::test {

LocalTime fixed_time() {
  LocalTime t;
  t.year = 2024;
  t.month = 3;
  t.day = 7;
  t.hour = 9;
  t.minute = 5;
  t.second = 41;
  return t;
}

}  // namespace veltaro::test
