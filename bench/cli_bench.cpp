// veltaro-cli end to end (process start, loading, the run, the three tables
// printed) against the same run done in-process with the plain reference scans
// in place of the fast cell fillers and the fast synchronisation search, for
// the four methods on full record sets (131072 records in every group a method
// uses) and two grids:
//   grid 0: the initial one, 17 injection-time points by 9 speed points;
//   grid 1: the largest one, 255 points 1,0 to 26,4 ms by 255 speed points
//           100 to 10006 rpm (--preset 0 --points ... --set ob_*).
// The logs, of drives that cover the whole largest map:
//   methods 0, 1: one gas-controller log of 262144 rows, petrol and gas
//                 stretches of 4096 rows (131072 records of each);
//   method 2:     an engine-controller log of 131072 rows, examined;
//   method 3:     a gas-controller log of 131072 rows and an engine-controller
//                 log of 131072 rows of the same drive, sampled 0.9 times the
//                 gas interval from gas sample 17 on (K 0,90 and B 17 to be
//                 found by the search).
// The in-process fast run (go_buttonClick) is measured too, to show what the
// process start adds. The plain run's tables are checked against the fast
// run's, and the tables veltaro-cli prints against the in-process run's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench_logs.h"
#include "shell/axis_setup.h"
#include "support/method_tables.h"
#include "calc/reference/sync_search_reference.h"
#include "calc/sync.h"
#include "shell/log.h"
#include "shell/run.h"
#include "shell/state.h"
#include "core/text.h"
#include "shell/file_command.h"
#include "shell/load_steps.h"
#include "shell/main_form.h"
#include "shell/method_steps.h"
#include "shell/run_input.h"

extern char** environ;

namespace veltaro {
namespace {

enum Grid { initial_grid = 0, largest_grid = 1 };

constexpr int kStretch = 4096;  // rows of one petrol or gas stretch

struct CliLogs {
  bench::LogFolder folder{"cli_bench"};
  std::string trip =
      folder.write("trip.csv", bench::wide_gas_log_text(bench::wide_drive(2 * MAX_RECORDS, 4), kStretch));
  std::string ecu =
      folder.write("ecu.csv", bench::wide_ecu_log_text(bench::wide_drive(MAX_RECORDS, 9), MAX_RECORDS, 1.0, 0));
  bench::WideDrive pair_drive = bench::wide_drive(MAX_RECORDS, 12);
  std::string pair_gas = folder.write("pair_gas.csv", bench::wide_gas_log_text(pair_drive, 0));
  std::string pair_ecu = folder.write("pair_ecu.csv", bench::wide_ecu_log_text(pair_drive, MAX_RECORDS, 0.9, 17));
  std::string out = folder.write("cli_out.txt", "");

