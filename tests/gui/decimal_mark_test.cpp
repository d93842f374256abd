// One decimal mark in every window: the run's (the locale's), whatever
// language the window speaks. Each field that shows a number with a
// fraction is read for each language and each mark.
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "gui/apply_curve_panel.h"
#include "gui/apply_map_window.h"
#include "gui/decimal_spin_box.h"
#include "gui/fill_form.h"
#include "gui/output_menu.h"
#include "gui/setup_page.h"
#include "gui/ui_language.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

class DecimalMarkTest : public GuiTest {
 protected:
  // This body runs before the base destructor destroys the windows, so the languages are dropped
  // while the windows of the last pass still exist.
  ~DecimalMarkTest() override { drop_languages(); }
};

TEST_F(DecimalMarkTest, EveryFieldShowsTheRunsMarkInEveryLanguage) {
  for (Lang lang : {Lang::ru, Lang::en, Lang::pl, Lang::uk}) {
    for (char mark : {',', '.'}) {
      const char other = mark == ',' ? '.' : ',';
      const std::string where = std::string(lang_code(lang)) + " with '" + mark + "'";
      use_language(lang);
      // The windows are built on *state, so the old ones must be gone before the state is
      // replaced. The mark has to be set before run_method0(), because that builds the new windows
      // through start() and then fills them from a run.
      windows.reset();
      state = std::make_unique<State>();
      state->decimal_separator = mark;
      run_method0();
      ASSERT_TRUE(errors.isEmpty()) << where << ": " << errors.join('\n').toStdString();
      main().output_menu()->em_apply->trigger();
      ApplyMapWindow* apply = main().apply_map_window();
      ASSERT_NE(apply, nullptr);
      SetupPage* setup = main().setup_page();
      const std::pair<const char*, QString> fields[] = {
          {"dm_vprysk", setup->dm_vprysk->text()},
          {"dp_vprysk", setup->dp_vprysk->text()},
          {"dm_map", setup->dm_map->text()},
          {"dp_map", setup->dp_map->text()},
          {"l_vprysk", setup->l_vprysk->toPlainText().section('\n', 0, 0)},
          {"Edit3", windows->zvv_form.findChild<QLineEdit*>("Edit3")->text()},
          {"apply_fraction", apply->fraction()->text()},
          {"apply_limit", apply->limit()->text()},
          {"curve_fraction", apply->curve_panel()->fraction()->text()},
          {"curve_limit", apply->curve_panel()->limit()->text()},
      };
      // Both checks are needed: the first fails if a text has no fraction at all, the second fails
      // on a text that mixes the marks.
      for (const auto& [name, text] : fields) {
        EXPECT_TRUE(text.contains(QLatin1Char(mark))) << where << " " << name << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char(other))) << where << " " << name << ": " << text.toStdString();
      }
    }
  }
}

// Typed mark and shown mark are independent: 2,5 and 2.5 are both typed into a comma box and into
// a point box.
TEST(DecimalSpinBox, EitherMarkTypedMeansTheDecimalPoint) {
  for (char mark : {',', '.'}) {
    DecimalSpinBox box(mark);
    box.setDecimals(2);
    box.setRange(0, 1000);
    for (const char* typed : {"2,5", "2.5"}) {
      box.clear();
      QTest::keyClicks(&box, typed);
      // interpretText() commits the typed text without Enter or a change of focus, so the value
      // and the text can be read at once.
      box.interpretText();
      EXPECT_DOUBLE_EQ(box.value(), 2.5) << mark << " " << typed;
      // Two decimals pad the number, so 2.5 typed into a comma box reads back as 2,50; the '#'
      // stands where the box's own mark must appear.
      EXPECT_EQ(box.text(), QString("2#50").replace('#', QLatin1Char(mark))) << mark << " " << typed;
    }
  }
}

}  // namespace
}  // namespace veltaro::test
