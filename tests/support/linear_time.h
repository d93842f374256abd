#pragma once
// "The work grows linearly with its input", held without a wall-clock bound:
// the same work on a tenth of the input, measured in the same test, is the
// yardstick. Linear work on the whole takes about 10 tenths, quadratic work
// about 100; the bound lies between them with a wide margin. The processor
// time of this process is measured, not the time on the clock, so that a
// busy machine does not count; a sanitizer build slows both runs alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>

namespace veltaro::test {

inline constexpr double kLinearTenths = 40;          // 10 for linear work, times a margin of 4
inline constexpr double kLinearFixedSeconds = 0.25;  // fixed costs of a run, and the clock's grain

// Processor seconds that `work` takes (on Windows std::clock is the time on
// the clock: the bound is then only as steady as the machine).
inline double seconds_of(const std::function<void()>& work) {
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Runs `tenth` (the work on a tenth of the input), `whole`, then `tenth`
// again, and fails when the whole took more than kLinearTenths times the
// slower tenth plus kLinearFixedSeconds.
inline void expect_linear(const std::function<void()>& tenth, const std::function<void()>& whole) {
  const double before = seconds_of(tenth);
  const double all = seconds_of(whole);
  const double after = seconds_of(tenth);
  const double yardstick = std::max(before, after);
  // In the XML report, for a look at the growth on this machine.
  ::testing::Test::RecordProperty("tenth_seconds", std::to_string(before) + " " + std::to_string(after));
  ::testing::Test::RecordProperty("whole_seconds", std::to_string(all));
  EXPECT_LT(all, kLinearTenths * yardstick + kLinearFixedSeconds)
      << "a tenth of the input took " << before << " s and " << after << " s, the whole " << all << " s";
}

}  // namespace veltaro::test
