/*
 * Checks how a log's kind, columns, separator and header line are found from the names in its
 * header. Each row of one table is written to a temporary file, passed to recognise_log, and the
 * FileLayout that comes back is compared field by field. The rows cover which name wins a role,
 * which separator decides, and the limits on header line and field number.
 */
#include "import/recognise.h"

#include <gtest/gtest.h>

#include <string>

#include "import_test_support.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::Cols;
using test::cols_of;

// These are item numbers for charset_of_item, not values of Charset.
constexpr int kCp1251 = 0;
constexpr int kUtf8 = 1;

// Kind 1 is a gas-controller log, 2 an engine scanner's, 0 neither; with 0 the columns, splitter
// and head_line are expected to be 0 as well. head_line counts from 1 and includes blank lines.
struct Case {
  const char* name;
  std::string content;
  int charset;
  int kind;
  // Field numbers from 1, with 0 for no column, in the order engine speed, petrol time, gas time,
  // MAP, short-term trim, long-term trim.
  Cols cols;
  char splitter;
  int head_line;
};

// "Обороты;Длительность впрыска;Коррекция" in Windows-1251, mixed case.
const std::string kCyrillicHeader1251 =
    "\xCE\xE1\xEE\xF0\xEE\xF2\xFB;\xC4\xEB\xE8\xF2\xE5\xEB\xFC\xED\xEE\xF1\xF2\xFC "
    "\xE2\xEF\xF0\xFB\xF1\xEA\xE0;\xCA\xEE\xF0\xF0\xE5\xEA\xF6\xE8\xFF";

// Each field brings its own ';', so text appended next starts a new field: three names, 252
// fillers and then MAP put MAP at field 256.
std::string fields(int count, const std::string& text) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text + ";";
  return out;
}

const Cols kNone{0, 0, 0, 0, 0, 0};

