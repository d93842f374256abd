// The engine-controller method's petrol reference and trim lag on the data
// settings page: bound to the run's options, remembered in the window's ini
// file, and named in the change map's tooltips.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "gui/data_settings_page.h"
#include "gui/map_view.h"
#include "gui/output_menu.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

std::vector<std::string> paths(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& p : list) out.push_back(p.toStdString());
  return out;
}

TEST_F(GuiTest, PetrolOptionsFollowTheControlsAndAreRememberedAtTheNextStart) {
  start();
  auto* reference = find<QCheckBox>("cs_petrol_reference");
  auto* lag = find<QSpinBox>("cs_trim_lag");
  auto* logs = find<QListWidget>("cs_petrol_logs");
  auto* page = find<DataSettingsPage>("t_csetup");
  ASSERT_TRUE(reference && lag && logs && page);
  // Off at the first start: the method as it always was.
  EXPECT_FALSE(reference->isChecked());
  EXPECT_EQ(lag->value(), 0);
  EXPECT_FALSE(state->trim_options.any());

  reference->setChecked(true);
  lag->setValue(850);
  const QString a = QString::fromStdString(dir.write("petrol_a.csv", "x")),
                b = QString::fromStdString(dir.write("petrol_b.csv", "x"));
  page->add_petrol_logs({a, b, a});
  EXPECT_TRUE(state->trim_options.petrol_reference);
  EXPECT_EQ(state->trim_options.lag_ms, 850);
  EXPECT_EQ(state->trim_options.petrol_logs, paths({a, b}));
  logs->item(0)->setSelected(true);
  find<QPushButton>("cs_petrol_remove")->click();
  EXPECT_EQ(state->trim_options.petrol_logs, paths({b}));
  stop();

  state = std::make_unique<State>();
  start();
  EXPECT_TRUE(find<QCheckBox>("cs_petrol_reference")->isChecked());
  EXPECT_EQ(find<QSpinBox>("cs_trim_lag")->value(), 850);
  ASSERT_EQ(find<QListWidget>("cs_petrol_logs")->count(), 1);
  EXPECT_TRUE(state->trim_options.petrol_reference);
  EXPECT_EQ(state->trim_options.lag_ms, 850);
  EXPECT_EQ(state->trim_options.petrol_logs, paths({b}));
}

// A gas-controller log with the engine controller's trims: four warm petrol
// rows at 1000 rpm and 2,5 ms, gas rows there and at 2000 rpm and 3,0 ms.
TEST_F(GuiTest, TooltipsSayWhichPetrolReferenceACellTook) {
  start();
  find<QCheckBox>("cs_petrol_reference")->setChecked(true);
  find<QComboBox>("alg_select")->setCurrentIndex(2);
  std::string log = "TEMPO\tGIRI\tGAS\tBENZ\tMAP\tT.RID\tSLOW\tFAST\n";
  for (int k = 0; k < 4; ++k) log += std::to_string(k * 100) + "\t1000\t0\t2.5\t0.4\t60\t1\t3\n";
  for (int k = 4; k < 7; ++k) log += std::to_string(k * 100) + "\t1000\t3.0\t2.5\t0.4\t60\t1\t9.24\n";
  for (int k = 7; k < 9; ++k) log += std::to_string(k * 100) + "\t2000\t3.6\t3.0\t0.5\t60\t1\t5\n";
  files_to_open = {QString::fromStdString(dir.write("drive.txt", log))};
  find<QPushButton>("file_button")->click();
  find<QPushButton>("go_button")->click();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const auto cell = [this](int col, int row) {
    return main().map_view(0)->model()->index(row - 1, col - 1);
  };
  // (1 + 10,24 %) / (1 + 4 %) - 1 = 6 %; 2000 rpm takes the mean of all four.
  EXPECT_EQ(cell(2, 2).data(Qt::DisplayRole).toString(), "6,00");
  EXPECT_TRUE(cell(2, 2).data(Qt::ToolTipRole).toString().contains("записей на бензине в ячейке 4"));
  EXPECT_TRUE(cell(4, 3).data(Qt::ToolTipRole).toString().contains("среднее всех записей на бензине (4)"));
}

// The fading threshold of the change map's menu is the petrol reference's
// too: with 5 the four petrol records of the cell are too few of its own.
TEST_F(GuiTest, TheFadingThresholdDecidesWhenACellTakesAllPetrolRecords) {
  start();
  EXPECT_EQ(state->trim_options.petrol_cell_min, 3);
  main().cell_fade().threshold = 5;
  emit main().output_menu()->fadeChanged();
  EXPECT_EQ(state->trim_options.petrol_cell_min, 5);
  find<QCheckBox>("cs_petrol_reference")->setChecked(true);
  find<QComboBox>("alg_select")->setCurrentIndex(2);
  std::string log = "TEMPO\tGIRI\tGAS\tBENZ\tMAP\tT.RID\tSLOW\tFAST\n";
  for (int k = 0; k < 4; ++k) log += std::to_string(k * 100) + "\t1000\t0\t2.5\t0.4\t60\t1\t3\n";
  for (int k = 4; k < 7; ++k) log += std::to_string(k * 100) + "\t1000\t3.0\t2.5\t0.4\t60\t1\t9.24\n";
  files_to_open = {QString::fromStdString(dir.write("drive.txt", log))};
  find<QPushButton>("file_button")->click();
  find<QPushButton>("go_button")->click();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const QModelIndex cell = main().map_view(0)->model()->index(1, 1);
  EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), "6,00");
  EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains("среднее всех записей на бензине (4), в ячейке их меньше 5"))
      << cell.data(Qt::ToolTipRole).toString().toStdString();
}

}  // namespace
}  // namespace veltaro::test
