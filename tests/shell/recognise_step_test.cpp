// The recognition step writes the layout of the file it looked at into the
// state, whatever was there before.
#include <gtest/gtest.h>

#include <string>

#include "shell/file_command.h"
#include "support/step_state.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::cols_of;

TEST(RecogniseFile, NoFileClearsTheLayoutButNamesThePath) {
  test::TempDir dir;
  const std::string good = dir.write("good.csv", "GIRI;BENZ;GAS;MAP\n");
  const std::string empty = dir.write("empty.csv", "");
  const std::string binary = dir.write("junk.bin", std::string("\0\x01\xFF;\0;\n\x80", 8));
  for (const std::string& path : {dir.file("missing.csv"), dir.path().string(), empty, binary}) {
    test::ImportState s;
    ASSERT_EQ(recognise_file(*s, good), LogKind::gas);
    EXPECT_EQ(recognise_file(*s, path), LogKind::unknown);
    FileLayout cleared;
    cleared.cur_file = path;
    EXPECT_EQ(s->layout.cur_file, cleared.cur_file);
    EXPECT_EQ(cols_of(s->layout), cols_of(cleared));
    EXPECT_EQ(s->layout.file_kind, LogKind::unknown);
    EXPECT_EQ(s->layout.head_line, 0);
    EXPECT_EQ(s->layout.splitter, 0);
  }
}

// The path argument may be the descriptor's own text.
TEST(RecogniseFile, AcceptsTheCurrentFileNameAsItsPath) {
  test::TempDir dir;
  test::ImportState s;
  s->layout.cur_file = dir.write("trip.csv", "giri;benz;gas\n");
  EXPECT_EQ(recognise_file(*s, s->layout.cur_file), LogKind::gas);
  EXPECT_EQ(s->layout.cur_file, dir.file("trip.csv"));
}

}  // namespace
}  // namespace veltaro
