#pragma once
// What the two apply tabs (apply_map_window.h: a pasted map; apply_curve_panel.h:
// a multiplier curve) share: their file paths, their state before the first
// run, the line ends of an edited paste, a refusal in the window's language
// and the two dialogs whose texts are the same.
#include <QString>
#include <string>

#include "core/failure.h"
#include "output/apply_map.h"

class QWidget;

namespace apply_common {

// A path of a dialog as the file functions take it.
std::string local_path(const QString& path);

// The change map before a run has ended: no_run, as last_change_grid says it.
veltaro::ChangeGridResult no_run();

// The field's text (LF lines) with the line ends the paste came with: CR LF
// when `crlf`, so that the result pastes back as it came.
std::string with_line_ends(std::string text, bool crlf);

// A failure's message in the window's language.
QString shown_failure(const veltaro::Failure& failure);

// "Файл существует. Переписать?": false only for Cancel.
bool ask_overwrite(QWidget* parent);
// A modal box captioned "Ошибка".
void show_error(QWidget* parent, const QString& message);

}  // namespace apply_common
