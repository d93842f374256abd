// The four methods' cell values, worked out by hand on small record sets.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/axis_setup.h"
#include "support/method_tables.h"
#include "shell/method_steps.h"
#include "core/state.h"
#include "support/recording_window.h"

namespace veltaro {
namespace {

using Cells = std::map<std::pair<int, int>, std::string>;  // (column, row) -> text

// A state whose axis is built by the strict set-up from these fields.
struct Bench {
  State s;
  test::RecordingWindow w;
  Bench(std::vector<std::string> points, const char* ob_min, const char* ob_max, const char* ob_step) {
    s.window = &w;
    s.fields.l_vprysk.lines = std::move(points);
    s.fields.ob_min = ob_min;
    s.fields.ob_max = ob_max;
    s.fields.ob_step = ob_step;
  }
  void setup() {
    setup_axes(s, true);
    ASSERT_EQ(s.calc_error, 0);
  }
};

// Every body cell holds the listed text, or `rest` where none is listed.
void expect_body(const MapTable& t, const Cells& cells, const char* rest, const char* name) {
  for (int c = 1; c < t.col_count(); ++c)
    for (int r = 1; r < t.row_count(); ++r) {
      const auto it = cells.find({c, r});
      EXPECT_EQ(t.cell(c, r), it == cells.end() ? rest : it->second) << name << " [" << c << ", " << r << "]";
    }
}

// --- average injection time ---

TEST(AverageInjectionTime, ChangeIsTheGasMeanAgainstTheRowPoint) {
  Bench b({"2,0", "3,0"}, "1000", "2000", "1000");
  b.setup();
  RecordStore& st = b.s.store;
  // (1000 rpm, 2,0 ms): petrol pressures 0,5 and 0,7 give 0,60; the gas records
  // at that pressure have petrol times 2,1 and 2,3: 2,2 is 10 % above 2,0.
  st.append_benz(1000, 2.0f, 0.5f);
  st.append_benz(1050, 2.04f, 0.7f);
  st.append_gas(1000, 2.1f, 3.0f, 0.6f);
  st.append_gas(1100, 2.3f, 3.0f, 0.605f);
  st.append_gas(1000, 0.0f, 3.0f, 0.6f);   // petrol time 0: never counts
  st.append_gas(1000, 5.0f, 3.0f, 0.62f);  // outside the pressure window
  st.append_gas(1101, 5.0f, 3.0f, 0.6f);   // outside the speed window
  // (2000 rpm, 2,0 ms): a gas mean of 1,9 is 5 % below 2,0.
  st.append_benz(2000, 1.96f, 0.8f);
  st.append_gas(2000, 1.9f, 3.0f, 0.8f);
  // (1000 rpm, 3,0 ms): petrol data but no gas record near 0,3.
  st.append_benz(1000, 3.0f, 0.3f);

  calc_avg_vpr(b.s);

  expect_body(b.s.fields.g_benz, {{{1, 1}, "0,600"}, {{2, 1}, "0,800"}, {{1, 2}, "0,300"}}, "-", "g_benz");
  expect_body(b.s.fields.g_gaz, {{{1, 1}, "2,200"}, {{2, 1}, "1,900"}}, "-", "g_gaz");
  expect_body(b.s.fields.g_kor, {{{1, 1}, "10,00"}, {{2, 1}, "-5,00"}}, "-", "g_kor");
  const std::vector<std::string> tail(b.s.fields.logtext.end() - 4, b.s.fields.logtext.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Расчёт по оригинальному макросу...", "Дельта впрыска: +0,050 -0,050",
                                            "Дельта оборотов: +100 -100", "Дельта MAP: +0,010 -0,010"}));
  EXPECT_EQ(b.s.fields.active_page, Page::t_kmap);
  EXPECT_EQ(b.w.pages_shown, std::vector<Page>{Page::t_kmap});
  EXPECT_EQ(b.s.calc_error, 0);
}

TEST(AverageInjectionTime, PressureWindowHasAnExtraThousandthOnEachSide) {
  Bench b({"2,0", "3,0"}, "1000", "2000", "1000");
  b.s.fields.dm_map = b.s.fields.dp_map = "0,005";
  b.setup();
  RecordStore& st = b.s.store;
  st.append_benz(1000, 2.0f, 0.85f);  // reference pressure 0,85: window 0,844 to 0,856
  st.append_gas(1000, 2.0f, 3.0f, 0.845f);
  st.append_gas(1000, 2.2f, 3.0f, 0.855f);
  st.append_gas(1000, 9.0f, 3.0f, 0.843f);
  st.append_gas(1000, 9.0f, 3.0f, 0.857f);
  calc_avg_vpr(b.s);
  EXPECT_EQ(b.s.fields.g_gaz.cell(1, 1), "2,100");
  EXPECT_EQ(b.s.fields.logtext.back(), "Дельта MAP: +0,005 -0,005");
}

