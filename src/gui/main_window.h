#pragma once
// MainForm, the program's one main window: the five pages over the log pane.
// A thin layer: its handlers call the core's routines (shell/handlers.h) on
// the working fields and then show the fields anew.
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "shell/working_fields.h"
#include "gui/cell_fade.h"
#include "gui/dialogs.h"
#include "gui/window_port_qt.h"

class QMenu;
class AboutForm;
class ApplyMapWindow;
class CoverageWindow;
class FillForm;
class QLabel;
class QTabWidget;
class DataSettingsPage;
class FieldBindings;
class LogPane;
class MapTableModel;
class MapView;
class OutputMenu;
class SetupPage;

namespace veltaro {
struct State;
class WindowPort;
}

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(veltaro::State& state, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The about box and the fill dialog, created after this window.
  void attach_forms(AboutForm* about_form, FillForm* fill_form);

  veltaro::State& state() { return state_; }
  Dialogs& dialogs() { return dialogs_; }
  const QtWindowPort& port() const { return port_; }

  QTabWidget* page_control() const { return PageControl1; }
  SetupPage* setup_page() const { return t_setup; }
  DataSettingsPage* data_settings_page() const { return t_csetup; }
  MapView* map_view(int index) const;  // 0 change_table, 1 petrol_table, 2 gas_table
  LogPane* log_pane() const { return logtext; }
  QMenu* file_list_menu() const { return fl_menu; }
  OutputMenu* output_menu() const { return exp_menu; }
  bool running() const { return running_; }

  // Every control, the log and the tables as the working fields hold them.
  void refresh_views();
  void show_fill_form();
  // "Покрытие данных": non-modal, made on first use, kept up to date after runs.
  void show_coverage();
  CoverageWindow* coverage_window() const { return coverage_; }
  // "Применить к карте контроллера…": non-modal, made on first use, kept up to date after runs.
  void show_apply_map();
  ApplyMapWindow* apply_map_window() const { return apply_map_; }
  CellFade& cell_fade() { return fade_; }

  // Heights of the page control and the log pane for a client height.
  static std::pair<int, int> form_heights(int client_height);
  // Under a run that the cold rule left without petrol records (its box and
  // the note above the change map): the option stays on.
  static QString cold_option_stays_on();

  // The handlers of the window's own events.
  void alg_selectChange();
  void go_buttonClick();
  void file_buttonClick();
  void clear_buttonClick();
  // Ctrl+Z after "Очистить": the files, K, B and the speed curves come back.
  void undo_clear();
  void flm_delClick();
  void take_files(const QStringList& paths);
  // Files from outside the dialog (dropped, or named on the command line):
  // folders and files that are missing or unreadable are reported in one
  // box, the rest are taken as "Открыть" takes them.
  void hand_over_files(const QStringList& paths);
  // Opens the output menu below the change map's corner (keyboard).
  void open_output_menu_at_corner();
  // F1: the user guide in the window's language, opened by the system.
  void open_guide();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void retranslate();
  // The cold-start line above the change map, in the window's language.
  void show_cold_note();
  void build_menus();
  void bind_fields();
  void route_signals();
  void FormShow();
  void FormHide();
  void FormResize();
  // Runs a core routine on the working fields, then shows them; refused
  // while a run is under way.
  template <typename Routine>
  void call_core(Routine routine);
  // One row-header width for the three maps, so that flipping pages does not
  // move the grid.
  void align_row_headers();

  veltaro::State& state_;
  veltaro::WindowPort* previous_port_;
  Dialogs dialogs_;
  QtWindowPort port_;

  QTabWidget* PageControl1;
  SetupPage* t_setup;
  DataSettingsPage* t_csetup;
  MapTableModel* models_[3];
  MapView* maps_[3];
  LogPane* logtext;
  QLabel* cold_note_ = nullptr;
  QWidget* legend_ = nullptr;
  QLabel* sparse_note_ = nullptr;  // above the change map: most cells without values, and why  // the colour scale under the change map  // above the change map: petrol records of a cold engine
  QMenu* fl_menu = nullptr;
  OutputMenu* exp_menu = nullptr;
  FieldBindings* bindings_;

  AboutForm* about_form_ = nullptr;
  CoverageWindow* coverage_ = nullptr;
  ApplyMapWindow* apply_map_ = nullptr;
  CellFade fade_;
  FillForm* fill_form_ = nullptr;
  bool started_ = false;
  bool running_ = false;
  // The file list and slots as "Очистить" found them; Ctrl+Z puts them back
  // while the list is still as the clearing left it.
  std::unique_ptr<veltaro::WorkingFields> before_clear_;
  bool close_pending_ = false;
};
