// The engine-controller method taken against the engine's own trims on
// petrol, and with the trims paired with the load they answer. A generated
// drive knows its answer: the engine drifts by a known amount per cell on
// both fuels, the gas map is off by a known amount per cell, and the trims
// answer the load of a known time earlier. With both options the change map
// is the gas map's error; without them it is not. The two-controller method
// on the same gas-controller log, which carries the trims, pairs them the
// same way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_runner.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::run_cli;

struct Cell {
  double vpr;   // ms, an injection-time point of the default grid
  int ob;       // rpm, a speed point
  double drift;  // the engine's own trim on petrol here, %
  double error;  // the gas map's error here, %: what the change map should say
};

// Cells 0..5 are driven on both fuels, cell 6 on gas only.
const std::vector<Cell> kCells = {
    {2.5, 1000, 4.0, 6.0},  {3.0, 1500, 3.0, -4.0}, {3.5, 2000, 5.0, 2.5}, {4.0, 2500, 2.0, -7.5},
    {5.0, 3000, 4.5, 8.0},  {4.5, 2000, 3.5, -2.0}, {6.0, 3500, 4.0, 5.0},
};

struct Drive {
  double lag_ms = 800;     // the trims answer the load this long ago
  int step_ms = 100;       // logging interval
  int stay = 30;           // records per visit of a cell
  bool uniform_drift = false;  // every cell drifts by 4 %
  bool time_column = true;
  int cold_rows = 40;       // petrol rows at the start with the reducer cold and wild trims
  bool petrol_in_gas_log = true;  // the petrol stretch is in the gas-controller log itself
};

double drift_of(const Drive& d, const Cell& c) { return d.uniform_drift ? 4.0 : c.drift; }

// The total trim on each fuel: the engine's drift on petrol, drift and map
// error on gas, multiplied as mixtures are.
double trim_of(const Drive& d, const Cell& c, bool gas) {
  const double drift = drift_of(d, c);
  return gas ? ((1 + drift / 100) * (1 + c.error / 100) - 1) * 100 : drift;
}

struct Row {
  int cell;
  bool gas;
  bool cold;
};

// The drive: cold petrol rows, a warm petrol stretch over cells 0..5, then
// gas over cells 0..6, each visit `stay` rows, cells in a fixed shuffled order.
std::vector<Row> rows_of(const Drive& d) {
  std::vector<Row> rows;
  for (int i = 0; i < d.cold_rows; ++i) rows.push_back({i % 6, false, true});
  const int petrol_order[] = {0, 3, 1, 5, 2, 4, 1, 0, 4, 2, 5, 3};
  for (const int c : petrol_order)
    for (int i = 0; i < d.stay; ++i) rows.push_back({c, false, false});
  const int gas_order[] = {2, 0, 4, 6, 1, 5, 3, 0, 6, 2, 4, 1, 3, 5, 0, 6, 4, 2};
  for (const int c : gas_order)
    for (int i = 0; i < d.stay; ++i) rows.push_back({c, true, false});
  return rows;
}

// The trims logged with row k: those answering row k - lag (the first row
// before that moment with the engine on).
std::pair<double, double> trims_at(const Drive& d, const std::vector<Row>& rows, size_t k) {
  const auto back = static_cast<size_t>(std::lround(d.lag_ms / d.step_ms));
  const Row& r = rows[k >= back ? k - back : 0];
  const double total = r.cold ? 20.0 : trim_of(d, kCells[r.cell], r.gas);
  const double lft = 2.0;  // a long-term trim held through the drive
  return {total - lft, lft};
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  return buf;
}

