#pragma once
// A clock that always tells the same time, for texts that carry the time.
#include "core/clock.h"

namespace veltaro::test {

// 07.03.2024 09:05:41: every part of "DD.MM.YYYY hh:nn" below ten but the year,
// so that a missing zero shows; the seconds are never shown.
LocalTime fixed_time();

}  // namespace veltaro::test
