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
  auto* texts_ = new LiveTexts(this, staticMetaObject.className());
  texts_->title(this, QT_TR_NOOP("Время впрыска"));
  setModal(false);
  setFixedSize(360, 105);

  Label1 = place(texts_->text(new QLabel(this), QT_TR_NOOP("Минимум")), "Label1", 1, 1);
  Edit1 = place(new QLineEdit(this), "Edit1", 1, 23, 103, 23);
  Label2 = place(texts_->text(new QLabel(this), QT_TR_NOOP("Максимум")), "Label2", 128, 1);
  Edit2 = place(new QLineEdit(this), "Edit2", 128, 23, 103, 23);
  Label3 = place(texts_->text(new QLabel(this), QT_TR_NOOP("Шаг")), "Label3", 255, 1);
  Edit3 = place(new QLineEdit(this), "Edit3", 255, 23, 103, 23);
  texts_->then([this] {
    for (QLabel* label : {Label1, Label2, Label3}) label->adjustSize();
  });
  // Screen readers: which bound of the injection-time points each edit sets.
  texts_->name(Edit1, QT_TR_NOOP("Время впрыска: Минимум"));
  texts_->name(Edit2, QT_TR_NOOP("Время впрыска: Максимум"));
  texts_->name(Edit3, QT_TR_NOOP("Время впрыска: Шаг"));
  Button1 = place(texts_->text(new QPushButton(this), QT_TR_NOOP("Заполнить")), "Button1", 30, 64, 140, 32);
  Button2 = place(texts_->text(new QPushButton(this), QT_TR_NOOP("Отмена")), "Button2", 190, 64, 140, 32);

  connect(Button1, &QPushButton::clicked, this, &FillForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &FillForm::Button2Click);
  FormCreate();
}

void FillForm::FormCreate() {
  const veltaro::FillDialogFields initial;
  Edit1->setText(QString::fromStdString(initial.edit1));
  Edit2->setText(QString::fromStdString(initial.edit2));
  // The step in the run's decimal mark, as the points it fills show.
  Edit3->setText(QString::fromStdString(initial.edit3).replace(QLatin1Char(','), QLatin1Char(state_.decimal_separator)));
}

bool FillForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) FormDeactivate();
  return QDialog::event(e);
}

void FillForm::FormDeactivate() {
  if (!in_button1_) hide();
}

// Opens in the middle of the screen each time it is shown.
void FillForm::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) centre_on_screen(this);
  QDialog::showEvent(e);
}

// Escape presses the cancel button, as a dialog's cancel button does.
void FillForm::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    Button2->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

void FillForm::Button1Click() {
  veltaro::FillDialogFields fields{Edit1->text().toStdString(), Edit2->text().toStdString(),
                                   Edit3->text().toStdString()};
  in_button1_ = true;
  const veltaro::FillResult result = veltaro::Button1Click(state_, fields);
  in_button1_ = false;
  if (result == veltaro::FillResult::refused) {
    // The error box has been shown; the dialog stays for a correction.
    if (isVisible()) activateWindow();
    return;
  }
  Edit1->setText(QString::fromStdString(fields.edit1));
  Edit2->setText(QString::fromStdString(fields.edit2));
  Edit3->setText(QString::fromStdString(fields.edit3));
  emit pointsChanged();
  hide();
}

void FillForm::Button2Click() { hide(); }
