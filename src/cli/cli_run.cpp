#include "cli/cli_run.h"

#include <memory>
#include <string>
#include <string_view>

#include "cli/apply_curve_cli.h"
#include "cli/lang_output.h"
#include "shell/axis_setup.h"
#include "shell/file_command.h"
#include "shell/last_run.h"
#include "shell/run.h"
#include "shell/state.h"
#include "shell/output_commands.h"
#include "shell/main_form.h"
#include "shell/settings_file.h"

namespace veltaro::cli {

namespace {

// Prints each log line as it is written, so a long run shows progress when piped.
class StreamWindow : public HeadlessWindow {
 public:
  explicit StreamWindow(std::FILE* out) : out_(out) {}
  void log_line_added(const Message& line) override {
    const std::string text = shown(line);
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
  }

 private:
  std::FILE* out_;
};

std::string* text_field(WorkingFields& f, std::string_view name) {
  if (name == "ob_min") return &f.ob_min;
  if (name == "ob_max") return &f.ob_max;
  if (name == "ob_step") return &f.ob_step;
  if (name == "dm_vprysk") return &f.dm_vprysk;
  if (name == "dp_vprysk") return &f.dp_vprysk;
  if (name == "dm_oboroty") return &f.dm_oboroty;
  if (name == "dp_oboroty") return &f.dp_oboroty;
  if (name == "dm_map") return &f.dm_map;
  if (name == "dp_map") return &f.dp_map;
  if (name == "ds_k_text") return &f.ds_k_text;
  if (name == "ds_b_text") return &f.ds_b_text;
  return nullptr;
}

std::vector<std::string> split_points(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t semi = text.find(';', start);
    lines.emplace_back(text.substr(start, semi == std::string_view::npos ? text.npos : semi - start));
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
  return lines;
}

// Selects the column choice; false when a number names no item of its list.
bool select_columns(WorkingFields& f, const LogColumns& c, bool numbers_in_range) {
  const auto in_range = [](const PickList& list, int index) {
    return index >= 0 && index < static_cast<int>(list.items.size());
  };
  if (!numbers_in_range || c.ob < 1 || c.vpr_benz < 1 || c.sft < 1) return false;
  if (!in_range(f.cs_giri, c.ob - 1) || !in_range(f.cs_benz, c.vpr_benz - 1) || !in_range(f.cs_sft, c.sft - 1) ||
      !in_range(f.cs_lft, c.lft))
    return false;
  f.cs_giri.index = c.ob - 1;
  f.cs_benz.index = c.vpr_benz - 1;
  f.cs_sft.index = c.sft - 1;
  f.cs_lft.index = c.lft;
  return true;
}

void print_table(std::FILE* out, const char* name, const MapTable& t) {
  std::fprintf(out, "%s\n", name);
  std::string line;
  for (int r = 0; r < t.row_count(); ++r) {
    line.clear();
    for (int c = 0; c < t.col_count(); ++c) {
      if (c > 0) line += '\t';
      line += t.cell(c, r);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
  }
}

// A count table in the layout of the map tables: the header cells of the map
// it stands beside (the corner left empty), the counts in the body.
void print_counts(std::FILE* out, const char* name, const CountTable& n, const MapTable& headers) {
  std::fprintf(out, "%s\n", name);
  std::string line;
  for (int r = 0; r < n.row_count(); ++r) {
    line.clear();
    for (int c = 0; c < n.col_count(); ++c) {
      if (c > 0) line += '\t';
      if (r > 0 && c > 0)
        line += std::to_string(n.at(c, r));
      else if ((r > 0 || c > 0) && c < headers.col_count() && r < headers.row_count())
        line += headers.cell(c, r);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
  }
}

// Which petrol reference each cell of the change map took: "cell" its own
// petrol records, "all" the mean of all of them, empty without a change.
void print_petrol_sources(std::FILE* out, const PetrolEvidence& petrol, const MapTable& headers) {
  std::fprintf(out, "petrol_reference\n");
  std::string line;
  const int cols = petrol.n.col_count(), rows = petrol.n.row_count();
  for (int r = 0; r < rows; ++r) {
    line.clear();
    for (int c = 0; c < cols; ++c) {
      if (c > 0) line += '\t';
      if (r > 0 && c > 0) {
        const uint8_t source = petrol.source[static_cast<size_t>(c) * rows + r];
        line += source == petrol_cell ? "cell" : source == petrol_all ? "all" : "";
      } else if ((r > 0 || c > 0) && c < headers.col_count() && r < headers.row_count()) {
        line += headers.cell(c, r);
      }
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
  }
}

void print_evidence(std::FILE* out, State& state) {
  tally_last_run(state);
  const Evidence& ev = state.evidence;
  const WorkingFields& f = state.fields;
  if (f.alg_select.index == method_ecu || f.alg_select.index == method_two) {
    print_counts(out, "n_kor", ev.n_kor, f.change_table);
  } else {
    print_counts(out, "n_benz", ev.n_benz, f.petrol_table);
    print_counts(out, "n_gaz", ev.n_gaz, f.gas_table);
  }
  for (const FateLine& l : fate_summary(ev)) std::fprintf(out, "%s\t%d\n", l.name.c_str(), l.count);
  if (ev.zero_trim_cells >= 0) std::fprintf(out, "zero_trims\t%d\n", ev.zero_trim_cells);
  if (ev.petrol.used) {
    print_counts(out, "n_petrol", ev.petrol.n, f.change_table);
    print_petrol_sources(out, ev.petrol, f.change_table);
  }
}

}  // namespace

int run_cli(const Options& options, char decimal_separator, std::FILE* out, std::FILE* err) {
  StreamWindow window(out);
  auto state_ptr = std::make_unique<State>();
  State& state = *state_ptr;
  state.window = &window;
  state.decimal_separator = decimal_separator;
  WorkingFields& f = state.fields;
  set_initial_fields(f, decimal_separator);  // the preset's points in this separator

  // The start-up of the main window, without its settings file in the current folder.
  state.all_as_gas = 0;
  state.calc_error = 0;
  alg_selectChange(state);
  const bool settings_loaded = !options.settings || load_settings(state, *options.settings);
  s_vpryskChange(state);

  if (options.method) {
    f.alg_select.index = *options.method;
    alg_selectChange(state);
  }
  if (options.preset) {
    f.s_vprysk.index = *options.preset;
    s_vpryskChange(state);
  }
  if (options.points) f.l_vprysk.lines = split_points(*options.points);
  for (const auto& [name, text] : options.sets) *text_field(f, name) = text;
  if (options.charset) f.cs_charset.index = *options.charset;
  state.cold_rule.drop = options.drop_cold;
  if (options.cold_limits) {
    state.cold_rule.reducer = options.cold_limits->first;
    state.cold_rule.coolant = options.cold_limits->second;
  }
  if (options.splitter) f.cs_splitter.index = *options.splitter;
  state.trim_options.petrol_reference = options.petrol_reference;
  state.trim_options.petrol_logs = options.petrol_logs;
  state.trim_options.lag_ms = options.trim_lag_ms.value_or(0);
  // Asked for at all, even as 0: the log suggests the lag.
  state.trim_options.estimate_lag = options.trim_lag_ms.has_value();

  if (!options.files.empty()) take_chosen_files(state, options.files);

  if (options.list_columns) {
    // The captions of the examined log, numbered as --columns counts them.
    const std::vector<std::string>& captions = f.cs_giri.items;
    for (size_t i = 0; i < captions.size(); ++i) std::fprintf(out, "%zu\t%s\n", i + 1, captions[i].c_str());
    std::fflush(out);
    return captions.empty() ? 1 : 0;
  }

  if (options.columns && !select_columns(f, *options.columns, options.columns_in_range)) {
    print_line(err, VT_TR("LogLine", "veltaro-cli: --columns: нет таких столбцов в списках выбора"));
    return 2;
  }

  go_buttonClick(state);

  int status = 0;
  if (options.export_path) {
    if (const Checked written = write_text_export(state, *options.export_path); !written.ok()) {
      print_line(err, msg(VT_TR("LogLine", "veltaro-cli: не удалось записать %1: %2"), *options.export_path,
                          failure_message(written.failure())));
      status = 1;
    }
  }
  // What the error box would add under its message (which column is missing).
  if (state.failure)
    for (const Message& line : state.failure->detail) print_line(err, line);
  if (state.evidence.cold.warn()) print_line(err, cold_warning_line(state.evidence.cold));
  if (state.evidence.low_speeds.warn()) print_line(err, low_speed_line(state.evidence.low_speeds));
  if (state.evidence.zero_trim_cells > 0)
    print_line(err, msg(VT_TR("LogLine", "Ячеек только с нулевой коррекцией (возможно, разомкнутый контур): %1"),
                        state.evidence.zero_trim_cells));
  // A failure anywhere (an examination, the settings file, the run) makes the
  // whole call a failure for the script that made it: told by what was
  // reported, never by the wording of a line.
  if (!settings_loaded || state.failures_reported > 0) status = 1;
  if (options.tables) {
    print_table(out, "g_kor", f.change_table);
    print_table(out, "g_benz", f.petrol_table);
    print_table(out, "g_gaz", f.gas_table);
  }
  if (options.counts) print_evidence(out, state);
  std::fflush(out);
  if (apply_after_run(state, options.apply, out, err) != 0) status = 1;
  if (apply_curve_after_run(state, options.apply_curve, options.apply, out, err) != 0) status = 1;
  return status;
}

}  // namespace veltaro::cli
