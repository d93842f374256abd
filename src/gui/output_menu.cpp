/*
 * Builds the output menu, carries out the text export, the printing and the about box itself, and
 * sends the coverage and apply commands out as signals. Many items are created without a text;
 * retranslate() fills them in at construction and again at each language change. Export and
 * printing work on the shared State, while the fading lives in a CellFade that set_fade() supplies
 * and that may be null until then.
 */
#include "gui/output_menu.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMouseEvent>
#include <QActionGroup>
#include <QEvent>
#include <QPrinter>
#include <optional>

#include "shell/state.h"
#include "gui/printer_canvas.h"
#include "gui/settings_location.h"
#include "gui/ui_language.h"
#include "shell/handlers.h"

// state and dialogs are kept as references, so both must outlive the menu.
OutputMenu::OutputMenu(veltaro::State& state, const Dialogs& dialogs, QWidget* parent)
    : QMenu(parent), state_(state), dialogs_(dialogs) {
  setObjectName(QStringLiteral("exp_menu"));
  // Ties an item to a member function. done() follows as soon as the handler returns, also when it
  // left early, as after a cancelled save dialog.
  auto item = [this](const char* name, void (OutputMenu::*handler)()) {
    QAction* action = addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, handler] {
      (this->*handler)();
      emit done();
    });
    return action;
  };
  em_text = item("em_text", &OutputMenu::em_textClick);
  em_print = item("em_print", &OutputMenu::em_printClick);
  em_printc = item("em_printc", &OutputMenu::em_printcClick);
  em_about = item("em_about", &OutputMenu::em_aboutClick);
  // The usual keys, shown beside the items; the main window takes them too.
  em_text->setShortcut(QKeySequence::Save);
  em_print->setShortcut(QKeySequence::Print);

  addSeparator();
  em_coverage = addAction(QString());
  em_coverage->setObjectName(QStringLiteral("em_coverage"));
  connect(em_coverage, &QAction::triggered, this, &OutputMenu::coverageRequested);
  em_fade = addAction(QString());
  em_fade->setObjectName(QStringLiteral("em_fade"));
  em_fade->setCheckable(true);
  // toggled also fires when set_fade() sets the check mark; the comparison keeps that from being
  // announced as a change.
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
    // The dialog starts from the present threshold and accepts 1 to 1000000; cancelling leaves it
    // untouched.
    const int n = QInputDialog::getInt(parentWidget(), tr("Бледные ячейки"),
                                       tr("Бледными показывать значения, за которыми меньше записей, чем:"),
                                       fade_->threshold, 1, 1000000, 1, &ok);
    if (!ok) return;
    fade_->threshold = n;
    show_threshold();
    emit fadeChanged();
  });
  show_threshold();

  // The window's language, switched at once and remembered beside the settings file;
  // the change map applied to the controller's map stays the last item.
  addSeparator();
  em_language = addMenu(QString());
  em_language->setObjectName(QStringLiteral("em_language"));
  // An action group is exclusive by default, so checking one language unchecks the others.
  auto* languages = new QActionGroup(this);
  for (veltaro::Lang lang : {veltaro::Lang::ru, veltaro::Lang::en, veltaro::Lang::pl, veltaro::Lang::uk}) {
    QAction* action = em_language->addAction(language_name(lang));
    action->setObjectName(QStringLiteral("em_language_") + QString::fromLatin1(veltaro::lang_code(lang).data(), 2));
    action->setCheckable(true);
    action->setData(static_cast<int>(lang));
    languages->addAction(action);
    connect(action, &QAction::triggered, this, [lang] {
      // Choosing the language already in use neither stores nor switches anything.
      if (lang == current_language()) return;
      remember_language(window_settings_path(), lang);
      use_language(lang);
    });
  }
  addSeparator();
  em_apply = addAction(QString());
  em_apply->setObjectName(QStringLiteral("em_apply"));
  em_apply->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  connect(em_apply, &QAction::triggered, this, &OutputMenu::applyRequested);
  // The state is checked before each opening, and once below so that em_apply starts out right.
  connect(this, &QMenu::aboutToShow, this, &OutputMenu::refresh_items);
  refresh_items();
  retranslate();
}

void OutputMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMenu::changeEvent(event);
}

void OutputMenu::retranslate() {
  em_text->setText(tr("Сохранить как текст"));
  em_print->setText(tr("Печать ч/б"));
  em_printc->setText(tr("Печать в цвете"));
  em_about->setText(tr("О программе"));
  em_coverage->setText(tr("Покрытие данных"));
  em_fade->setText(tr("Бледные ячейки при малом числе записей"));
  em_apply->setText(tr("Применить к карте контроллера…"));
  // The items name each language in itself.
  em_language->setTitle(tr("Язык"));
  // setChecked() does not emit triggered, so moving the check mark here cannot start another
  // language switch.
  for (QAction* action : em_language->actions())
    action->setChecked(action->data().toInt() == static_cast<int>(current_language()));
  show_threshold();
}

// A negative method disables the item; 0 already enables it.
void OutputMenu::refresh_items() { em_apply->setEnabled(state_.evidence.method >= 0); }

// The timer starts with the opening, so mousePressEvent() can tell how long the menu has been up.
// origin_ turns null by itself if the widget is destroyed.
void OutputMenu::popup_from(QWidget* origin, const QPoint& at) {
  origin_ = origin;
  opened_.start();
  popup(at);
}

// An open popup also receives presses outside itself, and these normally close it. One that falls
// on the origin within the double click interval is swallowed: at an interval of 400 ms, a press
// after 200 ms keeps the menu open, one after 500 ms goes to QMenu. The origin is mapped to global
// coordinates because the two widgets do not share a local system.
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

// fade_ is set before the check mark, since the toggled handler compares with the new object. Null
// clears the mark.
void OutputMenu::set_fade(CellFade* fade) {
  fade_ = fade;
  em_fade->setChecked(fade_ && fade_->on);
  show_threshold();
}

// Without a CellFade the text shows 3.
void OutputMenu::show_threshold() {
  em_fade_threshold->setText(tr("Порог числа записей: %1…").arg(fade_ ? fade_->threshold : 3));
}

// An empty path means that no file was chosen. An existing file is written only after
// confirmation, and only a failure brings up a box.
void OutputMenu::em_textClick() {
  QWidget* window = parentWidget();
  const QString path = dialogs_.save_file(window);
  if (path.isEmpty()) return;
  if (QFileInfo::exists(path) && !dialogs_.confirm_overwrite(window)) return;
  // The titles in the window's language; numbers and cells stand as they are.
  const auto word = [](const veltaro::Message& m) { return shown(m).toStdString(); };
  if (const veltaro::Checked written =
          veltaro::write_text_export(state_, QDir::toNativeSeparators(path).toStdString(), word);
      !written.ok())
    dialogs_.error_box(window, shown(veltaro::failure_message(written.failure())));
}

// The canvas is created inside the callback, once a printer has been chosen; a refused dialog
// returns null instead. It lives in this function because print_map() receives only a pointer, and
// it is declared after the printer so that it is destroyed first.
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
