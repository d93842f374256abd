#pragma once
// Text conversions for reading logs: Windows-1251 to UTF-8 and the Unicode
// simple upper-case mapping that header recognition compares by.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace veltaro {

// The charset a log's header lines are read in: the items of cs_charset.
enum class Charset : uint8_t {
  cp1251 = 0,  // Windows-1251 (Russian, Ukrainian)
  utf8 = 1,    // taken as read
  cp1250 = 2,  // Windows-1250 (Polish)
};

// The charset of the cs_charset item chosen; an item it does not know reads as CP1251.
Charset charset_of_item(int item);

// Every byte becomes the UTF-8 form of its Windows-1251 character.
std::string cp1251_to_utf8(std::string_view text);
// The same for Windows-1250.
std::string cp1250_to_utf8(std::string_view text);
// The same for Windows-1252 (the five unassigned bytes as the C1 controls of
// the same number, as Windows maps them).
std::string cp1252_to_utf8(std::string_view text);
// Header text in `charset` as UTF-8 (UTF-8 as it is).
std::string to_utf8(std::string_view text, Charset charset);
// Size in bytes of to_utf8(text, charset), without building it.
size_t utf8_size(std::string_view text, Charset charset);

// Size in bytes of cp1251_to_utf8(text), without building it.
size_t cp1251_utf8_size(std::string_view text);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool is_utf8(std::string_view text);

// Each well-formed code point is mapped by the simple (one-to-one, language
// independent) upper-case mapping; ill-formed bytes are copied unchanged.
std::string utf8_simple_upper(std::string_view text);

}  // namespace veltaro
