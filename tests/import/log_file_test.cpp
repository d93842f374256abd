#include "import/log_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

std::vector<std::string> all_lines(std::string_view text) {
  std::vector<std::string> out;
  TextLines reader(text);
  std::string_view line;
  while (reader.next(line)) out.emplace_back(line);
  return out;
}

TEST(TextLines, EndsLinesAtCrLfLfOrCr) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n", {"a"}},
      {"a", {"a"}},
      {"", {}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"\n\r", {"", ""}},         // LF then a lone CR: two empty lines
      {"a\r\r\nb", {"a", "", "b"}},
      {"x;y\r", {"x;y"}},
      {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(all_lines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(TextLines, ManyLinesOfEveryEndingStayInOrder) {
  std::string text;
  std::vector<std::string> expected;
  const char* ends[] = {"\r\n", "\n", "\r"};
  for (int i = 0; i < 3000; ++i) {
    expected.push_back(std::to_string(i));
    text += expected.back() + ends[i % 3];
  }
  EXPECT_EQ(all_lines(text), expected);
}

// The lines of a view, read until one more than `expected` came: a reader that
// stepped past the end would go on into the bytes after it. A line that lies
// outside the view fails the test.
std::vector<std::string> lines_within(std::string_view view, size_t expected) {
  std::vector<std::string> out;
  TextLines reader(view);
  std::string_view line;
  while (out.size() <= expected && reader.next(line)) {
    EXPECT_TRUE(line.data() >= view.data() && line.data() + line.size() <= view.data() + view.size())
        << "line " << out.size() << " lies outside the text";
    out.emplace_back(line);
  }
  return out;
}

// A text cut from a larger buffer may end in a CR whose next byte in memory is
// an LF of something else: the CR ends the last line and the reader looks at
// no byte past the text. Each text is read once followed by LF bytes (a plain
// build sees a CR LF taken across the end) and once from a heap block of
// exactly its size (the address sanitizer stops a read past it).
TEST(TextLines, AFinalCrEndsTheTextWithoutLookingPastIt) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"\r", {""}},
      {"a\r", {"a"}},
      {"x;y\r", {"x;y"}},
      {"\r\r", {"", ""}},
      {"a\r\nb\r", {"a", "b"}},
      {std::string(40, 'z') + "\r", {std::string(40, 'z')}},  // found by the 16-byte steps
  };
  constexpr size_t kPadding = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const size_t n = c.text.size();
    const auto padded = std::make_unique<char[]>(n + kPadding);
    std::copy(c.text.begin(), c.text.end(), padded.get());
    std::fill(padded.get() + n, padded.get() + n + kPadding, '\n');
    EXPECT_EQ(lines_within({padded.get(), n}, c.lines.size()), c.lines);

    const auto exact = std::make_unique<char[]>(n);
    std::copy(c.text.begin(), c.text.end(), exact.get());
    EXPECT_EQ(lines_within({exact.get(), n}, c.lines.size()), c.lines);
  }
}

// The cut-short split of data rows gives what split_line gives for the
// fields up to the widest column, and refuses exactly the rows split_line
// finds too short.
// The lines of a file read in pieces are those of the whole text, whatever
// the piece size: line ends, CR LF split between two pieces, lines longer
// than a piece, a last line without a line end.
TEST(LineStream, GivesTheLinesOfTheWholeText) {
  test::TempDir dir;
  std::string mixed;
  const char* ends[] = {"\r\n", "\n", "\r"};
  for (int i = 0; i < 400; ++i) mixed += std::string(static_cast<size_t>(i % 37), 'x') + std::to_string(i) + ends[i % 3];
  const std::string texts[] = {"a\r\nb\nc\rd", "a\n", "a", "", "\n", "\r\n\r\n", "\n\r", "a\r\r\nb", "x;y\r",
                               std::string("a\0b\nc", 5), mixed, mixed + "tail"};
  int n = 0;
  for (const std::string& text : texts) {
    const std::string path = dir.write("stream" + std::to_string(n++) + ".csv", text);
    for (size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{64}, size_t{1} << 18}) {
      LineStream stream(piece);
      ASSERT_TRUE(stream.open(path));
      std::vector<std::string> lines;
      std::string_view line;
      while (stream.next(line)) lines.emplace_back(line);
      EXPECT_EQ(lines, all_lines(text)) << "piece " << piece << ", text " << testing::PrintToString(text.substr(0, 40));
    }
  }
  LineStream stream;
  EXPECT_FALSE(stream.open(dir.path().string()));
  EXPECT_FALSE(stream.open(dir.file("missing.csv")));
}