// A gas-controller "real time data" log: TEMPO in ms, speed, both injection
// times, pressure, the reducer's temperature and the engine controller's trims.
std::string gas_log(const Drive& d, bool petrol_rows) {
  const std::vector<Row> rows = rows_of(d);
  std::string text = "Ver. 4 8 real time data\n";
  text += d.time_column ? "TEMPO\t" : "";
  text += "GIRI\tGAS\tBENZ\tMAP\tT.RID\tSLOW\tFAST\n";
  for (size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    if (!r.gas && !petrol_rows) continue;
    const Cell& c = kCells[r.cell];
    const auto [sft, lft] = trims_at(d, rows, k);
    if (d.time_column) text += number(static_cast<double>(k) * d.step_ms) + "\t";
    text += std::to_string(c.ob) + "\t" + number(r.gas ? c.vpr * 1.2 : 0) + "\t" + number(c.vpr) + "\t0.5\t" +
            (r.cold ? "20" : "60") + "\t" + number(lft) + "\t" + number(sft) + "\n";
  }
  return text;
}

// A scanner log of the petrol stretch alone, time in seconds.
std::string petrol_log(const Drive& d) {
  const std::vector<Row> rows = rows_of(d);
  std::string text = "Time (s);Engine RPM;Injection time (ms);Short term fuel trim (%);Long term fuel trim (%);"
                     "Coolant temperature\n";
  for (size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    if (r.gas) break;
    const Cell& c = kCells[r.cell];
    const auto [sft, lft] = trims_at(d, rows, k);
    text += number(static_cast<double>(k) * d.step_ms / 1000) + ";" + std::to_string(c.ob) + ";" + number(c.vpr) +
            ";" + number(sft) + ";" + number(lft) + ";" + (r.cold ? "30" : "90") + "\n";
  }
  return text;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    out.push_back(text.substr(start, end - start));
  return out;
}

std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = line.find('\t', start)) != std::string::npos; start = end + 1)
    out.push_back(line.substr(start, end - start));
  out.push_back(line.substr(start));
  return out;
}

// A table that veltaro-cli printed (--tables, --counts): its body cells by
// (row header, column header).
std::map<std::pair<std::string, std::string>, std::string> table(const std::string& out, const std::string& name) {
  std::map<std::pair<std::string, std::string>, std::string> cells;
  const std::vector<std::string> lines = lines_of(out);
  size_t at = 0;
  while (at < lines.size() && lines[at] != name) ++at;
  if (at + 1 >= lines.size()) return cells;
  const std::vector<std::string> header = fields_of(lines[at + 1]);
  for (size_t k = at + 2; k < lines.size(); ++k) {
    const std::vector<std::string> f = fields_of(lines[k]);
    if (f.size() != header.size() || f[0].empty() || f[0].find(',') == std::string::npos) break;
    for (size_t c = 1; c < f.size(); ++c) cells[{f[0], header[c]}] = f[c];
  }
  return cells;
}

std::string row_of(double vpr) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", vpr);
  std::string s = buf;
  s[s.find('.')] = ',';
  return s;
}

double value_of(const std::string& cell) {
  std::string s = cell;
  for (char& ch : s)
    if (ch == ',') ch = '.';
  return std::stod(s);
}

struct CliRun {
  test::CliResult r;
  std::map<std::pair<std::string, std::string>, std::string> change, n_petrol, source;
};

CliRun run_method_two(const test::TempDir& dir, const std::string& log, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--decimal-separator", ",", "--method", "2", "--tables", "--counts"};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(log);
  CliRun run;
  run.r = run_cli(args, dir);
  run.change = table(run.r.out, "g_kor");
  run.n_petrol = table(run.r.out, "n_petrol");
  run.source = table(run.r.out, "petrol_reference");
  return run;
}

// The two-controller method on the gas-controller log alone: its rows on gas
// are the pairs, their trims the engine controller's.
CliRun run_method_three(const test::TempDir& dir, const std::string& log, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--decimal-separator", ",", "--method", "3", "--tables"};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(log);
  CliRun run;
  run.r = run_cli(args, dir);
  run.change = table(run.r.out, "g_kor");
  return run;
}

