/*
 * Writes small logs to a temporary folder, runs inspect_file on them and checks what it leaves in
 * the state. The step settles a separator, looks for the first data line, joins the lines above it
 * into captions for four column lists, and preselects columns if the header is recognised. The
 * result goes into both layout and examined, and a refusal keeps the earlier examined layout.
 * Separator and charset choices must be set before the call; their change handlers examine the
 * file named in file_cont again.
 */
#include "import/inspect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/recognise.h"
#include "shell/file_command.h"
#include "shell/load_steps.h"
#include "support/step_state.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

constexpr const char* kAuto = "Файл автоматически определён. Проверьте настройки при необходимости.";
constexpr const char* kManual = "Файл распознан, но автоматически не определён. Настройте вручную.";

// Selected items of the four column lists. The first three count columns from 0. The lft list
// starts with "Отключено", so its index is one higher: column 3 is item 4, and 0 means no
// long-term trim.
struct Picks {
  int giri, benz, sft, lft;
  bool operator==(const Picks&) const = default;
};
// Lets a failed EXPECT_EQ print the four indexes instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Picks& p) {
  return os << "{" << p.giri << ", " << p.benz << ", " << p.sft << ", " << p.lft << "}";
}
constexpr Picks kNoPicks{-1, -1, -1, -1};

struct Examined {
  const char* name;
  std::string content;
  // Item of the separator list: 0 lets the step count the separators itself, 2 forces TAB and 3
  // forces ','.
  int splitter_choice;
  // Fields of the lines above the data line are joined column by column, with a space after each
  // part: "Engine" over "speed" gives "Engine speed ". An empty field still yields a caption, " ",
  // so that list positions match column numbers.
  std::vector<std::string> captions;
  Picks picks;
  char splitter;
  int head_line;
  bool recognised;
};

// Repeats one text on count lines, which moves the data line to the edge of the scan: 49 repeats
// are still accepted, 50 are refused.
std::string numbered_lines(int count, const std::string& text) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text + "\n";
  return out;
}

