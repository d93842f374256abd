/*
 * Checks the binary settings file in both directions. Images built byte by byte are written to a
 * temporary folder and loaded into a fresh state, and saved files are compared with the same
 * images. The expected behaviour is that loading applies fields in file order, so a broken file
 * keeps what came before the break and adds one failure line, while saving replaces the old file
 * whole or leaves it alone. Many tests cut or extend full_image() at fixed offsets, so a change to
 * its layout also means changing kCuts, the hand-counted sizes and the substr positions.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/main_form.h"
#include "shell/state.h"
#include "support/outcome_text.h"
#include "support/recording_window.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

const char* const kFailed = "Ошибка загрузки файла настроек!";

// Little-endian image writer for hand-made settings files.
struct Bytes {
  std::string s;
  // The writers return the object itself so that an image can be written as one chain in file
  // order.
  Bytes& raw(std::string_view v) {
    s += v;
    return *this;
  }
  Bytes& u8(uint8_t v) {
    s += static_cast<char>(v);
    return *this;
  }
  // The low byte goes first: 600 is 0x0258 and is written as 58 02.
  Bytes& u16(uint16_t v) { return u8(v & 255).u8(v >> 8); }
  Bytes& i32(int32_t v) {
    // The value is made unsigned first, so the shift in the next line brings in zero bits for
    // negative numbers too: -1024 becomes 0xFFFFFC00, written as 00 FC FF FF.
    const uint32_t u = static_cast<uint32_t>(v);
    return u16(u & 0xFFFF).u16(u >> 16);
  }
  Bytes& f32(float v) {
    uint32_t u;
    // Copying the four bytes keeps the exact bit pattern, which lets the tests compare loaded
    // floats with == and no tolerance.
    std::memcpy(&u, &v, 4);
    return i32(static_cast<int32_t>(u));
  }
  Bytes& text(std::string_view v) {
    // A text is a 32-bit byte count followed by the bytes, with no closing zero: "a.csv" takes 9
    // bytes and an empty text takes 4.
    i32(static_cast<int32_t>(v.size()));
    return raw(v);
  }
};

// The head up to field 11 (34 + 4 = 38 bytes): speeds 600/5000/250, windows
// 0,07/0,03 ms and 0,02/0,015, method 1, speed windows 150/120.
Bytes head(std::string_view magic = "BCFG2", uint8_t method = 1) {
  Bytes b;
  // The magic goes in without a length, so a replacement must also have five characters or all
  // later offsets shift.
  b.raw(magic).i32(600).i32(5000).i32(250).f32(0.07f).f32(0.03f).f32(0.02f).f32(0.015f);
  b.u8(method).u16(150).u16(120);
  return b;
}

// A whole file: preset 0 with three points, two file names, a 3 x 2 change
// map, window at 10,20 sized 1024 x 700. 135 bytes; the offsets of its
// fields are worked out in CutShortFileAppliesTheFieldsBeforeTheCut.
std::string full_image() {
  Bytes b = head();
  // Preset 0 is followed by a point count in one byte and the points themselves; with another
  // preset the file list comes next.
  b.u8(0).u8(3).f32(2.26f).f32(3.0f).f32(4.5f);
  b.i32(2).text("a.csv").text("trip2.txt");
  b.i32(3).i32(2);
  // The cells run column by column, and the corner is left out, so a 3 x 2 table stores five:
  // (0,1), (1,0), (1,1), (2,0) and (2,1).
  b.text("2,0").text("500").text("1,5").text("1000").text("");
  b.i32(10).i32(20).i32(1024).i32(700);
  return b.s;
}

// A state wired to its own recording window, with one old file name in the list so that a test can
// tell an untouched list from a replaced one. The state points into the same object, so a copy
// would still point at the window of the original.
struct Loaded {
  State state;
  test::RecordingWindow window;
  Loaded() {
    state.window = &window;
    state.fields.files_list.items = {"старый.csv"};
  }
};

void load_bytes(Loaded& l, const std::string& bytes) {
  test::TempDir dir;
  // The folder object must live until the load has returned, so it is a named local and not a
  // temporary inside the call.
  load_settings(l.state, dir.write("veltaro.bcfg", bytes));
}

// 38 bytes of head, 14 for the preset and its points, 26 for the file list, 8 for the table size,
// 33 for the cells and 16 for the window make 135.
TEST(SettingsFile, FullImageHasTheHandCountedSize) { EXPECT_EQ(full_image().size(), 135u); }

TEST(SettingsFile, FullLoadAppliesEveryFieldAndLogsNothing) {
  Loaded l;
  load_bytes(l, full_image());
  const WorkingFields& f = l.state.fields;
  const Axis& a = l.state.axis;
  EXPECT_EQ(f.ob_min, "600");
  EXPECT_EQ(f.ob_max, "5000");
  EXPECT_EQ(f.ob_step, "250");
  EXPECT_EQ(a.vpr_delta_minus, 0.07f);
  EXPECT_EQ(a.vpr_delta_plus, 0.03f);
  EXPECT_EQ(a.map_delta_minus, 0.02f);
  EXPECT_EQ(a.map_delta_plus, 0.015f);
  EXPECT_EQ(f.alg_select.index, 1);
  EXPECT_FALSE(f.controls.map_delta_enabled);  // the method handler ran for method 1
  EXPECT_EQ(a.ob_delta_minus, 150);
  EXPECT_EQ(a.ob_delta_plus, 120);
  EXPECT_EQ(f.dm_vprysk, "0,070");
  EXPECT_EQ(f.dp_vprysk, "0,030");
  EXPECT_EQ(f.dm_map, "0,02");
  EXPECT_EQ(f.dp_map, "0,01");  // 0,015 in single precision lies below the half
  EXPECT_EQ(f.dm_oboroty, "150");
  EXPECT_EQ(f.dp_oboroty, "120");
  EXPECT_EQ(f.s_vprysk.index, 0);
  EXPECT_EQ(a.vpr_count, 3);
  EXPECT_EQ(a.vpr_points[0], 2.26f);  // kept until the next axis set-up re-reads the list
  EXPECT_EQ(a.vpr_points[2], 4.5f);
  // The list shows one decimal, so 2.26 reads "2,3" here while the axis keeps the exact value.
  EXPECT_EQ(f.l_vprysk.lines, (std::vector<std::string>{"2,3", "3,0", "4,5"}));
  EXPECT_EQ(f.files_list.items, (std::vector<std::string>{"a.csv", "trip2.txt"}));
  ASSERT_EQ(f.change_table.col_count(), 3);
  ASSERT_EQ(f.change_table.row_count(), 2);
  EXPECT_EQ(f.change_table.cell(0, 0), "[Меню]");  // the corner is not stored and keeps its text
  EXPECT_EQ(f.change_table.cell(0, 1), "2,0");
  EXPECT_EQ(f.change_table.cell(1, 0), "500");
  EXPECT_EQ(f.change_table.cell(1, 1), "1,5");
  EXPECT_EQ(f.change_table.cell(2, 0), "1000");
  EXPECT_EQ(f.change_table.cell(2, 1), "");
  EXPECT_EQ(l.window.geometry.left, 10);
  EXPECT_EQ(l.window.geometry.top, 20);
  EXPECT_EQ(l.window.geometry.width, 1024);
  EXPECT_EQ(l.window.geometry.height, 700);
  EXPECT_FALSE(l.window.geometry.maximised);
  // A fresh state already has the version line in its log, so a size of 1 means that the load
  // reported nothing. The other tests use the same check.
  EXPECT_EQ(f.logtext.size(), 1u);
  EXPECT_EQ(l.window.events_processed, 1);  // once, between the method and the speed windows
}

TEST(SettingsFile, SaveWritesTheLayoutByteForByteAndLoadRestoresIt) {
  State s;
  test::RecordingWindow w;
  w.geometry = {10, 20, 1024, 700, false};
  s.window = &w;
  WorkingFields& f = s.fields;
  f.ob_min = "600";
  f.ob_max = "5 000";  // saved as its number
  f.ob_step = "250";
  s.axis.vpr_delta_minus = 0.07f;
  s.axis.vpr_delta_plus = 0.03f;
  s.axis.map_delta_minus = 0.02f;
  s.axis.map_delta_plus = 0.015f;
  f.alg_select.index = 1;
  s.axis.ob_delta_minus = 150;
  s.axis.ob_delta_plus = 120;
  f.s_vprysk.index = 0;
  s.axis.vpr_count = 3;
  s.axis.vpr_points[0] = 2.26f;
  s.axis.vpr_points[1] = 3.0f;
  s.axis.vpr_points[2] = 4.5f;
  s.axis.vpr_points[3] = 9.0f;  // beyond the count: not saved
  f.files_list.items = {"a.csv", "trip2.txt"};
  // The cell (2, 1) gets no text and must be saved as an empty one, the last cell of full_image().
  f.change_table.set_size(3, 2);
  f.change_table.set_cell(0, 1, "2,0");
  f.change_table.set_cell(1, 0, "500");
  f.change_table.set_cell(1, 1, "1,5");
  f.change_table.set_cell(2, 0, "1000");

  test::TempDir dir;
  const std::string path = dir.file("veltaro.bcfg");
  std::string error;
  // An ASSERT, because reading the file back makes sense only after a successful save.
  ASSERT_TRUE(test::done(save_settings(s, path), error)) << error;
  EXPECT_EQ(test::read_file(path), full_image());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no temporary file is left behind";

  Loaded l;
  load_settings(l.state, path);
  EXPECT_EQ(l.state.fields.ob_max, "5000");
  EXPECT_EQ(l.state.fields.l_vprysk.lines, (std::vector<std::string>{"2,3", "3,0", "4,5"}));
  EXPECT_EQ(l.state.fields.logtext.size(), 1u);
}

TEST(SettingsFile, OtherPresetsCarryNoPoints) {
  State s;
  s.fields.s_vprysk.index = 3;
  // Two points are set on purpose: if they were written for preset 3, the size below would no
  // longer match.
  s.axis.vpr_count = 2;
  s.fields.alg_select.index = -1;  // none chosen is stored as 255
  // A 1 x 1 table is only its corner, which is not stored, so no cells follow the two sizes.
  s.fields.change_table.set_size(1, 1);
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(test::done(save_settings(s, dir.file("veltaro.bcfg")), error));
  const std::string image = test::read_file(dir.file("veltaro.bcfg"));
  // 39 bytes up to the preset, 4 for the empty file list, 8 for the table size and 16 for the
  // window, although this test sets no window.
  ASSERT_EQ(image.size(), 39u + 4 + 8 + 16);
  // The method byte follows the magic (5), three speeds (12) and four windows (16), hence offset
  // 33. The cast is needed because a signed char would read 255 as -1.
  EXPECT_EQ(static_cast<uint8_t>(image[33]), 255);
  EXPECT_EQ(image[38], 3);
  EXPECT_EQ(image.substr(39, 12), Bytes().i32(0).i32(1).i32(1).s);

  Loaded l;
  // A list that differs from the initial points shows that loading preset 3 does not rewrite it.
  l.state.fields.l_vprysk.lines = {"7,0"};
  load_settings(l.state, dir.file("veltaro.bcfg"));
  EXPECT_EQ(l.state.fields.s_vprysk.index, 3);
  EXPECT_EQ(l.state.fields.l_vprysk.lines, std::vector<std::string>{"7,0"});
  EXPECT_EQ(l.state.fields.alg_select.index, 0) << "255 names no method";
  EXPECT_EQ(l.state.fields.logtext.size(), 1u);
}

TEST(SettingsFile, MaximisedWindowIsSavedAsFourMarksAndEndsTheLoad) {
  State s;
  test::RecordingWindow w;
  w.geometry.maximised = true;
  s.window = &w;
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(test::done(save_settings(s, dir.file("veltaro.bcfg")), error));
  const std::string image = test::read_file(dir.file("veltaro.bcfg"));
  EXPECT_EQ(image.substr(image.size() - 16), Bytes().i32(-1024).i32(-1024).i32(-1024).i32(-1024).s);

  // Fields 21 to 23 are not even read.
  Loaded l;
  // The window fields start at offset 119. The image ends after a single -1024, which would be a
  // cut-short file if the load did not stop at the first mark.
  std::string cut = full_image().substr(0, 119);
  load_bytes(l, cut + Bytes().i32(-1024).s);
  EXPECT_TRUE(l.window.geometry.maximised);
  EXPECT_EQ(l.window.geometry.left, 100);
  EXPECT_EQ(l.state.fields.logtext.size(), 1u);
}

TEST(SettingsFile, WindowFieldsOutsideTheirRangesAreIgnored) {
  struct Case {
    int32_t left, top, width, height;
    WindowGeometry expected;
  };
  // Screen 1920 x 1080; the window starts at 100,50 sized 800 x 575.
  const Case cases[] = {
      {-40, -32, 600, 399, {100, 50, 800, 575, false}},
      {-31, -31, 640, 400, {-31, -31, 640, 400, false}},
      {1887, 1047, 1920, 1080, {1887, 1047, 1920, 1080, false}},
      {1888, 1048, 1921, 1081, {100, 50, 800, 575, false}},
  };
  for (const Case& c : cases) {
    Loaded l;
    load_bytes(l, full_image().substr(0, 119) + Bytes().i32(c.left).i32(c.top).i32(c.width).i32(c.height).s);
    const WindowGeometry& g = l.window.geometry;
    EXPECT_EQ(g.left, c.expected.left) << c.left;
    EXPECT_EQ(g.top, c.expected.top) << c.top;
    EXPECT_EQ(g.width, c.expected.width) << c.width;
    EXPECT_EQ(g.height, c.expected.height) << c.height;
    // A value out of range is skipped without a failure line, unlike a file that ends early.
    EXPECT_EQ(l.state.fields.logtext.size(), 1u);
  }
}

// Where a cut-short file stops: the bytes kept, the last field applied in
// full, the file names and the change-map cells that made it in.
struct Cut {
  size_t bytes;
  // Fields count from 1: magic 1, speeds 2 to 4, windows 5 to 8, method 9, speed windows 10 and
  // 11, preset 12, point count 13, points 14, file count 15, names 16, columns 17, rows 18, cells
  // 19 and the window 20 to 23.
  int applied;
  std::vector<std::string> files;
  // Counted in file order without the corner, so at most 5. A cut at 112 falls inside the fourth
  // cell (107 to 115) and leaves 3.
  int cells;
};

// Offsets of full_image(): magic 0-5, speeds 5-17, windows 17-33, method 33,
// speed windows 34-38, preset 38, point count 39, points 40-52, file count
// 52-56, names 56-65 and 65-78, columns 78-82, rows 82-86, cells 86-93,
// 93-100, 100-107, 107-115, 115-119, window 119-123-127-131-135.
const Cut kCuts[] = {
    {0, 0, {"старый.csv"}, 0},  {3, 0, {"старый.csv"}, 0},   {5, 1, {"старый.csv"}, 0},
    {9, 2, {"старый.csv"}, 0},  {12, 2, {"старый.csv"}, 0},  {21, 5, {"старый.csv"}, 0},
    {33, 8, {"старый.csv"}, 0}, {34, 9, {"старый.csv"}, 0},  {37, 10, {"старый.csv"}, 0},
    {38, 11, {"старый.csv"}, 0}, {39, 12, {"старый.csv"}, 0}, {40, 13, {"старый.csv"}, 0},
    {48, 13, {"старый.csv"}, 0}, {52, 14, {"старый.csv"}, 0}, {55, 14, {"старый.csv"}, 0},
    {56, 15, {}, 0},             {61, 15, {}, 0},             {65, 15, {"a.csv"}, 0},
    {70, 15, {"a.csv"}, 0},      {78, 16, {"a.csv", "trip2.txt"}, 0},
    {82, 17, {"a.csv", "trip2.txt"}, 0},  {86, 18, {"a.csv", "trip2.txt"}, 0},
    {100, 18, {"a.csv", "trip2.txt"}, 2}, {112, 18, {"a.csv", "trip2.txt"}, 3},
    {119, 19, {"a.csv", "trip2.txt"}, 5}, {123, 20, {"a.csv", "trip2.txt"}, 5},
    {131, 22, {"a.csv", "trip2.txt"}, 5},
};

TEST(SettingsFile, CutShortFileAppliesTheFieldsBeforeTheCut) {
  const std::string image = full_image();
  for (const Cut& c : kCuts) {
    SCOPED_TRACE("cut at " + std::to_string(c.bytes));
    Loaded l;
    load_bytes(l, image.substr(0, c.bytes));
    const WorkingFields& f = l.state.fields;
    const Axis& a = l.state.axis;
    // A file that ends early gives one failure line but no error box, and it does not set
    // calc_error.
    EXPECT_EQ(f.logtext, (std::vector<std::string>{VERSION_LINE, kFailed}));
    EXPECT_TRUE(l.window.error_boxes.empty());
    EXPECT_EQ(l.state.calc_error, 0);
    EXPECT_EQ(f.ob_min, c.applied >= 2 ? "600" : "500");
    EXPECT_EQ(f.ob_max, c.applied >= 3 ? "5000" : "4500");
    EXPECT_EQ(a.vpr_delta_minus, c.applied >= 5 ? 0.07f : 0.0f);
    EXPECT_EQ(a.map_delta_plus, c.applied >= 8 ? 0.015f : 0.0f);
    EXPECT_EQ(f.alg_select.index, c.applied >= 9 ? 1 : 0);
    EXPECT_EQ(a.ob_delta_minus, c.applied >= 10 ? 150 : 0);
    // The tolerance texts are rewritten only once field 11 is in.
    EXPECT_EQ(f.dm_vprysk, c.applied >= 11 ? "0,070" : "0,05");
    EXPECT_EQ(f.dp_oboroty, c.applied >= 11 ? "120" : "100");
    EXPECT_EQ(f.s_vprysk.index, c.applied >= 12 ? 0 : 2);
    // The count goes in before the points, so a cut from 40 to 48 leaves a count of 3 beside the
    // 17 initial lines.
    EXPECT_EQ(a.vpr_count, c.applied >= 13 ? 3 : 0);
    EXPECT_EQ(f.l_vprysk.lines.size(), c.applied >= 14 ? 3u : 17u);  // else the initial points
    // The points go in together or not at all: at 48 bytes two of them are complete, yet the first
    // is still 0.
    EXPECT_EQ(a.vpr_points[0], c.applied >= 14 ? 2.26f : 0.0f);
    // The old list is emptied as soon as the file count is in, and then each complete name is
    // added, so a cut at 56 leaves no names at all.
    EXPECT_EQ(f.files_list.items, c.files);
    // The table is resized once both sizes are read; a cut at 82, after the columns alone, leaves
    // it at 2 x 2.
    EXPECT_EQ(f.change_table.col_count(), c.applied >= 18 ? 3 : 2);
    const char* cells[] = {"2,0", "500", "1,5", "1000"};
    const int cols[] = {0, 1, 1, 2}, rows[] = {1, 0, 1, 0};
    for (int i = 0; i < 4 && c.applied >= 18; ++i)
      EXPECT_EQ(f.change_table.cell(cols[i], rows[i]), i < c.cells ? cells[i] : "");
    // The window fields are applied one at a time: 123 bytes move the left edge only, and 131 also
    // set the width. No cut reaches the height, so it stays at 575.
    EXPECT_EQ(l.window.geometry.left, c.applied >= 20 ? 10 : 100);
    EXPECT_EQ(l.window.geometry.width, c.applied >= 22 ? 1024 : 800);
    EXPECT_EQ(l.window.geometry.height, 575);
  }
}

TEST(SettingsFile, ForeignMagicAppliesNothing) {
  for (const char* magic : {"BCFG3", "BCFG\0", "bcfg2", "XXXXX"}) {
    Loaded l;
    std::string image = full_image();
    // The length is given because one magic ends in a zero character, where a plain conversion
    // from const char* would stop after four.
    image.replace(0, 5, std::string(magic, 5));
    load_bytes(l, image);
    EXPECT_EQ(l.state.fields.logtext.back(), kFailed) << magic;
    EXPECT_EQ(l.state.fields.ob_min, "500");
    EXPECT_EQ(l.state.fields.files_list.items, std::vector<std::string>{"старый.csv"});
  }
}

TEST(SettingsFile, TableCountsOutsideOneTo256FailWithTheTableUntouched) {
  struct Case {
    int32_t cols, rows;
    bool accepted;
  };
  // The limits are tried on both sides for each count. 70000 x 70000 is 4,900,000,000, more than
  // an int holds, so these counts have to be refused before anything is sized by their product.
  const Case cases[] = {{0, 2, false},   {2, 0, false},   {-1, 2, false}, {257, 1, false},
                        {1, 257, false}, {70000, 70000, false}, {256, 1, true}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
    Bytes b = head();
    b.u8(2).i32(1).text("a.csv").i32(c.cols).i32(c.rows);
    if (c.accepted) {
      // One text fewer than there are cells, because the corner is not stored: 255 for 256 x 1 and
      // none for 1 x 1.
      for (int i = 0; i < c.cols * c.rows - 1; ++i) b.text("x");
    }
    b.i32(10).i32(20).i32(1024).i32(700);
    Loaded l;
    load_bytes(l, b.s);
    const MapTable& t = l.state.fields.change_table;
    // The file list stands before the table sizes, so it is taken over even when the sizes are
    // refused.
    EXPECT_EQ(l.state.fields.files_list.items, std::vector<std::string>{"a.csv"});
    if (c.accepted) {
      EXPECT_EQ(l.state.fields.logtext.size(), 1u);
      EXPECT_EQ(t.col_count(), c.cols);
      EXPECT_EQ(t.row_count(), c.rows);
      // In a 1 x 1 table the last cell is the corner itself, which keeps its own text.
      EXPECT_EQ(t.cell(c.cols - 1, c.rows - 1), c.cols * c.rows > 1 ? "x" : "[Меню]");
      EXPECT_EQ(l.window.geometry.width, 1024);
    } else {
      EXPECT_EQ(l.state.fields.logtext.back(), kFailed);
      EXPECT_EQ(t.col_count(), 2);
      EXPECT_EQ(t.row_count(), 2);
      EXPECT_EQ(t.cell(0, 0), "[Меню]");
      EXPECT_EQ(l.window.geometry.width, 800);
    }
  }
}

TEST(SettingsFile, CountsLargerThanTheFileFailWithoutTakingAnything) {
  const std::string tail = Bytes().text("a.csv").s;
  const std::string images[] = {
      head().u8(2).i32(0x7FFFFFFF).s + tail,                  // file count
      head().u8(2).i32(2).text("a.csv").i32(0x7FFFFFFF).s,    // one name's length
      head().u8(2).i32(0).i32(2).i32(2).i32(0x7FFFFFFF).s,    // one cell's length
  };
  for (const std::string& image : images) {
    Loaded l;
    load_bytes(l, image);
    EXPECT_EQ(l.state.fields.logtext.back(), kFailed);
    // One name is allowed: the second image holds a complete "a.csv" before the impossible length.
    EXPECT_LE(l.state.fields.files_list.items.size(), 1u);
  }
}

TEST(SettingsFile, MethodByteBelowSixNamingNoItemStillRunsTheHandler) {
  struct Case {
    uint8_t stored;
    int chosen;
  };
  // Loaded over a state where method 2 is chosen but its controls are not yet shown.
  const Case cases[] = {{3, 3}, {4, 2}, {5, 2}, {6, 2}, {255, 2}};
  for (const Case& c : cases) {
    Loaded l;
    l.state.fields.alg_select.index = 2;
    // The image ends after the head, so the load itself fails. The handler must run all the same,
    // since the method byte was read.
    load_bytes(l, head("BCFG2", c.stored).s);
    EXPECT_EQ(l.state.fields.alg_select.index, c.chosen) << int(c.stored);
    EXPECT_EQ(l.state.fields.controls.file_cont_visible, true) << int(c.stored);
    EXPECT_EQ(l.state.fields.controls.column_choice_enabled, c.chosen == 2) << int(c.stored);
  }
}

// Reading alone reports how far it got and leaves the method's controls to the
// caller: a cut before the method byte reads no method, one after it does.
TEST(SettingsFile, ReadingReportsTheMethodReadAndLeavesTheControls) {
  struct Case {
    const char* name;
    std::string bytes;
    bool failed;
    bool method_read;
  };
  const std::string whole = full_image();
  const Case cases[] = {
      {"whole file", whole, false, true},
      {"cut before the method byte", whole.substr(0, 33), true, false},
      {"cut right after the method byte", whole.substr(0, 34), true, true},
      {"wrong magic", head("BCFG1").s, true, false},
  };
  for (const Case& c : cases) {
    Loaded l;
    l.state.fields.alg_select.index = 2;
    test::TempDir dir;
    // Calls the reading step directly, where load_settings would also run the method handler.
    const SettingsLoad load = read_settings(l.state, dir.write("veltaro.bcfg", c.bytes));
    EXPECT_EQ(load.failed, c.failed) << c.name;
    EXPECT_EQ(load.method_read, c.method_read) << c.name;
    EXPECT_FALSE(l.state.fields.controls.file_cont_visible) << c.name;  // alg_selectChange did not run
  }
  test::TempDir dir;
  Loaded missing;
  const SettingsLoad none = read_settings(missing.state, dir.file("veltaro.bcfg"));
  // A file that does not exist is no failure, and with no method read the caller has no handler to
  // run.
  EXPECT_FALSE(none.failed);
  EXPECT_FALSE(none.method_read);
}

TEST(SettingsFile, EmptyTextsLeaveNamesOutAndCellsAsTheyAre) {
  Bytes b = head();
  b.u8(2).i32(3).text("").text("b.csv").i32(-5);  // a count below 1 is an empty text
  // A 2 x 2 table stores three cells: (0,1) and (1,0) are empty here and (1,1) is "7,5".
  b.i32(2).i32(2).text("").text("").text("7,5");
  b.i32(10).i32(20).i32(1024).i32(700);
  Loaded l;
  // A text set beforehand shows that an empty cell in the file leaves the old content and does not
  // clear it.
  l.state.fields.change_table.set_cell(0, 1, "старое");
  load_bytes(l, b.s);
  EXPECT_EQ(l.state.fields.files_list.items, std::vector<std::string>{"b.csv"});
  EXPECT_EQ(l.state.fields.change_table.cell(0, 1), "старое");
  EXPECT_EQ(l.state.fields.change_table.cell(1, 1), "7,5");
  EXPECT_EQ(l.state.fields.logtext.size(), 1u);
}

TEST(SettingsFile, MissingFileChangesNothingAndFolderFailsTheLoad) {
  test::TempDir dir;
  Loaded missing;
  load_settings(missing.state, dir.file("veltaro.bcfg"));
  EXPECT_EQ(missing.state.fields.logtext.size(), 1u);
  EXPECT_TRUE(missing.window.error_boxes.empty());

  Loaded folder;
  // A folder of that name exists but cannot be read as a file. Unlike a cut-short file, this also
  // brings up an error box.
  std::filesystem::create_directory(dir.file("veltaro.bcfg"));
  load_settings(folder.state, dir.file("veltaro.bcfg"));
  EXPECT_EQ(folder.state.fields.logtext.back(), kFailed);
  EXPECT_EQ(folder.window.error_boxes.size(), 1u);
}

TEST(SettingsFile, FailedSaveLeavesTheOldFileWhole) {
  test::TempDir dir;
  State s;
  std::string error;
  EXPECT_FALSE(test::done(save_settings(s, dir.file("missing/veltaro.bcfg")), error));
  EXPECT_FALSE(error.empty());

  // A folder in the file's place cannot be replaced: the temporary file goes.
  std::filesystem::create_directory(dir.file("veltaro.bcfg"));
  std::filesystem::create_directory(dir.file("veltaro.bcfg/keep"));
  // Cleared so that the message of the first failed save cannot satisfy the check after the
  // second.
  error.clear();
  EXPECT_FALSE(test::done(save_settings(s, dir.file("veltaro.bcfg")), error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("veltaro.bcfg/keep")));
  // The one entry is the folder itself, so no temporary file remains beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

  // A good save over an old file replaces it whole.
  const std::string path = dir.write("other.bcfg", std::string(1000, 'z'));
  ASSERT_TRUE(test::done(save_settings(s, path), error));
  EXPECT_EQ(test::read_file(path).substr(0, 5), "BCFG2");
  EXPECT_LT(test::read_file(path).size(), 1000u);
}

}  // namespace
}  // namespace veltaro
