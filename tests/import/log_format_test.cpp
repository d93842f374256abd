// The format units on small files written for them: the exact table each
// makes of its normal case, the faults a broken header gets, and the files
// that only resemble a format, which no unit takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "import/log_format.h"
#include "import/log_source.h"
#include "import/recognise.h"
#include "import_test_support.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using Kind = FormatOutcome::Kind;
using Unit = FormatOutcome (*)(std::string_view);

std::string fixture(std::string_view name) {
  return test::read_file(test::kImportFixtures + "formats/" + std::string(name));
}

struct UnitCase {
  const char* file;
  Unit unit;
  LogFormat format;
  Kind kind;
  FormatFault fault;
  const char* text;  // the whole table when converted
};

std::ostream& operator<<(std::ostream& os, const UnitCase& c) { return os << c.file; }

class FormatUnitTest : public ::testing::TestWithParam<UnitCase> {};

TEST_P(FormatUnitTest, GivesItsTableOrFault) {
  const UnitCase& c = GetParam();
  const FormatOutcome o = c.unit(fixture(c.file));
  ASSERT_EQ(o.kind, c.kind) << russian(o.reason);
  EXPECT_EQ(o.fault, c.fault);
  if (c.kind == Kind::not_this_format) return;
  EXPECT_EQ(o.format, c.format);
  if (c.kind == Kind::refused) {
    EXPECT_FALSE(o.reason.empty());
    EXPECT_EQ(russian(o.reason).find('\n'), std::string::npos);
    return;
  }
  EXPECT_EQ(o.table.format, c.format);
  EXPECT_EQ(o.table.text, c.text);
}

constexpr FormatFault kNone = FormatFault::none;