TEST(InspectFile, SettlesSeparatorDataLineAndCaptions) {
  // The separator found most often wins. In "a;b;c,d,e" both ';' and ',' occur twice, and the tie
  // goes to ';'; TAB beats ',' in the same way. A first line of numbers serves as the caption
  // line, not as data.
  const Examined cases[] = {
      {"first line numeric: captions from it", "1;2;3\n4;5;6\n7;8;9\n", 0, {"1 ", "2 ", "3 "}, kNoPicks, ';', 1,
       false},
      {"title without separators adds nothing", "Trip log\nEngine;Injection;Trim\n800;2,5;1,0\n", 0,
       {"Engine ", "Injection ", "Trim "}, kNoPicks, ';', 2, false},
      {"header over two lines", "Engine;Injection;Short\nspeed;time;trim\n800;2.5;1.0\n", 0,
       {"Engine speed ", "Injection time ", "Short trim "}, kNoPicks, ';', 2, false},
      {"';' wins a tie with ','", "a;b;c,d,e\n1;2;3,4,5\n", 0, {"a ", "b ", "c,d,e "}, kNoPicks, ';', 1, false},
      {"TAB wins a tie with ','", "a\tb\tc,d,e\n1\t2\t3,4,5\n", 0, {"a ", "b ", "c,d,e "}, kNoPicks, '\t', 1, false},
      {"',' chosen by hand", "a,b,c;d;e;f\n1;2;3\n", 3, {"a ", "b ", "c;d;e;f "}, kNoPicks, ',', 1, false},
      {"CR LF lines and empty fields", "Time;;Speed;\r\n0.5;1;850;\r\n", 0, {"Time ", " ", "Speed ", " "}, kNoPicks,
       ';', 1, false},
      {"recognised with a units line after the header",
       "Log\nAuto\nRPM;Fuel PW;STFT;LTFT\nrpm;ms;%;%\n800;2.5;1.02;0.98\n", 0,
       {"RPM rpm ", "Fuel PW ms ", "STFT % ", "LTFT % "}, {0, 1, 2, 4}, ';', 3, true},
      {"recognised without long-term trim", "RPM,Fuel PW,STFT\n800,2.5,1.02\n", 0, {"RPM ", "Fuel PW ", "STFT "},
       {0, 1, 2, 0}, ',', 1, true},
      {"recognised column beyond the captions", "x;y;z\n1;2;3\nRPM;Fuel PW;STFT;LTFT\n800;2.5;1.02;0.98\n", 0,
       {"x ", "y ", "z "}, {0, 1, 2, -1}, ';', 3, true},
      {"gas-controller log", "giri;benz;gas;map\n1000;2,5;0;0,4\n", 0, {"giri ", "benz ", "gas ", "map "}, kNoPicks,
       ';', 1, false},
      {"data line 50 is the last one scanned", "a;b;c\n" + numbered_lines(49, "text") + "1;2;3\n", 0,
       {"a ", "b ", "c "}, kNoPicks, ';', 50, false},
  };
  for (const Examined& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.write("ecu.csv", c.content);
    test::ImportState s;
    s->fields.cs_splitter.index = c.splitter_choice;
    inspect_file(*s, path);

    const WorkingFields& f = s->fields;
    EXPECT_EQ(s->calc_error, 0);
    EXPECT_EQ(f.file_cont, path);
    EXPECT_EQ(f.cs_giri.items, c.captions);
    EXPECT_EQ(f.cs_benz.items, c.captions);
    EXPECT_EQ(f.cs_sft.items, c.captions);
    std::vector<std::string> lft = {"Отключено"};
    lft.insert(lft.end(), c.captions.begin(), c.captions.end());
    EXPECT_EQ(f.cs_lft.items, lft);
    // A recognised column without a caption gives -1: with three captions the lft list has items 0
    // to 3, so column 3, which would be item 4, cannot be selected.
    EXPECT_EQ((Picks{f.cs_giri.index, f.cs_benz.index, f.cs_sft.index, f.cs_lft.index}), c.picks);
    EXPECT_EQ(s->examined.splitter, c.splitter);
    EXPECT_EQ(s->examined.head_line, c.head_line);
    EXPECT_EQ(s->layout.splitter, c.splitter);
    EXPECT_EQ(s->layout.head_line, c.head_line);
    const std::vector<std::string> log = {"Проверка файла \"" + path + "\"...", c.recognised ? kAuto : kManual};
    EXPECT_EQ(s.log(), log);
    // An unrecognised file needs its columns chosen by hand, so the step turns to t_csetup. A
    // recognised one shows no page.
    if (c.recognised) {
      EXPECT_TRUE(s.window.pages_shown.empty());
      EXPECT_EQ(f.active_page, Page::t_setup);
    } else {
      EXPECT_EQ(s.window.pages_shown, std::vector<Page>{Page::t_csetup});
      EXPECT_EQ(f.active_page, Page::t_csetup);
    }
  }
}

struct Refused {
  const char* name;
  std::string content;  // empty name: no file at all
  int splitter_choice;
  std::string message;
};

