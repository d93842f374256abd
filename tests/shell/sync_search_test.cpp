#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calc/reference/sync_search_reference.h"
#include "calc/sync.h"
#include "calc/sync_search.h"
#include "shell/state.h"
#include "shell/method_steps.h"
#include "support/recording_window.h"

namespace veltaro {
namespace {

using Speeds = std::vector<uint16_t>;

void load(State& s, const Speeds& ecu, const Speeds& gas) {
  s.store.reset_counts();
  for (uint16_t v : ecu) s.store.append_ecu(v, 2.5f, 0, 0);
  for (uint16_t v : gas) s.store.append_gas(v, 2.5f, 3.0f, 0.5f);
}

// Engine-controller log of 100 records, all speeds different; gas log of 200
// records holding each of those speeds twice in a row.
void load_doubled(State& s) {
  Speeds ecu, gas;
  for (int e = 0; e < 100; ++e) {
    const auto v = static_cast<uint16_t>(800 + 37 * e);
    ecu.push_back(v);
    gas.push_back(v);
    gas.push_back(v);
  }
  load(s, ecu, gas);
}

using SearchRoutine = Checked (*)(State&);
struct NamedRoutine {
  const char* name;
  SearchRoutine run;
};
const NamedRoutine kRoutines[] = {{"fast", sync_search}, {"reference", [](State& s) { return sync_search_with(s, sync_fit_reference); }}};

constexpr const char* kSearchLine = "Подбор коэффициентов синхронизации данных. Подождите...";

struct FieldCase {
  const char* k_text;
  const char* b_text;
  bool searches;
};

TEST(SyncSearch, RunsOnlyWhenTheFieldsHoldNeutralValues) {
  const FieldCase cases[] = {
      {"1", "0", true},     {"0,99", "0", true},  {"1,01", "0", true},  {"1.0", "-0", true},
      {"1", "5", false},    {"1,02", "0", false}, {"0,98", "0", false}, {"1", "-1", false},
  };
  for (const NamedRoutine& routine : kRoutines) {
    for (const FieldCase& c : cases) {
      SCOPED_TRACE(std::string(routine.name) + " K=" + c.k_text + " B=" + c.b_text);
      State s;
      test::RecordingWindow w;
      s.window = &w;
      load_doubled(s);
      s.fields.ds_k_text = c.k_text;
      s.fields.ds_b_text = c.b_text;
      routine.run(s);
      EXPECT_EQ(s.calc_error, 0);
      EXPECT_TRUE(w.error_boxes.empty());
      if (c.searches) {
        EXPECT_EQ(s.fields.ds_k_text, "2,00");
        EXPECT_EQ(s.fields.ds_b_text, "0");
        ASSERT_EQ(w.log_lines.size(), 1u);
        EXPECT_EQ(w.log_lines[0], kSearchLine);
      } else {
        EXPECT_EQ(s.fields.ds_k_text, c.k_text);
        EXPECT_EQ(s.fields.ds_b_text, c.b_text);
        EXPECT_TRUE(w.log_lines.empty());
      }
    }
  }
}

TEST(SyncSearch, DoubledGasLogGivesTwoAndZeroAheadOfOtherExactFits) {
  // (K 2.00, B 1) and (K 2.01, B 0) pair every record exactly as well; the
  // earlier candidate wins the tie.
  State s;
  load_doubled(s);
  const RecordStore& st = s.store;
  const SyncFit fast = sync_fit(st.ecu_ob.data(), st.ecu_count, st.gas_ob.data(), st.gas_count);
  EXPECT_EQ(fast.k, 2.0f);
  EXPECT_EQ(fast.b, 0);
}

struct CountCase {
  int ecu_count;
  int gas_count;
  bool too_few;
};

TEST(SyncSearch, TooFewRecordsAreReportedAndTheFieldsStay) {
  const CountCase cases[] = {{49, 200, true}, {50, 109, true}, {0, 0, true}, {50, 110, false}};
  for (const NamedRoutine& routine : kRoutines) {
    for (const CountCase& c : cases) {
      SCOPED_TRACE(std::string(routine.name) + " ecu=" + std::to_string(c.ecu_count) +
                   " gas=" + std::to_string(c.gas_count));
      State s;
      test::RecordingWindow w;
      s.window = &w;
      load(s, Speeds(c.ecu_count, 900), Speeds(c.gas_count, 900));
      s.fields.ds_k_text = "1";
      s.fields.ds_b_text = "0";
      const Checked searched = routine.run(s);
      // The step's own value says what the report says: the run stops on it.
      EXPECT_EQ(searched.ok(), !c.too_few);
      if (!searched) {
        EXPECT_EQ(searched.failure().code, FailureCode::too_few_records);
      }
      if (c.too_few) {
        EXPECT_EQ(s.calc_error, 1);
        ASSERT_EQ(w.error_boxes.size(), 1u);
        EXPECT_EQ(w.error_boxes[0], "Недостаточно данных!");
        ASSERT_EQ(w.log_lines.size(), 1u);
        EXPECT_EQ(w.log_lines[0], "Ошибка: Недостаточно данных!");
        EXPECT_EQ(s.fields.ds_k_text, "1");
        EXPECT_EQ(s.fields.ds_b_text, "0");
      } else {
        EXPECT_EQ(s.calc_error, 0);
        ASSERT_EQ(w.log_lines.size(), 1u);
        EXPECT_EQ(w.log_lines[0], kSearchLine);
        // All speeds equal: every candidate ties at 0 and the first one stays,
        // B -50 and K = 110/50 - 0.50.
        EXPECT_EQ(s.fields.ds_b_text, "-50");
        EXPECT_EQ(s.fields.ds_k_text, "1,70");
      }
    }
  }
}

TEST(SyncSearch, CandidateKIsFormedInDoubleBeforeRoundingToSingle) {
  // 119 / 56 = 2.125 exactly; the candidate 2.125 - 0.43 = 1.695 rounds to the
  // single 1.69500005 (shown 1,70). Summing in single precision would give
  // 1.69499993 (shown 1,69). The gas speeds all differ and each engine-controller
  // record copies the one at round(1.695 e), so that candidate alone fits exactly.
  Speeds gas(119), ecu(56);
  for (int j = 0; j < 119; ++j) gas[j] = static_cast<uint16_t>(700 + 25 * j);
  for (int e = 0; e < 56; ++e) ecu[e] = gas[std::lround(e * 1.695)];
  const SyncFit fast = sync_fit(ecu.data(), 56, gas.data(), 119);
  const SyncFit reference = sync_fit_reference(ecu.data(), 56, gas.data(), 119);
  EXPECT_EQ(fast.k, 0x1.b1eb86p+0f);
  EXPECT_EQ(fast.b, 0);
  EXPECT_EQ(reference.k, 0x1.b1eb86p+0f);
  EXPECT_EQ(reference.b, 0);

  State s;
  load(s, ecu, gas);
  s.fields.ds_k_text = "1";
  s.fields.ds_b_text = "0";
  sync_search(s);
  EXPECT_EQ(s.fields.ds_k_text, "1,70");
  EXPECT_EQ(s.fields.ds_b_text, "0");
}

TEST(SyncSearch, TheFoundKIsWrittenWithTwoDecimals) {
  // 1234 gas records for 1000 engine-controller records: base 1.234. The gas
  // log is the engine-controller log stretched by 1.234, so the base fits best;
  // it is shown as 1.23.
  Speeds gas(1234), ecu(1000);
  for (int j = 0; j < 1234; ++j) gas[j] = static_cast<uint16_t>(1000 + j);
  for (int e = 0; e < 1000; ++e) ecu[e] = gas[std::lround(e * 1.234)];
  State s;
  s.decimal_separator = '.';
  load(s, ecu, gas);
  s.fields.ds_k_text = "1";
  s.fields.ds_b_text = "0";
  sync_search(s);
  EXPECT_EQ(s.fields.ds_k_text, "1.23");
  EXPECT_EQ(s.fields.ds_b_text, "0");
}

struct EndCase {
  const char* name;
  int ecu_count;
  int gas_count;
  float k;  // base + s/100, exact in binary
  int b;
};

TEST(SyncSearch, RecordsOutsideTheGasLogPairWithItsFirstOrLastRecord) {
  // Each engine-controller record copies the gas record that (k, b) pairs it
  // with, clamped to the log; the gas speeds all differ, and the first and last
  // lie far from the rest, so only the exact pairing fits.
  const EndCase cases[] = {
      // base 0.125 - 0.50: from e = 134 on, e*K + 50 falls before the first record.
      {"before the start, last B and first K", 1000, 125, -0.375f, 50},
      // base 1.25 + 0.50: from e = 71 on, 1.75 e falls past the last record.
      {"past the end, last K", 100, 125, 1.75f, 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Speeds gas(c.gas_count), ecu(c.ecu_count);
    for (int j = 0; j < c.gas_count; ++j) gas[j] = static_cast<uint16_t>(2000 + 10 * j);
    gas.front() = 60000;
    gas.back() = 100;
    for (int e = 0; e < c.ecu_count; ++e) {
      const long j = std::lrint(std::nearbyint(e * static_cast<double>(c.k))) + c.b;
      ecu[e] = gas[std::clamp<long>(j, 0, c.gas_count - 1)];
    }
    const SyncFit reference = sync_fit_reference(ecu.data(), c.ecu_count, gas.data(), c.gas_count);
    EXPECT_EQ(reference.k, c.k);
    EXPECT_EQ(reference.b, c.b);
    for (SyncLanes lanes : {SyncLanes::best, SyncLanes::portable}) {
      const SyncFit fast = sync_fit(ecu.data(), c.ecu_count, gas.data(), c.gas_count, lanes);
      EXPECT_EQ(fast.k, c.k);
      EXPECT_EQ(fast.b, c.b);
    }
  }
}

}  // namespace
}  // namespace veltaro