const UnitCase kUnitCases[] = {
    // Every parameter at its latest reading within 2 s at or before each engine
    // speed reading; a reading later in the file at the same moment counts.
    {"obd_long_english_gps.csv", convert_obd_long, LogFormat::obd_long, Kind::converted, kNone,
     "Время (с)\tEngine RPM (rpm)\tIntake manifold absolute pressure (kPa)\t"
     "Short term fuel trim—Bank 1 (%)\tVehicle speed (km/h)\n"
     "0.10\t812\t\t\t\n"
     "1.10\t830\t33\t1.6\t\n"
     "3.50\t1500\t\t\t\n"},
    {"obd_long_russian_mixed_quoting.csv", convert_obd_long, LogFormat::obd_long, Kind::converted, kNone,
     "Время (с)\tОбороты двигателя (об/мин)\tАбсолютное давление во впускном коллекторе (кПа)\t"
     "Состояние топливной системы\n"
     "0.5\t900\t\t\n"
     "1.9\t950\t35.5\tOL\n"},
    {"obd_long_no_engine_speed.csv", convert_obd_long, LogFormat::obd_long, Kind::refused,
     FormatFault::no_engine_speed, ""},
    {"obd_long_truncated_header.csv", convert_obd_long, LogFormat::obd_long, Kind::refused,
     FormatFault::truncated, ""},
    {"obd_long_malformed_header.csv", convert_obd_long, LogFormat::obd_long, Kind::refused,
     FormatFault::no_header, ""},
    {"obd_long_lookalike_wide.csv", convert_obd_long, LogFormat::wide, Kind::not_this_format, kNone, ""},

    // Name and alias joined, units in parentheses; blank padding trimmed.
    {"me7_logger_normal.csv", convert_me7_logger, LogFormat::me7_logger, Kind::converted, kNone,
     "Время (с)\tnmot EngineSpeed (1/min)\trl_w EngineLoad (%)\tti_b1 FuelInjectorOnTime (ms)\t"
     "fr_w LambdaControl\tfra_w AdaptationPartial\tlamsbg_w\n"
     "0.052\t840.00\t19.50\t2.58\t1.002\t0.985\t1.000\n"
     "0.252\t842.00\t19.55\t2.60\t0.998\t0.985\t1.000\n"
     "0.452\t1240.00\t35.25\t4.16\t1.012\t0.985\t0.996\n"},
    {"me7_logger_no_preamble.csv", convert_me7_logger, LogFormat::me7_logger, Kind::converted, kNone,
     "Время (с)\tnmot EngineSpeed (1/min)\trl_w EngineLoad (%)\n"
     "0.100\t900.00\t20.00\n"},
    {"me7_logger_truncated_header.csv", convert_me7_logger, LogFormat::me7_logger, Kind::refused,
     FormatFault::truncated, ""},
    {"me7_logger_no_aliases_line.csv", convert_me7_logger, LogFormat::me7_logger, Kind::refused,
     FormatFault::no_header, ""},
    {"me7_logger_lookalike_timestamp.csv", convert_me7_logger, LogFormat::wide, Kind::not_this_format, kNone, ""},

    // The first time column kept, the other time columns and the marker left
    // out; a non-UTF-8 byte read as Windows-1252 (0xB0 is the degree sign).
    {"vcds_classic_cp1252.csv", convert_vcds, LogFormat::vcds, Kind::converted, kNone,
     "Время (с)\tRPM (/min)\tLoad (%)\tInj. On Time (ms)\tMass Flow (g/s)\tRPM (/min)\tVoltage (V)\t"
     "Coolant Temp. (°C)\tIntake Air Temp. (°C)\n"
     "0.36\t840\t19.5\t2.58\t3.21\t840\t14.1\t88.0\t31.0\n"
     "1.26\t1240\t35.2\t4.16\t7.90\t1240\t14.2\t88.0\t31.0\n"},
    {"vcds_newer_german.csv", convert_vcds, LogFormat::vcds, Kind::converted, kNone,
     "Время (с)\tMotordrehzahl (/min)\tFahrzeuggeschwindigkeit (km/h)\tKühlmitteltemperatur (°C)\n"
     "0.08\t820\t0\t86.0\n"
     "0.51\t1500\t12\t86.5\n"},
    {"vcds_classic_truncated_header.csv", convert_vcds, LogFormat::vcds, Kind::refused, FormatFault::truncated, ""},
    {"vcds_classic_no_time_labels.csv", convert_vcds, LogFormat::vcds, Kind::refused, FormatFault::no_header, ""},
    {"vcds_lookalike_no_group.csv", convert_vcds, LogFormat::wide, Kind::not_this_format, kNone, ""},

    // Decoded with separators and line ends as they were, the mark dropped.
    {"utf16le_cyrillic.csv", convert_utf16, LogFormat::utf16, Kind::converted, kNone,
     "Время;Обороты;Давление\r\n0,1;820;31,5\r\n"},
    {"utf16be_cyrillic.csv", convert_utf16, LogFormat::utf16, Kind::converted, kNone,
     "Время;Обороты;Давление\r\n0,1;820;31,5\r\n"},
    {"utf16le_surrogate_pair.txt", convert_utf16, LogFormat::utf16, Kind::converted, kNone, "RPM\t\U0001F697\n"},
    {"utf16le_unpaired_surrogate.txt", convert_utf16, LogFormat::utf16, Kind::refused, FormatFault::bad_encoding, ""},
    {"utf16le_odd_length.txt", convert_utf16, LogFormat::utf16, Kind::refused, FormatFault::bad_encoding, ""},
    {"utf8_bom_not_utf16.csv", convert_utf16, LogFormat::wide, Kind::not_this_format, kNone, ""},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, FormatUnitTest, ::testing::ValuesIn(kUnitCases));

// A file is taken (converted or refused) by its own unit only.
TEST(FormatUnits, NoOtherUnitTakesAFormatsFile) {
  const Unit units[] = {convert_obd_long, convert_me7_logger, convert_vcds, convert_utf16, convert_stag_osc};
  for (const UnitCase& c : kUnitCases) {
    const std::string bytes = fixture(c.file);
    for (const Unit unit : units) {
      if (unit == c.unit) continue;
      EXPECT_EQ(unit(bytes).kind, Kind::not_this_format) << c.file;
    }
  }
}

