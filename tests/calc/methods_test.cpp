// The four methods' cell values, worked out by hand on small record sets and
// compared as numbers; turning them into cell texts is tested where that
// happens (tests/shell/result_tables_test.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc/methods.h"
#include "core/axis.h"
#include "core/record_store.h"

namespace veltaro {
namespace {

using Cells = std::map<std::pair<int, int>, double>;  // (column, row) -> value

// The axis as the run's set-up gives it for these points and the initial
// tolerances: 0,050 ms, 100 rpm and 0,010 either side.
Axis axis_of(std::vector<float> times, std::vector<int32_t> speeds) {
  Axis a;
  for (size_t i = 0; i < times.size(); ++i) a.vpr_points[i] = times[i];
  for (size_t j = 0; j < speeds.size(); ++j) a.ob_points[j] = speeds[j];
  a.vpr_count = static_cast<uint8_t>(times.size());
  a.ob_count = static_cast<uint8_t>(speeds.size());
  a.vpr_delta_minus = a.vpr_delta_plus = 0.05f;
  a.ob_delta_minus = a.ob_delta_plus = 100;
  a.map_delta_minus = a.map_delta_plus = 0.01f;
  return a;
}

Axis with_map_tolerance(Axis a, float tolerance) {
  a.map_delta_minus = a.map_delta_plus = tolerance;
  return a;
}

// Every body cell of the grid has the listed value, and no other cell has one.
// The records are single-precision, so the values are held to 1e-4.
void expect_values(const ValueGrid& g, const Cells& cells, const std::string& name) {
  ASSERT_TRUE(g.filled()) << name;
  for (int c = 1; c < g.col_count(); ++c)
    for (int r = 1; r < g.row_count(); ++r) {
      const auto it = cells.find({c, r});
      if (it == cells.end()) {
        EXPECT_FALSE(g.has(c, r)) << name << " [" << c << ", " << r << "] = " << g.at(c, r);
      } else {
        ASSERT_TRUE(g.has(c, r)) << name << " [" << c << ", " << r << "]";
        EXPECT_NEAR(g.at(c, r), it->second, 1e-4) << name << " [" << c << ", " << r << "]";
      }
    }
}

// --- the average methods: the change map and both means ---

struct AverageCase {
  const char* name;
  Axis axis;
  void (*records)(RecordStore&);
  Cells kor, benz, gaz;
};

void check_average(MethodResult (*method)(const Axis&, const RecordStore&, const CellTick&), const AverageCase& c) {
  RecordStore st;
  c.records(st);
  const MethodResult r = method(c.axis, st, {});
  expect_values(r.kor, c.kor, std::string(c.name) + ": kor");
  expect_values(r.benz, c.benz, std::string(c.name) + ": benz");
  expect_values(r.gaz, c.gaz, std::string(c.name) + ": gaz");
}

TEST(AverageInjectionTime, CellsOfHandWorkedRecordSets) {
  const AverageCase cases[] = {
      {"the change is the gas mean against the row point", axis_of({2, 3}, {1000, 2000}),
       [](RecordStore& st) {
         // (1000 rpm, 2,0 ms): petrol pressures 0,5 and 0,7 give 0,60; the gas
         // records at that pressure have petrol times 2,1 and 2,3: 2,2 is 10 %
         // above 2,0.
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
       },
       {{{1, 1}, 10}, {{2, 1}, -5}},
       {{{1, 1}, 0.6}, {{2, 1}, 0.8}, {{1, 2}, 0.3}},
       {{{1, 1}, 2.2}, {{2, 1}, 1.9}}},
      {"the pressure window has an extra thousandth on each side",
       with_map_tolerance(axis_of({2, 3}, {1000, 2000}), 0.005f),
       [](RecordStore& st) {
         st.append_benz(1000, 2.0f, 0.85f);  // reference pressure 0,85: window 0,844 to 0,856
         st.append_gas(1000, 2.0f, 3.0f, 0.845f);
         st.append_gas(1000, 2.2f, 3.0f, 0.855f);
         st.append_gas(1000, 9.0f, 3.0f, 0.843f);
         st.append_gas(1000, 9.0f, 3.0f, 0.857f);
       },
       {{{1, 1}, 5}},
       {{{1, 1}, 0.85}},
       {{{1, 1}, 2.1}}},
      {"the reference pressure is the mean rounded to hundredths",
       with_map_tolerance(axis_of({2, 3}, {1000, 2000, 3000, 4000}), 0),
       [](RecordStore& st) {
         // Column 1: mean 0,844 is looked up as 0,84 (window 0,839 to 0,841), not as 0,844.
         st.append_benz(1000, 2.0f, 0.844f);
         st.append_gas(1000, 2.0f, 3.0f, 0.84f);
         st.append_gas(1000, 9.0f, 3.0f, 0.844f);
         // Column 2: mean 0,846 is looked up as 0,85.
         st.append_benz(2000, 2.0f, 0.846f);
         st.append_gas(2000, 2.4f, 3.0f, 0.85f);
         st.append_gas(2000, 9.0f, 3.0f, 0.846f);
       },
       {{{1, 1}, 0}, {{2, 1}, 20}},
       {{{1, 1}, 0.844}, {{2, 1}, 0.846}},
       {{{1, 1}, 2.0}, {{2, 1}, 2.4}}},
      {"reference pressure halves go to the even hundredth",
       with_map_tolerance(axis_of({2, 3}, {1000, 2000}), 0.005f),
       [](RecordStore& st) {
         // 0,125 rounds down to 0,12 (window 0,114 to 0,126): 0,118 counts, 0,128 does not.
         st.append_benz(1000, 2.0f, 0.125f);
         st.append_gas(1000, 2.0f, 3.0f, 0.118f);
         st.append_gas(1000, 9.0f, 3.0f, 0.128f);
         // 0,375 rounds up to 0,38 (window 0,374 to 0,386): 0,385 counts, 0,365 does not.
         st.append_benz(2000, 2.0f, 0.375f);
         st.append_gas(2000, 2.6f, 3.0f, 0.385f);
         st.append_gas(2000, 9.0f, 3.0f, 0.365f);
       },
       {{{1, 1}, 0}, {{2, 1}, 30}},
       {{{1, 1}, 0.125}, {{2, 1}, 0.375}},
       {{{1, 1}, 2.0}, {{2, 1}, 2.6}}},
      {"without records no cell has a value", axis_of({2, 3, 4}, {1000, 2000, 3000}), [](RecordStore&) {}, {}, {},
       {}},
  };
  for (const AverageCase& c : cases) check_average(avg_vpr_result, c);
}

TEST(AverageMap, CellsOfHandWorkedRecordSets) {
  // 0,90 against (0,8 + 0,3) / 2, whatever the pressure tolerances.
  const auto tolerances_play_no_part = [](RecordStore& st) {
    st.append_benz(1000, 2.0f, 0.9f);
    st.append_gas(1000, 2.0f, 3.0f, 0.8f);
    st.append_gas(1000, 2.0f, 3.0f, 0.3f);
  };
  const AverageCase cases[] = {
      {"the change is the petrol mean against the gas mean", axis_of({2, 3}, {1000, 2000, 3000}),
       [](RecordStore& st) {
         // Column 1: 0,90 against 0,80; column 2: 0,80 against 0,90.
         st.append_benz(1000, 2.0f, 0.9f);
         st.append_gas(1000, 2.0f, 3.0f, 0.8f);
         st.append_benz(2000, 2.0f, 0.8f);
         st.append_gas(2000, 2.0f, 3.0f, 0.85f);
         st.append_gas(2000, 2.0f, 3.0f, 0.95f);
         // Column 3: gas only at 2,0 ms; equal means at 3,0 ms: a change of
         // exactly 0 has no value.
         st.append_gas(3000, 2.0f, 3.0f, 0.5f);
         st.append_benz(3000, 3.0f, 0.5f);
         st.append_gas(3000, 3.0f, 3.0f, 0.5f);
         // Column 1, 3,0 ms: the only gas record has pressure 0, a mean that
         // counts as no data.
         st.append_benz(1000, 3.0f, 0.7f);
         st.append_gas(1000, 3.0f, -1.0f, 0.0f);
       },
       {{{1, 1}, 12.5}, {{2, 1}, -100.0 / 9}},
       {{{1, 1}, 0.9}, {{2, 1}, 0.8}, {{3, 2}, 0.5}, {{1, 2}, 0.7}},
       {{{1, 1}, 0.8}, {{2, 1}, 0.9}, {{3, 1}, 0.5}, {{3, 2}, 0.5}, {{1, 2}, 0}}},
      {"narrow pressure tolerances change nothing", with_map_tolerance(axis_of({2, 3}, {1000, 2000}), 0.01f),
       tolerances_play_no_part, {{{1, 1}, 35.0 / 0.55}}, {{{1, 1}, 0.9}}, {{{1, 1}, 0.55}}},
      {"wide pressure tolerances change nothing", with_map_tolerance(axis_of({2, 3}, {1000, 2000}), 5),
       tolerances_play_no_part, {{{1, 1}, 35.0 / 0.55}}, {{{1, 1}, 0.9}}, {{{1, 1}, 0.55}}},
  };
  for (const AverageCase& c : cases) check_average(avg_map_result, c);
}

// --- the trim methods: the change map only ---

struct TrimCase {
  const char* name;
  Axis axis;
  void (*records)(RecordStore&);
  SyncFit sync;  // two controllers only
  Cells kor;
};

void check_trims(const MethodResult& r, const TrimCase& c) {
  expect_values(r.kor, c.kor, c.name);
  EXPECT_FALSE(r.benz.filled()) << c.name;
  EXPECT_FALSE(r.gaz.filled()) << c.name;
}

Axis with_speed_tolerance_below(Axis a, uint16_t tolerance) {
  a.ob_delta_minus = tolerance;
  return a;
}

TEST(EcuTrims, CellsOfHandWorkedRecordSets) {
  const TrimCase cases[] = {
      {"a cell is the mean of long then short trims", axis_of({2, 3}, {1000, 2000}),
       [](RecordStore& st) {
         // Trim pairs (2, 1), (4, 0) and (-1, 3): totals 3, 4 and 2.
         st.append_ecu(1000, 2.0f, 2.0f, 1.0f);
         st.append_ecu(1000, 2.0f, 4.0f, 0.0f);
         st.append_ecu(1000, 2.0f, -1.0f, 3.0f);
         st.append_ecu(2000, 3.0f, 1.5f, 0.25f);  // one record is enough
       },
       {}, {{{1, 1}, 3}, {{2, 2}, 1.75}}},
      {"both ends of both windows are included; equal points give equal rows", axis_of({2, 2}, {1000}),
       [](RecordStore& st) {
         // Speed window 900 to 1100; injection-time window 2 - 0,05 to 2 +
         // 0,05 worked out in double from the single-precision values, with
         // the record in single.
         st.append_ecu(900, 2.0f, 1.0f, 0.0f);
         st.append_ecu(1100, 2.0f, 3.0f, 0.0f);
         st.append_ecu(899, 2.0f, 100.0f, 0.0f);
         st.append_ecu(1101, 2.0f, 100.0f, 0.0f);
         st.append_ecu(1000, 1.95f, 2.0f, 0.0f);
         st.append_ecu(1000, 2.05f, 2.0f, 0.0f);
         st.append_ecu(1000, 1.9499999f, 100.0f, 0.0f);  // the float just below 1,95
         st.append_ecu(1000, 2.0500002f, 100.0f, 0.0f);  // the float just above 2,05
       },
       {}, {{{1, 1}, 2}, {{1, 2}, 2}}},
      {"a negative lower speed bound takes speed 0", with_speed_tolerance_below(axis_of({2, 3}, {500}), 600),
       [](RecordStore& st) { st.append_ecu(0, 2.0f, 4.0f, 0.0f); }, {}, {{{1, 1}, 4}}},
  };
  for (const TrimCase& c : cases) {
    RecordStore st;
    c.records(st);
    check_trims(ecu_result(c.axis, st), c);
  }
}

TEST(TwoControllers, CellsOfHandWorkedRecordSets) {
  const TrimCase cases[] = {
      {"each sample takes its row from the paired gas record", axis_of({2, 3}, {1000}),
       [](RecordStore& st) {
         const float gas_vpr[] = {2.0f, 3.0f, 2.0f};
         for (float v : gas_vpr) st.append_gas(5000, v, 0, 0);
         // Engine-controller injection times are not used; totals 1, 14 and 2.
         st.append_ecu(1000, 9.0f, 0.5f, 0.5f);
         st.append_ecu(1000, 9.0f, 7.0f, 7.0f);
         st.append_ecu(1000, 9.0f, 1.0f, 1.0f);
       },
       // 2,0 ms: two samples of totals 1 and 2; 3,0 ms: one sample only.
       {1, 0}, {{{1, 1}, 1.5}}},
      {"an offset skips the first gas records and late samples use the last", axis_of({2, 3}, {1000}),
       [](RecordStore& st) {
         for (int g = 0; g < 30; ++g) st.append_gas(0, g < 20 || g == 29 ? 3.0f : 2.0f, 0, 0);
         // Samples 0..8 pair with gas records 20..28 (2,0 ms); 9..14 all with record 29.
         for (int e = 0; e < 15; ++e) st.append_ecu(1000, 0, static_cast<float>(e), 0);
       },
       {1, 20}, {{{1, 1}, 4}, {{1, 2}, 11.5}}},
      {"without gas records no sample is taken", axis_of({2, 3}, {1000}),
       [](RecordStore& st) {
         for (int e = 0; e < 5; ++e) st.append_ecu(1000, 2.0f, 1.0f, 1.0f);
       },
       {1, 0}, {}},
  };
  for (const TrimCase& c : cases) {
    RecordStore st;
    c.records(st);
    check_trims(two_result(c.axis, st, c.sync), c);
  }
}

// --- what every method shares ---

TEST(Methods, PlacesAndTicksOncePerCell) {
  struct Case {
    const char* name;
    MethodResult (*run)(const Axis&, const RecordStore&, const CellTick&);
    int kor, benz, gaz;  // decimals; -1: the grid is not filled
  };
  const Case cases[] = {
      {"average injection time", avg_vpr_result, 2, 3, 3},
      {"average MAP", avg_map_result, 2, 3, 3},
      {"ECU trims", ecu_result, 2, -1, -1},
      {"two controllers", [](const Axis& a, const RecordStore& s, const CellTick& t) { return two_result(a, s, {1, 0}, t); },
       1, -1, -1},
  };
  const Axis axis = axis_of({2, 3, 4}, {1000, 2000, 3000});
  const RecordStore none;
  for (const Case& c : cases) {
    int ticks = 0;
    const MethodResult r = c.run(axis, none, [&ticks] { ++ticks; });
    EXPECT_EQ(ticks, 9) << c.name;
    const std::pair<const ValueGrid*, int> grids[] = {{&r.kor, c.kor}, {&r.benz, c.benz}, {&r.gaz, c.gaz}};
    for (const auto& [grid, decimals] : grids) {
      EXPECT_EQ(grid->filled(), decimals >= 0) << c.name;
      if (decimals < 0) continue;
      EXPECT_EQ(grid->decimals(), decimals) << c.name;
      EXPECT_EQ(grid->col_count(), 4) << c.name;
      EXPECT_EQ(grid->row_count(), 4) << c.name;
    }
  }
}

}  // namespace
}  // namespace veltaro
