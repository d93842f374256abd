/*
 * Puts the main window into its starting state, switches its controls by method, and loads and
 * saves the settings around a session. FormShow sets the defaults before load_settings, so that
 * saved values replace them. The controls are set once for the default method and again only if
 * the file supplied one.
 */
#include "shell/main_form.h"

#include <string>

#include "shell/axis_setup.h"
#include "shell/log.h"
#include "shell/state.h"
#include "shell/settings_file.h"

namespace veltaro {

void FormShow(State& state, const std::string& settings_path) {
  WorkingFields& f = state.fields;
  // Every field at its initial value; the log holds the version line only.
  set_initial_fields(f, state.decimal_separator);
  log_restart(state);
  state.window->show_page(Page::t_setup);
  clear_buttonClick(state);
  state.all_as_gas = 0;
  f.change_table.set_cell(0, 0, MENU_CORNER);
  state.calc_error = 0;
  f.ds_k_text = "1";
  f.ds_b_text = "0";
  process_events(state);
  alg_selectChange(state);  // the state of method 0 before the saved method is known
  load_settings(state, settings_path);
  // Runs last so that the preset handler works on the loaded settings.
  s_vpryskChange(state);
}

void FormHide(State& state, const std::string& settings_path) {
  // Rebuilding the axis empties the map bodies, so only headers are saved.
  setup_axes(state, false);
  const Outcome<bool> saved = save_settings(state, settings_path);
  if (!saved.ok()) state.window->error_box(failure_message(saved.failure()));
}

bool load_settings(State& state, const std::string& path) {
  const SettingsLoad load = read_settings(state, path);
  if (load.method_read) {
    process_events(state);
    alg_selectChange(state);
  }
  return !load.failed;
}

void alg_selectChange(State& state) {
  MethodControls& c = state.fields.controls;
  c.graph_group_visible = false;
  c.files_list_visible = true;
  c.file_gas_visible = false;
  c.file_cont_visible = false;
  c.sync_fields_visible = false;
  c.column_choice_enabled = false;
  const int method = state.fields.alg_select.index;
  // On this return the two delta flags keep their earlier values, as the reset above does not
  // touch them.
  if (method < method_avg_vpr || method > method_two) return;  // none chosen: the reset stands
  // The comparisons rely on the numeric order of the method constants: method 2 shows file_cont
  // alone, method 3 shows both slots.
  c.files_list_visible = method <= method_avg_map;
  c.file_cont_visible = method >= method_ecu;
  c.file_gas_visible = method == method_two;
  c.graph_group_visible = method == method_two;
  c.sync_fields_visible = method == method_two;
  c.column_choice_enabled = method == method_ecu;
  c.vpr_delta_enabled = true;
  c.map_delta_enabled = method == method_avg_vpr;
}

void clear_buttonClick(State& state) {
  WorkingFields& f = state.fields;
  f.files_list.items.clear();
  f.files_list.selected = -1;
  f.file_gas = FILE_GAS_NONE;
  f.file_cont = FILE_CONT_NONE;
  // With 1 and 0 in these fields the next two-log run searches for the coefficients itself;
  // sync_search_with leaves other values alone unless B is 0 and K lies within 0.99 to 1.01.
  f.ds_k_text = "1";
  f.ds_b_text = "0";
  f.ds_chart.series.clear();
}

}  // namespace veltaro
