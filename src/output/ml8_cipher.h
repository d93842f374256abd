#pragma once
// The keystreams of an .ml8 body: the file's first line is clear, the rest is
// XOR'd byte by byte with a keystream that starts at the body's first byte.
#include <cstdint>
#include <string>
#include <string_view>

namespace veltaro {

// The clear first line of every .ml8 file.
inline constexpr std::string_view kMl8Head = "ENCRYPTED_MLTP_FILE\r\n";

enum class Ml8Key : uint8_t {
  none,
  multipoint,  // 10 bytes, repeated
  cng,         // (K[i mod 16] << (i mod 5)) & 0xFF, K = "AEBXLANDIRENZO03"
};

// Keystream byte i.
uint8_t ml8_key_byte(Ml8Key key, size_t i);

// XOR with the keystream; the same call encodes and decodes.
std::string ml8_xor(std::string_view body, Ml8Key key);

// The keystream that turns the body into text of '['-sections: its first
// line a section header of printable Latin-1 ending in CR LF; of two that do,
// the one with more text bytes (printable Latin-1, TAB, CR, LF). none when
// neither does.
Ml8Key ml8_find_key(std::string_view body);

}  // namespace veltaro
