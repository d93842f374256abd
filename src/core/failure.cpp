#include "core/failure.h"

#include <array>

namespace veltaro {

namespace {
// In the order of FailureCode.
constexpr std::array<std::string_view, kFailureCodeCount> kFailureTexts = {
    "Ошибка файла данных газового контроллера!",
    "Ошибка файла данных контроллера двигателя!",
    "Данные настроены некорректно.",
    "Недостаточно данных!",
    "Нет данных MAP для бензина!",
    "Нет данных MAP для газа!",
    "Нет доступа.",
    "Заголовок не определён.",
    "При чтении файла произошла ошибка.",
    "Ошибка в данных времени впрыска!",
    "Слишком мало точек времени впрыска.",
    "Ошибка настройки оборотов!",
    "Задан некорректный коэффициент \"К\" !",
    "Данные не синхронизированы!",
    "В журнале нет столбца времени!",
};
}  // namespace

std::string_view failure_text(FailureCode code) {
  const auto i = static_cast<size_t>(code);
  return i < kFailureTexts.size() ? kFailureTexts[i] : std::string_view{};
}

}  // namespace veltaro
