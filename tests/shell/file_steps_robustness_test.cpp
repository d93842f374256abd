// Whatever a file holds, examination and loading finish without a crash or a
// hang, in time linear in the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ecu_loader.h"
#include "import/gas_loader.h"
#include "import/inspect.h"
#include "import/pair_files.h"
#include "import/recognise.h"
#include "shell/file_command.h"
#include "shell/load_steps.h"
#include "support/step_state.h"
#include "support/binary_junk.h"
#include "support/linear_time.h"
#include "support/temp_dir.h"
#include "shell/method_steps.h"
#include "shell/run_input.h"

namespace veltaro {
namespace {

// Every import routine on one file, with a manual column choice for the loader.
void every_routine(test::ImportState& s, const std::string& path) {
  recognise_file(*s, path);
  // Listing the path twice sends the loader through the file a second time within one call.
  s->fields.files_list.items = {path, path};
  load_gas_files(*s, s->fields.files_list.items);
  inspect_file(*s, path);
  // The column choice and file_cont are set only after inspect_file, which rewrites both: a
  // refused file leaves the lists empty, their index at -1 and a notice in file_cont instead of
  // the path.
  s->fields.cs_giri.index = 0;
  s->fields.cs_benz.index = 1;
  s->fields.cs_sft.index = 2;
  s->fields.file_cont = path;
  load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
  pick_pair_file(*s, path);
  // Set by hand so that the pair loader gets this file in the gas role even when pick_pair_file
  // did not take it for a gas log.
  s->fields.file_gas = path;
  load_pair_files(*s, s->fields.file_gas, s->fields.file_cont);
}

using test::binary_junk;

TEST(ImportRobustness, JunkAndOddFilesFinish) {
  std::string wide_header = "GIRI;BENZ;GAS;MAP";
  for (int i = 0; i < 100000; ++i) wide_header += ";x";
  std::string wide_row = "1000;2,5;0;0,5";
  for (int i = 0; i < 100000; ++i) wide_row += ";1";
  // The text with NUL bytes is built with an explicit length, because a std::string made from a
  // plain literal would end at the first NUL.
  const std::pair<const char*, std::string> files[] = {
      {"binary junk", binary_junk(1 << 20)},
      {"NUL bytes in a gas log", std::string("giri;benz;gas;map\n1000;2\0,5;0;0,4\n\0\0\0\n1500;3;0;0,5\n", 44)},
      {"100000 fields a line", wide_header + "\n" + wide_row + "\n" + wide_row + "\n" + wide_row + "\n"},
      {"only line ends", std::string(100000, '\r') + std::string(100000, '\n')},
      {"only separators", std::string(100000, ';') + "\n" + std::string(100000, ',') + "\n" + std::string(100000, '\t')},
      {"digits without a decimal end", std::string(300, '9') + ";" + std::string(300, '9') + ",5;1\n" +
                                           std::string(300, '1') + ";1;1\n"},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    test::ImportState s;
    every_routine(s, dir.write("log.csv", bytes));
    // The store holds at most MAX_RECORDS gas records, so a full store passes and only a count
    // beyond it fails.
    EXPECT_LE(s->store.gas_count, MAX_RECORDS);
  }
}

TEST(ImportRobustness, WideRowsLoadByTheirFirstFields) {
  std::string header = "GIRI;BENZ;GAS;MAP";
  std::string row = "1000;2,5;0;0,5";
  for (int i = 0; i < 100000; ++i) {
    header += ";x";
    row += ";1";
  }
  test::TempDir dir;
  test::ImportState s;
  s->fields.files_list.items = {dir.write("wide.csv", header + "\n" + row + "\n" + row + "\n" + row + "\n")};
  load_gas_files(*s, s->fields.files_list.items);
  // A gas time of 0 makes all three rows petrol records. The pressure 0,5 is exact in single
  // precision, so comparing with == is sound here.
  EXPECT_EQ(s->store.benz_count, 3);
  EXPECT_EQ(s->store.benz_map[2], 0.5f);
}

// Junk without a line end, `size` bytes of it, written to `name` in `dir`.
std::string endless_line(const test::TempDir& dir, const char* name, size_t size) {
  std::string bytes = binary_junk(size);
  // Random bytes may include line ends. Replacing them with spaces keeps the size and leaves the
  // whole file as one line.
  for (char& c : bytes)
    if (c == '\n' || c == '\r') c = ' ';
  return dir.write(name, bytes);
}

TEST(ImportRobustness, FiftyMegabytesWithoutALineEnd) {
  test::TempDir dir;
  // 50 MiB against 5 MiB. Both files are written before the comparison starts, so making them does
  // not count towards the time.
  const std::string path = endless_line(dir, "endless.csv", 50u << 20);
  const std::string tenth = endless_line(dir, "tenth.csv", 5u << 20);
  test::ImportState s;
  // Linear in the file: a tenth of it is the yardstick, no wall-clock bound.
  test::expect_linear(
      [&] {
        // The small run gets its own state, so that s holds nothing but the results of the large
        // file for the check below.
        test::ImportState t;
        every_routine(t, tenth);
      },
      [&] { every_routine(s, path); });
  EXPECT_EQ(s->store.gas_count + s->store.benz_count, 0);
}

TEST(ImportRobustness, ManyLinesEndedByLoneCr) {
  std::string text = "giri;benz;gas;map\r";
  // Even i, starting with 0, gives a petrol row with gas time 0, and odd i a gas row with 3, so
  // 200000 rows split into 100000 of each kind. Both counts stay under the limit of 131072
  // records, which would otherwise cut them.
  for (int i = 0; i < 200000; ++i) text += i % 2 ? "1000;2,5;3;0,5\r" : "1000;2,5;0;0,5\r";
  test::TempDir dir;
  test::ImportState s;
  s->fields.files_list.items = {dir.write("cr.csv", text)};
  load_gas_files(*s, s->fields.files_list.items);
  EXPECT_EQ(s->store.benz_count, 100000);
  EXPECT_EQ(s->store.gas_count, 100000);
}

}  // namespace
}  // namespace veltaro
