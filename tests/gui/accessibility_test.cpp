// Screen readers: every edit and pick list of the windows is named, the
// tolerance edits by quantity and side.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include "gui_fixture.h"

namespace veltaro::test {
namespace {

TEST_F(GuiTest, EveryEditAndPickListHasAnAccessibleName) {
  start();
  const std::pair<const char*, const char*> names[] = {
      {"alg_select", "Расчёт по"},
      {"s_vprysk", "Время впрыска"},
      {"ob_min", "Обороты: Минимум"},
      {"ob_max", "Обороты: Максимум"},
      {"ob_step", "Обороты: Шаг"},
      {"dm_vprysk", "Время впрыска: Δ минус"},
      {"dp_vprysk", "Время впрыска: Δ плюс"},
      {"dm_oboroty", "Обороты: Δ минус"},
      {"dp_oboroty", "Обороты: Δ плюс"},
      {"dm_map", "МАР: Δ минус"},
      {"dp_map", "МАР: Δ плюс"},
      {"ds_k_text", "K"},
      {"ds_b_text", "B"},
      {"cs_giri", "Обороты двигателя (1/мин)"},
      {"cs_benz", "Время впрыска (мс)"},
      {"cs_sft", "Коррекция топливоподачи (%)"},
      {"cs_lft", "Долговременная коррекция (%)"},
      {"cs_charset", "Кодировка"},
      {"cs_splitter", "Разделитель"},
  };
  for (auto [object, name] : names) {
    QWidget* control = find<QWidget>(object);
    ASSERT_NE(control, nullptr) << object;
    EXPECT_EQ(control->accessibleName(), QString::fromUtf8(name)) << object;
    // What the accessibility bridge hands to a screen reader.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(face, nullptr) << object;
    if (qobject_cast<QLineEdit*>(control)) {
      EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(name)) << object;
    } else {
      // A pick list's name on Linux is its chosen item: the caption comes as its label.
      QStringList labels;
      for (const auto& [other, relation] : face->relations(QAccessible::Label)) labels << other->text(QAccessible::Name);
      EXPECT_TRUE(labels.contains(QString::fromUtf8(name))) << object;
    }
  }
  // No edit or pick list anywhere in the three windows is left without a name.
  QList<QWidget*> controls;
  for (QWidget* root : {static_cast<QWidget*>(&main()), static_cast<QWidget*>(&windows->zvv_form)}) {
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
      if (!qobject_cast<QComboBox*>(e->parentWidget())) controls << e;
    for (QComboBox* c : root->findChildren<QComboBox*>()) controls << c;
  }
  for (QWidget* control : controls)
    EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
}

}  // namespace
}  // namespace veltaro::test