// The table of formats tries them in its order: each format's file is taken
// by the row of that format, whose converter names it, and every format has
// one row with a name of its own.
TEST(LogFormats, EachFileIsTakenByTheRowOfItsFormat) {
  const auto rows = log_formats();
  for (const LogFormat format : {LogFormat::obd_long, LogFormat::me7_logger, LogFormat::vcds, LogFormat::utf16,
                                 LogFormat::stag_osc}) {
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const LogFormatRow& r) { return r.format == format; }), 1);
  }
  for (const LogFormatRow& row : rows) {
    EXPECT_FALSE(row.name.source.empty());
    EXPECT_EQ(log_format_name(row.format).source, row.name.source);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const LogFormatRow& r) { return r.name.source == row.name.source; }), 1);
  }
  for (const UnitCase& c : kUnitCases) {
    if (c.kind == Kind::not_this_format) continue;
    const std::string bytes = fixture(c.file);
    const auto taker = std::find_if(rows.begin(), rows.end(), [&](const LogFormatRow& r) {
      return r.convert(bytes, Charset::cp1251).kind != Kind::not_this_format;
    });
    ASSERT_NE(taker, rows.end()) << c.file;
    EXPECT_EQ(taker->format, c.format) << c.file;
    EXPECT_EQ(taker->convert(bytes, Charset::cp1251).format, c.format) << c.file;
  }
}

// Recognition converts a log once: the loaders read the table it made, even
// when the file has changed since.
TEST(LogLines, ReadTheTableRecognitionMade) {
  test::TempDir dir;
  const std::string path = dir.write("trip.csv", fixture("obd_long_english_gps.csv"));
  const Recognition r = recognise_log(path, Charset::cp1251);
  ASSERT_TRUE(r.layout.converted);
  ASSERT_EQ(r.layout.converted->format, LogFormat::obd_long);
  dir.write("trip.csv", "changed;since;then\n1;2;3\n");
  LogLines lines;
  ASSERT_TRUE(lines.open(path, r.layout.converted));
  ASSERT_EQ(lines.converted(), r.layout.converted.get());
  std::string read;
  for (std::string_view line; lines.next(line);) (read += line) += '\n';
  EXPECT_EQ(read, r.layout.converted->text);
}

// Cases written inline: the pivot's rules at their edges.
struct PivotCase {
  const char* what;
  const char* bytes;
  const char* text;
};

std::ostream& operator<<(std::ostream& os, const PivotCase& c) { return os << c.what; }

class ObdPivotTest : public ::testing::TestWithParam<PivotCase> {};

TEST_P(ObdPivotTest, MakesTheTable) {
  const FormatOutcome o = convert_obd_long(GetParam().bytes);
  ASSERT_EQ(o.kind, Kind::converted) << russian(o.reason);
  EXPECT_EQ(o.table.text, GetParam().text);
}

const PivotCase kPivotCases[] = {
    {"a reading exactly 2 s old is kept, one older is not",
     "SECONDS;PID;VALUE;UNITS\n1;MAP;30;kPa\n1.5;Fuel trim;2;%\n3;RPM;800;rpm\n3.6;RPM;810;rpm\n",
     "Время (с)\tMAP (kPa)\tFuel trim (%)\tRPM (rpm)\n3\t30\t2\t800\n3.6\t\t\t810\n"},
    {"readings out of time order are taken in time order",
     "SECONDS;PID;VALUE;UNITS\n2;Engine speed;900;rpm\n1;Load;40;%\n2.5;Load;45;%\n",
     "Время (с)\tEngine speed (rpm)\tLoad (%)\n2\t900\t40\n"},
    {"names are matched case-blind, Russian ones too; vehicle speed is not engine speed",
     "SECONDS;PID;VALUE;UNITS\n0;Скорость автомобиля;10;км/ч\n0;ЧАСТОТА ВРАЩЕНИЯ ДВИГАТЕЛЯ;1000;об/мин\n",
     "Время (с)\tСкорость автомобиля (км/ч)\tЧАСТОТА ВРАЩЕНИЯ ДВИГАТЕЛЯ (об/мин)\n0\t10\t1000\n"},
    {"a doubled quote inside a quoted name is one quote; a TAB in a value a blank",
     "\"SECONDS\";\"PID\";\"VALUE\";\"UNITS\"\n\"0,5\";\"Sensor \"\"A\"\"\";\"1\t2\";\"\"\n\"0,5\";\"rpm\";\"700\";\"\"\n",
     "Время (с)\tSensor \"A\"\trpm\n0.5\t1 2\t700\n"},
    {"readings closed by ';' without a header line are read from the first line",
     "\"1.0\";\"Engine RPM\";\"800\";\"rpm\";\n\"1.1\";\"Load\";\"20\";\"%\";\n"
     "\"2.0\";\"Engine RPM\";\"900\";\"rpm\";\n\"2.1\";\"Load\";\"25\";\"%\";\n",
     "Время (с)\tEngine RPM (rpm)\tLoad (%)\n1.0\t800\t\n2.0\t900\t20\n"},
    {"... or under a header of other words",
     "Time;Parameter;Value;Unit;\n1.0;Engine RPM;800;rpm;\n1.1;Load;20;%;\n2.0;Engine RPM;900;rpm;\n",
     "Время (с)\tEngine RPM (rpm)\tLoad (%)\n1.0\t800\t\n2.0\t900\t20\n"},
};

