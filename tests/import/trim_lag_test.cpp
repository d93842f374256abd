// When each row was logged, and trims paired with the record logged a lag later.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/text.h"
#include "import/trim_lag.h"
#include "import/vocabulary.h"

namespace veltaro {
namespace {

struct TimeCase {
  const char* header;
  char separator;
  uint8_t col;
  double ms_per_unit;
};

TEST(TimeColumn, IsFoundByItsNameAndItsUnit) {
  const TimeCase cases[] = {
      {"TEMPO\tGIRI\tGAS\tBENZ", '\t', 1, 1},          // a gas controller's milliseconds
      {"Time (s);Engine RPM;STFT", ';', 1, 1000},
      {"Время;Обороты;Коррекция", ';', 1, 1000},
      {"Время (с)\tОбороты (об/мин)", '\t', 1, 1000},  // the long OBD format made wide
      {"SECONDS;RPM;STFT", ';', 1, 1000},
      {"RPM,TimeStamp,STFT", ',', 2, 1000},
      {"Time (msec),AFR,RPM", ',', 1, 1},
      {"RPM;Time [ms];STFT", ';', 2, 1},
      {"TEMPO (s);GIRI;GAS", ';', 1, 1000},             // the unit decides over the name
      {"RPM;Injection time (ms);STFT", ';', 0, 0},      // a time of something else
      {"Time (min);RPM;STFT", ';', 0, 0},               // a unit the loader does not read
      {"RPM;STFT;LTFT", ';', 0, 0},
  };
  for (const TimeCase& c : cases) {
    const TimeColumn t = time_column(split_line(c.header, c.separator), Charset::utf8);
    EXPECT_EQ(t.col, c.col) << c.header;
    EXPECT_EQ(t.ms_per_unit, c.ms_per_unit) << c.header;
  }
}

TEST(TimeColumn, ReadsNumbersInTheUnitAndClockReadings) {
  EXPECT_EQ(logged_ms("1400.000000", 1), 1400);
  EXPECT_EQ(logged_ms("12,5", 1000), 12500);
  EXPECT_EQ(logged_ms("01:00:02.5", 1000), 3602500);
  EXPECT_EQ(logged_ms("00:01:30", 1), 90000);
}

// Records of one file: ob = its number, sft = 10 x its number, lft = its number.
struct Track {
  std::vector<uint16_t> ob;
  std::vector<float> vpr, sft, lft;
  std::vector<double> ms;
  explicit Track(const std::vector<double>& times) : ms(times) {
    for (size_t i = 0; i < times.size(); ++i) {
      ob.push_back(static_cast<uint16_t>(i));
      vpr.push_back(static_cast<float>(i) + 2);
      sft.push_back(static_cast<float>(i) * 10);
      lft.push_back(static_cast<float>(i));
    }
  }
  TrimTrack view() { return {ob.data(), vpr.data(), sft.data(), lft.data(), ms.data()}; }
};

struct LagCase {
  const char* name;
  std::vector<double> ms;
  double lag;
  // For each record kept: its own number and its partner's.
  std::vector<std::pair<int, int>> kept;
};

TEST(TrimLag, EachRecordTakesTheTrimsOfTheFirstRecordLoggedTheLagLater) {
  const LagCase cases[] = {
      {"steady", {0, 100, 200, 300, 400}, 200, {{0, 2}, {1, 3}, {2, 4}}},
      {"between samples", {0, 100, 200, 300, 400}, 150, {{0, 2}, {1, 3}, {2, 4}}},
      // A pause of over a second beyond the lag: the trims after it answer another moment.
      {"pause", {0, 100, 200, 300, 1900, 2000}, 200, {{0, 2}, {1, 3}}},
      // A second recording in the same file starts its clock again.
      {"clock restarts", {0, 100, 200, 0, 100, 200}, 100, {{0, 1}, {1, 2}, {3, 4}, {4, 5}}},
      {"lag longer than the log", {0, 100, 200}, 500, {}},
  };
  for (const LagCase& c : cases) {
    Track t(c.ms);
    const int32_t count = static_cast<int32_t>(c.ms.size());
    const int32_t left = pair_trims_later(t.view(), 0, count, c.lag);
    ASSERT_EQ(left, count - static_cast<int32_t>(c.kept.size())) << c.name;
    for (size_t k = 0; k < c.kept.size(); ++k) {
      const auto [own, partner] = c.kept[k];
      EXPECT_EQ(t.ob[k], own) << c.name << " " << k;
      EXPECT_EQ(t.vpr[k], static_cast<float>(own) + 2) << c.name << " " << k;
      EXPECT_EQ(t.sft[k], static_cast<float>(partner) * 10) << c.name << " " << k;
      EXPECT_EQ(t.lft[k], static_cast<float>(partner)) << c.name << " " << k;
    }
  }
}

// A drive whose load steps every 25 records and whose trim follows `steps`
// records later, by an amount that differs from step to step.
TEST(TrimLag, TheEstimateFindsTheLagTheTrimsFollowWith) {
  for (const int steps : {0, 3, 9, 15}) {
    const int n = 600;
    std::vector<double> times;
    for (int i = 0; i < n; ++i) times.push_back(i * 100.0 + (i % 3));  // a little jitter
    if (steps == 9) times[1] = times[0] + 34;  // a logger's short first step sets no interval
    Track t(times);
    const auto load = [](int i) { return i < 0 ? 0 : (i / 25) % 4; };
    for (int i = 0; i < n; ++i) {
      t.vpr[i] = 2.0f + 0.5f * static_cast<float>(load(i));
      const int answered = load(i - steps);
      t.sft[i] = static_cast<float>(answered * answered) - 3.0f + 0.05f * static_cast<float>(i % 2);
    }
    const LagEstimate e = estimate_trim_lag(t.view(), 0, n, 3000);
    ASSERT_TRUE(e.found) << steps;
    EXPECT_EQ(e.steps, steps);
    EXPECT_NEAR(e.interval_ms, 100, 1);
    EXPECT_NEAR(e.lag_ms, steps * 100.0, steps * 1.0 + 0.01);
  }
  // Too few records to judge.
  Track few({0, 100, 200});
  EXPECT_FALSE(estimate_trim_lag(few.view(), 0, 3, 3000).found);
}

}  // namespace
}  // namespace veltaro
