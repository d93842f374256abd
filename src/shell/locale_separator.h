#pragma once
// The decimal separator of the user's locale, as named by the environment.
namespace veltaro {

// LC_ALL, then LC_NUMERIC, then LANG; the C locale (or none) gives '.'.
char locale_decimal_separator();

}  // namespace veltaro
