#include "shell/locale_separator.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

namespace veltaro {

namespace {

std::string locale_name_from_environment() {
  for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "C";
}

// Languages whose usual decimal mark is the comma. Used when the named locale
// is not installed on this machine, so that LANG=ru_RU.UTF-8 still means ','.
bool language_uses_comma(std::string_view name) {
  const std::string_view lang = name.substr(0, name.find_first_of("_.@"));
  static const std::string_view kComma[] = {
      "ru", "uk", "be", "kk", "bg", "sr", "mk", "pl", "cs", "sk", "sl", "hr", "bs", "de", "fr",
      "it", "es", "pt", "nl", "da", "sv", "nb", "nn", "no", "fi", "et", "lv", "lt", "hu", "ro",
      "el", "tr", "az", "ka", "hy", "uz", "ky", "tg", "ca", "gl", "eu", "is", "id", "vi"};
  for (auto l : kComma)
    if (lang == l) return true;
  return false;
}

}  // namespace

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
  if (result == 0) result = language_uses_comma(name) ? ',' : '.';
  return result;
}

}  // namespace veltaro
