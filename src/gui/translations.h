#pragma once
// Qt's own texts (the buttons of message boxes, the file, print and input
// dialogs) in the user's language: qtbase_<language>.qm from Qt's translations
// folder. On Windows that folder comes from qt.conf and may be missing, so the
// folder "translations" beside the program is tried as well.
#include <QLocale>
#include <QString>

class QTranslator;
class QObject;

// Loads qtbase for `locale` from `dir`, else from `fallback_dir` (by default
// <program folder>/translations). The translator is not installed; nullptr
// when neither folder has one (English needs none).
QTranslator* load_qt_translations(const QLocale& locale, const QString& dir, QObject* parent,
                                  const QString& fallback_dir = QString());

// Loads Qt's translations for the system locale and installs them.
void install_qt_translations();
