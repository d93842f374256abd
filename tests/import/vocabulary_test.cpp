// The second table of names and the rules that keep a fuel trim role from a
// column that is no short-term trim.
#include "import/vocabulary.h"

#include <gtest/gtest.h>

#include <string>

#include "import/recognise.h"
#include "import_test_support.h"

namespace veltaro {
namespace {

using test::Cols;

struct Case {
  const char* rule;
  std::string header;  // one line; the separator is found as for any log
  int kind;
  Cols cols;
};

Cols cols_of(const Recognition& r) { return test::cols_of(r.layout); }

TEST(SecondTable, FillsTheRolesTheVocabularyLeftEmpty) {
  const Case cases[] = {
      {"ME7 logger captions", "TimeStamp,nmot EngineSpeed,ti_b1 FuelInjectorOnTime,fr_w LambdaControl,"
                              "fra_w AdaptationPartial",
       2, {2, 3, 0, 0, 4, 5}},
      {"EvoScan: the learned trim in use, never one range's", "LogID,RPM,IPW,O2FeedbackTrim,FuelTrim_Low,"
                                                               "FuelTrim_Mid,FuelTrim_High,FuelTrim_InUse",
       2, {2, 3, 0, 0, 4, 8}},
      {"pulse width, never the duty cycle", "RPM,Injector DC (%),Injector PW (ms),Fuel correct (%),Fuel learn (%)",
       2, {1, 3, 0, 0, 4, 5}},
      {"engine speed, never vehicle speed", "Vehicle speed;Engine speed;Injection time;STFT", 2, {2, 3, 0, 0, 4, 0}},
      {"bank 1 before bank 2", "Engine speed;Fuel correct B2;Fuel correct B1;Injection time", 2,
       {1, 4, 0, 0, 3, 0}},
      {"Russian words", "Частота вращения;Время впрыска;Краткосрочная коррекция;Долгосрочная коррекция", 2,
       {1, 2, 0, 0, 3, 4}},
      {"Polish words", "Obroty silnika;Czas wtrysku;Korekta paliwa krótkoterminowa;Korekta paliwa długoterminowa",
       2, {1, 2, 0, 0, 3, 4}},
      {"Ukrainian speed", "Оберти;Кратковременная коррекция", 0, {0, 0, 0, 0, 0, 0}},  // two fields only
      {"Ukrainian speed, three fields", "Оберти;Кратковременная коррекция;x", 2, {1, 0, 0, 0, 2, 0}},
      {"a gas-controller program's Polish captions", "Czas;Obroty;Benzyna;Gaz;Podciśnienie;Ciśnienie", 1,
       {2, 3, 4, 5, 0, 0}},
      {"gas pressure and temperature take no role", "RPM;PRESS;T.GAS;Petrol;LPG_Inj_Time;Manifold", 1,
       {1, 4, 5, 6, 0, 0}},
      {"gas time before petrol time", "Обороты;Время впрыска газа;Время впрыска бензина", 1, {1, 3, 2, 0, 0, 0}},
      {"converted VCDS captions with their units", "Время (с);RPM (/min);Inj. On Time (ms);Lambda Control (%)", 2,
       {2, 3, 0, 0, 4, 0}},
      {"a gas-controller program's petrol time beside the trims", "Czas;RPM;Benzyna;STFT;LTFT", 2,
       {2, 3, 0, 0, 4, 5}},
      // With the gas time too it is a gas-controller log that carries the trims.
      {"both times beside the trims", "Czas;RPM;Benzyna;Gaz;MAP;STFT;LTFT", 1, {2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Recognition r = recognise_text(c.header + "\n1;2;3\n", Charset::utf8);
    EXPECT_EQ(static_cast<int>(r.layout.file_kind), c.kind);
    EXPECT_EQ(cols_of(r), c.cols);
  }
}

TEST(SecondTable, NeverChangesWhatTheVocabularyDecided) {
  const Case cases[] = {
      // The vocabulary's short-term trim stands; only the empty injection time is filled.
      {"a recognised header, its empty time filled", "RPM;Injector PW;STFT;Fuel learn", 2, {1, 2, 0, 0, 3, 4}},
      // A gas-controller header keeps its six roles exactly.
      {"gas header with extra names", "GIRI;BENZ;GAS;MAP;Engine speed;Petrol", 1, {1, 2, 3, 4, 0, 0}},
      {"a blank before MAP is still no MAP", "GIRI;BENZ;GAS; MAP;Manifold", 1, {1, 2, 3, 5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Recognition r = recognise_text(c.header + "\n", Charset::utf8);
    EXPECT_EQ(static_cast<int>(r.layout.file_kind), c.kind);
    EXPECT_EQ(cols_of(r), c.cols);
  }
  // A fuel-system status column beside a header the vocabulary reads keeps
  // every role where it was and only adds the status.
  const Recognition plain = recognise_text("RPM;Fuel PW;STFT;LTFT\n", Charset::utf8);
  const Recognition status = recognise_text("RPM;Fuel PW;STFT;LTFT;Fuel system status\n", Charset::utf8);
  EXPECT_EQ(cols_of(status), cols_of(plain));
  EXPECT_EQ(status.layout.head_line, plain.layout.head_line);
  EXPECT_EQ(status.layout.splitter, plain.layout.splitter);
  EXPECT_EQ(status.layout.cols.status, 5);
  EXPECT_FALSE(status.layout.cols.status_flag);
  EXPECT_TRUE(recognise_text("nmot,ti_b1,fr_w,B_lr\n", Charset::utf8).layout.cols.status_flag);
  // "ol" inside a word of the caption is no open loop: a closed-loop flag.
  const Recognition flag = recognise_text("RPM;Fuel PW;STFT;Closed loop control\n", Charset::utf8);
  EXPECT_EQ(flag.layout.cols.status, 4);
  EXPECT_TRUE(flag.layout.cols.status_flag);
}

// An injection time logged in microseconds is marked to be read in ms; a
// caption in ms or of no unit is not.
TEST(SecondTable, InjectionTimeInMicroseconds) {
  struct Case {
    const char* header;
    bool microseconds;
  };
  const Case cases[] = {
      {"RPM;Injection time [us];STFT", true},  {"RPM;Inj time (\xC2\xB5s);STFT", true},
      {"RPM;Inj time (\xCE\xBCs);STFT", true}, {"RPM;IPW_us;STFT", true},
      {"RPM;Время впрыска, мкс;STFT", true},    {"RPM;Injection time (ms);STFT", false},
      {"RPM;Injection time;STFT", false},       {"RPM;Fuel PW;STFT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const Recognition r = recognise_text(std::string(c.header) + "\n", Charset::utf8);
    EXPECT_EQ(r.layout.cols.vpr_benz, 2);
    EXPECT_EQ(r.layout.cols.vpr_benz_us, c.microseconds);
  }
}

// A column whose caption names a long-term or learned trim, an oxygen sensor,
// a mixture ratio or the ignition timing is never the short-term trim; a
// caption that names the short-term trim wins over a bare "correction".
TEST(TrimRoles, GoToTheColumnThatIsTheShortTermTrim) {
  const Case cases[] = {
      {"long-term first", "Обороты;Долговременная коррекция;Кратковременная коррекция;Длительность впрыска", 2,
       {1, 4, 0, 0, 3, 2}},
      {"long-term alone is no short-term trim", "Обороты;Долговременная коррекция;Длительность впрыска", 0,
       {0, 0, 0, 0, 0, 0}},
      {"oxygen sensor ratio first",
       "Обороты;Датчик кислорода 1 (широкополосный) Коррекция соотношения топливовоздушной смеси;"
       "Кратковременная коррекция - Блок 1",
       2, {1, 0, 0, 0, 3, 0}},
      {"ignition timing correction", "Обороты;Коррекция УОЗ цилиндр1;Длительность впрыска", 0, {0, 0, 0, 0, 0, 0}},
      {"named short-term trim wins over a bare correction", "Обороты;Коррекция;Кратковременная коррекция", 2,
       {1, 0, 0, 0, 3, 0}},
      {"a learned trim by the scanner words", "RPM,Fuel Trim Learned,Short Term Fuel Trim", 2, {1, 0, 0, 0, 3, 0}},
      {"lambda is no trim", "RPM;Lambda fuel trim;STFT", 2, {1, 0, 0, 0, 3, 0}},
      // The short- and long-term trims of one bank, bank 1 first.
      {"bank 2 captions first", "RPM;Injector PW;SHORT TERM FUEL TRIM BANK 2;LONG TERM FUEL TRIM BANK 2;"
                                "TERM FUEL TRIM BANK 1;LONG TERM FUEL TRIM BANK 1",
       2, {1, 2, 0, 0, 5, 6}},
      {"a long-term trim of bank 2 alone is none", "RPM;Injector PW;STFT B1;LTFT B2", 2, {1, 2, 0, 0, 3, 0}},
      {"bank 2 alone keeps its pair", "RPM;Injector PW;STFT B2;LTFT B2", 2, {1, 2, 0, 0, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const Recognition r = recognise_text(c.header + "\n", Charset::utf8);
    EXPECT_EQ(static_cast<int>(r.layout.file_kind), c.kind);
    EXPECT_EQ(cols_of(r), c.cols);
  }
}

// Polish tools write Windows-1250; a '#' preamble (a logger's recording time)
// is skipped when the header is not found otherwise.
TEST(SecondTable, PolishCodePageAndCommentPreamble) {
  // "Czas;Obroty silnika;Czas wtrysku;Korekta paliwa krótkoterminowa;Korekta paliwa długoterminowa"
  const std::string polish =
      "Czas;Obroty silnika;Czas wtrysku;Korekta paliwa kr\xF3tkoterminowa;Korekta paliwa d\xB3ugoterminowa\n";
  EXPECT_EQ(cols_of(recognise_text(polish, Charset::cp1250)), (Cols{2, 3, 0, 0, 4, 5}));
  EXPECT_EQ(recognise_text(polish, Charset::cp1251).layout.file_kind, LogKind::unknown);
  EXPECT_EQ(recognise_text(polish, Charset::utf8).layout.file_kind, LogKind::unknown);

  std::string comments;
  for (int i = 0; i < 20; ++i) comments += "# recorded 2026-11-21 14:00:" + std::to_string(10 + i) + "\n";
  const Recognition r = recognise_text(comments + "GIRI;BENZ;GAS;MAP\n1000;2,5;2,9;0,4\n", Charset::utf8);
  EXPECT_EQ(r.layout.file_kind, LogKind::gas);
  EXPECT_EQ(r.layout.head_line, 21);  // the loaders skip the comments too
}

TEST(Refusal, NamesWhatIsMissingAndTheOtherCharset) {
  Recognition r = recognise_text("Time;RPM;Petrol\n", Charset::utf8);
  EXPECT_EQ(r.layout.file_kind, LogKind::unknown);
  EXPECT_EQ(russian(missing_roles_line(r.nearest, LogKind::gas)), "Не найдены столбцы: время впрыска газа.");
  EXPECT_EQ(russian(missing_roles_line(r.nearest, LogKind::ecu)), "Не найдены столбцы: кратковременная коррекция.");
  EXPECT_EQ(russian(missing_roles_line(LogColumns{}, LogKind::gas)),
            "Не найдены столбцы: обороты, время впрыска бензина, время впрыска газа.");
  EXPECT_EQ(russian(charset_hint_line(CharsetHint::none)), "");
}

}  // namespace
}  // namespace veltaro