INSTANTIATE_TEST_SUITE_P(Rules, ObdPivotTest, ::testing::ValuesIn(kPivotCases));

// Lines closed by ';' that are no readings stay a wide table: a number as the
// unit, one parameter only, or a line that is no reading among them.
TEST(ObdLong, RowsThatAreNoReadingsAreNotThisFormat) {
  const char* const texts[] = {
      "1.0;CL;850;3.1;\n1.5;CL;900;3.2;\n2.0;OL;950;3.3;\n",
      "1.0;Engine RPM;800;rpm;\n2.0;Engine RPM;900;rpm;\n3.0;Engine RPM;950;rpm;\n",
      "1.0;Engine RPM;800;rpm;\n1.1;Load;20;%;\n2.0;Engine RPM;900;rpm\n",
      "1.0;Engine RPM;800;rpm;\n1.1;Load;20;%;\n",
      "Time;RPM;Fuel PW;STFT;\n1.0;800;2.5;3.1;\n2.0;900;2.6;3.0;\n3.0;950;2.7;2.9;\n",
  };
  for (const char* text : texts) EXPECT_EQ(convert_obd_long(text).kind, Kind::not_this_format) << text;
}

TEST(ObdLong, NotesTheLinesThatHoldNoReading) {
  const FormatOutcome o = convert_obd_long("SECONDS;PID;VALUE;UNITS\nx;RPM;1;rpm\n1;RPM;800;rpm\n1;RPM\n");
  ASSERT_EQ(o.kind, Kind::converted);
  EXPECT_EQ(o.table.text, "Время (с)\tRPM (rpm)\n1\t800\n");
  ASSERT_EQ(o.table.notes.size(), 1u);
  EXPECT_EQ(russian(o.table.notes[0]), "Строк без показания пропущено: 2");
}

// More parameters or columns than a table's 256 fields: the rest are left
// out with a note, so that a crafted file cannot make a table of
// rows times columns without bound.
std::string obd_with_300_parameters() {
  std::string s = "SECONDS;PID;VALUE;UNITS\n";
  for (int i = 0; i < 300; ++i) s += "0;P" + std::to_string(i) + ";1;\n";
  return s + "0;RPM;800;\n";
}

std::string me7_with_300_variables() {
  std::string names = "TimeStamp", units = "sec.ms", aliases = "\"TIME\"", row = "0.1";
  for (int i = 1; i < 300; ++i) {
    names += ",v" + std::to_string(i);
    units += ",";
    aliases += ",\"\"";
    row += ",1";
  }
  return names + "\n" + units + "\n" + aliases + "\n" + row + "\n";
}

std::string vcds_with_300_values() {
  std::string names = ",", labels = ",TIME", units = "Marker,STAMP", row = ",0.1";
  for (int i = 0; i < 300; ++i) {
    names += ",v" + std::to_string(i);
    labels += ",";
    units += ",";
    row += ",1";
  }
  return "Thursday,10,December,2026\nECU\n\n,Group A:,'002\n" + names + "\n" + labels + "\n" + units + "\n" +
         row + "\n";
}

struct WideCase {
  const char* what;
  std::string (*bytes)();
  Unit unit;
  const char* note;
};

std::ostream& operator<<(std::ostream& os, const WideCase& c) { return os << c.what; }

class FormatWidthTest : public ::testing::TestWithParam<WideCase> {};

