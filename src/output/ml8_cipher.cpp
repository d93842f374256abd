/*
 * Finds which keystream an .ml8 body was written with and applies it. ml8_find_key tries both
 * keystreams on the first line through header_first and counts text over the whole body only when
 * both fit; ml8_xor then runs the chosen one from byte 0.
 */
#include "output/ml8_cipher.h"

namespace veltaro {

namespace {

constexpr uint8_t kMultipoint[10] = {0x41, 0x8A, 0x08, 0xC0, 0x10, 0x45, 0x84, 0xC0, 0x80, 0x50};
constexpr std::string_view kCngBase = "AEBXLANDIRENZO03";

bool printable(uint8_t c) { return (c >= 0x20 && c < 0x7F) || c >= 0xA0; }
bool text_byte(uint8_t c) { return printable(c) || c == '\t' || c == '\r' || c == '\n'; }

// The decoded first line "[name]" CR LF, read without decoding the whole body.
bool header_first(std::string_view body, Ml8Key key) {
  if (body.empty() || static_cast<uint8_t>(body[0] ^ ml8_key_byte(key, 0)) != '[') return false;
  bool closed = false;
  for (size_t i = 1; i + 1 < body.size(); ++i) {
    const auto c = static_cast<uint8_t>(body[i] ^ ml8_key_byte(key, i));
    if (c == '\r') {
      const auto next = static_cast<uint8_t>(body[i + 1] ^ ml8_key_byte(key, i + 1));
      return closed && next == '\n';
    }
    if (!printable(c)) return false;
    // Holds whether the latest byte was ']', so at the CR it tells if the line ends there: "[a]b"
    // is refused.
    closed = c == ']';
  }
  return false;
}

size_t text_bytes(std::string_view body, Ml8Key key) {
  size_t n = 0;
  for (size_t i = 0; i < body.size(); ++i) n += text_byte(static_cast<uint8_t>(body[i] ^ ml8_key_byte(key, i)));
  return n;
}

}  // namespace

uint8_t ml8_key_byte(Ml8Key key, size_t i) {
  switch (key) {
    case Ml8Key::multipoint: return kMultipoint[i % 10];
    case Ml8Key::cng:
      // The shift can leave 8 bits, and the mask drops the excess: at i = 2, 'B' (0x42) gives
      // 0x108, kept as 0x08.
      return static_cast<uint8_t>((static_cast<unsigned>(static_cast<uint8_t>(kCngBase[i % 16])) << (i % 5)) & 0xFF);
    case Ml8Key::none: return 0;
  }
  return 0;
}

std::string ml8_xor(std::string_view body, Ml8Key key) {
  std::string out(body);
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(static_cast<uint8_t>(out[i]) ^ ml8_key_byte(key, i));
  return out;
}

Ml8Key ml8_find_key(std::string_view body) {
  const bool a = header_first(body, Ml8Key::multipoint), b = header_first(body, Ml8Key::cng);
  // A tie in text bytes goes to multipoint.
  if (a && b) return text_bytes(body, Ml8Key::cng) > text_bytes(body, Ml8Key::multipoint) ? Ml8Key::cng : Ml8Key::multipoint;
  if (a) return Ml8Key::multipoint;
  if (b) return Ml8Key::cng;
  return Ml8Key::none;
}

}  // namespace veltaro
