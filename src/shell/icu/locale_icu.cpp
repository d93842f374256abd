// The decimal separator from ICU's locale data. ICU is large (three libraries,
// some milliseconds to load at every start), and only a locale the system has
// not generated needs it, so this is a module of its own that
// locale_separator.cpp opens on first need.
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/ures.h>

#include <cstddef>
#include <string>
#include <string_view>

extern "C" __attribute__((visibility("default"))) char veltaro_icu_decimal_separator(const char* name,
                                                                                     size_t size) {
  const std::string_view locale_name(name, size);
  // "de_CH.UTF-8@euro" -> "de_CH": ICU reads the language and region.
  const std::string base(locale_name.substr(0, locale_name.find_first_of(".@")));
  if (base.empty()) return '.';
  const icu::Locale locale = icu::Locale::createCanonical(base.c_str());
  if (locale.isBogus()) return '.';
  // ICU fills a language it has no data for from its default locale, which
  // it took from this very environment: such a name gets the C locale's '.'.
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, locale.getName(), &status));
  if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return '.';
  status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return '.';
  const icu::UnicodeString& point = symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  if (point.length() == 1 && point[0] > 0 && point[0] < 0x80) return static_cast<char>(point[0]);
  return '.';
}
