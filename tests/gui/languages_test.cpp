// The window in four languages: the first start follows the system's
// interface languages, the choice is remembered beside the settings file,
// a switch retranslates every open window at once, and Russian stays as it was.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QXmlStreamReader>

#include "gui/about_form.h"
#include "gui/apply_map_window.h"
#include "gui/coverage_window.h"
#include "gui/output_menu.h"
#include "gui/settings_location.h"
#include "gui/ui_language.h"
#include "gui_fixture.h"
#include "gui/field_texts.h"
#include "l10n/wording.h"
#include "shell/working_fields.h"

namespace veltaro::test {
namespace {

TEST(LanguageChoice, FirstStartFollowsTheSystemsInterfaceLanguages) {
  const struct {
    QStringList ui_languages;
    Lang expected;
    const char* rule;
  } cases[] = {
      {{"pl-PL", "en-US"}, Lang::pl, "the first language spoken wins"},
      {{"uk_UA.UTF-8"}, Lang::uk, "a POSIX locale name"},
      {{"de-DE", "en-GB"}, Lang::en, "an unspoken language is passed over"},
      {{"ru-RU", "en"}, Lang::ru, "Russian named first"},
      {{"de", "fr"}, Lang::ru, "none spoken: Russian"},
      {{"C", "POSIX"}, Lang::ru, "the C locale names no language"},
      {{}, Lang::ru, "nothing known: Russian"},
      {{"EN"}, Lang::en, "case does not matter"},
  };
  for (const auto& c : cases) EXPECT_EQ(language_for(c.ui_languages), c.expected) << c.rule;
}

TEST(LanguageChoice, TheChoiceIsRememberedBesideTheSettingsFile) {
  TempDir dir;
  const QString ini = QString::fromStdString(dir.file("veltaro.ini"));
  for (Lang lang : {Lang::pl, Lang::uk, Lang::en, Lang::ru}) {
    remember_language(ini, lang);
    EXPECT_EQ(remembered_language(ini), lang);
  }
}

// Sources and translations of one translation file.
struct Catalogue {
  QSet<QString> sources;
  QSet<QString> translations;
};

Catalogue read_catalogue(const char* code) {
  Catalogue c;
  QFile file(QStringLiteral(VELTARO_TRANSLATIONS "/veltaro_%1.ts").arg(QLatin1String(code)));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("source")) c.sources << xml.readElementText();
    if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!text.trimmed().isEmpty()) c.translations << text;
    }
  }
  return c;
}

class Languages : public GuiTest {
 protected:
  ~Languages() override { drop_languages(); }

  void switch_to(Lang lang) {
    use_language(lang);
    QApplication::processEvents();  // LanguageChange is posted to the windows
  }

  // Every open window: the main window and its pages, the output menu, the
  // coverage and apply windows, the about box and the fill dialog.
  void open_every_window() {
    run_method0();
    main().output_menu()->em_coverage->trigger();
    main().output_menu()->em_apply->trigger();
    main().output_menu()->em_about->trigger();
    main().show_fill_form();
    QApplication::processEvents();
  }

  // What a user reads: captions, titles, tooltips, list items, headers, menu items.
  static void add_texts(QWidget* w, QStringList& texts) {
    texts << w->windowTitle() << w->toolTip() << w->accessibleName();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) texts << edit->placeholderText();
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    if (auto* list = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    if (auto* menu = qobject_cast<QMenu*>(w))
      for (QAction* action : menu->actions()) texts << action->text() << action->toolTip();
    if (auto* table = qobject_cast<QTableView*>(w); table && table->model())
      for (int i = 0; i < table->model()->columnCount(); ++i)
        texts << table->model()->headerData(i, Qt::Horizontal).toString();
  }

