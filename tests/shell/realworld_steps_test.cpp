// Trip logs recorded by real scanners and loggers (none from a gas controller):
// the examination, the loaders and the file pairing on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ecu_loader.h"
#include "import/gas_loader.h"
#include "import/inspect.h"
#include "import/pair_files.h"
#include "import/recognise.h"
#include "import/vocabulary.h"
#include "shell/file_command.h"
#include "shell/load_steps.h"
#include "support/step_state.h"
#include "shell/method_steps.h"
#include "shell/run_input.h"

namespace veltaro {
namespace {

using test::kRealWorld;

constexpr const char* kManual = "Файл распознан, но автоматически не определён. Настройте вручную.";

const std::string kBtSsm = kRealWorld + "jafner_BtSsm_20251007_180513.csv";
const std::string kLog0001 = kRealWorld + "jafner_log0001.csv";
const std::string kEmptyLog = kRealWorld + "jafner_log0423.csv";
const std::string kVcds1250 = kRealWorld + "vcdslogscope_przyklad.csv";
const std::string kVcdsCrLf = kRealWorld + "vcdsplotter_VcsdLogWithFuelData.csv";
const std::string kCarScanner = kRealWorld + "carscannergraf_2026-07-29 16-15-14.csv";
const std::string kBtSsmHeader =
    "Time (msec),AFR (lambda),AFR Target (lambda),Boost (psi),Boost Target (psi),Coolant (degF),FKC (deg),"
    "FLKC (deg),Fuel correct (%),Fuel learn (%),Fuel pump DC (%),IAM,Injector DC (%),Injector PW (ms),Intake "
    "(degF),Load (g/rev),MAF (g/s),Req TQ,RPM,Speed (mph)";
const std::string kLog0001Header =
    "sample,time,F_AFR,F_AFR_C_%,F_AFR_L_%,IPW_ms,FPDC_%,IAM,IGN_T_deg,IGN_FLKC,Boost_psi,WGDC_%,IAT_F,MAF_g/s,"
    "MAP_psi,VVT_DC_L,VVT_DC_R,VVT_Adv_L,VVT_Adv_R,Batt_V,ECT_F,RPM,MPH";

struct Examination {
  const char* name;
  std::string path;
  size_t captions;
  std::vector<std::pair<size_t, std::string>> some_captions;
  char splitter;
  int head_line;
};

// Recognised by the second table of names, the columns a tuner would pick:
// the pulse width in ms (never the duty cycle in %), the A/F correction as the
// short-term and the A/F learning as the long-term trim.
struct Recognised {
  const char* name;
  std::string path;
  const std::string* header;
  test::Cols before;  // by the column vocabulary alone
  test::Cols after;
};

TEST(RealWorldLogs, RecognisedByTheSecondTable) {
  const Recognised cases[] = {
      {"BtSsm app export", kBtSsm, &kBtSsmHeader, {19, 0, 0, 0, 0, 0}, {19, 14, 0, 0, 9, 10}},
      {"EcuFlash logger trace", kLog0001, &kLog0001Header, {22, 0, 0, 0, 0, 0}, {22, 6, 0, 0, 4, 5}},
  };
  for (const Recognised& c : cases) {
    SCOPED_TRACE(c.name);
    test::ImportState s;
    const Recognition r = recognise_log(c.path, Charset::cp1251);
    EXPECT_EQ(r.layout.file_kind, LogKind::ecu);
    EXPECT_EQ(test::cols_of(r.layout), c.after);
    inspect_file(*s, c.path);
    EXPECT_EQ(s->calc_error, 0);
    EXPECT_EQ(s->fields.cs_giri.index, c.after.ob - 1);
    EXPECT_EQ(s->fields.cs_benz.index, c.after.vpr_benz - 1);
    EXPECT_EQ(s->fields.cs_sft.index, c.after.sft - 1);
    EXPECT_EQ(s->fields.cs_lft.index, c.after.lft);
    EXPECT_EQ(s.log().back(), "Файл автоматически определён. Проверьте настройки при необходимости.");
    EXPECT_EQ(test::Cols(classify_header(split_line(*c.header, ','), Charset::utf8, Vocabulary::column)), c.before);
  }
}

// Logs whose header no table of names reads are offered for a manual column choice.
TEST(RealWorldLogs, ExaminedForAManualColumnChoice) {
  const Examination cases[] = {
      // Measuring blocks converted into one table: a time column, then every value
      // with its unit; the classic shape's bytes are read as Windows-1252.
      {"VCDS classic, Polish",
       kVcds1250,
       13,
       {{0, "Время (с) "}, {5, "Obroty silnika (/min) "}, {7, "Czas wtrysku (ms) "}},
       '\t',
       1},
      {"VCDS newer shape",
       kVcdsCrLf,
       13,
       {{0, "Время (с) "}, {1, "Engine RPM (/min) "}, {2, "Vehicle speed (km/h) "}},
       '\t',
       1},
  };
  for (const Examination& c : cases) {
    SCOPED_TRACE(c.name);
    test::ImportState s;
    EXPECT_EQ(recognise_file(*s, c.path), LogKind::unknown);
    inspect_file(*s, c.path);
    EXPECT_EQ(s->calc_error, 0);
    EXPECT_EQ(s->fields.file_cont, c.path);
    ASSERT_EQ(s->fields.cs_giri.items.size(), c.captions);
    EXPECT_EQ(s->fields.cs_lft.items.size(), c.captions + 1);
    for (const auto& [k, caption] : c.some_captions) EXPECT_EQ(s->fields.cs_giri.items[k], caption) << k;
    EXPECT_EQ(s->fields.cs_giri.index, -1);
    EXPECT_EQ(s->fields.cs_lft.index, -1);
    EXPECT_EQ(s->examined.splitter, c.splitter);
    EXPECT_EQ(s->examined.head_line, c.head_line);
    EXPECT_EQ(s.log().back(), kManual);
    EXPECT_EQ(s.window.pages_shown, std::vector<Page>{Page::t_csetup});
  }
}

struct ManualLoad {
  const char* name;
  std::string path;
  int giri, benz, sft, lft;
  std::string loading_line;
  int count;
  uint16_t first_ob;
  float first_vpr, first_sft, first_lft;
  uint16_t last_ob;
  float last_vpr;
};

TEST(RealWorldLogs, LoadedByAManualColumnChoice) {
  const ManualLoad cases[] = {
      {"BtSsm app export", kBtSsm, 18, 13, 8, 10, "Загрузка файла: jafner_BtSsm_20251007_180513.csv ( C 19 14 9 10 )",
       1988, 3094, 2.0f, -13.0f, -4.0f, 0, 0},
      // Speeds 1515.25 and 305.25 round to 1515 and 305; ".768" has no leading zero.
      {"EcuFlash logger trace", kLog0001, 21, 5, 3, 5, "Загрузка файла: jafner_log0001.csv ( C 22 6 4 5 )", 1279, 1515,
       9.216f, 0, -4.6875f, 305, 0.768f},
  };
  for (const ManualLoad& c : cases) {
    SCOPED_TRACE(c.name);
    test::ImportState s;
    inspect_file(*s, c.path);
    s->fields.cs_giri.index = c.giri;
    s->fields.cs_benz.index = c.benz;
    s->fields.cs_sft.index = c.sft;
    s->fields.cs_lft.index = c.lft;
    s.window.log_lines.clear();
    load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
    EXPECT_EQ(s->calc_error, 0);
    // Trims in percent already: nothing is converted.
    EXPECT_EQ(s.log(), (std::vector<std::string>{c.loading_line, "Записей данных: " + std::to_string(c.count)}));
    ASSERT_EQ(s->store.ecu_count, c.count);
    EXPECT_EQ(s->store.ecu_ob[0], c.first_ob);
    EXPECT_EQ(s->store.ecu_vpr[0], c.first_vpr);
    EXPECT_EQ(s->store.ecu_sft[0], c.first_sft);
    EXPECT_EQ(s->store.ecu_lft[0], c.first_lft);
    if (c.last_ob != 0) {
      EXPECT_EQ(s->store.ecu_ob[c.count - 1], c.last_ob);
      EXPECT_EQ(s->store.ecu_vpr[c.count - 1], c.last_vpr);
    }
  }
}

TEST(RealWorldLogs, EmptyLogIsRejectedCleanly) {
  test::ImportState s;
  inspect_file(*s, kEmptyLog);
  EXPECT_EQ(s.log().back(), "Ошибка: Заголовок не определён.");
  EXPECT_EQ(s->fields.file_cont, "Файл не загружен.");

  test::ImportState list;
  list->fields.files_list.items = {kEmptyLog};
  load_gas_files(*list, list->fields.files_list.items);
  EXPECT_EQ(list.log(), (std::vector<std::string>{"Неизвестный формат файла: jafner_log0423.csv",
                                                  "Записей движения на бензине: 0", "Записей движения на газе: 0",
                                                  "Ошибка: Недостаточно данных!"}));

  test::ImportState pair;
  pick_pair_file(*pair, kEmptyLog);
  EXPECT_EQ(pair.log(), std::vector<std::string>{"Файл не поддерживается: jafner_log0423.csv"});
}

// Each refusal says what is missing (in the table a log was converted into).
TEST(RealWorldLogs, ScannerLogsAreNoGasControllerLogs) {
  test::ImportState s;
  s->fields.files_list.items = {kBtSsm, kLog0001, kVcds1250, kVcdsCrLf, kCarScanner};
  load_gas_files(*s, s->fields.files_list.items);
  EXPECT_EQ(s.log(), (std::vector<std::string>{
                         "Неподходящий тип файла: jafner_BtSsm_20251007_180513.csv",
                         "Неподходящий тип файла: jafner_log0001.csv",
                         "Неизвестный формат файла: vcdslogscope_przyklad.csv",
                         "Формат журнала: VCDS, измерительные блоки, преобразован",
                         "Не найдены столбцы: время впрыска газа.",
                         "Неизвестный формат файла: vcdsplotter_VcsdLogWithFuelData.csv",
                         "Формат журнала: VCDS, измерительные блоки, преобразован",
                         "Не найдены столбцы: время впрыска бензина, время впрыска газа.",
                         "Неподходящий тип файла: carscannergraf_2026-07-29 16-15-14.csv",
                         "Записей движения на бензине: 0",
                         "Записей движения на газе: 0",
                         "Ошибка: Недостаточно данных!",
                     }));
}

// One reading per row ("SECONDS";"PID";"VALUE";"UNITS";) pivoted by the engine
// speed: the speed (not its x1000 copy) and the short-term trim are found; an
// OBD log has no injection time, which the column lists then leave unchosen.
TEST(RealWorldLogs, CarScannerLongLayoutIsConverted) {
  for (int charset : {0, 1}) {
    SCOPED_TRACE(charset);
    test::ImportState s;
    s->fields.cs_charset.index = charset;
    EXPECT_EQ(recognise_file(*s, kCarScanner), LogKind::ecu);
    ASSERT_TRUE(s->layout.converted);
    EXPECT_EQ(s->layout.converted->format, LogFormat::obd_long);
    EXPECT_EQ(test::cols_of(s->layout), (test::Cols{5, 0, 0, 0, 10, 0}));
    inspect_file(*s, kCarScanner);
    EXPECT_EQ(s.log()[1], "Формат журнала: журнал OBD, одно значение в строке, преобразован");
    EXPECT_EQ(s.log().back(), "Файл автоматически определён. Проверьте настройки при необходимости.");
    EXPECT_EQ(s->fields.cs_giri.items[4], "Обороты двигателя (rpm) ");
    EXPECT_EQ(s->fields.cs_sft.index, 9);
    EXPECT_EQ(s->fields.cs_benz.index, -1);
    ASSERT_TRUE(s->examined.converted);
    EXPECT_EQ(s->examined.converted->format, LogFormat::obd_long);
  }
}

}  // namespace
}  // namespace veltaro
