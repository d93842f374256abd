// A run of the average methods that stops for want of records says why in its
// box: the files that were no log (and they are not kept among the last logs
// opened), or that the cold rule left no petrol record (the option stays on).
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "gui/recent_logs.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

bool logged(const State& state, const std::string& line) {
  const auto& log = state.fields.logtext;
  return std::find(log.begin(), log.end(), line) != log.end();
}

TEST_F(GuiTest, AFileThatIsNoLogIsNamedInTheBoxAndNotKeptAmongTheLastLogs) {
  struct Case {
    const char* name;
    const char* text;
    const char* reason;  // the line under the file's, as the log has it
  };
  const Case cases[] = {
      {"notes.txt", "no separators here\nnor here\n", nullptr},
      {"columns.csv", "A;B;C\n1;2;3\n4;5;6\n7;8;9\n", "Не найдены столбцы"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int method : {0, 1}) {
      SCOPED_TRACE(method);
      errors.clear();
      start();
      find<QPushButton>("clear_button")->click();  // the list kept from the last start: this file alone
      find<QComboBox>("alg_select")->setCurrentIndex(method);
      const std::string path = dir.write(c.name, c.text);
      files_to_open = {QString::fromStdString(path)};
      find<QPushButton>("file_button")->click();
      find<QPushButton>("go_button")->click();
      ASSERT_EQ(errors.size(), 1);
      const QStringList box = errors[0].split('\n');
      // The message first, as before; then the file's reason as the log has it; the file last.
      ASSERT_GE(box.size(), 3) << errors[0].toStdString();
      EXPECT_EQ(box.front(), "Недостаточно данных!");
      EXPECT_EQ(box[1], QStringLiteral("Неизвестный формат файла: ") + c.name);
      EXPECT_EQ(box.back(), "Файл: " + QDir::toNativeSeparators(QString::fromStdString(path)));
      for (int i = 1; i + 1 < box.size(); ++i)
        EXPECT_TRUE(logged(*state, box[i].toStdString())) << "not in the log: " << box[i].toStdString();
      if (c.reason) {
        ASSERT_GE(box.size(), 4) << errors[0].toStdString();
        EXPECT_TRUE(box[2].startsWith(c.reason)) << box[2].toStdString();
      }
      EXPECT_EQ(state->fields.logtext.back(), "Ошибка: Недостаточно данных!");
      EXPECT_TRUE(logged(*state, std::string("Неизвестный формат файла: ") + c.name));
      // A log opened beside it is kept; the file that is no log is not.
      files_to_open = {QString::fromStdString(path), QString::fromStdString(fixture("run/trip_a.csv"))};
      find<QPushButton>("file_button")->click();
      const QStringList recent = main().findChild<RecentLogs*>()->paths();
      EXPECT_TRUE(recent.value(0).endsWith("trip_a.csv")) << recent.join(' ').toStdString();
      for (const QString& kept : recent) EXPECT_FALSE(kept.endsWith(c.name)) << kept.toStdString();
      stop();
    }
  }
}

TEST_F(GuiTest, LeavingOutEveryColdPetrolRecordSaysSoAndKeepsTheOptionOn) {
  start();
  files_to_open = {QString::fromStdString(fixture("import/real_time_data.txt"))};
  find<QPushButton>("file_button")->click();
  find<QPushButton>("go_button")->click();
  auto* note = find<QLabel>("t_kmap_cold");
  ASSERT_NE(note, nullptr);
  ASSERT_TRUE(note->isVisibleTo(&main()));
  ASSERT_TRUE(note->text().contains("Не брать эти записи и пересчитать"));
  const int runs_before = static_cast<int>(errors.size());

  // The link leaves the cold records out and runs again: no petrol record is left.
  emit note->linkActivated(QStringLiteral("drop"));
  const QString none_left =
      "Не осталось ни одной записи на бензине: все 4 сделаны на холодном двигателе и пропущены. Запишите поездку "
      "на бензине после прогрева.";
  ASSERT_EQ(errors.size(), runs_before + 1);
  const QStringList box = errors.back().split('\n');
  ASSERT_EQ(box.size(), 4) << errors.back().toStdString();
  EXPECT_EQ(box[0], "Недостаточно данных!");
  EXPECT_EQ(box[1], none_left);
  EXPECT_EQ(box[2], MainWindow::cold_option_stays_on());
  EXPECT_TRUE(box[2].contains("\"Без холодного пуска\" остаётся включённым")) << box[2].toStdString();
  EXPECT_TRUE(box[3].startsWith("Файл: "));
  // The option stays checked, and remembered so.
  EXPECT_TRUE(find<QCheckBox>("cs_drop_cold")->isChecked());
  EXPECT_TRUE(state->cold_rule.drop);
  // The log keeps the reason, just before the error.
  const auto& log = state->fields.logtext;
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], none_left.toStdString());
  EXPECT_EQ(log.back(), "Ошибка: Недостаточно данных!");
  // Above the change map, the same, with no link to leave out what is already left out.
  EXPECT_TRUE(note->isVisibleTo(&main()));
  EXPECT_TRUE(note->text().startsWith(none_left)) << note->text().toStdString();
  EXPECT_TRUE(note->text().contains("остаётся включённым"));
  EXPECT_FALSE(note->text().contains("<a ")) << note->text().toStdString();

  // With the option cleared the cold records count again, and the note is the warning again.
  find<QCheckBox>("cs_drop_cold")->setChecked(false);
  find<QPushButton>("go_button")->click();
  EXPECT_EQ(errors.size(), runs_before + 1);
  EXPECT_TRUE(note->isVisibleTo(&main()));
  EXPECT_TRUE(note->text().contains("Не брать эти записи и пересчитать"));
}

}  // namespace
}  // namespace veltaro::test
