/*
 * Converts text from single-byte code pages to UTF-8, checks whether bytes are well-formed UTF-8,
 * and upper-cases UTF-8 text. For the code pages a table of ready-made UTF-8 bytes is built once
 * per page, and both the conversion and the size functions read from it, so their results agree.
 * The UTF-8 functions share one strict decoder, which returns 0 for an ill-formed sequence;
 * is_utf8 then rejects the text, while utf8_simple_upper copies the byte and goes on.
 */
#include "import/charset.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "import/charset_tables.h"

namespace veltaro {

namespace {

// Appends the UTF-8 form of a code point (never a surrogate here); returns its length.
int put_utf8(char32_t cp, char* out) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  // Two bytes hold 11 bits, five in the lead and six in the trail: U+0416 becomes D0 96.
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

// UTF-8 form of each byte of a single-byte code page.
struct CodePageTable {
  // Four bytes are room for the longest form, with no terminating zero, so an entry must be read
  // together with its length.
  std::array<std::array<char, 4>, 256> bytes{};
  std::array<uint8_t, 256> length{};

  explicit CodePageTable(const char32_t (&high)[128]) {
    for (int b = 0; b < 256; ++b) {
      // Bytes below 0x80 are ASCII and stand for themselves; the table handed in covers the upper
      // half only, so byte 0x80 is its entry 0.
      const char32_t cp = b < 0x80 ? static_cast<char32_t>(b) : high[b - 0x80];
      length[b] = static_cast<uint8_t>(put_utf8(cp, bytes[b].data()));
    }
  }
};

const CodePageTable& cp1251_table() {
  // Built on the first call and shared afterwards; C++ makes the initialisation of a local static
  // thread-safe.
  static const CodePageTable table(kCp1251High);
  return table;
}

const CodePageTable& cp1250_table() {
  static const CodePageTable table(kCp1250High);
  return table;
}

const CodePageTable& cp1252_table() {
  static const CodePageTable table(kCp1252High);
  return table;
}

std::string code_page_to_utf8(std::string_view text, const CodePageTable& t) {
  std::string out;
  // Two bytes per character is a first estimate, not a limit: the string still grows if many
  // characters need three.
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

// Gives the length code_page_to_utf8 would produce without building the string. ASCII needs no
// branch, as its table length is 1.
size_t code_page_utf8_size(std::string_view text, const CodePageTable& t) {
  size_t size = 0;
  for (const char c : text) size += t.length[static_cast<uint8_t>(c)];
  return size;
}

char32_t simple_upper(char32_t c) {
  const CaseMapping* begin = kSimpleUpper;
  const CaseMapping* end = kSimpleUpper + kSimpleUpperCount;
  // The binary search needs kSimpleUpper sorted by from in ascending order. A code point with no
  // entry comes back unchanged.
  const CaseMapping* it = std::lower_bound(begin, end, c, [](const CaseMapping& m, char32_t v) { return m.from < v; });
  return it != end && it->from == c ? it->to : c;
}

bool is_trail(uint8_t b) { return (b & 0xC0) == 0x80; }

// Decodes one well-formed code point at s[0..size) (s[0] >= 0x80): its length,
// or 0 when the bytes there are ill-formed (overlong forms, surrogates and code
// points past U+10FFFF included).
int decode_utf8(const uint8_t* s, size_t size, char32_t& cp) {
  const uint8_t lead = s[0];
  int need = 0;
  uint8_t low = 0x80, high = 0xBF;  // bounds of the first trail byte
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    cp = lead & 0x0F;
    // The first trail byte decides the special cases. After E0, anything below A0 would be an
    // overlong form (E0 9F BF is U+07FF), and after ED, A0 would begin the surrogates at U+D800.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    cp = lead & 0x07;
    // Likewise F0 needs at least 90 to reach U+10000, and F4 90 would already be U+110000.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as ill-formed; this test must come before
  // s[1] is read.
  if (size < static_cast<size_t>(need) + 1) return 0;
  if (s[1] < low || s[1] > high) return 0;
  for (int k = 1; k <= need; ++k) {
    if (!is_trail(s[k])) return 0;
    cp = (cp << 6) | (s[k] & 0x3F);
  }
  return need + 1;
}

}  // namespace

Charset charset_of_item(int item) {
  if (item == static_cast<int>(Charset::utf8)) return Charset::utf8;
  if (item == static_cast<int>(Charset::cp1250)) return Charset::cp1250;
  // Any other number, cp1251's own included, means cp1251, so an unknown item still gives a usable
  // charset.
  return Charset::cp1251;
}

std::string cp1251_to_utf8(std::string_view text) { return code_page_to_utf8(text, cp1251_table()); }

std::string cp1250_to_utf8(std::string_view text) { return code_page_to_utf8(text, cp1250_table()); }

std::string cp1252_to_utf8(std::string_view text) { return code_page_to_utf8(text, cp1252_table()); }

size_t cp1251_utf8_size(std::string_view text) { return code_page_utf8_size(text, cp1251_table()); }

std::string to_utf8(std::string_view text, Charset charset) {
  switch (charset) {
    case Charset::cp1251: return cp1251_to_utf8(text);
    case Charset::cp1250: return cp1250_to_utf8(text);
    case Charset::utf8: break;
  }
  // Text marked as UTF-8 is copied without a check; is_utf8 is the function that tests it.
  return std::string(text);
}

// Must treat each charset as to_utf8 does, so that the size is that of its result.
size_t utf8_size(std::string_view text, Charset charset) {
  switch (charset) {
    case Charset::cp1251: return cp1251_utf8_size(text);
    case Charset::cp1250: return code_page_utf8_size(text, cp1250_table());
    case Charset::utf8: break;
  }
  return text.size();
}

bool is_utf8(std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const size_t size = text.size();
  for (size_t pos = 0; pos < size;) {
    if (s[pos] < 0x80) {
      ++pos;
      continue;
    }
    char32_t cp = 0;
    const int len = decode_utf8(s + pos, size - pos, cp);
    // cp may already hold part of a value when decoding fails, so only the length tells whether it
    // can be used.
    if (len == 0) return false;
    pos += static_cast<size_t>(len);
  }
  return true;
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
      // Tested by range rather than with toupper, so the result does not depend on the C locale.
      out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
      ++pos;
      continue;
    }
    char32_t cp = 0;
    const int len = decode_utf8(s + pos, size - pos, cp);
    if (len == 0) {
      // An ill-formed byte is copied as it is; the bytes after it are looked at
      // afresh (a trail byte on its own is ill-formed too, so it is copied as well).
      out.push_back(static_cast<char>(s[pos]));
      ++pos;
      continue;
    }
    char buf[4];
    // The letter is encoded anew into the output, so its upper-case form may take a different
    // number of bytes.
    out.append(buf, static_cast<size_t>(put_utf8(simple_upper(cp), buf)));
    pos += static_cast<size_t>(len);
  }
  return out;
}

}  // namespace veltaro
