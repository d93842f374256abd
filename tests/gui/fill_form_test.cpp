/*
 * Drives the dialog that fills the list of injection times through its widgets, then compares the
 * field texts, the point list in the state, the pointsChanged signal and the dialog's visibility.
 * The fixture joins one State, a recording window and the dialog, and starts the list with two
 * known points, so that an untouched list differs from a refilled one. Errors arrive at the window
 * through state.window, and the window answers by deactivating the dialog, as a modal box would.
 * Tests type into the fields first and then click a button or hide the dialog.
 */
#include "gui/fill_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/state.h"
#include "qt_print.h"
#include "support/recording_window.h"

namespace {

using Lines = std::vector<std::string>;

// The error box is modal: while it is up, the dialog has lost the focus.
class ModalBoxWindow : public veltaro::test::RecordingWindow {
 public:
  // The deactivation is sent synchronously, so it reaches the dialog while its own click handler
  // is still waiting for the box to return. That is the moment at which a dialog that hides on
  // lost focus could vanish.
  void error_box(const veltaro::Message& message) override {
    RecordingWindow::error_box(message);
    if (!dialog) return;
    QEvent e(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(dialog, &e);
  }
  QWidget* dialog = nullptr;
};

struct FillFixture : ::testing::Test {
  FillFixture() {
    window.dialog = &form;
    state.window = &window;
    state.fields.l_vprysk.lines = {"2,0", "3,0"};
  }
  template <typename W>
  W* control(const char* name) {
    W* w = form.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Select and Delete come first because keyClicks() with an empty text sends no keys; this is how
  // the case with an empty minimum gets an empty field.
  void type(const char* edit, const QString& text) {
    QLineEdit* e = control<QLineEdit>(edit);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
  }
  QStringList edits() {
    return {control<QLineEdit>("Edit1")->text(), control<QLineEdit>("Edit2")->text(), control<QLineEdit>("Edit3")->text()};
  }

  // The order matters: the form is built from the state and writes its points there, so the state
  // must be built before it and destroyed after it.
  veltaro::State state;
  ModalBoxWindow window;
  FillForm form{state};
};

TEST_F(FillFixture, ControlsNamesCaptionsPlacesAndInitialTexts) {
  EXPECT_EQ(form.objectName(), "ZVVForm");
  EXPECT_EQ(form.windowTitle(), "Время впрыска");
  EXPECT_EQ(form.size(), QSize(360, 105));
  // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.isModal());
  EXPECT_FALSE(form.isVisible());
  struct Label { const char* name; const char* caption; QPoint place; };
  for (const Label& l : {Label{"Label1", "Минимум", {1, 1}}, Label{"Label2", "Максимум", {128, 1}},
                         Label{"Label3", "Шаг", {255, 1}}}) {
    QLabel* label = control<QLabel>(l.name);
    EXPECT_EQ(label->text(), QString::fromUtf8(l.caption)) << l.name;
    EXPECT_EQ(label->pos(), l.place) << l.name;
  }
  struct Control { const char* name; const char* text; QRect place; };
  for (const Control& c : {Control{"Edit1", "2", {1, 23, 103, 23}}, Control{"Edit2", "14", {128, 23, 103, 23}},
                           Control{"Edit3", "0,5", {255, 23, 103, 23}}}) {
    EXPECT_EQ(control<QLineEdit>(c.name)->text(), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(control<QLineEdit>(c.name)->geometry(), c.place) << c.name;
  }
  for (const Control& c : {Control{"Button1", "Заполнить", {30, 64, 140, 32}},
                           Control{"Button2", "Отмена", {190, 64, 140, 32}}}) {
    EXPECT_EQ(control<QPushButton>(c.name)->text(), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(control<QPushButton>(c.name)->geometry(), c.place) << c.name;
  }
}

// What the user types, what the fields then show, and what the point list holds.
TEST_F(FillFixture, FillThroughTheWidgets) {
  struct Case {
    QString min, max, step;
    QStringList shown;
    Lines lines;
  };
  // In the first case 25, 150 and 15 become 20, 100 and 10, which gives nine points with both ends
  // included. In the second, 2,0 + 0,4 + 0,4 is 2,8 and the next point, 3,2, would pass the
  // maximum, so the list ends below 3,0.
  const Case cases[] = {
      // Clamped after the checks: step to 10, minimum to 20, maximum to 100.
      {"25", "150", "15", {"20,0", "100,0", "10,0"},
       {"20,0", "30,0", "40,0", "50,0", "60,0", "70,0", "80,0", "90,0", "100,0"}},
      {"2", "3", "0,4", {"2,0", "3,0", "0,4"}, {"2,0", "2,4", "2,8"}},
  };
  for (const Case& c : cases) {
    form.show();
    type("Edit1", c.min);
    type("Edit2", c.max);
    type("Edit3", c.step);
    // The spy is made anew for each case and after the typing, so it counts only what the click
    // causes.
    QSignalSpy changed(&form, &FillForm::pointsChanged);
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(edits(), c.shown) << c.min.toStdString();
    EXPECT_EQ(state.fields.l_vprysk.lines, c.lines) << c.min.toStdString();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_TRUE(window.error_boxes.empty());
}

// From 2 to 14 in steps of 0,5 there are 12 / 0,5 = 24 steps, hence 25 points. The fill also
// rewrites the fields with one decimal: 2 becomes 2,0.
TEST_F(FillFixture, InitialTextsFillTwentyFivePoints) {
  QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
  ASSERT_EQ(state.fields.l_vprysk.lines.size(), 25u);
  EXPECT_EQ(state.fields.l_vprysk.lines.back(), "14,0");
  EXPECT_EQ(edits(), (QStringList{"2,0", "14,0", "0,5"}));
}

// Refused input: one error box, the fields and the list untouched, no signal,
// and the dialog stays open for a correction, although the box took the focus.
TEST_F(FillFixture, RefusedInputKeepsTheDialogOpen) {
  // One rule is broken in each case: minimum equal to maximum, minimum zero, step zero, minimum
  // empty.
  const QStringList cases[] = {{"2", "2", "0,5"}, {"0", "14", "0,5"}, {"2", "14", "0"}, {"", "14", "0,5"}};
  for (const QStringList& c : cases) {
    window.error_boxes.clear();
    form.show();
    type("Edit1", c[0]);
    type("Edit2", c[1]);
    type("Edit3", c[2]);
    QSignalSpy changed(&form, &FillForm::pointsChanged);
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(window.error_boxes, Lines{"Ошибка исходных данных!"}) << c.join(' ').toStdString();
    // The texts must stay exactly as typed, without the rewriting to one decimal that a successful
    // fill does.
    EXPECT_EQ(edits(), c);
    EXPECT_EQ(state.fields.l_vprysk.lines, (Lines{"2,0", "3,0"}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(form.isVisible());
  }
}

// Cancel, Escape and losing the focus only hide it; what was typed stays.
TEST_F(FillFixture, HidingLeavesListAndTexts) {
  const auto cancel = [&] { QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton); };
  const auto escape = [&] { QTest::keyClick(control<QLineEdit>("Edit2"), Qt::Key_Escape); };
  // This is the event that ModalBoxWindow sends too; here no error box is up, so the dialog must
  // hide.
  const auto deactivate = [&] {
    QEvent e(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&form, &e);
  };
  // Each lambda has its own type, so they are wrapped in std::function to share one list.
  for (const auto& hide : {std::function<void()>(cancel), std::function<void()>(escape), std::function<void()>(deactivate)}) {
    form.show();
    type("Edit1", "7");
    QSignalSpy changed(&form, &FillForm::pointsChanged);
    hide();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(state.fields.l_vprysk.lines, (Lines{"2,0", "3,0"}));
    // Showing the dialog again must not restore the initial minimum of 2.
    form.show();
    EXPECT_EQ(edits(), (QStringList{"7", "14", "0,5"}));
  }
}

}  // namespace
