// The change map applied inside the controller programs' own settings files,
// on the samples of tests/fixtures/output/settings (made up from the formats'
// public descriptions by make_samples.py there, with its own cipher).
#include "output/settings_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "output/ml8_cipher.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

// The failure's own code (none when there is none) and its Russian message.
template <typename T>
SettingsError error_of(const Outcome<T>& r) {
  // The template keyword is needed because the type of r depends on T; without it the < after area
  // would be read as less-than.
  return r.ok() ? SettingsError::none : r.failure().template area<SettingsError>();
}
template <typename T>
std::string message_of(const Outcome<T>& r) {
  return r.ok() ? std::string() : russian(failure_message(r.failure()));
}


// The build has to define VELTARO_FIXTURES as the fixtures folder, without a trailing slash.
const std::string kDir = std::string(VELTARO_FIXTURES) + "/output/settings/";

std::string sample(const std::string& name) { return test::read_file(kDir + name); }

// Rows 2 to 6 ms by 1000 to 3000 rpm, the same change in every cell on 5
// records each.
ChangeGrid even_grid(double change) {
  // Five times by three speeds make 15 cells, and both change and records are filled to that
  // length. Passing NaN as the change gives a grid without a value in any cell.
  ChangeGrid g;
  g.times = {2, 3, 4, 5, 6};
  g.speeds = {1000, 2000, 3000};
  g.change.assign(15, change);
  g.records.assign(15, 5);
  return g;
}

ApplyOptions every_record() {
  // With a minimum of 0 the record count keeps no cell out, so tests using this see the effect of
  // the change itself. The other options stay at their defaults.
  ApplyOptions o;
  o.min_records = 0;
  return o;
}

// key=value of every line, per section, in the (decoded) text.
std::map<std::string, std::string> keys_of(const std::string& text) {
  // Splits at LF and drops a CR before it, so both line-end styles give the same keys. The section
  // keeps its brackets, as in "[Model]M2YP1", which holds apart keys of the same name in different
  // sections. Lines without "=" are dropped, and if a key stands twice in one section the later
  // value wins.
  std::map<std::string, std::string> out;
  std::string section;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t lf = text.find('\n', pos);
    // A last line without LF runs to the end of the text; pos then becomes size + 1, which ends
    // the loop.
    if (lf == std::string::npos) lf = text.size();
    std::string line = text.substr(pos, lf - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') section = line;
    else if (const size_t eq = line.find('='); eq != std::string::npos)
      out[section + line.substr(0, eq)] = line.substr(eq + 1);
    pos = lf + 1;
  }
  return out;
}

// The keys whose value differs between two texts, with the new value.
std::map<std::string, std::string> changed_keys(const std::string& before, const std::string& after) {
  // A key found only in the new text counts as changed. One that vanished does not appear in the
  // result, so the comparison of sizes has to catch it.
  const std::map<std::string, std::string> a = keys_of(before), b = keys_of(after);
  std::map<std::string, std::string> out;
  EXPECT_EQ(a.size(), b.size());
  for (const auto& [key, value] : b)
    if (a.count(key) == 0 || a.at(key) != value) out[key] = value;
  return out;
}

// The head stands unencoded in front of the body, so it is cut off before the XOR. The same
// ml8_xor also encodes, since a second XOR with the same keystream undoes the first.
std::string decoded(const std::string& ml8, Ml8Key key) { return ml8_xor(std::string_view(ml8).substr(kMl8Head.size()), key); }

// The function gets bytes and no file name, so the extension can play no part. A bracket at the
// start is not enough: the pasted rows open with [Меню] or [x] but carry more fields on the same
// line, and must come out as none.
TEST(SettingsFileKind, ToldByContent) {
  EXPECT_EQ(settings_file_kind(sample("diego_crlf_comma.ddf")), SettingsKind::ddf);
  EXPECT_EQ(settings_file_kind(sample("diego_lf_point.ddf")), SettingsKind::ddf);
  EXPECT_EQ(settings_file_kind(sample("aeb_multipoint.ml8")), SettingsKind::ml8);
  EXPECT_EQ(settings_file_kind(sample("aeb_cng.ml8")), SettingsKind::ml8);
  // Pasted maps and curves stay what they were, whatever their first field.
  EXPECT_EQ(settings_file_kind("[Меню];1000;2000\r\n2;1;1\r\n"), SettingsKind::none);
  EXPECT_EQ(settings_file_kind("[x]\t1000\t2000\n"), SettingsKind::none);
  EXPECT_EQ(settings_file_kind("2,5\t1,60\r\n3\t1,5\r\n"), SettingsKind::none);
  EXPECT_EQ(settings_file_kind("ENCRYPTED_MLTP_FILE\n"), SettingsKind::none);
  EXPECT_EQ(settings_file_kind(""), SettingsKind::none);
}

