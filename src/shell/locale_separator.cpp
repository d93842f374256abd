#include "shell/locale_separator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/ures.h>

#include <clocale>
#include <cstdlib>
#include <string>
#endif

namespace veltaro {

#ifdef _WIN32

char locale_decimal_separator() {
  wchar_t point[8] = {};
  const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 8);
  // n counts the closing zero: a one-character separator gives 2.
  if (n == 2 && point[0] > 0 && point[0] < 0x80) return static_cast<char>(point[0]);
  return '.';
}

#else

namespace {

std::string locale_name_from_environment() {
  for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "C";
}

}  // namespace

char icu_decimal_separator(std::string_view locale_name) {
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

char locale_decimal_separator() {
  const std::string name = locale_name_from_environment();
  if (name == "C" || name == "POSIX") return '.';
  char result = 0;
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, name.c_str())) {
    const char* point = std::localeconv()->decimal_point;
    if (point && point[0] && !point[1]) result = point[0];
    std::setlocale(LC_NUMERIC, saved.c_str());
  }
  // A locale that is not generated on this machine: ICU's data know it all the
  // same, so that LANG=ru_RU.UTF-8 still means ','.
  if (result == 0) result = icu_decimal_separator(name);
  return result;
}

#endif

}  // namespace veltaro
