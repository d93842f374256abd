/*
 * Turns a settings error code and a variant number into a finished Failure carrying its user text.
 * A constexpr table holds the texts, and a compile-time check ties it to the enum.
 * settings_error_text looks up a text key there; settings_failure adds the arguments and wraps the
 * message, so that a caller such as write_settings_file can return the result directly.
 */
#include "output/settings_text.h"

#include <string>

#include "core/code_texts.h"

namespace veltaro {

namespace {

// Each code beside its texts, in the order of the codes; a code with several
// texts has a row for each, in the order of their variants.
constexpr CodeText<SettingsError> kSettingsErrorTexts[] = {
    {SettingsError::none, {}},
    {SettingsError::bad_options, VT_TR("LogLine", "Доля изменения должна быть больше 0 и не больше 1.")},
    {SettingsError::bad_options, VT_TR("LogLine", "Предел изменения не может быть меньше 0.")},
    {SettingsError::bad_options, VT_TR("LogLine", "Минимум записей не может быть меньше 0.")},
    {SettingsError::not_settings, VT_TR("LogLine", "Это не файл настроек KME Diego (.ddf) или AEB (.ml8).")},
    {SettingsError::undecodable, VT_TR("LogLine", "Файл %1: ни один известный ключ не расшифровывает его в текст с разделами.")},
    {SettingsError::no_section, VT_TR("LogLine", "Файл %1: нет раздела %2.")},
    {SettingsError::missing_key, VT_TR("LogLine", "Файл %1: в разделе %2 нет ключа %3.")},
    {SettingsError::duplicate_key, VT_TR("LogLine", "Файл %1: раздел %2 встречается дважды.")},
    {SettingsError::duplicate_key, VT_TR("LogLine", "Файл %1: ключ %2 встречается дважды.")},
    {SettingsError::size_mismatch, VT_TR("LogLine", "Файл %1: ключ %2 лежит за пределами 20 точек кривой модели.")},
    {SettingsError::size_mismatch, VT_TR("LogLine", "Файл %1: ключ %2 лежит за пределами размеров карты NumeroRighe = %3, NumeroColonne = %4.")},
    {SettingsError::size_mismatch, VT_TR("LogLine", "Файл %1: ключ %2 - размер карты не от %3 до %4: \"%5\".")},
    {SettingsError::bad_value, VT_TR("LogLine", "Файл %1: ключ %2 - не целое число от %3 до %4: \"%5\".")},
    {SettingsError::not_rising, VT_TR("LogLine", "Файл %1: значения ключей %2 не возрастают (ключ %3).")},
    {SettingsError::hidden_row, VT_TR("LogLine", "Файл %1: скрытая строка карты не совпадает с последней (ключ %2).")},
    {SettingsError::same_file, VT_TR("LogLine", "Новый файл заменил бы исходный: исходный файл нужно сохранить, выберите другое имя.")},
    {SettingsError::write_failed, VT_TR("LogLine", "Не удалось записать файл: %1")},
    {SettingsError::read_back, VT_TR("LogLine", "Новый файл прочитан не таким, каким должен быть: он не записан.")},
    {SettingsError::read_back, VT_TR("LogLine", "Записанный файл прочитан не таким, каким должен быть: он удалён.")},
};

// A code added to the enum needs its row here in the same position, or the build stops;
// kSettingsErrorCount follows read_back, so read_back has to stay the last enumerator.
static_assert(texts_paired(kSettingsErrorTexts, kSettingsErrorCount),
              "every settings error stands beside its own texts, in the order of the codes");

}  // namespace

MessageKey settings_error_text(SettingsError code, int variant) {
  return code_text<SettingsError>(kSettingsErrorTexts, code, variant);
}

// The arguments must come in the order of the chosen text's placeholders: size_mismatch with
// variant 1 takes four, the format, the key, then the row and column sizes.
Failure settings_failure(SettingsError type, int variant, std::initializer_list<std::string_view> args) {
  Message m(settings_error_text(type, variant));
  // Each view is copied into a string the message owns, so the caller's buffers may go away once
  // this returns.
  for (const std::string_view a : args) m.args.push_back({std::string(a), {}, {}});
  return area_failure(FailureCode::settings_refused, type, std::move(m));
}

}  // namespace veltaro