// Both samples hold the same plain text under different keystreams. The key is worked out from the
// body alone, so the head has to be cut off first.
TEST(Ml8Cipher, BothKeystreamsDecodeTheSameText) {
  const std::string plain = sample("aeb_plain.txt");
  for (const char* name : {"aeb_multipoint.ml8", "aeb_cng.ml8"}) {
    const std::string file = sample(name);
    const Ml8Key key = ml8_find_key(std::string_view(file).substr(kMl8Head.size()));
    EXPECT_EQ(key, std::string(name) == "aeb_cng.ml8" ? Ml8Key::cng : Ml8Key::multipoint) << name;
    EXPECT_EQ(decoded(file, key), plain) << name;
  }
}

struct ZeroCase {
  const char* file;
  double change;
};

// A change of zero, or no value anywhere, writes the very same bytes.
TEST(SettingsFileApply, NoChangeGivesTheSameBytes) {
  // Zero and NaN reach the same result by different routes: zero is a value that alters nothing,
  // NaN is a cell without a value. Both are tried on both formats.
  for (const ZeroCase& c : {ZeroCase{"diego_crlf_comma.ddf", 0}, ZeroCase{"diego_lf_point.ddf", 0},
                            ZeroCase{"aeb_multipoint.ml8", 0}, ZeroCase{"aeb_cng.ml8", 0},
                            ZeroCase{"diego_crlf_comma.ddf", std::numeric_limits<double>::quiet_NaN()},
                            ZeroCase{"aeb_cng.ml8", std::numeric_limits<double>::quiet_NaN()}}) {
    const std::string bytes = sample(c.file);
    const Outcome<SettingsApplyResult> r = apply_change_to_settings(bytes, even_grid(c.change), every_record());
    ASSERT_TRUE(r.ok()) << c.file << ": " << message_of(r);
    EXPECT_EQ(r->bytes, bytes) << c.file;
    // Equal bytes would also result from an edit that wrote a value over itself, so the list of
    // edits is checked as well.
    EXPECT_TRUE(r->edits.empty()) << c.file;
  }
}

// +10 % on rows 2 to 6 ms: the points from 2,0 to 6,0 ms take it, rounded to
// whole 1/187 ms; 1,503 ms and 7 ms onward lie outside the grid; unused
// points, the petrol times, Offset and the other sections' keys of the same
// name stay.
TEST(SettingsFileApply, DdfModelCurveTakesTheChange) {
  // Points are placed by their petrol time: M2XP3=561 is 561 / 187 = 3 ms, inside the grid. What
  // changes is the gas time in M2YP, for example 530 x 1.1 = 583 and 1070 x 1.1 = 1177.
  const std::map<std::string, std::string> expected = {
      {"[Model]M2YP1", "462"}, {"[Model]M2YP2", "583"},  {"[Model]M2YP3", "704"},  {"[Model]M2YP4", "825"},
      {"[Model]M2YP5", "946"}, {"[Model]M2YP6", "1062"}, {"[Model]M2YP7", "1177"}, {"[Model]M2YP8", "1419"}};
  for (const char* name : {"diego_crlf_comma.ddf", "diego_lf_point.ddf"}) {
    const std::string bytes = sample(name);
    const Outcome<SettingsApplyResult> r = apply_change_to_settings(bytes, even_grid(10), every_record());
    ASSERT_TRUE(r.ok()) << name << ": " << message_of(r);
    EXPECT_EQ(r->kind, SettingsKind::ddf);
    EXPECT_EQ(changed_keys(bytes, r->bytes), expected) << name;
    // The value that grows from three digits to four is M2YP6, now 1062.
    EXPECT_EQ(r->bytes.size(), bytes.size() + 1) << "one value gained a digit, nothing else moved";
    EXPECT_EQ(r->curve.points.size(), 15u) << "the unused points are no part of the curve";
    // Together with the 7 points outside the grid, these 8 account for the 15 points of the curve.
    EXPECT_EQ(r->curve.counts.changed, 8);
    EXPECT_EQ(r->curve.counts.outside_grid, 7);
    // The line ends stay as the file has them.
    const bool crlf = bytes.find("\r\n") != std::string::npos;
    // Searching for the number together with its line end shows that the longer value neither
    // swallowed nor doubled the CR.
    EXPECT_EQ(r->bytes.find("M2YP6=1062" + std::string(crlf ? "\r\n" : "\n")) != std::string::npos, true) << name;
  }
}