TEST(AverageInjectionTime, ReferencePressureIsTheMeanRoundedToHundredths) {
  Bench b({"2,0", "3,0"}, "1000", "4000", "1000");
  b.s.fields.dm_map = b.s.fields.dp_map = "0";
  b.setup();
  RecordStore& st = b.s.store;
  // Column 1: mean 0,844 is looked up as 0,84 (window 0,839 to 0,841), not as 0,844.
  st.append_benz(1000, 2.0f, 0.844f);
  st.append_gas(1000, 2.0f, 3.0f, 0.84f);
  st.append_gas(1000, 9.0f, 3.0f, 0.844f);
  // Column 2: mean 0,846 is looked up as 0,85.
  st.append_benz(2000, 2.0f, 0.846f);
  st.append_gas(2000, 2.4f, 3.0f, 0.85f);
  st.append_gas(2000, 9.0f, 3.0f, 0.846f);
  calc_avg_vpr(b.s);
  EXPECT_EQ(b.s.fields.g_benz.cell(1, 1), "0,844");
  EXPECT_EQ(b.s.fields.g_gaz.cell(1, 1), "2,000");
  EXPECT_EQ(b.s.fields.g_benz.cell(2, 1), "0,846");
  EXPECT_EQ(b.s.fields.g_gaz.cell(2, 1), "2,400");
}

TEST(AverageInjectionTime, ReferencePressureHalvesGoToTheEvenHundredth) {
  Bench b({"2,0", "3,0"}, "1000", "2000", "1000");
  b.s.fields.dm_map = b.s.fields.dp_map = "0,005";
  b.setup();
  RecordStore& st = b.s.store;
  // 0,125 rounds down to 0,12 (window 0,114 to 0,126): 0,118 counts, 0,128 does not.
  st.append_benz(1000, 2.0f, 0.125f);
  st.append_gas(1000, 2.0f, 3.0f, 0.118f);
  st.append_gas(1000, 9.0f, 3.0f, 0.128f);
  // 0,375 rounds up to 0,38 (window 0,374 to 0,386): 0,385 counts, 0,365 does not.
  st.append_benz(2000, 2.0f, 0.375f);
  st.append_gas(2000, 2.6f, 3.0f, 0.385f);
  st.append_gas(2000, 9.0f, 3.0f, 0.365f);
  calc_avg_vpr(b.s);
  EXPECT_EQ(b.s.fields.g_gaz.cell(1, 1), "2,000");
  EXPECT_EQ(b.s.fields.g_gaz.cell(2, 1), "2,600");
}

TEST(AverageInjectionTime, WithoutRecordsEveryBodyCellIsADashAndEachCellYieldsOnce) {
  Bench b({"2", "3", "4"}, "1000", "3000", "1000");
  b.setup();
  const int events_before = b.w.events_processed;
  calc_avg_vpr(b.s);
  for (const MapTable* t : {&b.s.fields.g_kor, &b.s.fields.g_benz, &b.s.fields.g_gaz})
    expect_body(*t, {}, "-", "table");
  // Four log lines and nine cells.
  EXPECT_EQ(b.w.events_processed - events_before, 4 + 9);
}

// --- average MAP ---

