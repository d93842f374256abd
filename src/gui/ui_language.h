#pragma once
// The language the window speaks. Russian is the program's own (the sources'
// texts); English, Polish and Ukrainian come from veltaro_<code>.qm. Switching
// installs the translators at once, and Qt sends every widget LanguageChange.
#include <QString>
#include <QStringList>
#include <string_view>

#include "core/message.h"
#include "l10n/lang.h"

// The language of a first start: the first of the user's interface languages
// (most preferred first, "pl-PL", "uk_UA", "en" ...) that the window speaks;
// Russian when none is.
veltaro::Lang language_for(const QStringList& ui_languages);

// The system's interface languages: QLocale's list, led by LANGUAGE and
// LC_MESSAGES where they are set (Linux).
QStringList system_ui_languages();

// The language remembered in `ini`, else the system's.
veltaro::Lang remembered_language(const QString& ini);
void remember_language(const QString& ini, veltaro::Lang lang);

// Installs the program's and Qt's translators for `lang` (none for Russian
// beyond Qt's own), replacing those of an earlier choice.
void use_language(veltaro::Lang lang);
veltaro::Lang current_language();
// Removes the translators again: the sources' texts alone, as before any choice.
void drop_languages();

// The name of a language in itself: "Русский", "English", "Polski", "Українська".
QString language_name(veltaro::Lang lang);

// A message in the window's language: its key through the installed
// catalogue, its arguments set in (phrases worded the same way).
QString shown(const veltaro::Message& message);
