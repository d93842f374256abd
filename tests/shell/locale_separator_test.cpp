#include "shell/locale_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace veltaro {
namespace {

// Sets the locale variables for one case and puts the old values back.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (int i = 0; i < 3; ++i) {
      const char* v = std::getenv(kNames[i]);
      if (v) saved_[i] = v;
    }
  }
  ~LocaleEnvironment() {
    for (int i = 0; i < 3; ++i) set(kNames[i], saved_[i]);
  }
  void set(const char* name, const std::optional<std::string>& value) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }

  static constexpr const char* kNames[3] = {"LC_ALL", "LC_NUMERIC", "LANG"};

 private:
  std::optional<std::string> saved_[3];
};

// The names as they stand in LANG; most are not generated on a build machine,
// so they reach the locale data of ICU (which agree with glibc where both know
// the locale).
TEST(LocaleDecimalSeparator, FromTheLocaleNamedByTheEnvironment) {
  struct Case {
    const char* name;
    char separator;
  };
  const Case cases[] = {
      {"C", '.'},
      {"POSIX", '.'},
      {"C.UTF-8", '.'},
      {"ru_RU.UTF-8", ','},
      {"ru_RU", ','},
      {"de_DE.UTF-8", ','},
      {"de_DE@euro", ','},
      {"de_CH.UTF-8", '.'},  // Swiss German writes 1'234.5
      {"es_MX.UTF-8", '.'},
      {"es_ES.UTF-8", ','},
      {"uk_UA.UTF-8", ','},
      {"en_US.UTF-8", '.'},
      {"en_GB", '.'},
      {"sr_RS@latin", ','},
      {"xx_YY.UTF-8", '.'},  // a language nobody knows
      {"ar_EG.UTF-8", '.'},  // Arabic-Indic separator: no single ASCII character
  };
  LocaleEnvironment env;
  env.set("LC_NUMERIC", std::nullopt);
  env.set("LANG", std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env.set("LC_ALL", std::string(c.name));
    EXPECT_EQ(locale_decimal_separator(), c.separator);
  }
}

TEST(LocaleDecimalSeparator, LcAllThenLcNumericThenLang) {
  LocaleEnvironment env;
  env.set("LC_ALL", std::nullopt);
  env.set("LC_NUMERIC", std::nullopt);
  env.set("LANG", std::nullopt);
  EXPECT_EQ(locale_decimal_separator(), '.');  // no locale named at all: C
  env.set("LANG", std::string("ru_RU.UTF-8"));
  EXPECT_EQ(locale_decimal_separator(), ',');
  env.set("LC_NUMERIC", std::string("de_CH.UTF-8"));
  EXPECT_EQ(locale_decimal_separator(), '.');
  env.set("LC_ALL", std::string("de_DE.UTF-8"));
  EXPECT_EQ(locale_decimal_separator(), ',');
  env.set("LC_ALL", std::string(""));  // an empty variable names nothing
  EXPECT_EQ(locale_decimal_separator(), '.');
}

TEST(LocaleDecimalSeparator, IcuDataIgnoreCharsetAndModifier) {
  EXPECT_EQ(icu_decimal_separator("de_CH"), '.');
  EXPECT_EQ(icu_decimal_separator("es_MX.utf8"), '.');
  EXPECT_EQ(icu_decimal_separator("ru_RU.KOI8-R"), ',');
  EXPECT_EQ(icu_decimal_separator("de_DE.ISO-8859-15@euro"), ',');
  EXPECT_EQ(icu_decimal_separator(""), '.');
  EXPECT_EQ(icu_decimal_separator(".UTF-8"), '.');
}

}  // namespace
}  // namespace veltaro