// Point 0 inside the grid: Offset follows its new gas time as the program
// writes floats, 15 significant digits with the file's decimal mark.
TEST(SettingsFileApply, DdfOffsetFollowsPointZeroInTheFilesMark) {
  ChangeGrid grid = even_grid(10);
  // Point 0 sits at 1.503 ms, below the usual first row of 2 ms. Moving that row to 1.5 ms brings
  // the point into the grid, and with the same change in all cells the other points keep their +10
  // %.
  grid.times.front() = 1.5;
  // Point 0 goes from 300 to 330, and 330 / 187 = 1.7647058823529411..., which cut to 15
  // significant digits ends in 294. Both files get the same digits and differ in the decimal mark.
  for (const auto& [name, offset] : {std::pair<const char*, const char*>{"diego_crlf_comma.ddf", "1,76470588235294"},
                                     std::pair<const char*, const char*>{"diego_lf_point.ddf", "1.76470588235294"}}) {
    const std::string bytes = sample(name);
    const Outcome<SettingsApplyResult> r = apply_change_to_settings(bytes, grid, every_record());
    ASSERT_TRUE(r.ok()) << name << ": " << message_of(r);
    const std::map<std::string, std::string> changed = changed_keys(bytes, r->bytes);
    EXPECT_EQ(changed.at("[Model]M2YP0"), "330") << name;
    EXPECT_EQ(changed.at("[Model]Offset"), offset) << name;
    EXPECT_EQ(changed.count("[MapCorrections]M2YP0"), 0u) << "a key of the same name elsewhere stays";
    // The 8 points that change with the usual grid, plus M2YP0 and Offset.
    EXPECT_EQ(changed.size(), 10u) << name;
  }
}

// Key order is the file's: point 0's gas time may stand after Offset.
TEST(SettingsFileApply, DdfOffsetFollowsPointZeroWhereverItStands) {
  ChangeGrid grid = even_grid(10);
  grid.times.front() = 1.5;
  std::string bytes = sample("diego_lf_point.ddf");
  // The text "M2YP0=300\n" is 10 characters long including its LF, which is why the sample with
  // bare LF line ends is used here. Putting it back in front of Slope= places it after Offset.
  bytes.erase(bytes.find("M2YP0=300\n"), 10);
  bytes.insert(bytes.find("Slope="), "M2YP0=300\n");
  const Outcome<SettingsApplyResult> r = apply_change_to_settings(bytes, grid, every_record());
  ASSERT_TRUE(r.ok()) << message_of(r);
  const std::map<std::string, std::string> changed = changed_keys(bytes, r->bytes);
  EXPECT_EQ(changed.at("[Model]M2YP0"), "330");
  // The value is the same as with the usual key order. A single pass from top to bottom would
  // reach Offset before it knew the 330 it depends on.
  EXPECT_EQ(changed.at("[Model]Offset"), "1.76470588235294");
}

TEST(SettingsFileApply, DdfShareLimitAndMinimum) {
  const std::string bytes = sample("diego_crlf_comma.ddf");
  ApplyOptions o;
  o.fraction = 0.5;
  o.limit = 4;
  o.min_records = 6;  // the grid's cells stand on 5 records
  Outcome<SettingsApplyResult> r = apply_change_to_settings(bytes, even_grid(10), o);
  ASSERT_TRUE(r.ok()) << message_of(r);
  EXPECT_TRUE(r->edits.empty());
  EXPECT_EQ(r->curve.counts.few_records, 8);
  // The minimum is inclusive: cells standing on exactly 5 records now pass.
  o.min_records = 5;
  r = apply_change_to_settings(bytes, even_grid(10), o);
  ASSERT_TRUE(r.ok()) << message_of(r);
  // 10 x 0,5 = 5, cut to 4: 420 x 1,04 = 436,8.
  EXPECT_EQ(changed_keys(bytes, r->bytes).at("[Model]M2YP1"), "437");
  EXPECT_EQ(r->curve.counts.limited, 8);
}