  std::vector<std::string> files(int method) const {
    switch (method) {
      case 2:
        return {ecu};
      case 3:
        return {pair_gas, pair_ecu};
      default:
        return {trip};
    }
  }
};

const CliLogs& cli_logs() {
  static const CliLogs logs;
  return logs;
}

// The largest grid's injection-time points, 1,0 to 26,4 by 0,1 (255 lines).
std::vector<std::string> largest_points() {
  std::vector<std::string> lines;
  for (int tenths = 10; tenths < 265; ++tenths)
    lines.push_back(std::to_string(tenths / 10) + "," + std::to_string(tenths % 10));
  return lines;
}

const char* const kLargestSpeeds[][2] = {{"ob_min", "100"}, {"ob_max", "10000"}, {"ob_step", "39"}};

std::vector<std::string> cli_args(int method, Grid grid) {
  std::vector<std::string> args = {VELTARO_CLI, "--decimal-separator", ",", "--method", std::to_string(method)};
  if (grid == largest_grid) {
    std::string points;
    for (const std::string& p : largest_points()) points += (points.empty() ? "" : ";") + p;
    args.insert(args.end(), {"--preset", "0", "--points", points});
    for (const auto& [name, text] : kLargestSpeeds) args.insert(args.end(), {"--set", std::string(name) + "=" + text});
  }
  args.push_back("--tables");
  const std::vector<std::string> files = cli_logs().files(method);
  args.insert(args.end(), files.begin(), files.end());
  return args;
}

// Exit status of veltaro-cli with these arguments, its output sent to out_path.
int run_cli_process(std::vector<std::string> args, const char* out_path) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, VELTARO_CLI, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The start-up that veltaro-cli makes, then the method, the grid and the files.
std::unique_ptr<State> prepared_state(int method, Grid grid) {
  auto state = std::make_unique<State>();
  State& s = *state;
  s.all_as_gas = 0;
  s.calc_error = 0;
  alg_selectChange(s);
  s_vpryskChange(s);
  s.fields.alg_select.index = method;
  alg_selectChange(s);
  if (grid == largest_grid) {
    s.fields.s_vprysk.index = 0;
    s_vpryskChange(s);
    s.fields.l_vprysk.lines = largest_points();
    s.fields.ob_min = kLargestSpeeds[0][1];
    s.fields.ob_max = kLargestSpeeds[1][1];
    s.fields.ob_step = kLargestSpeeds[2][1];
  }
  take_chosen_files(s, cli_logs().files(method));
  return state;
}

// The three tables as veltaro-cli --tables prints them.
void print_tables(std::FILE* out, const State& s) {
  const std::pair<const char*, const MapTable*> tables[] = {
      {"g_kor", &s.fields.change_table}, {"g_benz", &s.fields.petrol_table}, {"g_gaz", &s.fields.gas_table}};
  std::string line;
  for (const auto& [name, t] : tables) {
    std::fprintf(out, "%s\n", name);
    for (int r = 0; r < t->row_count(); ++r) {
      line.clear();
      for (int c = 0; c < t->col_count(); ++c) {
        if (c > 0) line += '\t';
        line += t->cell(c, r);
      }
      line += '\n';
      std::fwrite(line.data(), 1, line.size(), out);
    }
  }
}

std::string printed_tables(const State& s) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* mem = open_memstream(&buffer, &size);
  if (!mem) return {};
  print_tables(mem, s);
  std::fclose(mem);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// Share of the change map's cells that hold a value.
double filled_share(const State& s) {
  const MapTable& t = s.fields.change_table;
  int filled = 0;
  for (int c = 1; c < t.col_count(); ++c)
    for (int r = 1; r < t.row_count(); ++r) filled += !t.cell(c, r).empty() && t.cell(c, r) != "-";
  const int cells = (t.col_count() - 1) * (t.row_count() - 1);
  return cells > 0 ? static_cast<double>(filled) / cells : 0;
}

void report_run(benchmark::State& bm, const State& s) {
  bm.counters["rows"] = s.axis.vpr_count;
  bm.counters["cols"] = s.axis.ob_count;
  bm.counters["filled"] = filled_share(s);
  if (s.fields.alg_select.index == 3) {
    bm.counters["K"] = text_to_float(s.fields.ds_k_text);
    bm.counters["B"] = static_cast<double>(text_to_int(s.fields.ds_b_text));
  }
}

// The run's steps with the plain scans: same loading, same axis, same logging
// of the steps that matter, the reference cell loops and search.
void run_plain(State& s, int method) {
  s.calc_error = 0;
  s.fields.logtext.clear();
  s.log.clear();
  log_add(s, version_message());
  setup_axes(s, true);
  if (s.calc_error) return;
  switch (method) {
    case 2:
      log_add(s, VT_TR("LogLine", "Расчёт по коррекциям контроллера двигателя..."));
      load_ecu_file(s, s.fields.file_cont, chosen_ecu_columns(s.fields));
      if (s.calc_error) return;
      log_add(s, VT_TR("LogLine", "Построение таблицы..."));
      fill_ecu_table_reference(s);
      break;
    case 3:
      s.store.reset_counts();
      s.sync_k = static_cast<float>(text_to_float(s.fields.ds_k_text));
      log_add(s, VT_TR("LogLine", "Расчёт по данным двух контроллеров..."));
      load_pair_files(s, s.fields.file_gas, s.fields.file_cont);
      if (s.calc_error) return;
      sync_search_with(s, sync_fit_reference);
      sync_check(s);
      if (s.calc_error) return;
      fill_two_table_reference(s);
      break;
    default:
      load_gas_files(s, s.fields.files_list.items);
      if (s.calc_error) return;
      if (method == 0)
        fill_avg_vpr_tables_reference(s);
      else
        fill_avg_map_tables_reference(s);
      break;
  }
}

// The fast in-process run's tables, for the checks.
std::unique_ptr<State> fast_run(int method, Grid grid) {
  std::unique_ptr<State> s = prepared_state(method, grid);
  go_buttonClick(*s);
  return s;
}

void BM_CliEndToEnd(benchmark::State& bm) {
  const int method = static_cast<int>(bm.range(0));
  const auto grid = static_cast<Grid>(bm.range(1));
  const std::vector<std::string> args = cli_args(method, grid);
  // One run kept: veltaro-cli must print the tables of the in-process run.
  const CliLogs& logs = cli_logs();
  if (run_cli_process(args, logs.out.c_str()) != 0) {
    bm.SkipWithError("veltaro-cli did not complete the run");
    return;
  }
  std::ifstream in(logs.out, std::ios::binary);
  const std::string output{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::unique_ptr<State> fast = fast_run(method, grid);
  const std::string tables = printed_tables(*fast);
  if (fast->calc_error || output.size() < tables.size() ||
      output.compare(output.size() - tables.size(), tables.size(), tables) != 0) {
    bm.SkipWithError("veltaro-cli printed other tables than the in-process run");
    return;
  }
  for (auto _ : bm) {
    if (run_cli_process(args, "/dev/null") != 0) {
      bm.SkipWithError("veltaro-cli did not complete the run");
      break;
    }
  }
  report_run(bm, *fast);
  bm.counters["out_MB"] = static_cast<double>(output.size()) / 1e6;
}

// What every run pays before its work: veltaro-cli --method 0 with no file
// (process start, the state's set-up, the run stopped for want of data, exit).
void BM_CliEndToEndNoFiles(benchmark::State& bm) {
  for (auto _ : bm) {
    if (run_cli_process({VELTARO_CLI, "--method", "0"}, "/dev/null") != 1) {
      bm.SkipWithError("veltaro-cli did not stop for want of data");
      break;
    }
  }
}
BENCHMARK(BM_CliEndToEndNoFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunInProcess(benchmark::State& bm) {
  const int method = static_cast<int>(bm.range(0));
  const auto grid = static_cast<Grid>(bm.range(1));
  cli_logs();  // written before the clock starts
  std::FILE* null_out = std::fopen("/dev/null", "w");
  std::unique_ptr<State> s;
  for (auto _ : bm) {
    s = prepared_state(method, grid);
    go_buttonClick(*s);
    if (s->calc_error) {
      bm.SkipWithError("the run stopped on an error");
      break;
    }
    print_tables(null_out, *s);
  }
  std::fclose(null_out);
  if (s) report_run(bm, *s);
}

void BM_RunPlainScans(benchmark::State& bm) {
  const int method = static_cast<int>(bm.range(0));
  const auto grid = static_cast<Grid>(bm.range(1));
  cli_logs();  // written before the clock starts
  std::FILE* null_out = std::fopen("/dev/null", "w");
  std::unique_ptr<State> s;
  for (auto _ : bm) {
    s = prepared_state(method, grid);
    run_plain(*s, method);
    if (s->calc_error) {
      bm.SkipWithError("the plain run stopped on an error");
      break;
    }
    print_tables(null_out, *s);
  }
  std::fclose(null_out);
  if (!s || s->calc_error) return;
  report_run(bm, *s);
  const std::unique_ptr<State> fast = fast_run(method, grid);
  bm.counters["same"] = !fast->calc_error && printed_tables(*fast) == printed_tables(*s);
  if (bm.counters["same"] == 0) bm.SkipWithError("the fast run's tables differ from the plain scans'");
}

constexpr int kMethods[] = {0, 1, 2, 3};

void every_case(benchmark::internal::Benchmark* b) {
  b->ArgNames({"method", "grid"});
  for (int grid : {initial_grid, largest_grid})
    for (int method : kMethods) b->Args({method, grid});
}

BENCHMARK(BM_CliEndToEnd)->Apply(every_case)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RunInProcess)->Apply(every_case)->Unit(benchmark::kMillisecond)->UseRealTime();
// The plain scans take from tens of milliseconds (initial grid, methods 0 to 2)
// to about a minute (largest grid, method 3): the slow cases run once.
BENCHMARK(BM_RunPlainScans)
    ->ArgNames({"method", "grid"})
    ->Args({0, initial_grid})
    ->Args({1, initial_grid})
    ->Args({2, initial_grid})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RunPlainScans)
    ->ArgNames({"method", "grid"})
    ->Args({3, initial_grid})
    ->Args({0, largest_grid})
    ->Args({1, largest_grid})
    ->Args({2, largest_grid})
    ->Args({3, largest_grid})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace veltaro