TEST_P(FormatWidthTest, KeepsAtMost256Fields) {
  const FormatOutcome o = GetParam().unit(GetParam().bytes());
  ASSERT_EQ(o.kind, Kind::converted) << russian(o.reason);
  const std::string& t = o.table.text;
  size_t tabs_in_header = 0;
  for (size_t i = 0; i < t.find('\n'); ++i) tabs_in_header += t[i] == '\t';
  EXPECT_EQ(tabs_in_header, 255u);
  ASSERT_EQ(o.table.notes.size(), 1u);
  EXPECT_EQ(russian(o.table.notes[0]), GetParam().note);
}

const WideCase kWideCases[] = {
    // The engine speed, last to appear, still has its place.
    {"OBD parameters", obd_with_300_parameters, convert_obd_long, "Параметров сверх 255 отброшено: 46"},
    {"ME7 variables", me7_with_300_variables, convert_me7_logger, "Переменных сверх 256 отброшено: 44"},
    {"VCDS values", vcds_with_300_values, convert_vcds, "Значений сверх 255 отброшено: 45"},
};

INSTANTIATE_TEST_SUITE_P(Caps, FormatWidthTest, ::testing::ValuesIn(kWideCases));

TEST(ObdLong, KeepsTheEngineSpeedBeyondTheCap) {
  const FormatOutcome o = convert_obd_long(obd_with_300_parameters());
  ASSERT_EQ(o.kind, Kind::converted);
  const std::string header = o.table.text.substr(0, o.table.text.find('\n'));
  EXPECT_EQ(header.substr(header.rfind('\t') + 1), "RPM");
}

// The two real VCDS logs: one of each shape.
struct RealCase {
  const char* file;
  const char* header;  // the header line, or its start
  const char* first_row;
  size_t rows;
  size_t values;  // value columns after the time
};

std::ostream& operator<<(std::ostream& os, const RealCase& c) { return os << c.file; }

class VcdsRealWorldTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(VcdsRealWorldTest, ConvertsWithOneTimeColumn) {
  const RealCase& c = GetParam();
  const FormatOutcome o = convert_vcds(test::read_file(test::kRealWorld + c.file));
  ASSERT_EQ(o.kind, Kind::converted) << russian(o.reason);
  const std::string& t = o.table.text;
  const size_t header_end = t.find('\n');
  ASSERT_NE(header_end, std::string::npos);
  EXPECT_EQ(t.substr(0, std::min(header_end, std::string_view(c.header).size())), c.header);
  EXPECT_EQ(static_cast<size_t>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(header_end), '\t')),
            c.values);
  EXPECT_EQ(t.substr(header_end + 1, t.find('\n', header_end + 1) - header_end - 1), c.first_row);
  size_t lines = 0;
  for (const char ch : t) lines += ch == '\n';
  EXPECT_EQ(lines, c.rows + 1);
  EXPECT_EQ(t.find('\r'), std::string::npos);
}

const RealCase kRealCases[] = {
    // Polish names (their bytes are not UTF-8: read as Windows-1252).
    {"vcdslogscope_przyklad.csv",
     "Время (с)\tNapiêcie (V)\tBity binarnie\tBity binarnie\tBity binarnie\tObroty silnika (/min)\t"
     "Obci¹¿enie (%)\tCzas wtrysku (ms)\tMasowe n.przep³ywu (g/s)\tObroty silnika (/min)\t"
     "Temperatura (*C)\tTemperatura (*C)\tK¹t w.zap³onu (*PGMP)",
     "0.30\t0.005\t\t\t\t1560\t13.5\t0.00\t4.06\t1560\t84.0\t30.0\t-2.3", 78, 12},
    {"vcdsplotter_VcsdLogWithFuelData.csv",
     "Время (с)\tEngine RPM (/min)\tVehicle speed (km/h)\tEngine torque (Nm)\tFuel consumption (l/h)\t"
     "NOx-sensor\tCalculated NOx concentration behind turbocharger (ppm)\t",
     "0.08\t0\t0\t-500.0\t0.70\tNOx11:65535 ppm / NOx21:65535 ppm\t0.00\t0.0\t0\t32448.303\t0.2905\t0.1248\t0.0",
     3, 12},
};

INSTANTIATE_TEST_SUITE_P(RealWorld, VcdsRealWorldTest, ::testing::ValuesIn(kRealCases));

}  // namespace
}  // namespace veltaro
