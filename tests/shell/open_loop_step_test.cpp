// Rows an engine controller logged while it was not correcting are no
// evidence of the map: left out where the log says so, pointed out where not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/ecu_loader.h"
#include "import/fuel_status.h"
#include "import/inspect.h"
#include "shell/file_command.h"
#include "shell/load_steps.h"
#include "support/step_state.h"
#include "shell/run_input.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

TEST(FuelStatus, ReadsCodesFlagsAndWords) {
  struct Case {
    const char* field;
    bool flag;
    Loop loop;
  };
  const Case cases[] = {
      {"OL", false, Loop::open},
      {"OL-Drive", false, Loop::open},
      {"CL", false, Loop::closed},
      {"Open loop due to insufficient engine temperature", false, Loop::open},
      {"Closed loop, using oxygen sensor feedback", false, Loop::closed},
      {"Closed loop control", false, Loop::closed},  // "ol" inside a word is no "OL"
      {"Idle control", false, Loop::unknown},
      {"Разомкнутый контур", false, Loop::open},
      {"Замкнутый контур", false, Loop::closed},
      {"1", false, Loop::open},
      {"2", false, Loop::closed},
      {"4", false, Loop::open},
      {"8", false, Loop::open},
      {"16", false, Loop::closed},
      {"0", false, Loop::unknown},  // engine off or no reading
      {"", false, Loop::unknown},
      {"-", false, Loop::unknown},
      {"0", true, Loop::open},  // a closed-loop flag
      {"1", true, Loop::closed},
  };
  for (const Case& c : cases) EXPECT_EQ(loop_of(c.field, c.flag), c.loop) << c.field << " " << c.flag;
}

TEST(OpenLoop, RowsLoggedInOpenLoopAreLeftOutAndCounted) {
  test::TempDir dir;
  test::ImportState s;
  const std::string path = dir.write("ecu.csv",
                                     "RPM;Fuel PW;STFT;LTFT;Fuel system status\n"
                                     "800;2.5;3.1;1.5;CL\n"
                                     "4800;9.5;0;0;OL-Drive\n"
                                     "1200;3.1;-2.3;1.5;CL\n"
                                     "5200;10.1;0;0;OL\n"
                                     "1800;4.4;1.2;1.5;\n");
  inspect_file(*s, path);
  ASSERT_EQ(s->examined.col_status, 5);
  s.window.log_lines.clear();
  load_ecu_file(*s, s->fields.file_cont, chosen_ecu_columns(s->fields));
  EXPECT_EQ(s->calc_error, 0);
  EXPECT_EQ(s.log(), (std::vector<std::string>{"Загрузка файла: ecu.csv ( SC 1 2 3 4 )", "Записей данных: 3",
                                               "Пропущено записей без коррекции (разомкнутый контур): 2"}));
  ASSERT_EQ(s->store.ecu_count, 3);
  EXPECT_EQ(s->store.ecu_ob[1], 1200);
  EXPECT_TRUE(s->evidence.drops[group_ecu].checked[drop_open_loop]);
  EXPECT_EQ(s->evidence.drops[group_ecu].count[drop_open_loop], 2);

  // Without a status column nothing is left out and no drop is counted.
  test::ImportState plain;
  inspect_file(*plain, dir.write("plain.csv", "RPM;Fuel PW;STFT;LTFT\n800;2.5;3.1;1.5\n4800;9.5;0;0\n1200;3.1;1;1\n"));
  load_ecu_file(*plain, plain->fields.file_cont, chosen_ecu_columns(plain->fields));
  EXPECT_EQ(plain->store.ecu_count, 3);
  EXPECT_FALSE(plain->evidence.drops[group_ecu].checked[drop_open_loop]);
}

}  // namespace
}  // namespace veltaro