// +10 % everywhere (points past the grid take its edge: no tolerance window is
// set): every coefficient changes but 250, which would leave 1..255 and is
// kept and counted; the hidden row 12 follows row 11; RifGiriK, RifTempiK
// and the binary block stay.
TEST(SettingsFileApply, Ml8MapTakesTheChangeUnderItsOwnKeystream) {
  const std::string plain = sample("aeb_plain.txt");
  for (const auto& [name, key] : {std::pair<const char*, Ml8Key>{"aeb_multipoint.ml8", Ml8Key::multipoint},
                                  std::pair<const char*, Ml8Key>{"aeb_cng.ml8", Ml8Key::cng}}) {
    const std::string bytes = sample(name);
    const Outcome<SettingsApplyResult> r = apply_change_to_settings(bytes, even_grid(10), every_record());
    ASSERT_TRUE(r.ok()) << name << ": " << message_of(r);
    EXPECT_EQ(r->kind, SettingsKind::ml8);
    // This has to hold before decoding, because decoded cuts off the head by its length without
    // looking at it.
    ASSERT_TRUE(r->bytes.starts_with(kMl8Head));
    // Decoding with the key of the input shows that the result was written under the same
    // keystream.
    const std::string after = decoded(r->bytes, key);
    const std::map<std::string, std::string> changed = changed_keys(plain, after);
    // Twelve rows and the hidden one make 13 x 12 = 156 keys. Two of them stay: the 250 in
    // MappaK11_11, since 250 x 1.1 = 275 is beyond 255, and its copy in row 12.
    EXPECT_EQ(changed.size(), 13u * 12u - 2u) << name;
    for (const auto& [k, v] : changed) EXPECT_TRUE(k.starts_with("[MappaCoefficientiK]MappaK")) << k;
    EXPECT_EQ(changed.at("[MappaCoefficientiK]MappaK0_0"), "110");  // 100
    EXPECT_EQ(changed.at("[MappaCoefficientiK]MappaK0_5"), "121");  // 110
    EXPECT_EQ(changed.at("[MappaCoefficientiK]MappaK11_10"), changed.at("[MappaCoefficientiK]MappaK12_10"));
    EXPECT_EQ(changed.count("[MappaCoefficientiK]MappaK11_11"), 0u);
    EXPECT_EQ(changed.count("[MappaCoefficientiK]MappaK12_11"), 0u);
    // One, although two keys stay as they were: the hidden row is not counted. The next check
    // agrees, with 12 x 12 = 144 cells less this one giving 143.
    EXPECT_EQ(r->out_of_range, 1);
    EXPECT_EQ(r->map.counts.by_status[static_cast<int>(PointStatus::changed)], 143);
    // Compared as raw bytes, because keys_of passes over lines without "=" and would miss a
    // difference there.
    EXPECT_EQ(after.substr(after.find("[Calibrazione]")), plain.substr(plain.find("[Calibrazione]")))
        << "the binary block stays byte for byte";
    EXPECT_EQ(r->map.map.times.size(), 12u);
    // A tick of 2.56 us means 1000 / 2.56 = 390.625 ticks to the millisecond, so 586 ticks are
    // 1.50016 ms.
    EXPECT_DOUBLE_EQ(r->map.map.times[0], 586 / 390.625);  // RifTempiK0=586 ticks of 2,56 us
    EXPECT_DOUBLE_EQ(r->map.map.speeds[11], 6400);
  }
}

TEST(SettingsFileApply, ReportSaysKindSectionReasonsAndEdits) {
  // The two numbers in this report count different things: 154 is keys written, hidden row
  // included, while the line about points counts the cell out of range once.
  const Outcome<SettingsApplyResult> ml8 = apply_change_to_settings(sample("aeb_cng.ml8"), even_grid(10), every_record());
  EXPECT_EQ(russian_lines(settings_report_lines(*ml8, 0)),
            (std::vector<std::string>{"Файл настроек AEB (.ml8): меняются значения раздела [MappaCoefficientiK]",
                                      "Точек без изменения, выходит за пределы 1…255: 1", "Изменено ключей: 154"}));
  // Point 0 lies outside this grid, so Offset does not change and the number of edited keys equals
  // the 8 changed points.
  const Outcome<SettingsApplyResult> ddf = apply_change_to_settings(sample("diego_lf_point.ddf"), even_grid(10), every_record());
  EXPECT_EQ(russian_lines(settings_report_lines(*ddf, 0)),
            (std::vector<std::string>{"Файл настроек KME Diego (.ddf): меняются значения раздела [Model]",
                                      "Точек без изменения, вне сетки расчёта: 7", "Изменено ключей: 8"}));
}

