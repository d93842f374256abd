#include "gui/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include "gui/resources.h"
#include "gui/translations.h"

namespace {

veltaro::Lang g_language = veltaro::Lang::ru;
QTranslator* g_program = nullptr;
QTranslator* g_qt = nullptr;

const char* const kKey = "ui/language";

QLocale locale_of(veltaro::Lang lang) {
  switch (lang) {
    case veltaro::Lang::en: return QLocale(QLocale::English, QLocale::UnitedStates);
    case veltaro::Lang::pl: return QLocale(QLocale::Polish, QLocale::Poland);
    case veltaro::Lang::uk: return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    case veltaro::Lang::ru: break;
  }
  return QLocale(QLocale::Russian, QLocale::Russia);
}

// The folders that may hold veltaro_<code>.qm: beside the program (Windows),
// the installed share folder, and the copy built into the program.
QStringList program_translation_folders() {
  const QString program = QCoreApplication::applicationDirPath();
  return {program + QStringLiteral("/translations"), program + QStringLiteral("/../share/veltaro/translations"),
          QStringLiteral(":/i18n")};
}

void drop(QTranslator*& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
  translator = nullptr;
}

}  // namespace

veltaro::Lang language_for(const QStringList& ui_languages) {
  for (const QString& name : ui_languages) {
    // "pl-PL", "uk_UA.UTF-8", "en": the language is what precedes the first separator.
    const QString code = name.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
    if (code == QLatin1String("c") || code == QLatin1String("posix")) continue;
    if (auto lang = veltaro::lang_from_code(code.toStdString())) return *lang;
  }
  return veltaro::Lang::ru;
}

QStringList system_ui_languages() {
  QStringList names;
  // LANGUAGE is a list in order of preference ("pl:en"); LC_ALL and
  // LC_MESSAGES name the one language of messages.
  for (const QString& item : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    names << item;
  for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) {
      names << value;
      break;
    }
  }
  names << QLocale::system().uiLanguages();
  return names;
}

veltaro::Lang remembered_language(const QString& ini) {
  const QString code = QSettings(ini, QSettings::IniFormat).value(QString::fromLatin1(kKey)).toString();
  if (auto lang = veltaro::lang_from_code(code.toStdString())) return *lang;
  return language_for(system_ui_languages());
}

void remember_language(const QString& ini, veltaro::Lang lang) {
  QSettings(ini, QSettings::IniFormat)
      .setValue(QString::fromLatin1(kKey), QString::fromLatin1(veltaro::lang_code(lang).data(), 2));
}

void use_language(veltaro::Lang lang) {
  QCoreApplication* app = QCoreApplication::instance();
  init_veltaro_resources();
  g_language = lang;
  drop(g_program);
  drop(g_qt);
  const QLocale locale = locale_of(lang);
  if (lang != veltaro::Lang::ru) {
    auto* program = new QTranslator(app);
    const QString file = QStringLiteral("veltaro_") + QString::fromLatin1(veltaro::lang_code(lang).data(), 2);
    for (const QString& folder : program_translation_folders()) {
      if (program->load(file, folder)) {
        g_program = program;
        break;
      }
    }
    if (g_program)
      QCoreApplication::installTranslator(g_program);
    else
      delete program;
  }
  g_qt = load_qt_translations(locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath), app);
  if (g_qt) QCoreApplication::installTranslator(g_qt);
  if (!g_program && !g_qt) {
    // Nothing installed or removed may still mean a change (back to Russian
    // without Qt's Russian texts): the windows are told all the same.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(app, &change);
  }
}

veltaro::Lang current_language() { return g_language; }

void drop_languages() {
  g_language = veltaro::Lang::ru;
  drop(g_program);
  drop(g_qt);
}

QString language_name(veltaro::Lang lang) {
  switch (lang) {
    case veltaro::Lang::en: return QStringLiteral("English");
    case veltaro::Lang::pl: return QStringLiteral("Polski");
    case veltaro::Lang::uk: return QStringLiteral("Українська");
    case veltaro::Lang::ru: break;
  }
  return QStringLiteral("Русский");
}

QString shown(const veltaro::Message& message) {
  const auto text_of = [](const veltaro::MessageKey& key) {
    // A key without a context is set in as it stands (a file's own line).
    if (key.context.empty()) return std::string(key.source);
    return QCoreApplication::translate(std::string(key.context).c_str(), std::string(key.source).c_str())
        .toStdString();
  };
  return QString::fromStdString(veltaro::word_message(message, text_of));
}

