/*
 * Pins the text form of the change map: the date and time, the image built in memory, and the file
 * written from it. Most tests fill a small MapTable, pass it with fixed_time() to
 * text_export_image and compare the whole string, so title, corner, tabs and CR LF are checked
 * together. The last two go through export_change_map, whose result carries either a log line or
 * an error text.
 */
#include "output/text_export.h"

#include <gtest/gtest.h>

#include <string>

#include "core/map_table.h"
#include "support/fixed_time.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::fixed_time;

// The date must agree with fixed_time(); the first test holds the two together.
const std::string kTitle = "Данные карты изменений от 07.03.2024 09:05\r\n";

TEST(TextExport, DateAndTimeAreZeroPadded) {
  EXPECT_EQ(date_time_text(fixed_time()), "07.03.2024 09:05");
  LocalTime t;
  t.year = 2031;
  t.month = 12;
  t.day = 31;
  t.hour = 23;
  t.minute = 59;
  EXPECT_EQ(date_time_text(t), "31.12.2031 23:59");
}

// change_table as the program starts: the corner and one empty row and column.
MapTable first_start_map() {
  // Columns come first, then rows, both here and in set_cell.
  MapTable t(2, 2);
  t.set_cell(0, 0, "[Меню]");
  return t;
}

TEST(TextExport, FirstStartTableGivesThreeLines) {
  // The table's own corner "[Меню]" is not exported; "Впр\Об" takes its place. The empty second
  // row is two empty fields, hence one tab.
  EXPECT_EQ(text_export_image(first_start_map(), fixed_time()), kTitle + "Впр\\Об\t\r\n\t\r\n");
}

TEST(TextExport, CellsAreCopiedUnchangedWithEmptyFieldsKept) {
  MapTable t(4, 3);
  // Each inner brace is a column read downwards, so the expected text below is this array
  // transposed.
  const char* cells[4][3] = {{"[Меню]", "2,0", "2,5"},
                             {"500", "-12,34", "-"},
                             {"1000", "", "0,00"},
                             {"1500", "7,5", ""}};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) t.set_cell(c, r, cells[c][r]);
  EXPECT_EQ(text_export_image(t, fixed_time()), kTitle +
                                      "Впр\\Об\t500\t1000\t1500\r\n"
                                      "2,0\t-12,34\t\t7,5\r\n"
                                      "2,5\t-\t0,00\t\r\n");
}

// Another language words the title and the corner alone: the cells, the
// order of the lines and their CR LF stay as they are.
TEST(TextExport, TheWordingReachesTheTitlesAndNothingElse) {
  MapTable t(3, 2);
  const char* cells[3][2] = {{"[Меню]", "2,0"}, {"500", "-1,50"}, {"1000", "Записей: 3"}};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r) t.set_cell(c, r, cells[c][r]);
  std::vector<std::string> worded;
  // Numbered marks show where each worded text lands, while `worded` keeps what was asked for and
  // in which order. The cell "Записей: 3" looks like a message but must pass through as it is.
  const ExportWording word = [&worded](const Message& m) {
    worded.push_back(russian(m));
    return "<" + std::to_string(worded.size()) + ">";
  };
  EXPECT_EQ(text_export_image(t, fixed_time(), word), "<1>\r\n<2>\t500\t1000\r\n2,0\t-1,50\tЗаписей: 3\r\n");
  EXPECT_EQ(worded, (std::vector<std::string>{"Данные карты изменений от 07.03.2024 09:05", "Впр\\Об"}));
}

TEST(TextExport, TenColumnsEighteenRowsGiveNineteenLines) {
  const std::string image = text_export_image(MapTable(10, 18), fixed_time());
  size_t lines = 0, tabs = 0;
  // The title and 18 rows make 19 line ends; ten columns need nine tabs in each row, and the title
  // has none.
  for (size_t i = 0; i + 1 < image.size(); ++i) lines += image.compare(i, 2, "\r\n") == 0;
  for (char c : image) tabs += c == '\t';
  EXPECT_EQ(lines, 19u);
  EXPECT_EQ(tabs, 18u * 9u);
  EXPECT_EQ(image.substr(image.size() - 2), "\r\n");
}

TEST(TextExport, WriteReplacesTheFileAndGivesTheLogLine) {
  test::TempDir dir;
  const std::string path = dir.write("map.txt", "old content that is longer than the new one ....................");
  const TextExportResult written = export_change_map(path, first_start_map(), fixed_time());
  ASSERT_TRUE(written.ok) << written.error;
  EXPECT_EQ(test::read_file(path), kTitle + "Впр\\Об\t\r\n\t\r\n");
  EXPECT_EQ(russian(written.log_line), "Данные сохранены в текстовый файл " + path);
}

TEST(TextExport, UnwritablePathGivesTheSystemErrorAndNoLogLine) {
  test::TempDir dir;
  // A folder cannot be opened as a file; a missing folder cannot hold one.
  for (const std::string& path : {dir.path().string(), dir.file("missing/map.txt")}) {
    const TextExportResult written = export_change_map(path, first_start_map(), fixed_time());
    EXPECT_FALSE(written.ok) << path;
    EXPECT_FALSE(written.error.empty()) << path;
    EXPECT_TRUE(written.log_line.empty()) << path;
  }
}

}  // namespace
}  // namespace veltaro