// Swaps the first match and leaves later ones alone. If the sample no longer holds the text, the
// check on the position says so; otherwise the case would run on an undamaged sample and fail with
// a puzzling "not refused".
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// One damaged copy of a sample: from is replaced by to, and the refusal must carry this code and
// exactly this message. The what text names the case when a check fails.
struct Refusal {
  const char* what;
  const char* from;
  const char* to;
  SettingsError error;
  const char* message;
};

// These are applied to the sample with CRLF line ends, so inserted lines carry \r\n too. Points
// are numbered 0 to 19, which makes M2XP20 the 21st, and renaming [Map] is what makes [Model]
// appear twice.
const Refusal kDdfRefusals[] = {
    {"no [Model]", "[Model]", "[Modell]", SettingsError::no_section, "Файл .ddf: нет раздела [Model]."},
    {"[Model] twice", "[Map]", "[Model]", SettingsError::duplicate_key, "Файл .ddf: раздел [Model] встречается дважды."},
    {"petrol times not rising", "M2XP3=561", "M2XP3=468", SettingsError::not_rising,
     "Файл .ddf: значения ключей M2XP не возрастают (ключ M2XP3)."},
    {"a key missing", "M2YP7=1070", "M2YQ7=1070", SettingsError::missing_key, "Файл .ddf: в разделе [Model] нет ключа M2YP7."},
    {"Offset missing", "Offset=", "Ofset=", SettingsError::missing_key, "Файл .ddf: в разделе [Model] нет ключа Offset."},
    {"a key twice", "M2XP4=655", "M2XP4=655\r\nM2XP4=655", SettingsError::duplicate_key,
     "Файл .ddf: ключ M2XP4 встречается дважды."},
    {"a 21st point", "Offset=", "M2XP20=3000\r\nOffset=", SettingsError::size_mismatch,
     "Файл .ddf: ключ M2XP20 лежит за пределами 20 точек кривой модели."},
    {"a value that is no whole number", "M2YP2=530", "M2YP2=5,3", SettingsError::bad_value,
     "Файл .ddf: ключ M2YP2 - не целое число от 0 до 65535: \"5,3\"."},
};

// Wrong sizes fail in two ways: a row count that is too small leaves RifTempiK11 outside the map,
// while one column too many asks for a RifGiriK12 that the file does not have. RifGiriK3=1600
// equals RifGiriK2, so equal neighbours already count as not rising.
const Refusal kMl8Refusals[] = {
    {"no map section", "[MappaCoefficientiK]", "[MappaCoefficienti]", SettingsError::no_section,
     "Файл .ml8: нет раздела [MappaCoefficientiK]."},
    {"rows disagree with NumeroRighe", "NumeroRighe=12", "NumeroRighe=11", SettingsError::size_mismatch,
     "Файл .ml8: ключ RifTempiK11 лежит за пределами размеров карты NumeroRighe = 11, NumeroColonne = 12."},
    {"columns disagree with NumeroColonne", "NumeroColonne=12", "NumeroColonne=13", SettingsError::missing_key,
     "Файл .ml8: в разделе [MappaCoefficientiK] нет ключа RifGiriK12."},
    {"a size out of range", "NumeroColonne=12", "NumeroColonne=1", SettingsError::size_mismatch,
     "Файл .ml8: ключ NumeroColonne - размер карты не от 2 до 64: \"1\"."},
    {"a cell missing", "MappaK3_4=", "MappaK3_x=", SettingsError::missing_key,
     "Файл .ml8: в разделе [MappaCoefficientiK] нет ключа MappaK3_4."},
    {"a key twice", "RifGiriK2=1600", "RifGiriK2=1600\r\nRifGiriK2=1600", SettingsError::duplicate_key,
     "Файл .ml8: ключ RifGiriK2 встречается дважды."},
    {"a coefficient of 0", "MappaK0_0=100", "MappaK0_0=0", SettingsError::bad_value,
     "Файл .ml8: ключ MappaK0_0 - не целое число от 1 до 255: \"0\"."},
    {"speeds not rising", "RifGiriK3=2000", "RifGiriK3=1600", SettingsError::not_rising,
     "Файл .ml8: значения ключей RifGiriK не возрастают (ключ RifGiriK3)."},
    {"the hidden row no copy of the last", "MappaK12_0=133", "MappaK12_0=134", SettingsError::hidden_row,
     "Файл .ml8: скрытая строка карты не совпадает с последней (ключ MappaK12_0)."},
};

