#include "core/map_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"

namespace veltaro {
namespace {

std::vector<std::string> texts(const MapTable& t) {
  std::vector<std::string> out;
  for (int c = 0; c < t.col_count(); ++c)
    for (int r = 0; r < t.row_count(); ++r) out.emplace_back(t.cell(c, r));
  return out;
}

TEST(MapTable, CellsKeepTheirTextsWhateverReplacesThem) {
  MapTable t(3, 2);
  EXPECT_EQ(texts(t), std::vector<std::string>(6, ""));
  t.set_cell(0, 0, "corner");
  t.set_cell(2, 1, "-");
  t.set_cell(1, 1, "12,345");
  t.set_cell(1, 1, "7");                        // shorter: in place
  t.set_cell(2, 1, "a much longer text");       // longer: elsewhere
  t.set_cell(0, 0, "");
  EXPECT_EQ(texts(t), (std::vector<std::string>{"", "", "", "7", "", "a much longer text"}));
}

// A text taken from the table itself, even the cell's own or one that the
// pool must grow to hold, is copied whole.
TEST(MapTable, TextFromTheTableItself) {
  MapTable t(2, 1);
  t.set_cell(0, 0, "abc");
  t.set_cell(1, 0, t.cell(0, 0));
  t.set_cell(0, 0, t.cell(0, 0).substr(1));
  EXPECT_EQ(texts(t), (std::vector<std::string>{"bc", "abc"}));
  std::string long_text(5000, 'x');  // beyond the room reserved for two cells
  t.set_cell(0, 0, long_text);
  for (int i = 0; i < 3; ++i) {
    const std::string_view own = t.cell(0, 0);
    t.set_cell(1, 0, own);  // longer than the cell's text: appended, the pool grows
    t.set_cell(0, 0, std::string(t.cell(1, 0)) + "y");
    long_text += "y";
  }
  EXPECT_EQ(t.cell(0, 0), long_text);
  EXPECT_EQ(t.cell(1, 0), long_text.substr(0, long_text.size() - 1));
}

// Many replacements leave dead text behind; the table keeps working over it.
TEST(MapTable, ManyReplacementsKeepEveryText) {
  MapTable t(16, 16);
  for (int round = 0; round < 60; ++round)
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 16; ++r) t.set_cell(c, r, std::string(static_cast<size_t>((round + c + r) % 40), 'a' + round % 26));
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 16; ++r)
      ASSERT_EQ(t.cell(c, r), std::string(static_cast<size_t>((59 + c + r) % 40), 'a' + 59 % 26)) << c << "," << r;
}

TEST(MapTable, ResizeKeepsWhatSurvivesAndCopiesAreIndependent) {
  MapTable t(3, 3);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) t.set_cell(c, r, std::to_string(c * 10 + r));
  t.set_size(2, 4);
  EXPECT_EQ(texts(t), (std::vector<std::string>{"0", "1", "2", "", "10", "11", "12", ""}));
  const MapTable copy = t;
  t.set_cell(0, 0, "changed");
  EXPECT_EQ(copy.cell(0, 0), "0");
  EXPECT_EQ(copy.cell(1, 2), "12");
  t.clear();
  EXPECT_EQ(t.col_count(), 0);
  EXPECT_EQ(t.row_count(), 0);
  t.set_size(1, 1);
  EXPECT_EQ(t.cell(0, 0), "");
}

// A value formatted into the table is format_fixed's text, over any text the
// cell held, shorter or longer.
TEST(MapTable, FixedValuesAreFormatFixedTexts) {
  const double values[] = {0.0, -0.0, 1.0005, -12.3456, 123456.789, 1e300, -1e-9};
  MapTable t(2, 2);
  for (const char* before : {"", "-", "a text longer than any value here"})
    for (const double v : values)
      for (const int decimals : {0, 2, 3}) {
        t.set_cell(1, 1, before);
        t.set_cell_fixed(1, 1, v, decimals, ',');
        ASSERT_EQ(t.cell(1, 1), format_fixed(v, decimals, ',')) << before << " " << v;
      }
  t.set_cell_fixed(0, 1, 2.5, 1, '.');
  EXPECT_EQ(t.cell(0, 1), "2.5");
  t.set_cell_fixed(0, 1, 1e300, 200, ',');  // no text, as format_fixed gives
  EXPECT_EQ(t.cell(0, 1), "");
}

}  // namespace
}  // namespace veltaro
