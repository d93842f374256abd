#include "import/pair_files.h"

#include <string>

#include "core/log.h"
#include "core/state.h"
#include "core/text.h"
#include "import/gas_loader.h"
#include "import/log_source.h"
#include "import/recognise.h"
#include "import/trim_units.h"

namespace veltaro {

void pick_pair_file(State& state, std::string_view path) {
  Recognition r = recognise_log(path, state.fields.cs_charset.index == 0);
  state.layout = r.layout;
  switch (r.layout.file_kind) {
    case LogKind::gas:
      log_add(state, "Выбран файл данных газового контроллера: " + std::string(short_name(path)));
      state.fields.file_gas = std::string(path);
      break;
    case LogKind::ecu:
      log_add(state, "Выбран файл данных контроллера двигателя: " + std::string(short_name(path)));
      state.fields.file_cont = std::string(path);
      break;
    default:
      log_add(state, "Файл не поддерживается: " + std::string(short_name(path)));
      for (const std::string& line : refusal_lines(r, LogKind::unknown)) log_add(state, line);
      return;
  }
  if (r.layout.format != LogFormat::wide)
    for (const std::string& line : format_lines(r.conversion.table)) log_add(state, line);
}

void load_pair_files(State& state, std::string_view gas, std::string_view cont) {
  state.all_as_gas = 1;
  if (recognise_file(state, gas) != LogKind::gas) {
    log_error(state, "Ошибка файла данных газового контроллера!");
    return;
  }
  load_file(state);
  if (recognise_file(state, cont) != LogKind::ecu) {
    log_error(state, "Ошибка файла данных контроллера двигателя!");
    return;
  }
  const LoadedRows ecu = load_file(state);
  log_add(state, "Записей газового контроллера: " + std::to_string(state.store.gas_count));
  log_add(state, "Записей контроллера двигателя: " + std::to_string(state.store.ecu_count));
  // Rows whose short-term trim field is empty throughout would read as trims of
  // 0 and give a map of zeros. (Too few rows are the synchronisation's to report.)
  if (state.store.ecu_count > 0 && !ecu.sft_number) {
    log_error(state, "Ошибка файла данных контроллера двигателя!");
    return;
  }
  // Trims logged as ratios (1,02) summed as they are would read as +200 %:
  // the same units as the engine-controller method.
  if (state.store.ecu_count > 0) {
    const LogColumns& c = state.layout.cols;
    normalise_trims(state, {c.sft_percent, c.lft != 0 && c.lft_percent, ecu.sft_number, ecu.lft_number});
  }
}

}  // namespace veltaro