TEST(SplitRow, AgreesWithSplitLine) {
  const std::string many(300, ';');
  const std::string lines[] = {"", "a", "a;b", "a;b;", ";", "1;2;3;4;5", "1;;3", many, "x;y;z" + many};
  for (const std::string& line : lines) {
    for (int widest : {1, 2, 3, 5, 255}) {
      RowFields fields;
      const bool enough = split_row(line, ';', widest, fields);
      const LineFields split = split_line(line, ';');
      ASSERT_EQ(enough, split.count >= widest) << line.size() << " bytes, widest " << widest;
      if (!enough) continue;
      for (int k = 1; k <= widest; ++k) EXPECT_EQ(fields[k], split.field[k]) << "field " << k;
    }
  }
}

TEST(ReadLogFile, RefusesWhatIsNoReadableFile) {
  test::TempDir dir;
  const std::string empty = dir.write("empty.csv", "");
  const std::string stale = dir.write("stale.csv", "stale");
  FileBytes bytes;
  ASSERT_TRUE(read_log_file(stale, bytes));
  EXPECT_FALSE(read_log_file(dir.file("missing.csv"), bytes));
  EXPECT_TRUE(bytes.text().empty());
  EXPECT_FALSE(read_log_file(dir.path().string(), bytes));
  EXPECT_FALSE(read_log_file("", bytes));
  EXPECT_FALSE(read_log_file(std::string("a\0b", 3), bytes));
  EXPECT_TRUE(read_log_file(empty, bytes));
  EXPECT_TRUE(bytes.text().empty());

  EXPECT_FALSE(file_exists(dir.path().string()));  // a folder is no file
  EXPECT_FALSE(file_exists(dir.file("missing.csv")));
  EXPECT_TRUE(file_exists(empty));
}

TEST(ReadLogFile, ReadsWholeFileOrItsFirstLines) {
  test::TempDir dir;
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "1000;2,5;0;0,4\r\n";  // well past one read chunk
  const std::string path = dir.write("big.csv", text);
  FileBytes bytes;
  ASSERT_TRUE(read_log_file(path, bytes));
  EXPECT_EQ(bytes.text(), text);
  ASSERT_TRUE(read_log_file(path, bytes, 16));
  EXPECT_GE(bytes.text().size(), 16 * 16u);
  EXPECT_EQ(bytes.text(), text.substr(0, bytes.text().size()));
}

// One FileBytes read again and again: a mapped whole file, the first lines of
// it, a file of another size, an empty one; each time exactly its bytes.
TEST(ReadLogFile, ReusedForFilesOfEveryKind) {
  test::TempDir dir;
  std::string big;
  for (int i = 0; i < 5000; ++i) big += "1000;2,5;0;0,4\n";
  const std::string small_text = "GIRI;BENZ;GAS;MAP\r\n850;2,5;0;0,4";  // no line end at the end
  const std::string big_path = dir.write("big.csv", big);
  const std::string small_path = dir.write("small.csv", small_text);
  const std::string empty_path = dir.write("empty.csv", "");
  FileBytes bytes;
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(read_log_file(big_path, bytes));
    EXPECT_EQ(bytes.text(), big);
    ASSERT_TRUE(read_log_file(big_path, bytes, 3));
    EXPECT_EQ(bytes.text(), big.substr(0, bytes.text().size()));
    ASSERT_TRUE(read_log_file(small_path, bytes));
    EXPECT_EQ(bytes.text(), small_text);
    ASSERT_TRUE(read_log_file(empty_path, bytes));
    EXPECT_TRUE(bytes.text().empty());
  }
}

#if defined(__linux__)
// A file the system makes up as it is read has no size to map: it is read to its end.
TEST(ReadLogFile, FileWithoutASizeIsReadToItsEnd) {
  FileBytes bytes;
  ASSERT_TRUE(read_log_file("/proc/self/status", bytes));
  EXPECT_NE(bytes.text().find("Name:"), std::string_view::npos);
  EXPECT_EQ(bytes.text().back(), '\n');
}
#endif

TEST(LogLines, LoadingAndCountLines) {
  EXPECT_EQ(russian(loading_line("C:\\logs\\trip.csv", ';', {1, 3, 4, 5, 0, 0})),
            "Загрузка файла: trip.csv ( SC 1 3 4 5 )");
  EXPECT_EQ(russian(loading_line("/home/u/a.txt", '\t', {2, 1, 3, 0})), "Загрузка файла: a.txt ( TAB 2 1 3 )");
  EXPECT_EQ(russian(loading_line("b.csv", ',', {1, 2, 3, 255})), "Загрузка файла: b.csv ( C 1 2 3 255 )");
  EXPECT_EQ(russian(count_line(VT_TR("LogLine", "Записей данных: %1"), 131072)), "Записей данных: 131072 (!максимум!)");
  EXPECT_EQ(russian(count_line(VT_TR("LogLine", "Записей данных: %1"), 131071)), "Записей данных: 131071");
}

}  // namespace
}  // namespace veltaro