TEST(InspectFile, RefusesFilesWithoutAUsableLayout) {
  // The messages follow the stages: the file cannot be opened, no separator or data line is found,
  // or no line above the data splits into 3 fields. In the last case five commas outnumber four
  // ';', and "a;b;c" is then a single field.
  const Refused cases[] = {
      {"missing file", "<missing>", 0, "Нет доступа."},
      {"folder", "<folder>", 0, "Нет доступа."},
      {"empty file", "", 0, "Заголовок не определён."},
      {"fewer than 2 of every separator", "Speed Time\n850 2.5\n", 0, "Заголовок не определён."},
      {"no data line", "a;b;c\nd;e;f\ng;h;i\n", 0, "Заголовок не определён."},
      {"only the first line is numeric", "1;2;3\nx;y;z\n", 0, "Заголовок не определён."},
      {"data line 51 is past the scan", "a;b;c\n" + numbered_lines(50, "text") + "1;2;3\n", 0,
       "Заголовок не определён."},
      {"no header line with 3 fields", "Speed;Time\n850;2.5\n", 0, "При чтении файла произошла ошибка."},
      {"TAB chosen by hand in a ';' file", "a;b;c\n1;2;3\n", 2, "При чтении файла произошла ошибка."},
      {"decimal commas of the data line make ',' win", "a;b;c\n1,1;2,2,2;3,3,3\n", 0,
       "При чтении файла произошла ошибка."},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    std::string path = dir.file("missing.csv");
    // The bracketed contents are markers and are not written: "<missing>" leaves the path without
    // a file and "<folder>" passes the directory itself. Other content, "" included, becomes a
    // real file.
    if (c.content == "<folder>") {
      path = dir.path().string();
    } else if (c.content != "<missing>") {
      path = dir.write("ecu.csv", c.content);
    }
    test::ImportState s;
    // Values that no case here would produce, so the checks at the end show that a refusal did not
    // touch them.
    s->examined = {',', 7};  // from an earlier examination
    s->fields.cs_splitter.index = c.splitter_choice;
    s->fields.cs_giri.items = {"old"};
    s->fields.cs_giri.index = 0;
    inspect_file(*s, path);

    EXPECT_EQ(s->calc_error, 1);
    EXPECT_EQ(s.window.error_boxes, std::vector<std::string>{c.message});
    const std::vector<std::string> log = {"Проверка файла \"" + path + "\"...", "Ошибка: " + c.message};
    EXPECT_EQ(s.log(), log);
    EXPECT_EQ(s->fields.file_cont, "Файл не загружен.");
    EXPECT_TRUE(s->fields.cs_giri.items.empty());
    EXPECT_EQ(s->fields.cs_giri.index, -1);
    // The "Отключено" item is not a caption and survives the clearing of the lists.
    EXPECT_EQ(s->fields.cs_lft.items, std::vector<std::string>{"Отключено"});
    EXPECT_EQ(s->examined.splitter, ',');
    EXPECT_EQ(s->examined.head_line, 7);
  }
}

// "Обороты;Длительность впрыска;Коррекция" and a data row, in Windows-1251.
const std::string kCyrillic1251 =
    "\xCE\xE1\xEE\xF0\xEE\xF2\xFB;\xC4\xEB\xE8\xF2\xE5\xEB\xFC\xED\xEE\xF1\xF2\xFC "
    "\xE2\xEF\xF0\xFB\xF1\xEA\xE0;\xCA\xEE\xF0\xF0\xE5\xEA\xF6\xE8\xFF\r\n800;2,5;0,98\r\n";

TEST(InspectFile, CharsetChoiceAppliesToCaptionsAndRecognition) {
  test::TempDir dir;
  const std::string path = dir.write("scanner.csv", kCyrillic1251);
  test::ImportState s;
  inspect_file(*s, path);
  EXPECT_EQ(s->fields.cs_giri.items,
            (std::vector<std::string>{"Обороты ", "Длительность впрыска ", "Коррекция "}));
  // The header has no long-term trim, so the last index is 0, the "Отключено" item, and not -1.
  EXPECT_EQ((Picks{s->fields.cs_giri.index, s->fields.cs_benz.index, s->fields.cs_sft.index, s->fields.cs_lft.index}),
            (Picks{0, 1, 2, 0}));
  EXPECT_EQ(s.log().back(), kAuto);

  // The change handler re-examines the shown file under the new choice:
  // the bytes stay as they are and the vocabulary no longer matches.
  s->fields.cs_charset.index = 1;
  cs_charsetChange(*s);
  EXPECT_EQ(s->fields.cs_giri.items[0], "\xCE\xE1\xEE\xF0\xEE\xF2\xFB ");
  EXPECT_EQ(s->fields.cs_giri.index, -1);
  // Bytes that are no UTF-8 but hold Windows-1251 letters: the other charset is suggested.
  ASSERT_GE(s.log().size(), 2u);
  // The charset hint is logged after the manual notice, which is therefore the second line from
  // the end.
  EXPECT_EQ(s.log()[s.log().size() - 2], kManual);
  EXPECT_EQ(s.log().back(),
            "Похоже, файл записан в однобайтовой кодировке Windows: выберите «CP1251» (русский, украинский) или "
            "«CP1250» (польский) в списке «Кодировка» на странице «Настройки данных».");
  EXPECT_EQ(s->fields.file_cont, path);
}