  // Texts of the windows, leaving out what the run wrote (the log, the
  // cold-start line, the map cells) and what the user typed.
  QStringList window_texts() {
    QList<QWidget*> roots = {&main(), &windows->about_form, &windows->zvv_form, main().coverage_window(),
                             main().apply_map_window(), main().output_menu(), main().file_list_menu()};
    QStringList texts;
    for (QWidget* root : roots) {
      if (!root) continue;
      add_texts(root, texts);
      for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName() == QLatin1String("logtext") || w->objectName() == QLatin1String("t_kmap_cold") ||
            w->objectName() == QLatin1String("Memo1"))
          continue;
        add_texts(w, texts);
      }
    }
    // The about box's lines are a text document of its own.
    texts << windows->about_form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().split('\n');
    texts.removeAll(QString());
    // The language menu names each language in itself, in every language.
    for (Lang lang : {Lang::ru, Lang::en, Lang::pl, Lang::uk}) texts.removeAll(language_name(lang));
    return texts;
  }
};

TEST_F(Languages, NoWindowKeepsARussianTextAfterASwitch) {
  open_every_window();
  const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  const struct {
    Lang lang;
    const char* code;
  } cases[] = {{Lang::en, "en"}, {Lang::pl, "pl"}, {Lang::uk, "uk"}};
  for (const auto& c : cases) {
    switch_to(c.lang);
    const Catalogue catalogue = read_catalogue(c.code);
    for (const QString& text : window_texts()) {
      if (c.lang == Lang::uk) {
        // Ukrainian is Cyrillic too: a Russian source left standing is the sign.
        EXPECT_FALSE(catalogue.sources.contains(text) && !catalogue.translations.contains(text))
            << c.code << ": " << text.toStdString();
      } else {
        EXPECT_FALSE(text.contains(cyrillic)) << c.code << ": " << text.toStdString();
      }
    }
  }
}

TEST_F(Languages, TheMenuNamesEachLanguageInItselfAndSwitchesAtOnce) {
  start();
  OutputMenu* menu = main().output_menu();
  ASSERT_NE(menu->em_language, nullptr);
  const struct {
    const char* action;
    const char* caption;
    const char* tab;
  } cases[] = {{"em_language_en", "English", "Change map"},
               {"em_language_pl", "Polski", "Mapa korekt"},
               {"em_language_uk", "Українська", "Карта змін"},
               {"em_language_ru", "Русский", "Карта изменений"}};
  for (const auto& c : cases) {
    auto* action = menu->findChild<QAction*>(QLatin1String(c.action));
    ASSERT_NE(action, nullptr) << c.action;
    EXPECT_EQ(action->text(), QString::fromUtf8(c.caption));
    action->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(action->isChecked());
    EXPECT_EQ(main().page_control()->tabText(2), QString::fromUtf8(c.tab)) << c.action;
    // Remembered beside the settings file, for the next start.
    EXPECT_EQ(lang_code(remembered_language(window_settings_path())), std::string_view(c.action).substr(12));
  }
}

TEST_F(Languages, TheOutputMenuKeepsItsCommandsInOrderWithTheLanguageAdded) {
  start();
  QStringList items;
  for (QAction* action : main().output_menu()->actions())
    if (!action->isSeparator()) items << action->text();
  ASSERT_GE(items.size(), 5);
  EXPECT_EQ(items.mid(0, 4), (QStringList{QStringLiteral("Сохранить как текст"), QStringLiteral("Печать ч/б"),
                                          QStringLiteral("Печать в цвете"), QStringLiteral("О программе")}));
  // The language is an addition just before the last item, the map applied to the controller.
  EXPECT_EQ(items.mid(items.size() - 2), (QStringList{QStringLiteral("Язык"), QStringLiteral("Применить к карте контроллера…")}));
}