// The largest distance of a cell of cells [0, count) from what it should say
// (infinity where a cell has no value): by default its map error.
double worst_miss(const CliRun& run, size_t count,
                  const std::function<double(const Cell&)>& expected = [](const Cell& c) { return c.error; }) {
  double worst = 0;
  for (size_t i = 0; i < count; ++i) {
    const Cell& c = kCells[i];
    const auto it = run.change.find({row_of(c.vpr), std::to_string(c.ob)});
    if (it == run.change.end() || it->second == "-") return INFINITY;
    worst = std::max(worst, std::fabs(value_of(it->second) - expected(c)));
  }
  return worst;
}

// The output with the times of the run's start and end taken out.
std::string timeless(const std::string& out) {
  std::string kept;
  for (const std::string& line : lines_of(out))
    if (line.rfind("Начало: ", 0) != 0 && line.rfind("Завершение: ", 0) != 0) kept += line + "\n";
  return kept;
}

TEST(PetrolReference, WithTheLagTheChangeIsTheGasMapsOwnError) {
  test::TempDir dir;
  const Drive drive;
  const std::string log = dir.write("drive.txt", gas_log(drive, true));
  const CliRun both = run_method_two(dir, log, {"--petrol-reference", "--trim-lag", "800"});
  ASSERT_EQ(both.r.status, 0) << both.r.out << both.r.err;
  EXPECT_LE(worst_miss(both, 6), 0.01) << both.r.out;
  // The cells driven on petrol take their own reference.
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(both.source.at({row_of(kCells[i].vpr), std::to_string(kCells[i].ob)}), "cell") << i;

  // Either option alone, or neither, leaves the engine's drift or the
  // neighbouring cells' trims in the map.
  const std::vector<std::vector<std::string>> partial = {{}, {"--petrol-reference"}, {"--trim-lag", "800"}};
  for (const auto& options : partial) {
    const CliRun run = run_method_two(dir, log, options);
    EXPECT_EQ(run.r.status, 0) << run.r.err;
    EXPECT_GT(worst_miss(run, 6), 0.5) << (options.empty() ? "" : options.front());
  }
}

TEST(PetrolReference, TheReferenceLineCountsWarmRecordsAndLeavesColdOnesOut) {
  test::TempDir dir;
  const Drive drive;
  const std::string log = dir.write("drive.txt", gas_log(drive, true));
  const CliRun run = run_method_two(dir, log, {"--petrol-reference", "--trim-lag", "800"});
  ASSERT_EQ(run.r.status, 0) << run.r.err;
  // 12 warm visits of 30 rows, the last 8 without a later petrol partner.
  EXPECT_NE(run.r.out.find("Относительно бензина: записей на бензине 352 (на холодном двигателе пропущено 40), "
                           "средняя коррекция "),
            std::string::npos)
      << run.r.out;
  // Cold by the cold-start limits whatever --drop-cold says.
  const CliRun dropped = run_method_two(dir, log, {"--petrol-reference", "--trim-lag", "800", "--drop-cold"});
  EXPECT_EQ(dropped.change, run.change);
  // Limits below the cold rows' reducer reading: their wild trims join the
  // reference and the map is off.
  const CliRun warm = run_method_two(dir, log, {"--petrol-reference", "--trim-lag", "800", "--cold-limits", "10,10"});
  EXPECT_NE(warm.r.out.find("записей на бензине 392 (на холодном двигателе пропущено 0)"), std::string::npos);
  EXPECT_GT(worst_miss(warm, 6), 0.5);
}

