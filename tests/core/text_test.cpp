#include "core/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltaro {
namespace {

TEST(Pow10i, PowersAndNonPositiveExponents) {
  EXPECT_EQ(pow10i(-3), 1);
  EXPECT_EQ(pow10i(0), 1);
  EXPECT_EQ(pow10i(1), 10);
  EXPECT_EQ(pow10i(18), 1000000000000000000LL);
  // 10^64 is a multiple of 2^64: wraps to 0 without failing.
  EXPECT_EQ(pow10i(64), 0);
}

struct IntCase {
  const char* text;
  int64_t value;
};

TEST(TextToInt, WorkedExamples) {
  const IntCase cases[] = {{"500", 500}, {"4 500", 4500}, {"12,5", 125}, {"-3.25", -325},
                           {"1-2", -12}, {"abc", 0},      {"", 0},        {"5-", -5}};
  for (const auto& c : cases) EXPECT_EQ(text_to_int(c.text), c.value) << c.text;
}

struct FloatCase {
  const char* text;
  double value;
};

TEST(TextToFloat, WorkedExamples) {
  const FloatCase cases[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"-3.25", -3.25}, {"0,050", 0.05},
                             {"1 234", 1234}, {"12,", 12},    {",5", 0.5},      {"12 мс", 12},
                             {"2-10", -210},  {"1.2.3", 1.23}, {"1,2.5", 1.25},  {"1e-3", -13},
                             {"abc", 0},      {"", 0},         {"5-", -5}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(text_to_float(c.text), c.value) << c.text;
}

TEST(TextReaders, EndlessDigitRunsNeitherFailNorHang) {
  const std::string digits(5000, '9');
  (void)text_to_int(digits);
  (void)text_to_float(digits + "," + digits);
}

TEST(SplitLine, FieldsAsTheyStand) {
  LineFields s;
  s = split_line("a;b;c", ';');
  ASSERT_EQ(s.count, 3);
  EXPECT_EQ(s.field[1], "a");
  EXPECT_EQ(s.field[3], "c");

  s = split_line("a;;c", ';');
  ASSERT_EQ(s.count, 3);
  EXPECT_EQ(s.field[2], "");

  s = split_line("a;b;", ';');
  EXPECT_EQ(s.count, 3);
  EXPECT_EQ(s.field[3], "");

  s = split_line(";", ';');
  EXPECT_EQ(s.count, 2);

  s = split_line(" \"x\" ,y", ';');
  ASSERT_EQ(s.count, 1);
  EXPECT_EQ(s.field[1], " \"x\" ,y");
  EXPECT_EQ(s.field[2], "");  // fields above the count are empty

  s = split_line("", ';');
  EXPECT_EQ(s.count, 0);
}

TEST(SplitLine, KeepsAtMost256Fields) {
  const std::string separators(300, ';');
  LineFields s = split_line(separators, ';');
  EXPECT_EQ(s.count, 256);
  for (int i = 1; i <= 256; ++i) EXPECT_TRUE(s.field[i].empty());

  std::string line;
  for (int i = 1; i <= 300; ++i) line += std::to_string(i) + "\t";
  s = split_line(line, '\t');
  EXPECT_EQ(s.count, 256);
  EXPECT_EQ(s.field[256], "256");
}

TEST(RoundHalfEven, SpeedsAndOutOfRangeValues) {
  EXPECT_EQ(speed_from_float(850.5), 850);
  EXPECT_EQ(speed_from_float(851.5), 852);
  EXPECT_EQ(speed_from_float(850.6), 851);
  EXPECT_EQ(speed_from_float(70000), 70000 & 0xFFFF);
  EXPECT_EQ(speed_from_float(-1), 65535);
  EXPECT_EQ(speed_from_float(1e300), 0);
  EXPECT_EQ(speed_from_float(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(round_half_even(2.5), 2);
  EXPECT_EQ(round_half_even(-2.5), -2);
  EXPECT_EQ(round_half_even(3.5), 4);
}

TEST(FormatFixed, DecimalsSeparatorAndSign) {
  EXPECT_EQ(format_fixed(10.0, 2, ','), "10,00");
  EXPECT_EQ(format_fixed(-5.0, 2, ','), "-5,00");
  EXPECT_EQ(format_fixed(0.05f, 3, ','), "0,050");
  EXPECT_EQ(format_fixed(2.26f, 1, ','), "2,3");
  EXPECT_EQ(format_fixed(1234567.0, 1, '.'), "1234567.0");
  EXPECT_EQ(format_fixed(-0.0, 2, ','), "0,00");
  EXPECT_EQ(format_fixed(-0.001, 2, ','), "-0,00");
}

// The in-place writers give format_fixed's bytes, the text that does not fit
// (no text) and an exact zero's sign included.
TEST(FormatFixed, InPlaceWritersGiveTheSameBytes) {
  const double values[] = {0.0, -0.0, 1e-300, -0.0004, 0.0005, 2.675, 12.3456, -99.995, 1e15, -1e22, 1e300, -1e308};
  for (const double v : values) {
    for (const int decimals : {0, 1, 2, 3, 6}) {
      for (const char separator : {',', '.'}) {
        const std::string expected = format_fixed(v, decimals, separator);
        char buf[FIXED_TEXT_ROOM];
        const size_t n = format_fixed_to(buf, v, decimals, separator);
        EXPECT_EQ(std::string_view(buf, n), expected) << v << " " << decimals;
        std::string appended = "x;";
        append_fixed(appended, v, decimals, separator);
        EXPECT_EQ(appended, "x;" + expected);
      }
    }
  }
  EXPECT_EQ(format_fixed(1e300, 200, ','), "");  // more than the room: no text
}

TEST(ShortName, AfterTheLastSlashOfEitherKind) {
  EXPECT_EQ(short_name("C:\\logs\\trip.csv"), "trip.csv");
  EXPECT_EQ(short_name("/home/u/logs/trip.csv"), "trip.csv");
  EXPECT_EQ(short_name("trip.csv"), "trip.csv");
  EXPECT_EQ(short_name("dir/"), "");
}

// The two kinds of line end the program reads by. A lone CR ends a line of a
// trip log; a map, curve or settings file and a converted log end lines at
// LF only, so a CR inside stays text and only the one before an LF (or at the
// text's end) is dropped. Each line's offset is where it stands in the text,
// and ended() tells a last line without its end.
TEST(TextLines, EachKindOfLineEnd) {
  struct Line {
    std::string text;
    size_t offset;
    bool ended;
    bool operator==(const Line&) const = default;
  };
  const struct {
    std::string text;
    LineEnds ends;
    std::vector<Line> lines;
  } cases[] = {
      {"", LineEnds::lf, {}},
      {"a\r\nb\nc", LineEnds::lf, {{"a", 0, true}, {"b", 3, true}, {"c", 5, false}}},
      {"a\rb\r\n", LineEnds::lf, {{"a\rb", 0, true}}},
      {"a\r", LineEnds::lf, {{"a", 0, false}}},
      {"a\r\r\n\n", LineEnds::lf, {{"a\r", 0, true}, {"", 4, true}}},
      {"a\rb\r\n", LineEnds::any, {{"a", 0, true}, {"b", 2, true}}},
      {"\n\r", LineEnds::any, {{"", 0, true}, {"", 1, true}}},
      {"a\r\r\n\n", LineEnds::any, {{"a", 0, true}, {"", 2, true}, {"", 4, true}}},
      {"x", LineEnds::any, {{"x", 0, false}}},
  };
  for (const auto& c : cases) {
    std::vector<Line> got;
    TextLines lines(c.text, c.ends);
    std::string_view line;
    while (lines.next(line)) {
      got.push_back({std::string(line), static_cast<size_t>(line.data() - c.text.data()), lines.ended()});
    }
    EXPECT_TRUE(lines.done());
    ASSERT_EQ(got.size(), c.lines.size()) << testing::PrintToString(c.text);
    for (size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].text, c.lines[k].text) << testing::PrintToString(c.text) << " line " << k;
      EXPECT_EQ(got[k].offset, c.lines[k].offset) << testing::PrintToString(c.text) << " line " << k;
      EXPECT_EQ(got[k].ended, c.lines[k].ended) << testing::PrintToString(c.text) << " line " << k;
    }
  }
}

}  // namespace
}  // namespace veltaro
