// Screen readers: every edit and pick list of the windows is named, the
// tolerance edits by quantity and side.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "gui/apply_map_window.h"
#include "gui/map_view.h"
#include "gui/output_menu.h"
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

// The name a screen reader gets for a control: its own, or the label it is
// bound to (a pick list's name on Linux is its chosen item).
QString spoken_name(QWidget* control) {
  if (!control->accessibleName().isEmpty()) return control->accessibleName();
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  if (!face) return {};
  if (!qobject_cast<QComboBox*>(control) && !face->text(QAccessible::Name).isEmpty()) return face->text(QAccessible::Name);
  for (const auto& [other, relation] : face->relations(QAccessible::Label))
    if (!other->text(QAccessible::Name).isEmpty()) return other->text(QAccessible::Name);
  return {};
}

TEST_F(GuiTest, EveryFocusableControlOfBothWindowsHasAName) {
  GuiTest::run_method0();
  main().output_menu()->em_apply->trigger();
  ApplyMapWindow* apply = main().apply_map_window();
  ASSERT_NE(apply, nullptr);
  QApplication::processEvents();
  for (QWidget* root : {static_cast<QWidget*>(&main()), static_cast<QWidget*>(apply)}) {
    for (QWidget* control : root->findChildren<QWidget*>()) {
      if (control->focusPolicy() == Qt::NoFocus || control->focusProxy()) continue;
      if (qobject_cast<QComboBox*>(control->parentWidget())) continue;  // a pick list's own parts
      if (control->window() != root) continue;  // menus and other windows
      EXPECT_FALSE(spoken_name(control).isEmpty())
          << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
  }
}

TEST_F(GuiTest, EveryControlOfTheSettingsPagesSaysWhatItDoes) {
  start();
  for (const char* page : {"t_setup", "t_csetup"}) {
    QWidget* root = find<QWidget>(page);
    ASSERT_NE(root, nullptr) << page;
    for (QWidget* control : root->findChildren<QWidget*>()) {
      if (control->focusPolicy() == Qt::NoFocus || control->focusProxy()) continue;
      if (qobject_cast<QComboBox*>(control->parentWidget())) continue;
      // The viewport of a list or edit: its owner carries the tooltip.
      QWidget* owner = control;
      while (owner && owner->toolTip().isEmpty() && owner->parentWidget() != root &&
             owner->parentWidget() && owner->parentWidget()->objectName() != "alg_makros_group")
        owner = owner->parentWidget();
      EXPECT_FALSE(owner->toolTip().isEmpty()) << page << ": " << control->metaObject()->className() << " "
                                               << control->objectName().toStdString();
    }
  }
}

TEST_F(GuiTest, TheMenuCornerIsAButtonThatOpensAMenu) {
  start();
  QWidget* corner = main().map_view(0)->corner();
  EXPECT_EQ(corner->accessibleName(), "Меню вывода карты изменений");
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(corner);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::ButtonMenu);
  EXPECT_EQ(face->text(QAccessible::Name), "Меню вывода карты изменений");
}

}  // namespace
}  // namespace veltaro::test