TEST(PetrolReference, ACellWithoutPetrolRecordsTakesTheMeanOfAll) {
  test::TempDir dir;
  Drive drive;
  drive.uniform_drift = true;  // the mean of all petrol records is every cell's drift
  const std::string log = dir.write("drive.txt", gas_log(drive, true));
  const CliRun run = run_method_two(dir, log, {"--petrol-reference", "--trim-lag", "800"});
  ASSERT_EQ(run.r.status, 0) << run.r.err;
  EXPECT_LE(worst_miss(run, kCells.size()), 0.01) << run.r.out;
  const std::pair<std::string, std::string> gas_only = {row_of(kCells[6].vpr), std::to_string(kCells[6].ob)};
  EXPECT_EQ(run.source.at(gas_only), "all");
  EXPECT_EQ(run.n_petrol.at(gas_only), "352");
  EXPECT_EQ(run.source.at({"2,0", "500"}), "");  // no gas records: no reference
}

TEST(PetrolReference, APetrolLogOfTheEngineControllerServesAsTheReference) {
  test::TempDir dir;
  const Drive drive;
  const std::string log = dir.write("gas.txt", gas_log(drive, false));
  const std::string petrol = dir.write("petrol.csv", petrol_log(drive));
  const CliRun run = run_method_two(dir, log, {"--petrol-log", petrol, "--trim-lag", "800"});
  ASSERT_EQ(run.r.status, 0) << run.r.out << run.r.err;
  EXPECT_NE(run.r.out.find("Записей на бензине: 360\n"), std::string::npos) << run.r.out;
  EXPECT_LE(worst_miss(run, 6), 0.01) << run.r.out;
  // Without petrol rows anywhere the reference cannot be formed.
  const CliRun none = run_method_two(dir, log, {"--petrol-reference"});
  EXPECT_EQ(none.r.status, 1);
  EXPECT_NE(none.r.out.find("Ошибка: Недостаточно данных!\n"), std::string::npos) << none.r.out;
  EXPECT_NE(none.r.err.find("Нет ни одной записи на бензине на прогретом двигателе"), std::string::npos);
}

// A petrol log that writes its injection time in microseconds is read in ms,
// as the engine-controller log itself is: the same reference, the same map.
TEST(PetrolReference, APetrolLogInMicrosecondsGivesTheSameReference) {
  test::TempDir dir;
  const Drive drive;
  const std::string log = dir.write("gas.txt", gas_log(drive, false));
  const std::string in_ms = petrol_log(drive);
  std::string in_us;
  for (const std::string& line : lines_of(in_ms)) {
    std::vector<std::string> f;
    size_t start = 0;
    for (size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1)
      f.push_back(line.substr(start, end - start));
    f.push_back(line.substr(start));
    if (in_us.empty()) {
      f[2] = "Injection time (us)";
    } else {
      std::string ms = f[2];
      for (char& ch : ms)
        if (ch == ',') ch = '.';
      f[2] = std::to_string(std::lround(std::stod(ms) * 1000));
    }
    std::string joined;
    for (size_t i = 0; i < f.size(); ++i) joined += (i ? ";" : "") + f[i];
    in_us += joined + "\n";
  }
  const CliRun ms = run_method_two(dir, log, {"--petrol-log", dir.write("petrol_ms.csv", in_ms), "--trim-lag", "800"});
  const CliRun us = run_method_two(dir, log, {"--petrol-log", dir.write("petrol_us.csv", in_us), "--trim-lag", "800"});
  ASSERT_EQ(us.r.status, 0) << us.r.out << us.r.err;
  EXPECT_EQ(us.change, ms.change);
  EXPECT_EQ(us.source, ms.source);
  EXPECT_LE(worst_miss(us, 6), 0.01) << us.r.out;
}

