// Starting the program from a desktop: without a display it says so and
// ends; Qt's own dialogs speak the user's language; files named on the
// command line or dropped are taken as "Открыть" takes them, and what cannot
// be taken is reported.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <map>
#include <memory>

#include "gui/display_check.h"
#include "gui/translations.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

// The environment is handed to display_available() as a lookup function, so the cases leave the
// variables of the test process alone. By the table, a non-empty DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM, or a -platform argument, is enough by itself.
TEST(DisplayCheck, ADisplayOrAChosenPlatformIsNeeded) {
  struct Case {
    std::map<std::string, QByteArray> env;
    std::vector<const char*> args;
    bool available;
  };
  const std::vector<Case> cases = {
      {{}, {"veltaro"}, false},
      {{{"DISPLAY", ":0"}}, {"veltaro"}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, {"veltaro"}, true},
      {{{"DISPLAY", ""}}, {"veltaro", "trip.csv"}, false},  // set but empty is no display
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {"veltaro"}, true},
      {{}, {"veltaro", "-platform", "offscreen"}, true},
  };
  for (const Case& c : cases) {
    // A name missing from the map gives an empty QByteArray, as qgetenv() does for an unset
    // variable.
    const auto env = [&](const char* name) {
      const auto it = c.env.find(name);
      return it == c.env.end() ? QByteArray() : it->second;
    };
    // The pointers lead to string literals and the cast only fits the type of argv, so the called
    // function must not write through them. There is no closing null pointer either; the count
    // passed is the limit.
    std::vector<char*> argv;
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    EXPECT_EQ(display_available(env, static_cast<int>(argv.size()), argv.data()), c.available)
        << (argv.size() > 1 ? argv[1] : "") << " " << c.env.size();
  }
}

// Runs the built program as a process of its own, since the test process already has a
// QApplication. The trip file on the command line shows that a file to open does not change the
// outcome.
TEST(DisplayCheck, WithoutADisplayTheProgramNamesTheRunnerAndEnds) {
  QTemporaryDir cwd;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The other variables are kept from the test's environment. QT_QPA_PLATFORM must go too, because
  // a platform set for the tests would count as a display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  QProcess program;
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(cwd.path());
  program.start(QStringLiteral(VELTARO_GUI), {QString::fromStdString(fixture("run/trip_a.csv"))});
  // This is also false when the program could not be started or is still running after 30 seconds;
  // the exit status below would then mean nothing.
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);  // no abort
  EXPECT_EQ(program.exitCode(), 1);
  const QString err = QString::fromUtf8(program.readAllStandardError());
  EXPECT_EQ(err, QString::fromUtf8(no_display_message()));
  EXPECT_EQ(err.count(QLatin1Char('\n')), 1);
  EXPECT_TRUE(err.contains(QStringLiteral("veltaro-cli")));
  EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
  // The working directory is new and empty, so a settings file here could only come from this
  // start.
  EXPECT_FALSE(QFile::exists(cwd.filePath(QStringLiteral("veltaro.bcfg"))));
}

// The box is built inside the call, so its texts are those of the translator installed at that
// moment. Mnemonic marks are stripped and the texts sorted, because the order of the buttons
// depends on the platform's style.
QStringList button_texts(QDialogButtonBox::StandardButtons which) {
  QDialogButtonBox box(which);
  QStringList texts;
  for (QAbstractButton* b : box.buttons()) texts << b->text().remove(QLatin1Char('&'));
  texts.sort();
  return texts;
}