TEST(AverageMap, ChangeIsThePetrolMeanAgainstTheGasMean) {
  Bench b({"2,0", "3,0"}, "1000", "3000", "1000");
  b.setup();
  RecordStore& st = b.s.store;
  // Column 1: 0,90 against 0,80; column 2: 0,80 against 0,90.
  st.append_benz(1000, 2.0f, 0.9f);
  st.append_gas(1000, 2.0f, 3.0f, 0.8f);
  st.append_benz(2000, 2.0f, 0.8f);
  st.append_gas(2000, 2.0f, 3.0f, 0.85f);
  st.append_gas(2000, 2.0f, 3.0f, 0.95f);
  // Column 3: gas only at 2,0 ms; equal means at 3,0 ms.
  st.append_gas(3000, 2.0f, 3.0f, 0.5f);
  st.append_benz(3000, 3.0f, 0.5f);
  st.append_gas(3000, 3.0f, 3.0f, 0.5f);
  // Column 1, 3,0 ms: the only gas record has pressure 0.
  st.append_benz(1000, 3.0f, 0.7f);
  st.append_gas(1000, 3.0f, -1.0f, 0.0f);

  calc_avg_map(b.s);

  expect_body(b.s.fields.g_benz, {{{1, 1}, "0,900"}, {{2, 1}, "0,800"}, {{3, 2}, "0,500"}, {{1, 2}, "0,700"}}, "-",
              "g_benz");
  expect_body(b.s.fields.g_gaz,
              {{{1, 1}, "0,800"}, {{2, 1}, "0,900"}, {{3, 1}, "0,500"}, {{3, 2}, "0,500"}, {{1, 2}, "0,000"}}, "-",
              "g_gaz");
  expect_body(b.s.fields.g_kor, {{{1, 1}, "12,50"}, {{2, 1}, "-11,11"}}, "-", "g_kor");
  const std::vector<std::string> tail(b.s.fields.logtext.end() - 3, b.s.fields.logtext.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Расчёт по средним значениям МАР...", "Дельта впрыска: +0,050 -0,050",
                                            "Дельта оборотов: +100 -100"}));
  EXPECT_EQ(b.s.fields.active_page, Page::t_kmap);
}

TEST(AverageMap, PressureTolerancesPlayNoPart) {
  std::vector<std::string> kor[2];
  const char* tolerances[2] = {"0,01", "5"};
  for (int k = 0; k < 2; ++k) {
    Bench b({"2,0", "3,0"}, "1000", "2000", "1000");
    b.s.fields.dm_map = b.s.fields.dp_map = tolerances[k];
    b.setup();
    b.s.store.append_benz(1000, 2.0f, 0.9f);
    b.s.store.append_gas(1000, 2.0f, 3.0f, 0.8f);
    b.s.store.append_gas(1000, 2.0f, 3.0f, 0.3f);
    calc_avg_map(b.s);
    for (int c = 1; c <= 2; ++c)
      for (int r = 1; r <= 2; ++r) kor[k].emplace_back(b.s.fields.g_kor.cell(c, r));
  }
  EXPECT_EQ(kor[0], kor[1]);
  EXPECT_EQ(kor[0][0], "63,64");  // 0,90 against (0,8 + 0,3) / 2
}

// --- ECU trims ---

TEST(EcuTrims, CellIsTheMeanOfLongThenShortTrims) {
  Bench b({"2,0", "3,0"}, "1000", "2000", "1000");
  b.setup();
  RecordStore& st = b.s.store;
  // Trim pairs (2, 1), (4, 0) and (-1, 3): totals 3, 4 and 2.
  st.append_ecu(1000, 2.0f, 2.0f, 1.0f);
  st.append_ecu(1000, 2.0f, 4.0f, 0.0f);
  st.append_ecu(1000, 2.0f, -1.0f, 3.0f);
  st.append_ecu(2000, 3.0f, 1.5f, 0.25f);  // one record is enough
  fill_ecu_table(b.s);
  expect_body(b.s.fields.g_kor, {{{1, 1}, "3,00"}, {{2, 2}, "1,75"}}, "-", "g_kor");
  expect_body(b.s.fields.g_benz, {}, "", "g_benz");
  expect_body(b.s.fields.g_gaz, {}, "", "g_gaz");
}

TEST(EcuTrims, BothEndsOfBothWindowsAreIncluded) {
  Bench b({"2,0"}, "1000", "1000", "1000");
  b.s.fields.l_vprysk.lines = {"2,0", "2,0"};
  b.setup();
  RecordStore& st = b.s.store;
  // Speed window 900 to 1100; injection-time window 2 - 0,05 to 2 + 0,05 worked
  // out in double from the single-precision values, with the record in single.
  st.append_ecu(900, 2.0f, 1.0f, 0.0f);
  st.append_ecu(1100, 2.0f, 3.0f, 0.0f);
  st.append_ecu(899, 2.0f, 100.0f, 0.0f);
  st.append_ecu(1101, 2.0f, 100.0f, 0.0f);
  st.append_ecu(1000, 1.95f, 2.0f, 0.0f);
  st.append_ecu(1000, 2.05f, 2.0f, 0.0f);
  st.append_ecu(1000, 1.9499999f, 100.0f, 0.0f);  // the float just below 1,95
  st.append_ecu(1000, 2.0500002f, 100.0f, 0.0f);  // the float just above 2,05
  fill_ecu_table(b.s);
  // Equal injection-time points give identical rows.
  expect_body(b.s.fields.g_kor, {}, "2,00", "g_kor");
}

