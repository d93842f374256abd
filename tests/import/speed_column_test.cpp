// A speed column read as written, or in thousands where its values say the
// mark is one of thousands; and how many records it puts below 300 rpm.
#include "import/speed_column.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"

namespace veltaro {
namespace {

// Each field is stored as a rounded number and also noted as text, because the rounding loses what
// settle() needs: "1.501" goes in as 2. With the whole number 812 beside it, settle() turns that 2
// into 1501 and counts it in its result.
TEST(SpeedColumn, ThousandsMarkOnlyBesideWholeNumbersBelow1000) {
  struct Case {
    const char* name;
    std::vector<std::string> fields;
    std::vector<uint16_t> speeds;  // after settle
    int thousands;
    int below_300;
  };
  const Case cases[] = {
      {"idle whole, the rest marked", {"812", "1.501", "12.005", "\"2.003\""}, {812, 1501, 12005, 2003}, 3, 0},
      {"every value marked: no whole number to tell", {"1.501", "2.003"}, {2, 2}, 0, 2},
      {"a whole number of four digits: the point is a decimal mark", {"812", "1501", "1.501"}, {812, 1501, 2}, 0, 1},
      {"a fraction of another form", {"812", "812.5", "1.501"}, {812, 812, 2}, 0, 1},
      {"a leading zero is a fraction", {"812", "0.812"}, {812, 1}, 0, 1},
      {"no value and engine off are no record of a turning engine", {"0", "-", "", "1.501"}, {0, 0, 0, 1501}, 1,
       0},
      {"plain speeds", {"812", "1501", "2003"}, {812, 1501, 2003}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordStore store;
    SpeedColumn speed;
    for (const std::string& field : c.fields) {
      store.append_ecu(speed_from_float(text_to_float(field)), 2.5f, 0, 0);
      // The index is that of the record just appended, so note() has to follow append_ecu().
      speed.note(field, store.ecu_ob, store.ecu_count - 1);
    }
    EXPECT_EQ(speed.settle(), c.thousands);
    std::vector<uint16_t> speeds(store.ecu_ob.begin(), store.ecu_ob.begin() + store.ecu_count);
    EXPECT_EQ(speeds, c.speeds);
    // A stored speed of 0 is not counted, so 0, 0, 0, 1501 gives no record below 300.
    EXPECT_EQ(speed.speeds().below, c.below_300);
  }
}

// The warning needs more than half of the records, 51 of 100 but not 50, and more than two records
// to judge by.
TEST(SpeedColumn, MostRecordsBelow300AreAWarning) {
  EXPECT_TRUE((LowSpeeds{3, 3}).warn());
  EXPECT_TRUE((LowSpeeds{51, 100}).warn());
  EXPECT_FALSE((LowSpeeds{50, 100}).warn());
  EXPECT_FALSE((LowSpeeds{2, 2}).warn());  // too few to tell
  EXPECT_EQ(russian(low_speed_line({6, 6})),
            "Обороты ниже 300 об/мин в 6 из 6 записей: проверьте столбец оборотов (не в тысячах ли он записан).");
}

}  // namespace
}  // namespace veltaro
