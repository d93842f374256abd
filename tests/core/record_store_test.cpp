#include "core/record_store.h"

#include <gtest/gtest.h>

namespace veltaro {
namespace {

TEST(RecordStore, AppendsFillTheGroupUpToItsCapacity) {
  RecordStore s;
  for (int32_t i = 0; i < MAX_RECORDS; ++i) ASSERT_TRUE(s.append_benz(static_cast<uint16_t>(i), 1.5f * i, 0.25f));
  EXPECT_FALSE(s.append_benz(1, 2, 3));  // full: nothing stored
  EXPECT_EQ(s.benz_count, MAX_RECORDS);
  EXPECT_EQ(s.benz_ob[MAX_RECORDS - 1], static_cast<uint16_t>(MAX_RECORDS - 1));
  EXPECT_EQ(s.benz_vpr[1000], 1500.0f);
  EXPECT_EQ(s.gas_count, 0);
}

// Records of a new load replace those of the last one, and a count set by hand
// is where the next record goes.
TEST(RecordStore, CountsSayWhereTheNextRecordGoes) {
  RecordStore s;
  for (int i = 0; i < 5; ++i) s.append_gas(100, 1, 2, 3);
  s.reset_counts();
  EXPECT_TRUE(s.append_gas(800, 2.5f, 3.0f, 0.4f));
  EXPECT_EQ(s.gas_count, 1);
  EXPECT_EQ(s.gas_ob[0], 800);
  EXPECT_EQ(s.gas_vpr_gas[0], 3.0f);
  EXPECT_EQ(s.gas_ob[1], 100);  // a stale value past the count, never read

  s.ecu_count = MAX_RECORDS - 2;
  EXPECT_TRUE(s.append_ecu(1200, 2, 3, 4));
  EXPECT_TRUE(s.append_ecu(1300, 2, 3, 4));
  EXPECT_FALSE(s.append_ecu(1400, 2, 3, 4));
  EXPECT_EQ(s.ecu_count, MAX_RECORDS);
  EXPECT_EQ(s.ecu_ob[MAX_RECORDS - 2], 1200);
  EXPECT_EQ(s.ecu_lft[MAX_RECORDS - 1], 4.0f);
  EXPECT_EQ(s.ecu_sft[0], 0.0f);  // the gap below a hand-set count reads as 0
}

}  // namespace
}  // namespace veltaro
