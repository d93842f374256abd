// fl_open shows the filter captions as they stand and filters by the
// patterns they name.
#include <QFileDialog>
#include <QFileSystemModel>

#include <gtest/gtest.h>

#include "gui/dialogs.h"

namespace {

TEST(FlOpen, CaptionsStandAsTheyAreAndPatternsAreTheOnesTheyName) {
  QFileDialog fl_open;
  configure_fl_open(fl_open);
  EXPECT_EQ(fl_open.windowTitle(), "Добавить файлы поездок");
  EXPECT_EQ(fl_open.fileMode(), QFileDialog::ExistingFiles);
  EXPECT_EQ(fl_open.viewMode(), QFileDialog::Detail);
  // The AC STAG recordings' filter follows the four that were there before.
  const QStringList captions{"Все файлы данных (*.txt; *.csv)", "Файлы газовых данных (*.txt)",
                             "Файлы данных контроллера двигателя (*.csv)", "Все файлы (*.*)",
                             "Записи осциллографа AC STAG (*.osc)"};
  EXPECT_EQ(fl_open.nameFilters(), captions);
  EXPECT_EQ(fl_open.selectedNameFilter(), captions.front());
  const auto* files = fl_open.findChild<QFileSystemModel*>();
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
