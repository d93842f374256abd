/*
 * Hands lists of chosen paths to take_chosen_files and checks how alg_select.index decides what
 * becomes of them. Indexes 0, 1 and -1 append to files_list, 2 examines the first path into
 * file_cont, and 3 sorts the paths into file_gas and file_cont by what the files hold. The index
 * has to be set before the call, and the outcome is read from the fields and the log.
 */
#include "shell/file_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/file_command.h"
#include "shell/load_steps.h"
#include "support/step_state.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::kImportFixtures;

TEST(TakeChosenFiles, AverageMethodsListTheFilesThatExist) {
  test::TempDir dir;
  const std::string a = dir.write("a.csv", "anything");
  const std::string b = dir.write("b.txt", "");
  for (int method : {0, 1, -1}) {
    test::ImportState s;
    s->fields.alg_select.index = method;
    s->fields.files_list.items = {"earlier.csv"};
    // One path has no file and one is a folder, so both are dropped, while a, given twice, stays
    // twice: five paths add three items behind the one already listed.
    take_chosen_files(*s, {a, dir.file("deleted.csv"), b, dir.path().string(), a});
    EXPECT_EQ(s->fields.files_list.items, (std::vector<std::string>{"earlier.csv", a, b, a})) << method;
    EXPECT_TRUE(s.log().empty());
  }
}

TEST(TakeChosenFiles, EcuMethodExaminesTheFirstFileOnly) {
  test::ImportState s;
  s->fields.alg_select.index = 2;
  const std::string first = kImportFixtures + "ecu_scanner_ratios.csv";
  take_chosen_files(*s, {first, kImportFixtures + "gas_row_rules.csv", kImportFixtures + "gas_pressure_mbar.txt"});
  EXPECT_EQ(s->fields.file_cont, first);
  EXPECT_EQ(s.log(), (std::vector<std::string>{
                         "Проверка файла \"" + first + "\"...",
                         "Файл автоматически определён. Проверьте настройки при необходимости.",
                     }));
  EXPECT_TRUE(s->fields.files_list.items.empty());
}

TEST(TakeChosenFiles, TwoControllerMethodPairsEachFileInDialogOrder) {
  test::ImportState s;
  s->fields.alg_select.index = 3;
  const std::string gas1 = kImportFixtures + "gas_row_rules.csv";
  const std::string gas2 = kImportFixtures + "gas_pressure_mbar.txt";
  const std::string ecu = kImportFixtures + "ecu_scanner_ratios.csv";
  take_chosen_files(*s, {gas1, ecu, gas2});
  // The two gas logs are taken in turn, so the later one replaces gas1 in the field, while the log
  // keeps a line for both.
  EXPECT_EQ(s->fields.file_gas, gas2);
  EXPECT_EQ(s->fields.file_cont, ecu);
  EXPECT_EQ(s.log(), (std::vector<std::string>{
                         "Выбран файл данных газового контроллера: gas_row_rules.csv",
                         "Выбран файл данных контроллера двигателя: ecu_scanner_ratios.csv",
                         "Выбран файл данных газового контроллера: gas_pressure_mbar.txt",
                     }));
}

TEST(TakeChosenFiles, NoFileDoesNothing) {
  for (int method : {0, 2, 3}) {
    test::ImportState s;
    s->fields.alg_select.index = method;
    take_chosen_files(*s, {});
    EXPECT_TRUE(s.log().empty());
    // With no path there is no first file to examine, so method 2 must leave the initial text too.
    EXPECT_EQ(s->fields.file_cont, "Файл данных контроллера двигателя не открыт");
  }
}

}  // namespace
}  // namespace veltaro
