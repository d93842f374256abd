#include "import/charset.h"

#include <gtest/gtest.h>

#include <string>

namespace veltaro {
namespace {

struct Case {
  std::string input;
  std::string expected;
};

TEST(Cp1251ToUtf8, EveryByteBecomesItsCharacter) {
  const Case cases[] = {
      {"giri;benz", "giri;benz"},
      {"\xCE\xE1\xEE\xF0\xEE\xF2\xFB", "Обороты"},  // mixed case Cyrillic
      {"\xA8\xB8", "Ёё"},
      {"\xB9 \x96 \x80", "№ – Ђ"},  // numero, en dash, a Serbian letter
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cp1251_to_utf8(c.input), c.expected) << c.expected;
}

TEST(Utf8SimpleUpper, MapsCodePointByCodePoint) {
  const Case cases[] = {
      {"giri;Benz;inj.", "GIRI;BENZ;INJ."},
      {"обороты ёжик", "ОБОРОТЫ ЁЖИК"},
      {"ДЛИТЕЛЬНОСТЬ впрыска", "ДЛИТЕЛЬНОСТЬ ВПРЫСКА"},
      {"straße", "STRAßE"},  // simple mapping: one code point for one, no SS
      {"ǆ ı", "Ǆ I"},        // no language rules: dotless i is plain I
      {"przepływu", "PRZEPŁYWU"},
      {"12,5 мс", "12,5 МС"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_simple_upper(c.input), c.expected) << c.input;
}

TEST(Utf8SimpleUpper, CopiesIllFormedBytesUnchanged) {
  const Case cases[] = {
      {"\xFF" "abc", "\xFF" "ABC"},             // a byte that never starts UTF-8
      {"ab\xD0", "AB\xD0"},                     // a sequence cut off by the end
      {"\xD0" "a", "\xD0" "A"},                 // a lead byte without its trail byte
      {"\xC0\xAF" "x", "\xC0\xAF" "X"},         // an overlong form
      {"\xED\xA0\x80" "я", "\xED\xA0\x80" "Я"},  // an encoded surrogate
      {"\xCE\xE1\xEE\xF0", "\xCE\xE1\xEE\xF0"},  // Windows-1251 bytes left unconverted
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_simple_upper(c.input), c.expected);
}

// The one check every reader of UTF-8 uses: the VCDS log's charset, the hint
// of a refused file.
TEST(IsUtf8, AcceptsOnlyWellFormedText) {
  const struct {
    std::string text;
    bool utf8;
  } cases[] = {
      {"", true},
      {"giri;benz", true},
      {"Обороты ëß € \xF0\x9F\x98\x80", true},       // two, three and four bytes
      {"\xF4\x8F\xBF\xBF", true},                      // U+10FFFF, the last code point
      {"\xCE\xE1\xEE\xF0", false},                     // Windows-1251 bytes
      {"ab\xD0", false},                                 // cut off by the end
      {"\x80" "a", false},                               // a trail byte on its own
      {"\xC0\xAF", false},                               // overlong, two bytes
      {"\xE0\x80\xAF", false},                           // overlong, three bytes
      {"\xF0\x80\x80\xAF", false},                       // overlong, four bytes
      {"\xED\xA0\x80", false},                           // an encoded surrogate
      {"\xF4\x90\x80\x80", false},                       // past U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(is_utf8(c.text), c.utf8) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace veltaro
