#include "gui/output_menu.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPrinter>
#include <optional>

#include "core/state.h"
#include "gui/printer_canvas.h"
#include "shell/handlers.h"

OutputMenu::OutputMenu(veltaro::State& state, const Dialogs& dialogs, QWidget* parent)
    : QMenu(parent), state_(state), dialogs_(dialogs) {
  setObjectName(QStringLiteral("exp_menu"));
  auto item = [this](const char* name, const QString& caption, void (OutputMenu::*handler)()) {
    QAction* action = addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, handler] {
      (this->*handler)();
      emit done();
    });
    return action;
  };
  em_text = item("em_text", QStringLiteral("Сохранить как текст"), &OutputMenu::em_textClick);
  em_print = item("em_print", QStringLiteral("Печать ч/б"), &OutputMenu::em_printClick);
  em_printc = item("em_printc", QStringLiteral("Печать в цвете"), &OutputMenu::em_printcClick);
  em_about = item("em_about", QStringLiteral("О программе"), &OutputMenu::em_aboutClick);

  addSeparator();
  em_coverage = addAction(QStringLiteral("Покрытие данных"));
  em_coverage->setObjectName(QStringLiteral("em_coverage"));
  connect(em_coverage, &QAction::triggered, this, &OutputMenu::coverageRequested);
  em_fade = addAction(QStringLiteral("Бледные ячейки при малом числе записей"));
  em_fade->setObjectName(QStringLiteral("em_fade"));
  em_fade->setCheckable(true);
  connect(em_fade, &QAction::toggled, this, [this](bool on) {
    if (!fade_ || fade_->on == on) return;
    fade_->on = on;
    emit fadeChanged();
  });
  em_fade_threshold = addAction(QString());
  em_fade_threshold->setObjectName(QStringLiteral("em_fade_threshold"));
  connect(em_fade_threshold, &QAction::triggered, this, [this] {
    if (!fade_) return;
    bool ok = false;
    const int n = QInputDialog::getInt(parentWidget(), QStringLiteral("Бледные ячейки"),
                                       QStringLiteral("Бледными показывать значения, за которыми меньше записей, чем:"),
                                       fade_->threshold, 1, 1000000, 1, &ok);
    if (!ok) return;
    fade_->threshold = n;
    show_threshold();
    emit fadeChanged();
  });
  show_threshold();

  addSeparator();
  em_apply = addAction(QStringLiteral("Применить к карте контроллера…"));
  em_apply->setObjectName(QStringLiteral("em_apply"));
  connect(em_apply, &QAction::triggered, this, &OutputMenu::applyRequested);
  connect(this, &QMenu::aboutToShow, this, &OutputMenu::refresh_items);
  refresh_items();
}

void OutputMenu::refresh_items() { em_apply->setEnabled(state_.evidence.method >= 0); }

void OutputMenu::popup_from(QWidget* origin, const QPoint& at) {
  origin_ = origin;
  opened_.start();
  popup(at);
}

void OutputMenu::mousePressEvent(QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  const bool outside = !rect().contains(event->position().toPoint());
  if (outside && origin_ && opened_.isValid() && opened_.elapsed() < QApplication::doubleClickInterval() &&
      QRect(origin_->mapToGlobal(QPoint(0, 0)), origin_->size()).contains(global)) {
    event->accept();  // the second click of a double click on the corner
    return;
  }
  QMenu::mousePressEvent(event);
}

void OutputMenu::set_fade(CellFade* fade) {
  fade_ = fade;
  em_fade->setChecked(fade_ && fade_->on);
  show_threshold();
}

void OutputMenu::show_threshold() {
  em_fade_threshold->setText(QStringLiteral("Порог числа записей: %1…").arg(fade_ ? fade_->threshold : 3));
}

void OutputMenu::em_textClick() {
  QWidget* window = parentWidget();
  const QString path = dialogs_.save_file(window);
  if (path.isEmpty()) return;
  if (QFileInfo::exists(path) && !dialogs_.confirm_overwrite(window)) return;
  std::string error;
  if (!veltaro::write_text_export(state_, QDir::toNativeSeparators(path).toStdString(), error))
    dialogs_.error_box(window, QString::fromStdString(error));
}

void OutputMenu::print(bool colour) {
  QPrinter printer(QPrinter::HighResolution);
  // The dialog opens with the colour mode of the command chosen.
  printer.setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
  std::optional<PrinterCanvas> canvas;
  veltaro::print_map(state_, colour, [&]() -> veltaro::PrintCanvas* {
    if (!dialogs_.choose_printer(parentWidget(), printer)) return nullptr;
    canvas.emplace(printer);
    return &*canvas;
  });
}

void OutputMenu::em_aboutClick() {
  if (!about_) return;
  about_->show();  // without waiting: the main window stays usable
  about_->raise();
  about_->activateWindow();
}
