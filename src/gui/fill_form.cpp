/*
 * Collects three texts for the injection-time points and hands them to veltaro::fill_points
 * together with the state. A refusal leaves the dialog open with the typed texts; otherwise the
 * edits show the texts as the call left them, pointsChanged goes out and the dialog hides. It also
 * hides when it loses activation, unless in_fill_ says that the fill itself is running. The
 * constructor builds the controls before FormCreate() puts the starting texts into them.
 */
#include "gui/fill_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "shell/state.h"
#include "gui/live_texts.h"
#include "gui/placement.h"
#include "shell/fill_points.h"

namespace {


}  // namespace

FillForm::FillForm(veltaro::State& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state) {
  setObjectName(QStringLiteral("ZVVForm"));
  // The dialog owns this object as its QObject parent, so it goes on translating after the local
  // pointer is gone.
  auto* texts_ = new LiveTexts(this, staticMetaObject.className());
  texts_->title(this, QT_TR_NOOP("Время впрыска"));
  setModal(false);
  setFixedSize(360, 105);

  // Three columns start 127 pixels apart, at 1, 128 and 255; with edits 103 wide the last ends at
  // 358 of the 360.
  min_caption = place(texts_->text(new QLabel(this), QT_TR_NOOP("Минимум")), "Label1", 1, 1);
  min_edit = place(new QLineEdit(this), "Edit1", 1, 23, 103, 23);
  max_caption = place(texts_->text(new QLabel(this), QT_TR_NOOP("Максимум")), "Label2", 128, 1);
  max_edit = place(new QLineEdit(this), "Edit2", 128, 23, 103, 23);
  step_caption = place(texts_->text(new QLabel(this), QT_TR_NOOP("Шаг")), "Label3", 255, 1);
  step_edit = place(new QLineEdit(this), "Edit3", 255, 23, 103, 23);
  // then() only stores the step: it runs at later language changes, after the captions have their
  // new words.
  texts_->then([this] {
    for (QLabel* label : {min_caption, max_caption, step_caption}) label->adjustSize();
  });
  // Screen readers: which bound of the injection-time points each edit sets.
  texts_->name(min_edit, QT_TR_NOOP("Время впрыска: Минимум"));
  texts_->name(max_edit, QT_TR_NOOP("Время впрыска: Максимум"));
  texts_->name(step_edit, QT_TR_NOOP("Время впрыска: Шаг"));
  fill_button = place(texts_->text(new QPushButton(this), QT_TR_NOOP("Заполнить")), "Button1", 30, 64, 140, 32);
  cancel_button = place(texts_->text(new QPushButton(this), QT_TR_NOOP("Отмена")), "Button2", 190, 64, 140, 32);

  connect(fill_button, &QPushButton::clicked, this, &FillForm::fill_clicked);
  connect(cancel_button, &QPushButton::clicked, this, &FillForm::cancel_clicked);
  FormCreate();
}

void FillForm::FormCreate() {
  const veltaro::FillDialogFields initial;
  min_edit->setText(QString::fromStdString(initial.minimum));
  max_edit->setText(QString::fromStdString(initial.maximum));
  // The step in the run's decimal mark, as the points it fills show.
  step_edit->setText(QString::fromStdString(initial.step).replace(QLatin1Char(','), QLatin1Char(state_.decimal_separator)));
}

bool FillForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) FormDeactivate();
  return QDialog::event(e);
}

void FillForm::FormDeactivate() {
  if (!in_fill_) hide();
}

// Opens in the middle of the screen each time it is shown.
void FillForm::showEvent(QShowEvent* e) {
  // A spontaneous show comes from the window system, such as restoring a minimised window, and
  // leaves the dialog where the user moved it.
  if (!e->spontaneous()) centre_on_screen(this);
  QDialog::showEvent(e);
}

// Escape presses the cancel button, as a dialog's cancel button does.
void FillForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    cancel_button->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

void FillForm::fill_clicked() {
  veltaro::FillDialogFields fields{min_edit->text().toStdString(), max_edit->text().toStdString(),
                                   step_edit->text().toStdString()};
  in_fill_ = true;
  const veltaro::FillResult result = veltaro::fill_points(state_, fields);
  in_fill_ = false;
  if (result == veltaro::FillResult::refused) {
    // The error box has been shown; the dialog stays for a correction.
    if (isVisible()) activateWindow();
    return;
  }
  min_edit->setText(QString::fromStdString(fields.minimum));
  max_edit->setText(QString::fromStdString(fields.maximum));
  step_edit->setText(QString::fromStdString(fields.step));
  // The fill wrote to the state, not to the main window's point list, which is refreshed on this
  // signal.
  emit pointsChanged();
  hide();
}

void FillForm::cancel_clicked() { hide(); }