TEST(SettingsFileApply, RefusalsSayWhyAndGiveNoBytes) {
  const std::string ddf = sample("diego_crlf_comma.ddf");
  for (const Refusal& c : kDdfRefusals) {
    const Outcome<SettingsApplyResult> r = apply_change_to_settings(replaced(ddf, c.from, c.to), even_grid(10), every_record());
    EXPECT_EQ(error_of(r), c.error) << c.what;
    EXPECT_EQ(message_of(r), c.message) << c.what;
    EXPECT_FALSE(r.ok()) << c.what << ": no bytes";
  }
  const std::string plain = sample("aeb_plain.txt");
  for (const Refusal& c : kMl8Refusals) {
    // The damage is done in the plain text, which is then encoded and given its head again, so
    // that the file decodes normally and is refused for its content.
    const std::string file = std::string(kMl8Head) + ml8_xor(replaced(plain, c.from, c.to), Ml8Key::cng);
    const Outcome<SettingsApplyResult> r = apply_change_to_settings(file, even_grid(10), every_record());
    EXPECT_EQ(error_of(r), c.error) << c.what;
    EXPECT_EQ(message_of(r), c.message) << c.what;
    EXPECT_FALSE(r.ok()) << c.what << ": no bytes";
  }
  // A body no known keystream decodes: the plain text itself, or a third key.
  for (const std::string& body : {plain, ml8_xor(plain, Ml8Key::cng).substr(1)}) {
    // The second body lost its first byte after encoding, so what remains is one place out of step
    // with the keystream.
    const Outcome<SettingsApplyResult> r = apply_change_to_settings(std::string(kMl8Head) + body, even_grid(10), every_record());
    EXPECT_EQ(error_of(r), SettingsError::undecodable);
    EXPECT_EQ(message_of(r), "Файл .ml8: ни один известный ключ не расшифровывает его в текст с разделами.");
  }
  // A fraction of 0 is refused as a bad option, not carried out as a change that alters nothing.
  ApplyOptions bad = every_record();
  bad.fraction = 0;
  EXPECT_EQ(apply_change_to_settings(ddf, even_grid(10), bad).failure().area<SettingsError>(), SettingsError::bad_options);
  EXPECT_EQ(apply_change_to_settings("2;1\n", even_grid(10), every_record()).failure().area<SettingsError>(), SettingsError::not_settings);
}

TEST(SettingsFileWrite, WritesReadsBackAndKeepsTheOriginal) {
  // The steps share one folder and their order matters: the refusal must leave the original as it
  // was, then a copy is written beside it, and only after that is the original replaced.
  test::TempDir dir;
  const std::string original = dir.write("auto.ml8", sample("aeb_multipoint.ml8"));
  const Outcome<SettingsApplyResult> r = apply_change_to_settings(test::read_file(original), even_grid(10), every_record());
  ASSERT_TRUE(r.ok());
  // Target and source are the same path, and the last argument, the consent to replace the
  // original, is false.
  const Checked same = write_settings_file(original, original, *r, false);
  EXPECT_EQ(error_of(same), SettingsError::same_file);
  EXPECT_EQ(message_of(same), "Новый файл заменил бы исходный: исходный файл нужно сохранить, выберите другое имя.");
  EXPECT_EQ(test::read_file(original), sample("aeb_multipoint.ml8"));
  const std::string target = dir.file("auto_veltaro.ml8");
  EXPECT_EQ(error_of(write_settings_file(target, original, *r, false)), SettingsError::none);
  EXPECT_EQ(test::read_file(target), r->bytes);
  // Asked and confirmed, the original may be replaced.
  EXPECT_EQ(error_of(write_settings_file(original, original, *r, true)), SettingsError::none);
  EXPECT_EQ(test::read_file(original), r->bytes);
  // The folder does not exist, so the file cannot be created. The test fixes just the start of the
  // message and prints the whole of it if that differs.
  const Checked no_folder = write_settings_file(dir.file("no/such/folder.ml8"), original, *r, false);
  EXPECT_EQ(error_of(no_folder), SettingsError::write_failed);
  EXPECT_TRUE(message_of(no_folder).starts_with("Не удалось записать файл: ")) << message_of(no_folder);
}

}  // namespace
}  // namespace veltaro
