/*
 * Maps each stop code to its text through one table and builds the message shown for a stop. The
 * table is indexed directly by the code's number, so its rows must follow the order of the enum,
 * which a static_assert enforces. failure_message prefers the wording a Failure carries and falls
 * back on the table; file_failure supplies such wording from the system's description.
 */
#include "core/failure.h"

#include <array>

namespace veltaro {

namespace {

// The code is stored beside the text only so that the order can be checked; the lookup itself uses
// the position.
struct FailureEntry {
  FailureCode code;
  MessageKey text;
};

// Each code beside its text; failure_text checks the pairing at compile time.
constexpr std::array<FailureEntry, kFailureCodeCount> kFailureTexts = {{
    {FailureCode::gas_log_unusable, VT_TR("LogLine", "Ошибка файла данных газового контроллера!")},
    {FailureCode::ecu_log_unusable, VT_TR("LogLine", "Ошибка файла данных контроллера двигателя!")},
    {FailureCode::columns_wrong, VT_TR("LogLine", "Данные настроены некорректно.")},
    {FailureCode::too_few_records, VT_TR("LogLine", "Недостаточно данных!")},
    {FailureCode::no_petrol_map, VT_TR("LogLine", "Нет данных MAP для бензина!")},
    {FailureCode::no_gas_map, VT_TR("LogLine", "Нет данных MAP для газа!")},
    {FailureCode::no_access, VT_TR("LogLine", "Нет доступа.")},
    {FailureCode::header_not_found, VT_TR("LogLine", "Заголовок не определён.")},
    {FailureCode::read_error, VT_TR("LogLine", "При чтении файла произошла ошибка.")},
    {FailureCode::injection_points_disordered, VT_TR("LogLine", "Ошибка в данных времени впрыска!")},
    {FailureCode::too_few_injection_points, VT_TR("LogLine", "Слишком мало точек времени впрыска.")},
    {FailureCode::speed_setup, VT_TR("LogLine", "Ошибка настройки оборотов!")},
    {FailureCode::bad_k, VT_TR("LogLine", "Задан некорректный коэффициент \"К\" !")},
    {FailureCode::not_synchronised, VT_TR("LogLine", "Данные не синхронизированы!")},
    {FailureCode::no_time_column, VT_TR("LogLine", "В журнале нет столбца времени!")},
    {FailureCode::map_refused, VT_TR("LogLine", "Карта контроллера не принята.")},
    {FailureCode::curve_refused, VT_TR("LogLine", "Кривая множителя не принята.")},
    {FailureCode::settings_refused, VT_TR("LogLine", "Файл настроек не принят.")},
    {FailureCode::file_failed, VT_TR("LogLine", "Ошибка ввода-вывода")},
}};

// Each row's code must equal its index and its text must not be empty. A code added to the enum's
// count without a row leaves the last element zero-initialised: its code is 0, not its index, and
// the build stops.
constexpr bool paired() {
  for (size_t i = 0; i < kFailureTexts.size(); ++i)
    if (static_cast<size_t>(kFailureTexts[i].code) != i || kFailureTexts[i].text.source.empty()) return false;
  return true;
}
static_assert(paired(), "every failure code stands beside its own text, in the order of the codes");

}  // namespace

// The bounds test covers a number cast to FailureCode that names no row; it gets an empty key
// instead of a read past the table.
MessageKey failure_text(FailureCode code) {
  const auto i = static_cast<size_t>(code);
  return i < kFailureTexts.size() ? kFailureTexts[i].text : MessageKey{};
}

Message failure_message(const Failure& failure) {
  return failure.message.empty() ? Message(failure_text(failure.code)) : failure.message;
}

Failure file_failure(std::string path, std::string system_text) {
  Failure f(FailureCode::file_failed, std::move(path));
  // The description goes in verbatim because it is ready text from the system, not a key to look
  // up in the catalogue.
  f.message = Message::verbatim(std::move(system_text));
  return f;
}

}  // namespace veltaro
