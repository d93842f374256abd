/*
 * Looks for Qt's qtbase catalogue in the given folder and then in the fallback one, returning the
 * first that loads; install_qt_translations does this for the system locale and installs the
 * result.
 */
#include "gui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* load_qt_translations(const QLocale& locale, const QString& dir, QObject* parent,
                                  const QString& fallback_dir) {
  auto* translator = new QTranslator(parent);
  const QString beside_program =
      fallback_dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/translations") : fallback_dir;
  for (const QString& folder : {dir, beside_program}) {
    if (!folder.isEmpty() && translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
      return translator;
  }
  // The translator already belongs to parent, so without this each failed search would leave an
  // empty one alive as long as the parent.
  delete translator;
  return nullptr;
}

void install_qt_translations() {
  QCoreApplication* app = QCoreApplication::instance();
  if (QTranslator* qt = load_qt_translations(QLocale::system(), QLibraryInfo::path(QLibraryInfo::TranslationsPath), app))
    QCoreApplication::installTranslator(qt);
}
