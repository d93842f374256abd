#pragma once
// The decimal separator of the user's locale.
#include <string_view>

namespace veltaro {

// Linux and the like: the locale named by LC_ALL, then LC_NUMERIC, then LANG;
// the C locale (or none) gives '.'. Windows: the user's default locale.
char locale_decimal_separator();

#ifndef _WIN32
// The decimal separator that ICU's locale data give a POSIX locale name such as
// "de_CH.UTF-8" or "sr_RS@latin" (charset and modifier play no part); '.' for a
// name ICU does not know or a separator that is not one ASCII character.
char icu_decimal_separator(std::string_view locale_name);
#endif

}  // namespace veltaro
