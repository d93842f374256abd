#pragma once
// The user guide in the window's language: readme.txt (Russian) or
// readme.<en|pl|uk>.txt, found beside the program (Windows, an unpacked
// folder) or in ../share/doc/veltaro (the Linux packages); the Russian guide
// when the language's own is missing, nothing when there is none.
#include <QString>

#include "l10n/lang.h"

QString guide_path(veltaro::Lang lang, const QString& program_dir);
