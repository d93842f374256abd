#pragma once
// exp_menu, the output menu of the change map's corner: text export, the
// black-and-white and the colour printout, the about box.
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <string>

#include "gui/cell_fade.h"
#include "gui/dialogs.h"

namespace veltaro {
struct State;
}

class OutputMenu : public QMenu {
  Q_OBJECT

 public:
  // dialogs: the window's dialogs, read at each command.
  OutputMenu(veltaro::State& state, const Dialogs& dialogs, QWidget* parent);
  void set_about_form(QWidget* about) { about_ = about; }

  QAction* em_text;
  QAction* em_print;
  QAction* em_printc;
  QAction* em_about;
  // Beyond the four commands: the coverage window, and fading cells that
  // stand on few records (with its threshold).
  QAction* em_coverage;
  QAction* em_fade;
  QAction* em_fade_threshold;
  // The change map applied to the controller's own map; greyed until a run completed.
  QAction* em_apply;
  // "Язык": Русский, English, Polski, Українська.
  QMenu* em_language;

  // Greys the items that need a completed run.
  void refresh_items();

  // Opens the menu at `at` for a click or key on `origin` (the corner). The
  // second press of a double click on the origin leaves the menu open
  // instead of closing it at once.
  void popup_from(QWidget* origin, const QPoint& at);

  // The fading the map tables read; the menu switches it and sets the threshold.
  void set_fade(CellFade* fade);

  void em_textClick();
  void em_printClick() { print(false); }
  void em_printcClick() { print(true); }
  void em_aboutClick();

 signals:
  // A command has run; the log may hold new lines.
  void done();
  void coverageRequested();
  void applyRequested();
  // The fading was switched or its threshold changed.
  void fadeChanged();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void retranslate();

  void print(bool colour);
  void show_threshold();

  veltaro::State& state_;
  const Dialogs& dialogs_;
  QWidget* about_ = nullptr;
  CellFade* fade_ = nullptr;
  QPointer<QWidget> origin_;
  QElapsedTimer opened_;
};
