// The change map's colour scale: "±100 %" as the map was always coloured, or
// a narrower one where a few per cent show; chosen in the output menu,
// remembered beside the settings file, shown by the strip under the map.
// The run of the fixture logs leaves +50,00, +10,00 and +12,50 on the map.
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "gui/apply_map_model.h"
#include "gui/apply_map_window.h"
#include "gui/colour_scale.h"
#include <QSpinBox>
#include <QTableView>
#include "gui/map_table_model.h"
#include "gui/map_view.h"
#include "gui/output_menu.h"
#include "gui/settings_location.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

class ColourScaleTest : public GuiTest {
 protected:
  QMenu* scale_menu() { return main().output_menu()->findChild<QMenu*>("em_colour_scale"); }
  QAction* scale_item(int scale) {
    return main().output_menu()->findChild<QAction*>(QStringLiteral("em_colour_scale_%1").arg(scale));
  }
  // The fill of the first change-map cell showing `text`.
  QColor fill_of(const QString& text) {
    QAbstractItemModel* model = main().map_view(0)->model();
    for (int r = 0; r < model->rowCount(); ++r)
      for (int c = 0; c < model->columnCount(); ++c)
        if (model->index(r, c).data().toString() == text) return model->index(r, c).data(Qt::BackgroundRole).value<QColor>();
    ADD_FAILURE() << "no cell " << text.toStdString();
    return {};
  }
};

TEST_F(ColourScaleTest, TheChoiceColoursTheMapShowsInTheStripAndIsRemembered) {
  run_method0();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_NE(scale_menu(), nullptr);
  EXPECT_EQ(scale_menu()->title(), "Шкала цвета");
  QStringList texts;
  for (QAction* item : scale_menu()->actions()) texts << item->text();
  EXPECT_EQ(texts, (QStringList{"±100 %", "±25 %", "±10 %"}));
  EXPECT_TRUE(scale_item(100)->isChecked()) << "the map's own colouring first";
  auto* legend = main().findChild<ColourLegend*>("t_kmap_legend");
  ASSERT_NE(legend, nullptr);

  const struct {
    int scale;
    QColor ten;  // the fill of +10,00
    QStringList labels;
  } cases[] = {
      {10, QColor(255, 135, 0), {"−10 %", "−5 %", "0", "+5 %", "+10 %"}},
      {25, QColor(255, 207, 153), {"−25 %", "−12,5 %", "0", "+12,5 %", "+25 %"}},
      {100, QColor(255, 243, 229), {"−100 %", "−50 %", "0", "+50 %", "+100 %"}},
  };
  for (const auto& c : cases) {
    scale_item(c.scale)->trigger();
    EXPECT_EQ(state->colour_scale, c.scale);
    EXPECT_EQ(fill_of("10,00"), c.ten) << c.scale;
    EXPECT_EQ(legend->labels(), c.labels) << c.scale;
    EXPECT_EQ(QSettings(window_settings_path(), QSettings::IniFormat).value("map/colour_scale").toInt(), c.scale);
  }

  // The apply window colours its change as the map does.
  main().output_menu()->em_apply->trigger();
  ApplyMapWindow* apply = main().apply_map_window();
  ASSERT_NE(apply, nullptr);
  apply->min_records()->setValue(0);
  apply->set_source("мс\\об\t1000\t2000\t3000\r\n2,0\t1,00\t1,00\t1,00\r\n2,5\t1,00\t1,00\t1,00\r\n"
                    "4,0\t1,50\t1,50\t1,50\r\n");
  const QModelIndex ten = apply->table(AppliedMapModel::change_map)->model()->index(1, 0);  // 2,5 ms x 1000: +10
  ASSERT_EQ(ten.data().toString(), "10,00");
  scale_item(10)->trigger();
  EXPECT_EQ(ten.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 135, 0));
  scale_item(100)->trigger();
  EXPECT_EQ(ten.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 243, 229));

  // The next start colours as the last one did.
  scale_item(25)->trigger();
  stop();
  state->colour_scale = 100;
  start();
  EXPECT_EQ(state->colour_scale, 25);
  EXPECT_TRUE(scale_item(25)->isChecked());
}

TEST(ColourScale, AnUnknownRememberedScaleFallsBackToTheMapsOwn) {
  TempDir dir;
  const QString ini = QString::fromStdString(dir.file("veltaro.ini"));
  const struct {
    const char* stored;
    int scale;
  } cases[] = {{"10", 10}, {"25", 25}, {"100", 100}, {"50", 100}, {"abc", 100}, {"", 100}};
  for (const auto& c : cases) {
    QSettings(ini, QSettings::IniFormat).setValue("map/colour_scale", c.stored);
    EXPECT_EQ(remembered_colour_scale(ini), c.scale) << c.stored;
  }
}

}  // namespace
}  // namespace veltaro::test
