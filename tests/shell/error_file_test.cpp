// Which file the error box names below the message: the examined log, or
// the slot that the run's message is about, and nothing for stops that are
// not on one file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "shell/error_file.h"

namespace veltaro::test {
namespace {

// One row is a state of the form together with a message. A row sets either `examined` or
// `running` but not both, and an empty `expected` means that the box names no file.
struct Case {
  const char* what;
  int method;
  // Copied to `run_active`, no run is started. The last row has a listed log but is not running,
  // and so expects no name.
  bool running;
  std::vector<std::string> listed;
  const char* file_gas;
  const char* file_cont;
  const char* examined;
  // The two slot rows of `method_two` share the same paths and differ only in this text, so the
  // message alone has to pick the gas or the engine-controller log.
  const char* message;
  const char* expected;
};

// Nothing creates the files under /logs: the paths are compared as text, and the expected one has
// to come back unchanged.
TEST(ErrorFile, NamesTheFileTheStopIsAbout) {
  const std::vector<Case> cases = {
      {"examination: every failure is the examined log's", method_ecu, false, {}, FILE_GAS_NONE, FILE_NOT_LOADED,
       "/logs/scan.csv", "Заголовок не определён.", "/logs/scan.csv"},
      {"charset change re-examines the shown log", method_ecu, false, {}, FILE_GAS_NONE, FILE_NOT_LOADED,
       "/logs/scan.csv", "Нет доступа.", "/logs/scan.csv"},
      {"gas slot of the two-controller method", method_two, true, {}, "/logs/gas.txt", "/logs/ecu.csv", "",
       "Ошибка файла данных газового контроллера!", "/logs/gas.txt"},
      {"engine-controller slot", method_two, true, {}, "/logs/gas.txt", "/logs/ecu.csv", "",
       "Ошибка файла данных контроллера двигателя!", "/logs/ecu.csv"},
      {"a slot that names no file", method_two, true, {}, FILE_GAS_NONE, FILE_CONT_NONE, "",
       "Ошибка файла данных газового контроллера!", ""},
      {"columns of the ECU log", method_ecu, true, {}, FILE_GAS_NONE, "/logs/ecu.csv", "",
       "Данные настроены некорректно.", "/logs/ecu.csv"},
      {"too few records of the ECU log", method_ecu, true, {}, FILE_GAS_NONE, "/logs/ecu.csv", "",
       "Недостаточно данных!", "/logs/ecu.csv"},
      {"too few records matched between two logs", method_two, true, {}, "/logs/gas.txt", "/logs/ecu.csv", "",
       "Недостаточно данных!", ""},
      {"the only listed log of an average method", method_avg_map, true, {"/logs/a.csv"}, FILE_GAS_NONE,
       FILE_CONT_NONE, "", "Нет данных MAP для газа!", "/logs/a.csv"},
      {"several listed logs are pooled", method_avg_vpr, true, {"/logs/a.csv", "/logs/b.txt"}, FILE_GAS_NONE,
       FILE_CONT_NONE, "", "Недостаточно данных!", ""},
      {"axis errors are no file's", method_avg_vpr, true, {"/logs/a.csv"}, FILE_GAS_NONE, FILE_CONT_NONE, "",
       "Ошибка настройки оборотов!", ""},
      {"outside a run only the slots count", method_avg_vpr, false, {"/logs/a.csv"}, FILE_GAS_NONE,
       FILE_CONT_NONE, "", "Недостаточно данных!", ""},
  };
  for (const Case& c : cases) {
    // A fresh state per row keeps the slots, the listed logs and the running flag of one row from
    // deciding the next.
    State state;
    state.fields.alg_select.index = c.method;
    state.run_active = c.running;
    state.fields.files_list.items = c.listed;
    state.fields.file_gas = c.file_gas;
    state.fields.file_cont = c.file_cont;
    // A mismatch doesn't end the loop, so the remaining rows are still checked; `c.what` tells
    // which row failed.
    EXPECT_EQ(error_file(state, c.message, c.examined), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace veltaro::test
