// The loading step of the average methods reports the failures the loader
// found in their order (two boxes when both pressures are missing) and goes
// on to the pressure scale unless there were too few records.
#include "shell/load_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/step_state.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::kImportFixtures;

TEST(LoadGasFilesStep, ReportsInOrderThenNormalises) {
  struct Case {
    const char* file;
    std::vector<std::string> errors;
    std::vector<std::string> last_lines;
  };
  const Case cases[] = {
      {"gas_pressure_mbar.txt", {}, {"Записей движения на газе: 3", "Данные MAP нормализованы для 6 из 6 точек."}},
      {"gas_no_pressure_column.csv",
       {"Нет данных MAP для бензина!", "Нет данных MAP для газа!"},
       {"Ошибка: Нет данных MAP для бензина!", "Ошибка: Нет данных MAP для газа!"}},
      // Too few gas records: no pressure check and no normalisation.
      {"gas_two_gas_rows_cr.csv", {"Недостаточно данных!"}, {"Записей движения на газе: 2", "Ошибка: Недостаточно данных!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::ImportState s;
    s->all_as_gas = 1;
    s->fields.files_list.items = {kImportFixtures + c.file};
    load_gas_files(*s, s->fields.files_list.items);
    EXPECT_EQ(s->all_as_gas, 0);
    EXPECT_EQ(s.window.error_boxes, c.errors);
    EXPECT_EQ(s->calc_error, c.errors.empty() ? 0 : 1);
    ASSERT_GE(s.log().size(), 2u);
    EXPECT_EQ(std::vector<std::string>(s.log().end() - 2, s.log().end()), c.last_lines);
    if (!c.errors.empty()) {
      EXPECT_EQ(s->failure->file, kImportFixtures + c.file);
    }
  }
}

// Both pressures missing, yet some logged in thousandths: the scale's line
// comes after the two failures' lines, as the step found them.
TEST(LoadGasFilesStep, ScaleLineComesAfterTheFailures) {
  test::TempDir dir;
  const std::string path =
      dir.write("few_pressures.csv", "giri;benz;gas;map\n1000;2;0;1013\n1000;2;0;0\n1000;2;0;0\n"
                                     "1000;2;3;0\n1000;2;3;0\n1000;2;3;0\n");
  test::ImportState s;
  load_gas_files(*s, {path});
  EXPECT_EQ(s.log(), (std::vector<std::string>{
                         "Загрузка файла: few_pressures.csv ( SC 1 2 3 4 )",
                         "Записей движения на бензине: 3",
                         "Записей движения на газе: 3",
                         "Ошибка: Нет данных MAP для бензина!",
                         "Ошибка: Нет данных MAP для газа!",
                         "Данные MAP нормализованы для 1 из 6 точек.",
                     }));
}

TEST(LoadGasFilesStep, EmptyListIsTooLittleData) {
  test::ImportState s;
  load_gas_files(*s, {});
  EXPECT_EQ(s.log(), (std::vector<std::string>{"Записей движения на бензине: 0", "Записей движения на газе: 0",
                                               "Ошибка: Недостаточно данных!"}));
  EXPECT_EQ(s->failure->file, "");
}

}  // namespace
}  // namespace veltaro
