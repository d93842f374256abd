/*
 * Carries values both ways between the window's controls and State::fields. Each binding call
 * stores a control, with a pointer to its member of the fields where one is given, and for
 * editable ones connects a signal that writes the user's change into the fields. refresh() walks
 * the stored controls and sets them from the fields, replacing the contents of edits and lists
 * only where they differ. The controls are held as plain pointers, so they must still exist
 * whenever refresh() runs.
 */
#include "gui/field_bindings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "shell/state.h"
#include "gui/field_texts.h"

namespace {

QString joined_lines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list.join(QLatin1Char('\n'));
}

// Compares against the texts as worded for display, so a change of language also makes the lists
// differ and get rebuilt. The count check comes first and keeps items[i] in range.
template <typename Items>
bool same_items(const QComboBox* list, const Items& items) {
  if (list->count() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i) != shown_field(items[i])) return false;
  return true;
}

bool same_items(const QListWidget* list, const std::vector<std::string>& items) {
  if (list->count() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() != QString::fromStdString(items[i])) return false;
  return true;
}

}  // namespace

FieldBindings::FieldBindings(veltaro::State& state, QObject* parent) : QObject(parent), state_(state) {}

void FieldBindings::text(QLineEdit* edit, TextField field) {
  texts_.emplace_back(edit, field);
  // textEdited is sent for typing but not for setText(), so refresh() can write the edit without a
  // signal blocker.
  connect(edit, &QLineEdit::textEdited, this,
          [this, field](const QString& text) { state_.fields.*field = text.toStdString(); });
}

void FieldBindings::static_text(QLabel* label, TextField field) { static_texts_.emplace_back(label, field); }

void FieldBindings::pick(QComboBox* list, PickField field, std::function<void()> changed) {
  picks_.emplace_back(list, field);
  connect(list, &QComboBox::currentIndexChanged, this, [this, field, changed](int index) {
    (state_.fields.*field).index = index;
    if (changed) changed();
  });
}

void FieldBindings::file_list(QListWidget* list) {
  file_list_ = list;
  connect(list, &QListWidget::currentRowChanged, this,
          [this](int row) { state_.fields.files_list.selected = row; });
}

void FieldBindings::point_lines(QPlainTextEdit* lines) {
  point_lines_ = lines;
  connect(lines, &QPlainTextEdit::textChanged, this, [this] {
    std::vector<std::string>& target = state_.fields.l_vprysk.lines;
    // An emptied box splits into one empty string, so the field then holds one empty line, not
    // none.
    target.clear();
    for (const QString& line : point_lines_->toPlainText().split(QLatin1Char('\n')))
      target.push_back(line.toStdString());
  });
}

void FieldBindings::refresh_point_lines() {
  if (!point_lines_) return;
  const veltaro::Lines& lines = state_.fields.l_vprysk;
  point_lines_->setReadOnly(!lines.editable);
  const QString text = joined_lines(lines.lines);
  // Setting equal text would still reset the cursor and the undo history.
  if (point_lines_->toPlainText() == text) return;
  const QSignalBlocker quiet(point_lines_);
  point_lines_->setPlainText(text);
  point_lines_->moveCursor(QTextCursor::Start);  // cursor at the very beginning, nothing selected
}

void FieldBindings::refresh() {
  const veltaro::WorkingFields& f = state_.fields;
  for (auto [edit, field] : texts_) {
    const QString text = QString::fromStdString(f.*field);
    if (edit->text() != text) edit->setText(text);
  }
  for (auto [label, field] : static_texts_) label->setText(shown_field(f.*field));
  for (auto [list, field] : picks_) {
    const veltaro::PickList& pick = f.*field;
    // Filling an empty combo box makes its first item current; unblocked, that signal would write
    // 0 into pick.index before it is read below.
    const QSignalBlocker quiet(list);
    if (!same_items(list, pick.items)) {
      list->clear();
      for (const std::string& item : pick.items) list->addItem(shown_field(item));
    }
    // With 3 items an index of 5 selects nothing, while the field keeps its 5.
    list->setCurrentIndex(pick.index < list->count() ? pick.index : -1);
  }
  if (file_list_) {
    const QSignalBlocker quiet(file_list_);
    if (!same_items(file_list_, f.files_list.items)) {
      file_list_->clear();
      for (const std::string& path : f.files_list.items) {
        const QString text = QString::fromStdString(path);
        auto* item = new QListWidgetItem(text, file_list_);
        item->setSizeHint(QSize(file_list_->fontMetrics().horizontalAdvance(text) + 8, 20));
      }
    }
    const int selected = f.files_list.selected < file_list_->count() ? f.files_list.selected : -1;
    file_list_->setCurrentRow(selected);
    if (selected < 0) file_list_->clearSelection();
  }
  refresh_point_lines();
}