TEST(EcuTrims, ANegativeLowerSpeedBoundTakesSpeedZero) {
  Bench b({"2", "3"}, "500", "500", "500");
  b.s.fields.dm_oboroty = "600";
  b.setup();
  b.s.store.append_ecu(0, 2.0f, 4.0f, 0.0f);
  fill_ecu_table(b.s);
  EXPECT_EQ(b.s.fields.g_kor.cell(1, 1), "4,00");
}

// --- two controllers ---

struct TwoCase {
  Bench b{{"2,0", "3,0"}, "1000", "1000", "1000"};
  TwoCase(const char* k, const char* bias) {
    b.setup();
    b.s.sync_k = static_cast<float>(std::stod(k));
    b.s.sync_b = std::stoi(bias);
  }
};

TEST(TwoControllers, EachSampleTakesItsRowFromThePairedGasRecord) {
  TwoCase t("1", "0");
  RecordStore& st = t.b.s.store;
  const float gas_vpr[] = {2.0f, 3.0f, 2.0f};
  for (float v : gas_vpr) st.append_gas(5000, v, 0, 0);
  // Engine-controller injection times are not used; totals 1, 14 and 2.
  st.append_ecu(1000, 9.0f, 0.5f, 0.5f);
  st.append_ecu(1000, 9.0f, 7.0f, 7.0f);
  st.append_ecu(1000, 9.0f, 1.0f, 1.0f);
  calc_two(t.b.s);
  // 2,0 ms: two samples of totals 1 and 2; 3,0 ms: one sample only.
  expect_body(t.b.s.fields.g_kor, {{{1, 1}, "1,5"}}, "-", "g_kor");
  EXPECT_EQ(t.b.s.fields.active_page, Page::t_kmap);
  EXPECT_EQ(t.b.w.pages_shown, std::vector<Page>{Page::t_kmap});
}

TEST(TwoControllers, AnOffsetSkipsTheFirstGasRecordsAndLateSamplesUseTheLast) {
  TwoCase t("1", "20");
  RecordStore& st = t.b.s.store;
  for (int g = 0; g < 30; ++g) st.append_gas(0, g < 20 || g == 29 ? 3.0f : 2.0f, 0, 0);
  // Samples 0..8 pair with gas records 20..28 (2,0 ms); 9..14 all with record 29.
  for (int e = 0; e < 15; ++e) st.append_ecu(1000, 0, static_cast<float>(e), 0);
  calc_two(t.b.s);
  EXPECT_EQ(t.b.s.fields.g_kor.cell(1, 1), "4,0");   // mean of 0..8
  EXPECT_EQ(t.b.s.fields.g_kor.cell(1, 2), "11,5");  // mean of 9..14
}

TEST(TwoControllers, WithoutGasRecordsNoSampleIsTaken) {
  TwoCase t("1", "0");
  for (int e = 0; e < 5; ++e) t.b.s.store.append_ecu(1000, 2.0f, 1.0f, 1.0f);
  calc_two(t.b.s);
  expect_body(t.b.s.fields.g_kor, {}, "-", "g_kor");
}

TEST(TwoControllers, ACoefficientNotAboveZeroStopsBeforeLoading) {
  for (const char* k : {"0", "-1", "abc", "-0,5"}) {
    Bench b({"2", "3"}, "1000", "2000", "1000");
    b.setup();
    b.s.fields.ds_k_text = k;
    b.s.store.append_gas(1000, 2.0f, 3.0f, 0.5f);
    b.s.store.append_benz(1000, 2.0f, 0.5f);
    b.s.store.append_ecu(1000, 2.0f, 0, 0);
    const size_t lines = b.s.fields.logtext.size();
    run_two(b.s);
    EXPECT_EQ(b.s.calc_error, 1) << k;
    ASSERT_EQ(b.s.fields.logtext.size(), lines + 2) << k;
    EXPECT_EQ(b.s.fields.logtext[lines], "Расчёт по данным двух контроллеров...");
    EXPECT_EQ(b.s.fields.logtext[lines + 1], "Ошибка: Задан некорректный коэффициент \"К\" !");
    EXPECT_EQ(b.s.store.gas_count + b.s.store.benz_count + b.s.store.ecu_count, 0) << k;
    expect_body(b.s.fields.g_kor, {}, "", "g_kor");
  }
}

}  // namespace
}  // namespace veltaro
