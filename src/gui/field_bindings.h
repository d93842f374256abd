#pragma once
// Controls <-> working fields. A user's edit is written into State::fields at
// once, so the core always reads what the window shows; refresh() writes every
// bound control from the fields after the core has run. Writing a control from
// the program raises no change handler.
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "shell/working_fields.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace veltaro {
struct State;
}

class FieldBindings : public QObject {
 public:
  FieldBindings(veltaro::State& state, QObject* parent);

  using TextField = std::string veltaro::WorkingFields::*;
  using PickField = veltaro::PickList veltaro::WorkingFields::*;

  void text(QLineEdit* edit, TextField field);
  void static_text(QLabel* label, TextField field);
  // changed runs after the user chose another item and its index was written.
  void pick(QComboBox* list, PickField field, std::function<void()> changed = {});
  void file_list(QListWidget* list);
  void point_lines(QPlainTextEdit* lines);

  void refresh();
  void refresh_point_lines();

 private:
  veltaro::State& state_;
  std::vector<std::pair<QLineEdit*, TextField>> texts_;
  std::vector<std::pair<QLabel*, TextField>> static_texts_;
  std::vector<std::pair<QComboBox*, PickField>> picks_;
  QListWidget* file_list_ = nullptr;
  QPlainTextEdit* point_lines_ = nullptr;
};