// The third item of "Кодировка" reads a Polish scanner's Windows-1250 header.
TEST(InspectFile, ThirdCharsetItemReadsPolishHeaders) {
  const std::string path = std::string(VELTARO_FIXTURES) + "/import/cases/polish_cp1250_scanner.csv";
  test::ImportState s;
  // The index set below depends on this order of items. at() throws if the list is shorter, where
  // [] would read past its end.
  ASSERT_EQ(s->fields.cs_charset.items.at(2), "CP1250");
  s->fields.cs_charset.index = 2;
  inspect_file(*s, path);
  EXPECT_EQ(s.log().back(), kAuto);
  EXPECT_EQ(s->fields.cs_giri.items,
            (std::vector<std::string>{"Czas ", "Obroty silnika ", "Czas wtrysku ", "Korekta paliwa krótkoterminowa ",
                                      "Korekta paliwa długoterminowa "}));
  // "Czas" in column 0 takes no role, so the picks start at 1. The long-term trim is column 4,
  // which is item 5 in its list.
  EXPECT_EQ((Picks{s->fields.cs_giri.index, s->fields.cs_benz.index, s->fields.cs_sft.index, s->fields.cs_lft.index}),
            (Picks{1, 2, 3, 5}));
  // The first item reads the same bytes as Cyrillic: no trim caption is known.
  s->fields.cs_charset.index = 0;
  cs_charsetChange(*s);
  EXPECT_EQ(s.log().back(), kManual);
  EXPECT_EQ(s->fields.cs_sft.index, -1);
}

TEST(InspectFile, ChangeHandlersExamineOnlyAnExistingShownFile) {
  test::TempDir dir;
  // A notice instead of a path, a deleted file and a folder: for none of them may a handler start
  // an examination, which would log its check line and replace file_cont.
  for (const std::string& shown : {std::string("Файл не загружен."), dir.file("gone.csv"), dir.path().string()}) {
    test::ImportState s;
    s->fields.file_cont = shown;
    cs_charsetChange(*s);
    cs_splitterChange(*s);
    EXPECT_TRUE(s.log().empty()) << shown;
    EXPECT_EQ(s->fields.file_cont, shown);
  }

  const std::string path = dir.write("ecu.csv", "a;b;c,d,e\n1;2;3,4,5\n");
  test::ImportState s;
  inspect_file(*s, path);
  s->fields.cs_splitter.index = 3;
  cs_splitterChange(*s);
  // With ',' forced, the header "a;b;c,d,e" splits into three fields and the first keeps its
  // semicolons. Automatic choice had settled the tie for ';'.
  EXPECT_EQ(s->fields.cs_giri.items, (std::vector<std::string>{"a;b;c ", "d ", "e "}));
  EXPECT_EQ(s->examined.splitter, ',');
  // Two lines from each of the two examinations: the check and its outcome.
  EXPECT_EQ(s.log().size(), 4u);
}

// The examined layout belongs to the shown file: recognising other files
// (as a run of an average method does) rewrites the descriptor only.
TEST(InspectFile, ExaminedLayoutOutlivesOtherRecognitions) {
  test::TempDir dir;
  const std::string ecu = dir.write("ecu.csv", "Log\nAuto\nRPM;Fuel PW;STFT\n800;2.5;1.02\n");
  const std::string gas = dir.write("gas.txt", "GIRI\tBENZ\tGAS\n1000\t2,5\t0\n");
  test::ImportState s;
  inspect_file(*s, ecu);
  ASSERT_EQ(recognise_file(*s, gas), LogKind::gas);
  EXPECT_EQ(s->layout.splitter, '\t');
  EXPECT_EQ(s->layout.head_line, 1);
  EXPECT_EQ(s->examined.splitter, ';');
  EXPECT_EQ(s->examined.head_line, 3);
}

}  // namespace
}  // namespace veltaro