TEST(RecogniseFile, VocabularyAndDecision) {
  const Case cases[] = {
      {"lower-case gas header", "giri;benz;inj.;map\n1000;2,5;0;0,4\n", kUtf8, 1, {1, 2, 3, 4, 0, 0}, ';', 1},
      {"blank before MAP is no MAP", "GIRI;BENZ;GAS; MAP\n", kUtf8, 1, {1, 2, 3, 0, 0, 0}, ';', 1},
      {"exact name replaces a contained one", "RPM,GIRI,BENZ,GAS\n", kUtf8, 1, {2, 3, 4, 0, 0, 0}, ',', 1},
      {"contained name finds the role taken", "GIRI,RPM,BENZ,GAS\n", kUtf8, 1, {1, 3, 4, 0, 0, 0}, ',', 1},
      {"first of two contained names keeps it", "Engine RPM;RPM x1000;BENZ;GAS\n", kUtf8, 1, {1, 3, 4, 0, 0, 0}, ';', 1},
      {"later exact name keeps the role", "GIRI;BENZ;GAS;GIRI\n", kUtf8, 1, {4, 2, 3, 0, 0, 0}, ';', 1},
      {"exact INJ,BNZ and INJ, with TAB", "GIRI\tINJ,BNZ\tINJ,\tINJ.BNZ\n", kUtf8, 1, {1, 4, 3, 0, 0, 0}, '\t', 1},
      {"TAB undecided, then ';'", "GIRI;BENZ;GAS;x\ty\tz\n", kUtf8, 1, {1, 2, 3, 0, 0, 0}, ';', 1},
      {"';' undecided, then ','", "RPM;x;y,BENZ,GAS\n", kUtf8, 1, {1, 2, 3, 0, 0, 0}, ',', 1},
      {"taken MAP sends REALPCOL on to RPM", "MAP,realpcol rpm,BENZ,GAS\n", kUtf8, 1, {2, 3, 4, 1, 0, 0}, ',', 1},
      {"REALPCOL as pressure", "REALPCOL;GIRI;REALAVGTB;REALAVGTG\n", kUtf8, 1, {2, 3, 4, 1, 0, 0}, ';', 1},
      {"gas header with trims is kind 1", "GIRI;BENZ;GAS;MAP;STFT;LTFT\n", kUtf8, 1, {1, 2, 3, 4, 5, 6}, ';', 1},
      {"Cyrillic scanner names", "Обороты;Длительность впрыска;Коэффициент коррекции;"
                                 "Мультипликативная составляющая коррекции\n",
       kUtf8, 2, {1, 2, 0, 0, 3, 4}, ';', 1},
      {"fuel PW and long term fuel trim", "RPM,Fuel PW,Long Term Fuel Trim,Short Term FT\n", kUtf8, 2,
       {1, 2, 0, 0, 4, 3}, ',', 1},
      {"fuel trim without long is short", "RPM,Inj Time Corr,Fuel Trim B1\n", kUtf8, 2, {1, 2, 0, 0, 3, 0}, ',', 1},
      {"matched scanner name with its role taken is ignored", "RPM,Fuel PW 1,Fuel PW short trim,SFT\n", kUtf8,
       2, {1, 2, 0, 0, 4, 0}, ',', 1},
      {"LFT, LTFT, SHRT FT", "RPM;LFT;LTFT;SHRT FT;STFT\n", kUtf8, 2, {1, 0, 0, 0, 4, 2}, ';', 1},
      // The column vocabulary decides the kind; the second table fills the empty injection time.
      {"speed, one injection time, short trim", "RPM;Injector PW;STFT\n", kUtf8, 2, {1, 2, 0, 0, 3, 0}, ';', 1},
      {"both times without speed", "BENZ;GAS;MAP\n", kUtf8, 0, kNone, 0, 0},
      {"speed and times on two fields only", "GIRI;BENZ\nGIRI;STFT\n", kUtf8, 0, kNone, 0, 0},
      {"speed alone", "Time;RPM;Speed;Throttle (%)\n", kUtf8, 0, kNone, 0, 0},
      {"second table: a scanner's trims", "Time;RPM;Speed;Fuel correct (%)\n", kUtf8, 2, {2, 0, 0, 0, 4, 0}, ';', 1},
      {"Windows-1251 header read as CP1251", kCyrillicHeader1251 + "\r\n800;2,1;1,02\r\n", kCp1251, 2,
       {1, 2, 0, 0, 3, 0}, ';', 1},
      {"Windows-1251 header read as UTF8", kCyrillicHeader1251 + "\r\n800;2,1;1,02\r\n", kUtf8, 0, kNone, 0, 0},
      {"preamble and blank lines count", "title\r\n\r\nrecorded 2019\rGIRI;BENZ;GAS\r\n", kUtf8, 1,
       {1, 2, 3, 0, 0, 0}, ';', 4},
      {"header on line 16", fields(1, "x") + "\n" + std::string(14, '\n') + "GIRI;BENZ;GAS\n", kUtf8, 1,
       {1, 2, 3, 0, 0, 0}, ';', 16},
      {"header on line 17", std::string(16, '\n') + "GIRI;BENZ;GAS\n", kUtf8, 0, kNone, 0, 0},
      {"MAP as field 256", "GIRI;BENZ;GAS;" + fields(252, "x") + "MAP", kUtf8, 1, {1, 2, 3, 0, 0, 0}, ';', 1},
      {"field 256 replaces MAP with no column", "GIRI;BENZ;GAS;MAP;" + fields(251, "x") + "MAP;x", kUtf8, 1,
       {1, 2, 3, 0, 0, 0}, ';', 1},
      {"speed only as field 256", "BENZ;GAS;" + fields(253, "x") + "GIRI", kUtf8, 0, kNone, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.write("log.csv", c.content);
    const FileLayout l = recognise_log(path, charset_of_item(c.charset)).layout;
    // The path is expected in the layout even when the file is not recognised.
    EXPECT_EQ(l.cur_file, path);
    // The cast compares the enumerator's number with the table's plain 0, 1 and 2, so renumbering
    // the kinds would break these rows.
    EXPECT_EQ(static_cast<int>(l.file_kind), c.kind);
    EXPECT_EQ(cols_of(l), c.cols);
    EXPECT_EQ(l.splitter, c.splitter);
    EXPECT_EQ(l.head_line, c.head_line);
  }
}

}  // namespace
}  // namespace veltaro
