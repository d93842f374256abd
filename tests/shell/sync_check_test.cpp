#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/state.h"
#include "shell/method_steps.h"
#include "support/recording_window.h"

namespace veltaro {
namespace {

struct Sync {
  State s;
  test::RecordingWindow w;
  Sync(const char* k, const char* b) {
    s.window = &w;
    s.fields.ds_k_text = k;
    s.fields.ds_b_text = b;
    s.axis.ob_delta_minus = s.axis.ob_delta_plus = 100;
  }
  void pair(uint16_t ecu_ob, uint16_t gas_ob) {
    s.store.append_ecu(ecu_ob, 0, 0, 0);
    s.store.append_gas(gas_ob, 0, 0, 0);
  }
};

TEST(SyncCheck, DrawsBothCurvesAndLogsTheCoefficients) {
  Sync t("1,234", "-1");
  t.s.fields.ds_chart.series.push_back({7, {{0, 0}}});  // an earlier chart is replaced
  // Gas records 1000, 1010, 1200; with B -1 record e pairs with gas record e - 1.
  const uint16_t ecu[] = {1000, 1000, 1100, 1300};
  const uint16_t gas[] = {1000, 1010, 1200};
  for (uint16_t v : ecu) t.s.store.append_ecu(v, 0, 0, 0);
  for (uint16_t v : gas) t.s.store.append_gas(v, 0, 0, 0);
  sync_check(t.s);

  EXPECT_FLOAT_EQ(t.s.sync_k, 1.234f);
  EXPECT_EQ(t.s.sync_b, -1);
  // K 1,234: e = 0..3 gives e*K 0, 1,234, 2,468, 3,702 -> 0, 1, 2, 4; minus 1 and
  // clamped: gas records 0, 0, 1, 2 (the last one for the record beyond the end).
  const auto& series = t.s.fields.ds_chart.series;
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].colour, 255u);
  EXPECT_EQ(series[1].colour, 16711680u);
  ASSERT_EQ(series[0].points.size(), 4u);
  ASSERT_EQ(series[1].points.size(), 4u);
  const double gas_y[] = {1000, 1000, 1010, 1200};
  for (int e = 0; e < 4; ++e) {
    EXPECT_EQ(series[0].points[e].x, e);
    EXPECT_EQ(series[0].points[e].y, ecu[e]);
    EXPECT_EQ(series[1].points[e].x, e);
    EXPECT_EQ(series[1].points[e].y, gas_y[e]);
  }
  // Differences 0, 0, 90, 100: mean 47,5.
  EXPECT_EQ(t.s.fields.logtext.back(), "Коэффициенты: K = 1,23   B = -1.   Средняя разность оборотов: 47,50");
  EXPECT_EQ(t.s.calc_error, 0);
}

struct JudgementCase {
  uint16_t difference;
  const char* ob_minus;
  const char* ob_plus;
  bool synchronised;
};

TEST(SyncCheck, JudgesByTwoHundredRpmOrTheSmallerSpeedTolerance) {
  const JudgementCase cases[] = {
      {250, "300", "300", true},  {250, "300", "100", false}, {250, "100", "300", false},
      {150, "0", "0", true},      {200, "0", "0", true},      {201, "0", "0", false},
      {201, "201", "201", true},  {202, "201", "300", false}, {5000, "-1", "-1", true},  // -1 is 65535
  };
  for (const auto& c : cases) {
    Sync t("1", "0");
    t.s.axis.ob_delta_minus = static_cast<uint16_t>(std::stoi(c.ob_minus));
    t.s.axis.ob_delta_plus = static_cast<uint16_t>(std::stoi(c.ob_plus));
    t.pair(1000, static_cast<uint16_t>(1000 + c.difference));
    t.pair(3000, static_cast<uint16_t>(3000 + c.difference));
    sync_check(t.s);
    const std::string where = std::to_string(c.difference) + " " + c.ob_minus + "/" + c.ob_plus;
    EXPECT_EQ(t.s.calc_error, c.synchronised ? 0 : 1) << where;
    if (c.synchronised) {
      EXPECT_TRUE(t.w.error_boxes.empty()) << where;
    } else {
      ASSERT_EQ(t.w.error_boxes.size(), 1u) << where;
      EXPECT_EQ(t.w.error_boxes[0], "Данные не синхронизированы!");
      // The chart and the coefficient line stay.
      EXPECT_EQ(t.s.fields.ds_chart.series.size(), 2u);
      EXPECT_EQ(t.s.fields.logtext.end()[-2].rfind("Коэффициенты: K = 1,00   B = 0.", 0), 0u) << where;
    }
  }
}