// The gas controller's own log: its petrol rows were logged with the reducer
// at 22 °C, so by the default limits there is no reference at all.
TEST(PetrolReference, TheColdPetrolRowsOfARealLogFormNoReference) {
  test::TempDir dir;
  const std::string log = std::string(VELTARO_FIXTURES) + "/import/real_time_data.txt";
  const CliRun cold = run_method_two(dir, log, {"--petrol-reference"});
  EXPECT_EQ(cold.r.status, 1);
  EXPECT_NE(cold.r.out.find("Ошибка: Недостаточно данных!\n"), std::string::npos) << cold.r.out;
  EXPECT_NE(cold.r.err.find("(на холодном пропущено: 4)"), std::string::npos) << cold.r.err;
  // Limits below 22 °C: its four petrol rows, trims of 0, change nothing.
  const CliRun warm = run_method_two(dir, log, {"--petrol-reference", "--cold-limits", "20,70"});
  EXPECT_EQ(warm.r.status, 0) << warm.r.err;
  EXPECT_NE(warm.r.out.find("Относительно бензина: записей на бензине 4 (на холодном двигателе пропущено 0), "
                            "средняя коррекция 0,00 %\n"),
            std::string::npos)
      << warm.r.out;
  EXPECT_EQ(warm.change, run_method_two(dir, log, {}).change);
}

TEST(TrimLag, ALogWithoutATimeColumnIsRefused) {
  test::TempDir dir;
  Drive drive;
  drive.time_column = false;
  const std::string log = dir.write("drive.txt", gas_log(drive, true));
  // Each method that reads the gas log's trims, and the line its map follows.
  using Run = CliRun (*)(const test::TempDir&, const std::string&, std::vector<std::string>);
  const struct {
    Run run;
    const char* before_map;
  } methods[] = {{run_method_two, "Построение таблицы..."},
                 {run_method_three, "Коррекции взяты из журнала газового контроллера"}};
  for (const auto& method : methods) {
    const CliRun run = method.run(dir, log, {"--trim-lag", "800"});
    EXPECT_EQ(run.r.status, 1) << method.before_map;
    EXPECT_NE(run.r.out.find("Ошибка: В журнале нет столбца времени!\n"), std::string::npos) << run.r.out;
    EXPECT_NE(run.r.err.find("Запаздывание коррекций задаётся только для журнала со столбцом времени"),
              std::string::npos)
        << run.r.err;
    EXPECT_EQ(run.r.out.find(method.before_map), std::string::npos) << run.r.out;
    // A lag of 0 is no lag: the log runs as it always has.
    EXPECT_EQ(method.run(dir, log, {"--trim-lag", "0"}).r.status, 0) << method.before_map;
  }
}

TEST(TrimLag, TheLogSuggestsTheLagItWasDrivenWith) {
  test::TempDir dir;
  for (const auto& [lag, step] : {std::pair{800, 100}, std::pair{600, 200}, std::pair{1500, 100}}) {
    Drive drive;
    drive.lag_ms = lag;
    drive.step_ms = step;
    const std::string log = dir.write("drive.txt", gas_log(drive, true));
    const CliRun run = run_method_two(dir, log, {"--trim-lag", "0"});
    const std::string line = "Запаздывание коррекций по журналу: около " + std::to_string(lag) + " мс (шаг записи " +
                             std::to_string(step) + " мс); это лишь подсказка.\n";
    EXPECT_NE(run.r.out.find(line), std::string::npos) << lag << "\n" << run.r.out;
    // Only a suggestion: the map is the one without a lag.
    const CliRun plain = run_method_two(dir, log, {});
    EXPECT_EQ(run.change, plain.change);
    EXPECT_EQ(plain.r.out.find("Запаздывание"), std::string::npos);
  }
}

