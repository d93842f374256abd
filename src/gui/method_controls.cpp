/*
 * Sets the visibility and the enabled state of the controls on two setup pages from a method's
 * choices and the running flag. Visibility follows the method alone, so a run by itself hides
 * nothing. It keeps no state, so it has to be called again whenever the method changes or a run
 * starts or ends.
 */
#include "gui/method_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/data_settings_page.h"
#include "gui/file_list.h"
#include "gui/setup_page.h"

void apply_method_controls(SetupPage& s, DataSettingsPage& d, const veltaro::MethodControls& c, bool running) {
  s.files_list->setVisible(c.files_list_visible);
  s.file_cont->setVisible(c.file_cont_visible);
  s.file_gas->setVisible(c.file_gas_visible);
  s.graph_group->setVisible(c.graph_group_visible);
  QWidget* const sync_fields[] = {s.k_caption, s.ds_k_text, s.b_caption, s.ds_b_text};
  for (QWidget* w : sync_fields) w->setVisible(c.sync_fields_visible);

  const bool idle = !running;
  QWidget* const column_choice[] = {d.cs_giri, d.cs_benz, d.cs_sft, d.cs_lft, d.cs_splitter};
  // Both conditions must hold: a choice the method allows is still locked while running is true.
  for (QWidget* w : column_choice) w->setEnabled(c.column_choice_enabled && idle);
  s.dm_vprysk->setEnabled(c.vpr_delta_enabled && idle);
  s.dp_vprysk->setEnabled(c.vpr_delta_enabled && idle);
  s.dm_map->setEnabled(c.map_delta_enabled && idle);
  s.dp_map->setEnabled(c.map_delta_enabled && idle);

  // Controls the method leaves alone are only locked during a run.
  QWidget* const always[] = {s.alg_select, s.files_list, s.file_button, s.clear_button, s.s_vprysk,
                                   s.l_vprysk,   s.ob_min,     s.ob_max,      s.ob_step,      s.dm_oboroty,
                                   s.dp_oboroty, s.go_button,  s.ds_k_text,   s.ds_b_text,    d.cs_charset};
  // The k and b fields follow this lock even while the method hides them.
  for (QWidget* w : always) w->setEnabled(idle);
}
