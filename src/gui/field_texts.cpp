#include "gui/field_texts.h"

#include <QCoreApplication>
#include <string_view>

#include "gui/ui_language.h"
#include "shell/working_fields.h"

namespace {

constexpr std::string_view kContext = "WorkingFields";

// Each fixed text beside its key's source (context "WorkingFields"), which
// lupdate collects. The named texts are listed by their names, so a
// placeholder added to the fields without a key here is caught by the
// window's language test rather than shown in Russian.
struct FixedText {
  const char* text;
  const char* source;
};
const FixedText kFixed[] = {
    {"среднему времени впрыска (оригинальный макрос)",
     QT_TRANSLATE_NOOP("WorkingFields", "среднему времени впрыска (оригинальный макрос)")},
    {"среднему значению MAP", QT_TRANSLATE_NOOP("WorkingFields", "среднему значению MAP")},
    {"данным коррекции контроллера двигателя",
     QT_TRANSLATE_NOOP("WorkingFields", "данным коррекции контроллера двигателя")},
    {"данным двух контроллеров", QT_TRANSLATE_NOOP("WorkingFields", "данным двух контроллеров")},
    {"Вручную", QT_TRANSLATE_NOOP("WorkingFields", "Вручную")},
    {"2-10 шаг 0,5", QT_TRANSLATE_NOOP("WorkingFields", "2-10 шаг 0,5")},
    {"2-18 шаг 0,5", QT_TRANSLATE_NOOP("WorkingFields", "2-18 шаг 0,5")},
    {"Автоматически", QT_TRANSLATE_NOOP("WorkingFields", "Автоматически")},
    {"Точка с запятой", QT_TRANSLATE_NOOP("WorkingFields", "Точка с запятой")},
    {"Табуляция", QT_TRANSLATE_NOOP("WorkingFields", "Табуляция")},
    {"Запятая", QT_TRANSLATE_NOOP("WorkingFields", "Запятая")},
    {veltaro::LFT_OFF, QT_TRANSLATE_NOOP("WorkingFields", "Отключено")},
    {veltaro::FILE_GAS_NONE, QT_TRANSLATE_NOOP("WorkingFields", "Файл данных газового контроллера не открыт")},
    {veltaro::FILE_CONT_NONE, QT_TRANSLATE_NOOP("WorkingFields", "Файл данных контроллера двигателя не открыт")},
    {veltaro::FILE_NOT_LOADED, QT_TRANSLATE_NOOP("WorkingFields", "Файл не загружен.")},
    {veltaro::MENU_CORNER, QT_TRANSLATE_NOOP("WorkingFields", "[Меню]")},
};

}  // namespace

std::optional<veltaro::MessageKey> field_text_key(const std::string& text) {
  for (const FixedText& fixed : kFixed)
    if (text == fixed.text) return veltaro::MessageKey{kContext, fixed.source};
  return std::nullopt;
}

QString shown_field(const std::string& text) {
  if (const auto key = field_text_key(text)) return shown(veltaro::Message(*key));
  return QString::fromStdString(text);
}
