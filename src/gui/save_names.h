#pragma once
// The names the apply window's save dialogs offer, and the suffix a name
// typed without one gets.
#include <QString>

// `opened` (the map's own file, if it came from one) with `mark` before its
// suffix, "карта-новая.txt" from "карта.txt"; else `fallback` + ".txt".
QString suggested_save_name(const QString& opened, const QString& mark, const QString& fallback);

// The path with ".txt" added when its file name has no suffix.
QString with_text_suffix(const QString& path);

// The filters of a save dialog: text files first, then `own` (may be empty),
// then every file.
QString save_filters(const QString& own);
