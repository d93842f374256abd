#include "shell/error_file.h"

#include <algorithm>
#include <array>

#include "core/state.h"

namespace veltaro {

namespace {

// The messages of the loaders (import/) that stop a run on one file.
constexpr std::string_view kGasSlotFailed = "Ошибка файла данных газового контроллера!";
constexpr std::string_view kEcuSlotFailed = "Ошибка файла данных контроллера двигателя!";
constexpr std::string_view kEcuColumnsWrong = "Данные настроены некорректно.";
constexpr std::string_view kTooFewRecords = "Недостаточно данных!";
constexpr std::array<std::string_view, 3> kGasDataShort = {kTooFewRecords, "Нет данных MAP для бензина!",
                                                           "Нет данных MAP для газа!"};

std::string named(const std::string& slot) {
  if (slot.empty() || slot == FILE_GAS_NONE || slot == FILE_CONT_NONE || slot == FILE_NOT_LOADED) return {};
  return slot;
}

}  // namespace

std::string error_file(const State& state, std::string_view message, std::string_view examined) {
  if (!examined.empty()) return std::string(examined);
  const WorkingFields& f = state.fields;
  if (message == kGasSlotFailed) return named(f.file_gas);
  if (message == kEcuSlotFailed || message == kEcuColumnsWrong) return named(f.file_cont);
  if (!state.run_active) return {};
  const int method = f.alg_select.index;
  // The ECU method loads one log: too few records are that log's.
  if (method == method_ecu && message == kTooFewRecords) return named(f.file_cont);
  // The average methods pool their logs; only a single one can be blamed.
  if ((method == method_avg_vpr || method == method_avg_map) && f.files_list.items.size() == 1 &&
      std::find(kGasDataShort.begin(), kGasDataShort.end(), message) != kGasDataShort.end())
    return f.files_list.items.front();
  return {};
}

}  // namespace veltaro