TEST(SyncCheck, DifferencesAddUpInSinglePrecision) {
  Sync t("1", "0");
  t.s.axis.ob_delta_minus = t.s.axis.ob_delta_plus = 65535;
  // 256 differences of 65535 and one of 256 make exactly 2^24; the 1000
  // differences of 1 that follow are each lost to the single-precision sum.
  for (int e = 0; e < 256; ++e) t.pair(65535, 0);
  t.pair(256, 0);
  for (int e = 0; e < 1000; ++e) t.pair(1, 0);
  sync_check(t.s);
  // 16777216 / 1257 = 13347,029..., where the exact sum would give 13347,82.
  EXPECT_EQ(t.s.fields.logtext.back(), "Коэффициенты: K = 1,00   B = 0.   Средняя разность оборотов: 13347,03");
}

TEST(SyncCheck, WithoutEngineControllerRecordsTheMeanDifferenceIsZero) {
  Sync t("1", "0");
  t.s.store.append_gas(1000, 0, 0, 0);
  sync_check(t.s);
  EXPECT_EQ(t.s.calc_error, 0);
  EXPECT_EQ(t.s.fields.logtext.back(), "Коэффициенты: K = 1,00   B = 0.   Средняя разность оборотов: 0,00");
  ASSERT_EQ(t.s.fields.ds_chart.series.size(), 2u);
  EXPECT_TRUE(t.s.fields.ds_chart.series[0].points.empty());
  EXPECT_TRUE(t.s.fields.ds_chart.series[1].points.empty());
}

TEST(SyncCheck, WithoutGasRecordsThereIsNothingToPairWith) {
  Sync t("1", "0");
  t.s.store.append_ecu(1000, 0, 0, 0);
  t.s.store.append_ecu(1200, 0, 0, 0);
  const size_t lines = t.s.fields.logtext.size();
  sync_check(t.s);
  EXPECT_EQ(t.s.calc_error, 1);
  ASSERT_EQ(t.w.error_boxes.size(), 1u);
  EXPECT_EQ(t.w.error_boxes[0], "Недостаточно данных!");
  ASSERT_EQ(t.s.fields.logtext.size(), lines + 1);  // no coefficient line
  const auto& series = t.s.fields.ds_chart.series;
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0].points.size(), 2u);  // the engine-controller curve is still drawn
  EXPECT_TRUE(series[1].points.empty());
}

// After a search that stopped for too few records, nothing to pair with is
// not told a second time: the check returns the search's failure and draws.
TEST(SyncCheck, ASearchThatStoppedHasSaidSoAlready) {
  Sync t("1", "0");
  t.s.store.append_ecu(1000, 0, 0, 0);
  const size_t lines = t.s.fields.logtext.size();
  const Checked checked = sync_check(t.s, Failure{FailureCode::too_few_records, {}, {}});
  ASSERT_FALSE(checked.ok());
  EXPECT_EQ(checked.failure().code, FailureCode::too_few_records);
  EXPECT_TRUE(t.w.error_boxes.empty());
  EXPECT_EQ(t.s.failures_reported, 0);
  EXPECT_EQ(t.s.fields.logtext.size(), lines);
  ASSERT_EQ(t.s.fields.ds_chart.series.size(), 2u);
  EXPECT_EQ(t.s.fields.ds_chart.series[0].points.size(), 1u);
}

}  // namespace
}  // namespace veltaro
