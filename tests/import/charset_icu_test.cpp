// The conversion tables against ICU itself: the Windows build reads logs through
// the tables alone, so they must give what ICU gives, byte for byte.
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "import/charset.h"

namespace veltaro {
namespace {

std::string utf8_of(UChar32 cp) {
  uint8_t buf[4];
  int32_t len = 0;
  UBool error = false;
  U8_APPEND(buf, len, 4, cp, error);
  (void)error;  // only code points that fit are asked for
  return std::string(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
}

// The upper-case mapping as ICU's own UTF-8 macros and case tables give it;
// ill-formed bytes are copied as they stand.
std::string icu_simple_upper(std::string_view text) {
  std::string out;
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto size = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < size) {
    const int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(s, i, size, c);
    if (c < 0) {
      out.append(text.data() + start, static_cast<size_t>(i - start));
    } else {
      out += utf8_of(u_toupper(c));
    }
  }
  return out;
}

bool icu_well_formed(std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto size = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < size;) {
    UChar32 c = 0;
    U8_NEXT(s, i, size, c);
    if (c < 0) return false;
  }
  return true;
}

TEST(CharsetTables, EveryCodePageByteAsIcuConvertsIt) {
  // Windows-1252 is no charset of the list: only VCDS names are read in it.
  const struct {
    const char* name;
    std::string (*convert)(std::string_view);
    std::optional<Charset> charset;
  } pages[] = {{"windows-1251", cp1251_to_utf8, Charset::cp1251},
               {"windows-1250", cp1250_to_utf8, Charset::cp1250},
               {"windows-1252", cp1252_to_utf8, std::nullopt}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open(page.name, &status);
    ASSERT_TRUE(U_SUCCESS(status));
    for (int b = 0; b < 256; ++b) {
      const char in = static_cast<char>(b);
      UChar out[4];
      UErrorCode e = U_ZERO_ERROR;
      ucnv_reset(conv);
      const int32_t n = ucnv_toUChars(conv, out, 4, &in, 1, &e);
      const UChar32 cp = U_SUCCESS(e) && n == 1 ? out[0] : 0xFFFD;
      EXPECT_EQ(page.convert(std::string(1, in)), utf8_of(cp)) << "byte " << b;
      if (!page.charset) continue;
      EXPECT_EQ(to_utf8(std::string(1, in), *page.charset), utf8_of(cp)) << "byte " << b;
      EXPECT_EQ(utf8_size(std::string(1, in), *page.charset), utf8_of(cp).size()) << "byte " << b;
    }
    ucnv_close(conv);
  }
}

TEST(CharsetTables, EveryCodePointUpperCasedAsIcuDoes) {
  for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
    if (U_IS_SURROGATE(c)) continue;
    const std::string text = utf8_of(c);
    ASSERT_EQ(utf8_simple_upper(text), utf8_of(u_toupper(c))) << "U+" << std::hex << c;
  }
}

TEST(CharsetTables, IllFormedTextAsIcuReadsIt) {
  // Bytes drawn mostly from lead and trail ranges, so that cut, overlong and
  // surrogate sequences come up often among well-formed ones.
  std::mt19937 rng(20261215);
  const uint8_t pool[] = {0x41, 0x61, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xB0, 0xBF, 0xC0, 0xC1, 0xC2, 0xD0,
                          0xD1, 0xDF, 0xE0, 0xE1, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
  std::uniform_int_distribution<size_t> pick(0, sizeof pool - 1);
  std::uniform_int_distribution<int> length(1, 12);
  for (int round = 0; round < 200000; ++round) {
    std::string text;
    const int n = length(rng);
    for (int k = 0; k < n; ++k) text.push_back(static_cast<char>(pool[pick(rng)]));
    ASSERT_EQ(utf8_simple_upper(text), icu_simple_upper(text)) << ::testing::PrintToString(text);
    ASSERT_EQ(is_utf8(text), icu_well_formed(text)) << ::testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace veltaro
