#include "import/charset.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>

namespace veltaro {

namespace {

// UTF-8 form of each Windows-1251 byte, built once from ICU's code page table.
struct Cp1251Table {
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<uint8_t, 256> length{};

  Cp1251Table() {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("windows-1251", &status);
    for (int b = 0; b < 256; ++b) {
      UChar32 cp = b < 0x80 ? b : 0xFFFD;
      if (conv != nullptr && U_SUCCESS(status)) {
        const char in = static_cast<char>(b);
        UChar out[4];
        UErrorCode e = U_ZERO_ERROR;
        ucnv_reset(conv);
        const int32_t n = ucnv_toUChars(conv, out, 4, &in, 1, &e);
        if (U_SUCCESS(e) && n == 1) cp = out[0];
      }
      int32_t len = 0;
      UBool error = false;
      U8_APPEND(reinterpret_cast<uint8_t*>(bytes[b].data()), len, 4, cp, error);
      if (error) {  // cannot happen for a code page character; keep the byte count sane
        bytes[b][0] = '?';
        len = 1;
      }
      length[b] = static_cast<uint8_t>(len);
    }
    if (conv != nullptr) ucnv_close(conv);
  }
};

const Cp1251Table& cp1251_table() {
  static const Cp1251Table table;
  return table;
}

}  // namespace

std::string cp1251_to_utf8(std::string_view text) {
  const Cp1251Table& t = cp1251_table();
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    const auto b = static_cast<uint8_t>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      out.append(t.bytes[b].data(), t.length[b]);
    }
  }
  return out;
}

size_t cp1251_utf8_size(std::string_view text) {
  const Cp1251Table& t = cp1251_table();
  size_t size = 0;
  for (const char c : text) size += t.length[static_cast<uint8_t>(c)];
  return size;
}

std::string utf8_simple_upper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const size_t size = text.size();
  size_t pos = 0;
  while (pos < size) {
    if (s[pos] < 0x80) {  // ASCII fast path
      const char c = static_cast<char>(s[pos]);
      out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
      ++pos;
      continue;
    }
    // A code point is at most 4 bytes: bounding the window keeps the offsets
    // of ICU's macros small however long the text is.
    const int32_t window = static_cast<int32_t>(size - pos < 4 ? size - pos : 4);
    int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(s + pos, i, window, c);
    if (c < 0) {
      out.append(text.data() + pos, static_cast<size_t>(i));
    } else {
      uint8_t buf[4];
      int32_t len = 0;
      UBool error = false;
      U8_APPEND(buf, len, 4, u_toupper(c), error);
      if (error) {
        out.append(text.data() + pos, static_cast<size_t>(i));
      } else {
        out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
      }
    }
    pos += static_cast<size_t>(i);
  }
  return out;
}

}  // namespace veltaro