// Back in Russian, every caption has its text and its place as before.
TEST_F(Languages, RussianIsUnchangedAfterARoundTrip) {
  open_every_window();
  const auto snapshot = [this] {
    QStringList shot;
    // Places are held in the main window, whose controls stand at fixed
    // places; the other windows are laid out by Qt and held by their texts.
    for (QWidget* w : main().findChildren<QWidget*>()) {
      // Qt's own parts (scroll areas, tab scrollers) are laid out lazily while hidden.
      const QString name = w->objectName();
      if (w->window() != &main() || name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
          name.startsWith(QLatin1String("Scroll")))
        continue;
      QString text;
      if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
      const QRect g = w->geometry();
      shot << QStringLiteral("%1|%2|%3,%4,%5,%6|%7")
                  .arg(w->objectName(), text)
                  .arg(g.x())
                  .arg(g.y())
                  .arg(g.width())
                  .arg(g.height())
                  .arg(w->toolTip());
    }
    shot << main().windowTitle() << window_texts();
    return shot;
  };
  const QStringList before = snapshot();
  switch_to(Lang::pl);
  EXPECT_NE(snapshot(), before);
  switch_to(Lang::ru);
  const QStringList after = snapshot();
  ASSERT_EQ(after.size(), before.size());
  for (qsizetype i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].toStdString(), before[i].toStdString());
  EXPECT_EQ(main().windowTitle(), QStringLiteral("Настройка карты ГБО 4 поколения"));
}

TEST_F(Languages, TheWindowsOwnErrorBoxesSpeakItsLanguage) {
  start();
  const struct {
    Lang lang;
    const char* starts;
  } cases[] = {{Lang::ru, "Файл не найден: "},
               {Lang::en, "File not found: "},
               {Lang::pl, "Nie znaleziono pliku: "},
               {Lang::uk, "Файл не знайдено: "}};
  for (const auto& c : cases) {
    switch_to(c.lang);
    main().hand_over_files({QString::fromStdString(dir.file("missing.csv"))});
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.last().startsWith(QString::fromUtf8(c.starts))) << errors.last().toStdString();
  }
}

// The translation of `source` in context "WorkingFields" of veltaro_<code>.ts;
// empty when the file holds none.
QString field_translation(const char* code, const QString& source) {
  QFile file(QStringLiteral(VELTARO_TRANSLATIONS "/veltaro_%1.ts").arg(QLatin1String(code)));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QXmlStreamReader xml(&file);
  QString context, found;
  bool match = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("source")) match = context == QLatin1String("WorkingFields") && xml.readElementText() == source;
    if (xml.name() == QLatin1String("translation") && match) found = xml.readElementText();
  }
  return found;
}

bool has_cyrillic(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  return false;
}

// Every fixed text the fields can hold, as the fields themselves give them: the
// lists and slots of the first start, the corner of the change map, the column
// list's "switched off" and the slot of a file that is no log.
std::vector<std::string> fixed_field_texts() {
  WorkingFields f;
  set_initial_fields(f, ',');
  std::vector<std::string> texts{f.file_gas, f.file_cont, std::string(f.change_table.cell(0, 0)), LFT_OFF, FILE_NOT_LOADED};
  for (const PickList* list : {&f.alg_select, &f.s_vprysk, &f.cs_splitter})
    texts.insert(texts.end(), list->items.begin(), list->items.end());
  return texts;
}

