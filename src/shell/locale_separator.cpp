#include "shell/locale_separator.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>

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

namespace {

using IcuSeparator = char (*)(const char*, size_t);

// The ICU module (icu/locale_icu.cpp), opened once: where an installation
// puts it beside bin/, else where the build made it. Without it every name
// gets '.'.
IcuSeparator icu_module() {
  static const IcuSeparator fn = []() -> IcuSeparator {
    std::string candidates[2];
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe);
    if (n > 0 && static_cast<size_t>(n) < sizeof exe) {
      std::string dir(exe, static_cast<size_t>(n));
      dir.erase(dir.find_last_of('/') + 1);
      candidates[0] = dir + "../" VELTARO_LOCALE_MODULE_INSTALLED;
    }
    candidates[1] = VELTARO_LOCALE_MODULE_BUILT;
    for (const std::string& path : candidates) {
      if (path.empty()) continue;
      void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!module) continue;
      if (void* f = dlsym(module, "veltaro_icu_decimal_separator")) return reinterpret_cast<IcuSeparator>(f);
      dlclose(module);
    }
    return nullptr;
  }();
  return fn;
}

}  // namespace

char icu_decimal_separator(std::string_view locale_name) {
  const IcuSeparator fn = icu_module();
  return fn ? fn(locale_name.data(), locale_name.size()) : '.';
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
