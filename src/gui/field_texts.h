#pragma once
// The working fields' own fixed texts (the method list, the presets, the
// separators, the empty file slots, the change map's corner) as the window
// shows them: the fields keep the Russian, the window shows the translation.
#include <QString>
#include <string>

// `text` in the window's language; a text that is not one of the fixed ones
// (a file name, a column of a log) comes back as it stands.
QString shown_field(const std::string& text);
