// veltaro-cli end to end (process start, loading, the run, the three tables
// printed) against the same run done in-process with the plain reference scans
// in place of the fast cell fillers and the fast synchronisation search.
//   method 0: one gas-controller log of 131072 rows (petrol and gas stretches);
//   method 3: a gas-controller log of 131072 rows and an engine-controller log
//             of 102400 rows of the same drive (K 1.28, B 17 to be found).
// The in-process fast run (go_buttonClick) is measured too, to show what the
// process start and printing add. The plain run's tables are checked against
// the fast run's.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_logs.h"
#include "calc/axis.h"
#include "calc/reference/methods_reference.h"
#include "calc/reference/sync_search_reference.h"
#include "calc/sync.h"
#include "core/log.h"
#include "core/run.h"
#include "core/state.h"
#include "core/text.h"
#include "import/file_command.h"
#include "import/gas_loader.h"
#include "import/pair_files.h"
#include "ui/main_form.h"

extern char** environ;

namespace veltaro {
namespace {

struct CliLogs {
  bench::LogFolder folder{"cli_bench"};
  std::vector<uint16_t> drive = bench::drive_speeds(140000, 9);
  std::string trip = folder.write("trip.csv", bench::gas_log_text(bench::drive_speeds(131072, 4), true));
  std::string pair_gas = folder.write(
      "pair_gas.csv", bench::gas_log_text(std::vector<uint16_t>(drive.begin(), drive.begin() + 131072), false));
  std::string pair_ecu = folder.write("pair_ecu.csv", bench::ecu_log_text(drive, 102400, 1.28, 17));

  std::vector<std::string> files(int method) const {
    return method == 3 ? std::vector<std::string>{pair_gas, pair_ecu} : std::vector<std::string>{trip};
  }
};

const CliLogs& cli_logs() {
  static const CliLogs logs;
  return logs;
}

// Exit status of veltaro-cli --method N --tables FILES, its output thrown away.
int run_cli_process(int method, const std::vector<std::string>& files) {
  std::vector<std::string> args = {VELTARO_CLI, "--method", std::to_string(method), "--tables"};
  args.insert(args.end(), files.begin(), files.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, VELTARO_CLI, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The start-up that veltaro-cli makes, then the method and the files.
std::unique_ptr<State> prepared_state(int method) {
  auto state = std::make_unique<State>();
  State& s = *state;
  alg_selectChange(s);
  s_vpryskChange(s);
  s.fields.alg_select.index = method;
  alg_selectChange(s);
  take_chosen_files(s, cli_logs().files(method));
  return state;
}

void print_tables(std::FILE* out, const State& s) {
  const std::pair<const char*, const MapTable*> tables[] = {
      {"g_kor", &s.fields.g_kor}, {"g_benz", &s.fields.g_benz}, {"g_gaz", &s.fields.g_gaz}};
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

std::string table_text(const State& s) {
  std::string text;
  for (const MapTable* t : {&s.fields.g_kor, &s.fields.g_benz, &s.fields.g_gaz})
    for (int c = 0; c < t->col_count(); ++c)
      for (int r = 0; r < t->row_count(); ++r) text += t->cell(c, r) + '\t';
  return text;
}

// The run's steps with the plain scans: same loading, same axis, same logging
// of the steps that matter, the reference cell loops and search.
void run_plain(State& s, int method) {
  s.calc_error = 0;
  s.fields.logtext.clear();
  log_add(s, VERSION_LINE);
  setup_axes(s, true);
  if (s.calc_error) return;
  if (method == 3) {
    s.store.reset_counts();
    s.sync_k = static_cast<float>(text_to_float(s.fields.ds_k_text));
    log_add(s, "Расчёт по данным двух контроллеров...");
    load_pair_files(s);
    if (s.calc_error) return;
    sync_search_reference(s);
    sync_check(s);
    if (s.calc_error) return;
    fill_two_table_reference(s);
  } else {
    load_gas_files(s);
    if (s.calc_error) return;
    fill_avg_vpr_tables_reference(s);
  }
}

void BM_CliEndToEnd(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  const std::vector<std::string> files = cli_logs().files(method);
  for (auto _ : state) {
    if (run_cli_process(method, files) != 0) {
      state.SkipWithError("veltaro-cli did not complete the run");
      break;
    }
  }
}
BENCHMARK(BM_CliEndToEnd)->ArgName("method")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunInProcess(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  std::FILE* null_out = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    std::unique_ptr<State> s = prepared_state(method);
    go_buttonClick(*s);
    if (s->calc_error) {
      state.SkipWithError("the run stopped on an error");
      break;
    }
    print_tables(null_out, *s);
  }
  std::fclose(null_out);
}
BENCHMARK(BM_RunInProcess)->ArgName("method")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunPlainScans(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  std::FILE* null_out = std::fopen("/dev/null", "w");
  std::string tables;
  for (auto _ : state) {
    std::unique_ptr<State> s = prepared_state(method);
    run_plain(*s, method);
    if (s->calc_error) {
      state.SkipWithError("the plain run stopped on an error");
      break;
    }
    print_tables(null_out, *s);
    tables = table_text(*s);
  }
  std::fclose(null_out);
  std::unique_ptr<State> fast = prepared_state(method);
  go_buttonClick(*fast);
  if (!tables.empty() && table_text(*fast) != tables)
    state.SkipWithError("the fast run's tables differ from the plain scans'");
}
BENCHMARK(BM_RunPlainScans)->ArgName("method")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace veltaro
