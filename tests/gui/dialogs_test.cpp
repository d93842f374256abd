// The open-file dialog shows the filter captions as they stand and filters by the
// patterns they name.
#include <QFileDialog>
#include <QFileSystemModel>

#include <gtest/gtest.h>

#include "gui/dialogs.h"

namespace {

TEST(FlOpen, CaptionsStandAsTheyAreAndPatternsAreTheOnesTheyName) {
  QFileDialog dialog;
  configure_open_dialog(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Добавить файлы поездок");
  EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
  EXPECT_EQ(dialog.viewMode(), QFileDialog::Detail);
  // The AC STAG recordings' filter follows the four that were there before.
  const QStringList captions{"Все файлы данных (*.txt; *.csv)", "Файлы газовых данных (*.txt)",
                             "Файлы данных контроллера двигателя (*.csv)", "Все файлы (*.*)",
                             "Записи осциллографа AC STAG (*.osc)"};
  EXPECT_EQ(dialog.nameFilters(), captions);
  EXPECT_EQ(dialog.selectedNameFilter(), captions.front());
  const auto* files = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(files, nullptr);
  // The first filter shows the AC STAG recordings as well.
  EXPECT_EQ(files->nameFilters(), (QStringList{"*.txt", "*.csv", "*.osc"}));

  const struct {
    const char* caption;
    QStringList patterns;
  } cases[] = {{"Все файлы данных (*.txt; *.csv)", {"*.txt", "*.csv"}},
               {"Файлы газовых данных (*.txt)", {"*.txt"}},
               {"Все файлы (*.*)", {"*"}}};
  for (const auto& c : cases) EXPECT_EQ(trip_file_patterns(c.caption), c.patterns) << c.caption;
}

}  // namespace
