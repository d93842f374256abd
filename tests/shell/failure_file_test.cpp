// Which file the error box names below the message: the examined log, or the
// slot or log the stopping step read, and nothing for stops that are not on
// one file. The file travels with the failure from the step that read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shell/axis_setup.h"
#include "shell/file_command.h"
#include "shell/run.h"
#include "support/step_state.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

// The macro is turned into a `std::string` first so that + can join the parts; the closing slash
// lets the rows append a bare file name.
const std::string kCli = std::string(VELTARO_FIXTURES) + "/cli/";
const std::string kImport = std::string(VELTARO_FIXTURES) + "/import/";

// A row drives the shell's own commands in `act`, then names the failure to look for and the file
// it must carry.
struct Case {
  const char* what;
  std::function<void(State&, test::TempDir&)> act;
  FailureCode code;
  // A function and not a plain string, because the temporary folder is created in the loop, after
  // the table is built, and its path is unknown until then.
  std::function<std::string(test::TempDir&)> file;
};

// Serves the rows that fill the slots or the list directly. Rows that take a log through
// `take_chosen_files` set the method before that and call `go_buttonClick` themselves.
void run_method(State& s, int method) {
  s.fields.alg_select.index = method;
  go_buttonClick(s);
}

// Only the pointer is captured, so the name must outlive the returned function; the string
// literals passed here do.
std::function<std::string(test::TempDir&)> in_dir(const char* name) {
  return [name](test::TempDir& dir) { return dir.file(name); };
}
// For paths that don't depend on the temporary folder: a fixture's, or "" when no file may be
// named. The path is captured by copy because the parameter is gone once this returns.
std::function<std::string(test::TempDir&)> fixed(std::string path) {
  return [path](test::TempDir&) { return path; };
}

TEST(FailureFile, NamesTheFileTheStopIsAbout) {
  // Neither line can serve as a header. The same text gives `header_not_found` on examination, but
  // `gas_log_unusable` or `ecu_log_unusable` when a two-controller run reads it from a slot. The
  // lambdas hold it by reference, so it must live until the loop ends.
  const std::string junk = "no separators here\nnor here\n";
  const std::vector<Case> cases = {
      {"examination: every failure is the examined log's",
       [&](State& s, test::TempDir& dir) {
         s.fields.alg_select.index = method_ecu;
         take_chosen_files(s, {dir.write("scan.csv", junk)});
       },
       FailureCode::header_not_found, in_dir("scan.csv")},
      {"charset change re-examines the shown log",
       [&](State& s, test::TempDir& dir) {
         // The slot is filled without an examination, so the failure can come only from the one
         // that `cs_charsetChange` starts.
         s.fields.file_cont = dir.write("scan.csv", junk);
         cs_charsetChange(s);
       },
       FailureCode::header_not_found, in_dir("scan.csv")},
      {"gas slot of the two-controller method",
       [&](State& s, test::TempDir& dir) {
         s.fields.file_gas = dir.write("gas.txt", junk);
         // The other slot gets a fixture log, which leaves the gas log as the only unusable one;
         // the next row swaps the roles.
         s.fields.file_cont = kCli + "ecu_pair.csv";
         run_method(s, method_two);
       },
       FailureCode::gas_log_unusable, in_dir("gas.txt")},
      {"engine-controller slot",
       [&](State& s, test::TempDir& dir) {
         s.fields.file_gas = kCli + "gas_pair.csv";
         s.fields.file_cont = dir.write("ecu.csv", junk);
         run_method(s, method_two);
       },
       FailureCode::ecu_log_unusable, in_dir("ecu.csv")},
      {"a slot that names no file", [&](State& s, test::TempDir&) { run_method(s, method_two); },
       FailureCode::gas_log_unusable, fixed("")},
      {"columns of the ECU log",
       [&](State& s, test::TempDir&) {
         s.fields.alg_select.index = method_ecu;
         take_chosen_files(s, {kCli + "ecu_trims.csv"});
         // Short-term trim and speed now point at one column, which the load rejects. This has to
         // follow `take_chosen_files`, since the examination preselects the columns and would
         // overwrite the choice.
         s.fields.cs_sft.index = s.fields.cs_giri.index;
         go_buttonClick(s);
       },
       FailureCode::columns_wrong, fixed(kCli + "ecu_trims.csv")},
      {"too few records of the ECU log",
       [&](State& s, test::TempDir& dir) {
         s.fields.alg_select.index = method_ecu;
         // Two records under a good header: the columns are accepted and the load stops on the
         // count, as three is the smallest number that passes.
         take_chosen_files(s, {dir.write("ecu.csv", "RPM;Fuel PW;STFT\n800;2.5;1\n900;2.6;2\n")});
         go_buttonClick(s);
       },
       FailureCode::too_few_records, in_dir("ecu.csv")},
      {"too few records matched between two logs",
       [&](State& s, test::TempDir&) {
         s.fields.file_gas = kCli + "gas_pair.csv";
         s.fields.file_cont = kCli + "ecu_pair.csv";
         s.fields.ds_k_text = "1";  // neutral: the search runs, on too few records
         s.fields.ds_b_text = "0";
         run_method(s, method_two);
       },
       FailureCode::too_few_records, fixed("")},
      {"the only listed log of an average method",
       [&](State& s, test::TempDir&) {
         s.fields.files_list.items = {kImport + "gas_no_pressure_column.csv"};
         run_method(s, method_avg_map);
       },
       FailureCode::no_gas_map, fixed(kImport + "gas_no_pressure_column.csv")},
      {"several listed logs are pooled",
       [&](State& s, test::TempDir& dir) {
         // A log with a header and no records, listed beside a second one: the shortage belongs to
         // the pool, so neither path may be named.
         const std::string header_only = dir.write("a.csv", "giri;benz;gas;map\n");
         s.fields.files_list.items = {header_only, kImport + "gas_two_gas_rows_cr.csv"};
         run_method(s, method_avg_vpr);
       },
       FailureCode::too_few_records, fixed("")},
      {"axis errors are no file's",
       [&](State& s, test::TempDir&) {
         s.fields.files_list.items = {kImport + "gas_pressure_mbar.txt"};
         // The listed log stays in place while the speed axis is made to fail, which shows that a
         // single listed log isn't named for every stop.
         s.fields.ob_min = "50";
         run_method(s, method_avg_vpr);
       },
       FailureCode::speed_setup, fixed("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // `act` and `c.file` must get the same folder, as the expected path is built from the one the
    // log was written to.
    test::TempDir dir;
    test::ImportState s;
    s_vpryskChange(*s);
    c.act(*s, dir);
    // A step may report more than one failure (both pressures missing, too
    // few records and then no synchronisation): the one of the case is looked for.
    const auto& seen = s.window.failures;
    // Finds the first failure with the row's code; other codes reported before or after it don't
    // matter.
    const auto it = std::find_if(seen.begin(), seen.end(), [&](const Failure& f) { return f.code == c.code; });
    // Has to stop here, since `it` is dereferenced next. It leaves the whole test, so the rows
    // after a missing failure aren't run.
    ASSERT_NE(it, seen.end());
    EXPECT_EQ(it->file, c.file(dir));
  }
}

}  // namespace
}  // namespace veltaro