TEST_F(Languages, EveryFixedFieldTextAndTheExportsTitlesAreInTheWindowsLanguage) {
  run_method0();
  const struct {
    Lang lang;
    const char* code;
  } cases[] = {{Lang::en, "en"}, {Lang::pl, "pl"}, {Lang::uk, "uk"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    switch_to(c.lang);
    // Each fixed text in the catalogue's words; only a name (a brand) stands as it is.
    for (const std::string& text : fixed_field_texts()) {
      const QString russian_text = QString::fromStdString(text);
      const QString expected = field_translation(c.code, russian_text);
      if (expected.isEmpty()) {
        EXPECT_FALSE(has_cyrillic(russian_text)) << text << ": no translation";
        EXPECT_EQ(shown_field(text), russian_text) << text;
      } else {
        EXPECT_EQ(shown_field(text), expected) << text;
      }
    }

    // The export: the title line and the corner worded, the cells as the table has them.
    save_path = QString::fromStdString(dir.file(std::string("map_") + c.code + ".txt"));
    main().output_menu()->em_text->trigger();
    const std::string image = read_file(save_path.toStdString());
    const std::string title(key_text(VT_TR("LogLine", "Данные карты изменений от %1"), c.lang));
    const std::string corner(key_text(VT_TR("LogLine", "Впр\\Об"), c.lang));
    ASSERT_NE(title.find("%1"), std::string::npos);
    EXPECT_EQ(image.rfind(title.substr(0, title.find("%1")), 0), 0u) << image;
    const size_t second = image.find("\r\n") + 2;
    std::string expected_header = corner;
    const MapTable& kor = state->fields.change_table;
    for (int k = 1; k < kor.col_count(); ++k) expected_header += "\t" + std::string(kor.cell(k, 0));
    EXPECT_EQ(image.substr(second, image.find("\r\n", second) - second), expected_header);
    if (c.lang != Lang::uk) {
      EXPECT_FALSE(has_cyrillic(QString::fromStdString(image))) << image;
    }
  }
  // Back in Russian the texts are the fields' own, and the export's titles too.
  switch_to(Lang::ru);
  for (const std::string& text : fixed_field_texts()) EXPECT_EQ(shown_field(text), QString::fromStdString(text));
  save_path = QString::fromStdString(dir.file("map_ru.txt"));
  main().output_menu()->em_text->trigger();
  const std::string image = read_file(save_path.toStdString());
  EXPECT_EQ(image.rfind("Данные карты изменений от ", 0), 0u);
  EXPECT_NE(image.find("\r\nВпр\\Об\t500\t"), std::string::npos) << image;
}

TEST_F(Languages, AFileThatIsNoLogLeavesItsSlotInTheWindowsLanguage) {
  start();
  const std::string path = dir.write("notes.txt", "just a note\n");
  for (const auto& [lang, expected] : {std::pair{Lang::pl, "Plik nie jest wczytany."},
                                       std::pair{Lang::en, "File not loaded."},
                                       std::pair{Lang::uk, "Файл не завантажено."},
                                       std::pair{Lang::ru, "Файл не загружен."}}) {
    switch_to(lang);
    find<QComboBox>("alg_select")->setCurrentIndex(method_ecu);
    files_to_open = {QString::fromStdString(path)};
    find<QPushButton>("file_button")->click();
    ASSERT_EQ(state->fields.file_cont, FILE_NOT_LOADED);
    EXPECT_EQ(find<QLabel>("file_cont")->text(), QString::fromUtf8(expected));
  }
}

TEST_F(Languages, NumbersBeforeNounsTakeEachLanguagesPluralForms) {
  start();
  const struct {
    Lang lang;
    int n;
    const char* expected;
  } cases[] = {
      {Lang::ru, 1, "записей 1, в ячейки карты попали %1."},
      {Lang::en, 1, "1 record, %1 reached map cells."},
      {Lang::en, 5, "5 records, %1 reached map cells."},
      {Lang::pl, 1, "1 rekord, do komórek mapy trafiło %1."},
      {Lang::pl, 3, "3 rekordy, do komórek mapy trafiło %1."},
      {Lang::pl, 5, "5 rekordów, do komórek mapy trafiło %1."},
      {Lang::pl, 22, "22 rekordy, do komórek mapy trafiło %1."},
      {Lang::uk, 1, "1 запис, у комірки карти потрапило %1."},
      {Lang::uk, 21, "21 запис, у комірки карти потрапило %1."},
      {Lang::uk, 4, "4 записи, у комірки карти потрапило %1."},
      {Lang::uk, 11, "11 записів, у комірки карти потрапило %1."},
  };
  for (const auto& c : cases) {
    switch_to(c.lang);
    EXPECT_EQ(QCoreApplication::translate("CoverageWindow", "записей %n, в ячейки карты попали %1.", nullptr, c.n),
              QString::fromUtf8(c.expected))
        << lang_code(c.lang) << " " << c.n;
  }
}

}  // namespace
}  // namespace veltaro::test
