// Every refusal of the apply step (a pasted map, a curve, a settings file)
// stands beside its code with a text the catalogue words in every language,
// and a file the system refused keeps the system's own words.
#include <gtest/gtest.h>

#include <string>

#include "core/failure.h"
#include "l10n/wording.h"
#include "output/apply_curve.h"
#include "output/apply_map.h"
#include "output/settings_file.h"

namespace veltaro {
namespace {

// The texts of codes 1..count-1, every variant of each.
template <typename E, typename Text>
std::vector<std::pair<int, MessageKey>> texts_of(int count, Text text) {
  std::vector<std::pair<int, MessageKey>> out;
  for (int code = 1; code < count; ++code) {
    EXPECT_FALSE(text(static_cast<E>(code), 0).source.empty()) << "code " << code << " has no text";
    for (int v = 0; !text(static_cast<E>(code), v).source.empty(); ++v) out.push_back({code, text(static_cast<E>(code), v)});
  }
  return out;
}

TEST(ApplyFailureTexts, EveryCodesTextIsWordedInEveryLanguage) {
  std::vector<std::pair<int, MessageKey>> all;
  for (const auto& t : texts_of<ApplyError>(kApplyErrorCount, apply_error_text)) all.push_back(t);
  for (const auto& t : texts_of<CurveError>(kCurveErrorCount, curve_error_text)) all.push_back(t);
  for (const auto& t : texts_of<SettingsError>(kSettingsErrorCount, settings_error_text)) all.push_back(t);
  for (const auto& [code, key] : all)
    for (const Lang lang : {Lang::en, Lang::pl, Lang::uk})
      EXPECT_NE(key_text(key, lang), key.source) << "code " << code << ": " << key.source;
}

TEST(ApplyFailureTexts, AFailureCarriesItsCodeAndPlace) {
  const ControllerMapResult map = parse_controller_map("a;1000;2000\n2;1;1\n3 мс;1;1\n");
  ASSERT_FALSE(map.ok());
  EXPECT_EQ(map.failure().code, FailureCode::map_refused);
  EXPECT_EQ(map.failure().area<ApplyError>(), ApplyError::not_a_number);
  EXPECT_EQ(map.failure().line, 3);
  EXPECT_EQ(map.failure().field, 1);
  EXPECT_EQ(worded(failure_message(map.failure()), Lang::en),
            "Controller map: injection time point in line 3 is not a number: \"3 мс\".");

  const CurveParseResult curve = parse_multiplier_curve("2\t1\n3\tx\n");
  ASSERT_FALSE(curve.ok());
  EXPECT_EQ(curve.failure().code, FailureCode::curve_refused);
  EXPECT_EQ(curve.failure().area<CurveError>(), CurveError::not_a_number);
  EXPECT_EQ(curve.failure().line, 2);
  EXPECT_EQ(curve.failure().field, 2);
}

TEST(ApplyFailureTexts, TheSystemsWordsStandAsTheyAre) {
  const Failure f = file_failure("карта.csv", "No such file or directory");
  EXPECT_EQ(f.code, FailureCode::file_failed);
  EXPECT_EQ(f.file, "карта.csv");
  for (const Lang lang : {Lang::ru, Lang::en, Lang::pl, Lang::uk})
    EXPECT_EQ(worded(failure_message(f), lang), "No such file or directory");
}

}  // namespace
}  // namespace veltaro