TEST(QtTranslations, RussianButtonsOfDialogsAndMessageBoxes) {
  const QString qt_dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  // The parent is null, so the translator belongs to the unique_ptr and lasts to the end of the
  // test.
  std::unique_ptr<QTranslator> qt(load_qt_translations(russian, qt_dir, nullptr));
  ASSERT_NE(qt, nullptr) << "qtbase_ru.qm not in " << qt_dir.toStdString() << " (qt6-translations-l10n)";
  QCoreApplication::installTranslator(qt.get());
  // Texts are copied out while the translator is installed and compared after its removal, which
  // also lets the last check see Qt's own English text.
  const QStringList russian_texts =
      button_texts(QDialogButtonBox::Open | QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  QMessageBox box(QMessageBox::Question, QStringLiteral("Ошибка"), QStringLiteral("?"),
                  QMessageBox::Ok | QMessageBox::Cancel);
  const QString cancel = box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&'));
  QCoreApplication::removeTranslator(qt.get());
  // The order is that of sort(), not of the request: "Открыть" precedes "Отмена" because к comes
  // before м.
  EXPECT_EQ(russian_texts, (QStringList{"Открыть", "Отмена", "Сохранить"}));
  EXPECT_EQ(cancel, "Отмена");
  // Without the translator Qt speaks English again.
  EXPECT_EQ(button_texts(QDialogButtonBox::Cancel), QStringList{"Cancel"});
}

// The first folder is empty, so a translation can only come from the fourth argument, the folder
// beside the program. Qt's own file is copied there, which makes that file a precondition of the
// test.
TEST(QtTranslations, FolderBesideTheProgramWhenQtHasNone) {
  QTemporaryDir empty, beside;
  const QString source = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
  ASSERT_TRUE(QFile::copy(source, beside.filePath(QStringLiteral("qtbase_ru.qm"))));
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  std::unique_ptr<QTranslator> qt(load_qt_translations(russian, empty.path(), nullptr, beside.path()));
  ASSERT_NE(qt, nullptr);
  // The translator is asked directly, with context and source text, so it need not be installed in
  // the application.
  EXPECT_EQ(qt->translate("QPlatformTheme", "Cancel"), "Отмена");
  // English needs no file: nothing is loaded, nothing fails.
  EXPECT_EQ(load_qt_translations(QLocale(QLocale::English, QLocale::UnitedStates), empty.path(), nullptr,
                                 empty.path()),
            nullptr);
}

// QStringList::contains() compares whole items, so each entry must be a complete line of the file,
// with nothing before or after it. %F lets the desktop pass several files to one start.
TEST(DesktopEntry, PassesFilesAndNamesTheWindowClass) {
  QFile entry(QStringLiteral(VELTARO_PACKAGING "/org.veltaro.Veltaro.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.contains("Exec=veltaro %F"));
  EXPECT_TRUE(lines.contains("MimeType=text/csv;text/plain;"));
  // X11 takes the window's class from the program's name.
  EXPECT_TRUE(lines.contains("StartupWMClass=veltaro"));
}

TEST_F(GuiTest, FilesFromOutsideAreTakenAsOpenTakesThem) {
  start();
  const QString a = QString::fromStdString(fixture("run/trip_a.csv"));
  const QString b = QString::fromStdString(fixture("run/trip_b.txt"));
  // The files go in as one call, and the list must keep the order in which they were given.
  main().hand_over_files({a, b});
  auto* list = find<QListWidget>("files_list");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), a);
  EXPECT_EQ(list->item(1)->text(), b);
  EXPECT_TRUE(errors.isEmpty());
  // In the ECU method the first file is examined, as from the dialog.
  find<QComboBox>("alg_select")->setCurrentIndex(2);
  main().hand_over_files({QString::fromStdString(fixture("cli/ecu_trims.csv"))});
  EXPECT_EQ(find<QLabel>("file_cont")->text().toStdString(), fixture("cli/ecu_trims.csv"));
}

// The good file comes last in the drop, so the test also shows that a refusal does not end the
// handling of the files after it.
TEST_F(GuiTest, DroppedFolderOrMissingFileIsReported) {
  start();
  const QString folder = QString::fromStdString(dir.path().string());
  const QString missing = QString::fromStdString(dir.file("gone.csv"));
  const QString good = QString::fromStdString(fixture("run/trip_a.csv"));
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(folder), QUrl::fromLocalFile(missing), QUrl::fromLocalFile(good)});
  // Qt delivers a drop only where the drag was accepted, but events sent by hand skip that rule,
  // so acceptance is checked separately. Both events only point to the mime data, which must
  // outlive them.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&main(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&main(), &drop);
  ASSERT_EQ(errors.size(), 1);  // one box for all that was refused
  // The refused paths are reported in the order of the drop, one line each: the folder, then the
  // missing file.
  EXPECT_EQ(errors[0], "Папка, а не файл поездки: " + QDir::toNativeSeparators(folder) + "\nФайл не найден: " +
                           QDir::toNativeSeparators(missing));
  auto* list = find<QListWidget>("files_list");
  ASSERT_EQ(list->count(), 1);  // the rest is still taken
  EXPECT_EQ(list->item(0)->text(), good);
  // The log is the core's: nothing was added for the refused ones.
  EXPECT_EQ(state->fields.logtext.size(), 1u);
}

}  // namespace
}  // namespace veltaro::test
