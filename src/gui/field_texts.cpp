#include "gui/field_texts.h"

#include <QCoreApplication>

namespace {

// Each fixed text is its own translation source (context "WorkingFields").
const char* const kFixed[] = {
    QT_TRANSLATE_NOOP("WorkingFields", "среднему времени впрыска (оригинальный макрос)"),
    QT_TRANSLATE_NOOP("WorkingFields", "среднему значению MAP"),
    QT_TRANSLATE_NOOP("WorkingFields", "данным коррекции контроллера двигателя"),
    QT_TRANSLATE_NOOP("WorkingFields", "данным двух контроллеров"),
    QT_TRANSLATE_NOOP("WorkingFields", "Вручную"),
    QT_TRANSLATE_NOOP("WorkingFields", "2-10 шаг 0,5"),
    QT_TRANSLATE_NOOP("WorkingFields", "2-18 шаг 0,5"),
    QT_TRANSLATE_NOOP("WorkingFields", "Автоматически"),
    QT_TRANSLATE_NOOP("WorkingFields", "Точка с запятой"),
    QT_TRANSLATE_NOOP("WorkingFields", "Табуляция"),
    QT_TRANSLATE_NOOP("WorkingFields", "Запятая"),
    QT_TRANSLATE_NOOP("WorkingFields", "Отключено"),
    QT_TRANSLATE_NOOP("WorkingFields", "Файл данных газового контроллера не открыт"),
    QT_TRANSLATE_NOOP("WorkingFields", "Файл данных контроллера двигателя не открыт"),
    QT_TRANSLATE_NOOP("WorkingFields", "[Меню]"),
};

}  // namespace

QString shown_field(const std::string& text) {
  for (const char* fixed : kFixed)
    if (text == fixed) return QCoreApplication::translate("WorkingFields", fixed);
  return QString::fromStdString(text);
}
