#pragma once
// The working fields' own fixed texts (the method list, the presets, the
// separators, the column list's "switched off", the file slots' placeholders,
// the change map's corner) as keys of the window's catalogue: the fields keep
// the Russian text, the window words it by its key.
#include <QString>
#include <optional>
#include <string>

#include "core/message.h"

// The key of a fixed field text; none for a text of the user's or a file's
// (a file name, a column caption), which is shown as it stands.
std::optional<veltaro::MessageKey> field_text_key(const std::string& text);

// `text` in the window's language: a fixed text by its key, any other as it stands.
QString shown_field(const std::string& text);