TEST(TrimLag, TheTwoControllerMethodPairsTheGasLogsTrimsALagLater) {
  test::TempDir dir;
  const Drive drive;
  const std::string log = dir.write("drive.txt", gas_log(drive, true));
  // Each cell's mean total trim on gas, drift and map error together.
  const auto on_gas = [&drive](const Cell& c) { return trim_of(drive, c, true); };
  const CliRun lagged = run_method_three(dir, log, {"--trim-lag", "800"});
  ASSERT_EQ(lagged.r.status, 0) << lagged.r.out << lagged.r.err;
  // Within the rounding to one decimal.
  EXPECT_LE(worst_miss(lagged, kCells.size(), on_gas), 0.051) << lagged.r.out;
  // 18 visits of 30 rows on gas, the last 8 without a later partner; the
  // petrol rows are no pairs of this method.
  EXPECT_NE(lagged.r.out.find("Записей газового контроллера: 540\n"
                              "Записей контроллера двигателя: 540\n"
                              "Запаздывание коррекций по журналу: около 800 мс (шаг записи 100 мс); это лишь "
                              "подсказка.\n"
                              "Запаздывание коррекций 800 мс: пропущено записей без более поздней пары: 8\n"),
            std::string::npos)
      << lagged.r.out;

  // Paired as logged, each visit's first rows carry the trims of the cell before.
  const CliRun plain = run_method_three(dir, log, {});
  EXPECT_EQ(plain.r.status, 0) << plain.r.err;
  EXPECT_GT(worst_miss(plain, kCells.size(), on_gas), 0.5) << plain.r.out;
  EXPECT_EQ(plain.r.out.find("Запаздывание"), std::string::npos);
  // A lag of 0 is no lag, not even a suggestion.
  EXPECT_EQ(timeless(run_method_three(dir, log, {"--trim-lag", "0"}).r.out), timeless(plain.r.out));
}

// A stretch on petrol amid the gas driving: the rows before it find their
// partner only past the gap and are left out, and each gas record stays the
// pair of the engine-controller record of its own row.
TEST(TrimLag, TheTwoControllerMethodKeepsEachRowsPairAcrossAGap) {
  test::TempDir dir;
  const Drive drive;
  std::vector<std::string> lines = lines_of(gas_log(drive, false));
  // The tenth visit on gas (rows 270 to 299 after the two header lines) driven on petrol.
  for (size_t k = 2 + 270; k < 2 + 300; ++k) {
    std::vector<std::string> f = fields_of(lines[k]);
    f[2] = "0";  // GAS
    std::string row = f[0];
    for (size_t c = 1; c < f.size(); ++c) row += "\t" + f[c];
    lines[k] = row;
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const std::string log = dir.write("drive.txt", text);
  const CliRun run = run_method_three(dir, log, {"--trim-lag", "800"});
  ASSERT_EQ(run.r.status, 0) << run.r.out << run.r.err;
  EXPECT_NE(run.r.out.find("пропущено записей без более поздней пары: 16\n"), std::string::npos) << run.r.out;
  EXPECT_LE(worst_miss(run, kCells.size(), [&drive](const Cell& c) { return trim_of(drive, c, true); }), 0.051)
      << run.r.out;
  // No sample lands in a cell that was never driven.
  size_t valued = 0;
  for (const auto& [at, cell] : run.change) valued += cell != "-";
  EXPECT_EQ(valued, kCells.size()) << run.r.out;
}

// A separate engine-controller log is lined up with the gas log by the
// synchronisation; its trims are taken as logged whatever the lag.
TEST(TrimLag, TheTrimsOfASeparateEngineControllerLogStayAsLogged) {
  test::TempDir dir;
  const std::string cli = std::string(VELTARO_FIXTURES) + "/cli/";
  const std::string gas = cli + "gas_pair.csv", ecu = cli + "ecu_pair.csv";  // the latter with a time column
  const CliRun plain = run_method_three(dir, ecu, {"--set", "ds_k_text=2", gas});
  const CliRun lagged = run_method_three(dir, ecu, {"--trim-lag", "800", "--set", "ds_k_text=2", gas});
  EXPECT_EQ(plain.r.status, 0) << plain.r.out << plain.r.err;
  EXPECT_EQ(lagged.r.status, 0) << lagged.r.out << lagged.r.err;
  EXPECT_EQ(timeless(lagged.r.out), timeless(plain.r.out));
  EXPECT_EQ(lagged.r.err, plain.r.err);
}

}  // namespace
}  // namespace veltaro
