#pragma once
// Text conversions for reading logs: Windows-1251 to UTF-8 and the Unicode
// simple upper-case mapping that header recognition compares by.
#include <cstddef>
#include <string>
#include <string_view>

namespace veltaro {

// Every byte becomes the UTF-8 form of its Windows-1251 character.
std::string cp1251_to_utf8(std::string_view text);

// Size in bytes of cp1251_to_utf8(text), without building it.
size_t cp1251_utf8_size(std::string_view text);

// Each well-formed code point is mapped by the simple (one-to-one, language
// independent) upper-case mapping; ill-formed bytes are copied unchanged.
std::string utf8_simple_upper(std::string_view text);

}  // namespace veltaro
