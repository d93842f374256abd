// The error box names the file a run or an examination stopped on, on a line
// of its own below the message; the log line stays the message alone.
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include "gui_fixture.h"

namespace veltaro::test {
namespace {

QString named(const std::string& message, const std::string& path) {
  return QString::fromStdString(message) + "\nФайл: " + QDir::toNativeSeparators(QString::fromStdString(path));
}

TEST_F(GuiTest, ErrorBoxNamesTheFileTheRunStoppedOn) {
  start();
  find<QComboBox>("alg_select")->setCurrentIndex(2);
  const std::string ecu = fixture("cli/ecu_trims.csv");
  files_to_open = {QString::fromStdString(ecu)};
  find<QPushButton>("file_button")->click();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  // The same column for speed and trim: the run stops on this log.
  find<QComboBox>("cs_sft")->setCurrentIndex(find<QComboBox>("cs_giri")->currentIndex());
  find<QPushButton>("go_button")->click();
  ASSERT_EQ(errors.size(), 1);
  // Under the message, why the choice fails; then the file.
  EXPECT_EQ(errors[0], named("Данные настроены некорректно.\nОдин столбец выбран для двух величин.", ecu));
  EXPECT_EQ(state->fields.logtext.back(), "Ошибка: Данные настроены некорректно.");
}

TEST_F(GuiTest, ErrorBoxNamesTheLogWhoseExaminationFailed) {
  start();
  find<QComboBox>("alg_select")->setCurrentIndex(2);
  const std::string junk = dir.write("junk.csv", "no separators here\nnor here\n");
  files_to_open = {QString::fromStdString(junk)};
  find<QPushButton>("file_button")->click();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], named("Заголовок не определён.", junk));
  EXPECT_EQ(state->fields.logtext.back(), "Ошибка: Заголовок не определён.");
}

TEST_F(GuiTest, ErrorBoxNamesTheGasLogOfThePair) {
  start();
  find<QComboBox>("alg_select")->setCurrentIndex(3);
  const std::string gas = dir.write("gas.csv", read_file(fixture("run/trip_a.csv")));
  files_to_open = {QString::fromStdString(gas), QString::fromStdString(fixture("cli/ecu_trims.csv"))};
  find<QPushButton>("file_button")->click();
  ASSERT_EQ(state->fields.file_gas, gas);
  dir.write("gas.csv", "replaced by something else\n");  // no longer a gas-controller log
  find<QPushButton>("go_button")->click();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], named("Ошибка файла данных газового контроллера!", gas));
  EXPECT_EQ(state->fields.logtext.back(), "Ошибка: Ошибка файла данных газового контроллера!");
}

TEST_F(GuiTest, ErrorBoxOfAStopOnNoFileIsTheMessageAlone) {
  start();
  find<QComboBox>("alg_select")->setCurrentIndex(3);
  find<QPushButton>("go_button")->click();  // no gas-controller log chosen at all
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], "Ошибка файла данных газового контроллера!");
}

}  // namespace
}  // namespace veltaro::test
