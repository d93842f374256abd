/*
 * Pins the about box to fixed places, captions and text, finding its parts by object name. Two of
 * the tests build a box of their own; the icon test builds none and registers the resources
 * itself. lines() turns a memo into text that can be compared line by line, and drawn() tells a
 * loaded picture from one that was not found.
 */
#include "gui/about_form.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "gui/resources.h"
#include "qt_print.h"

namespace {

// Splitting gives one entry more than there are line breaks, so an empty memo comes back as one
// empty string, not as an empty list.
QStringList lines(const AboutForm& box, const char* memo) {
  return box.findChild<QPlainTextEdit*>(QString::fromLatin1(memo))->toPlainText().split(QLatin1Char('\n'));
}

// A picture that drew nothing (a resource not found) is fully transparent.
bool drawn(const QPixmap& pixmap) {
  // A null pixmap gives an image of height 0: the loops do not run and it counts as not drawn.
  const QImage image = pixmap.toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

TEST(AboutForm, NamesCaptionsAndPlaces) {
  AboutForm box;
  EXPECT_EQ(box.objectName(), "AboutForm");
  EXPECT_EQ(box.windowTitle(), "Veltaro - о программе");
  EXPECT_EQ(box.size(), QSize(400, 250));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_FALSE(box.isModal());
  EXPECT_FALSE(box.isVisible());
  EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

  auto* title = box.findChild<QLabel*>("Label1");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Veltaro");
  EXPECT_EQ(title->pos(), QPoint(136, 8));
  EXPECT_TRUE(title->font().bold());
  EXPECT_EQ(title->font().pixelSize(), 24);

  struct Place { const char* name; QRect place; };
  // Image2 fills the bottom right corner: 304 + 96 = 400 and 192 + 58 = 250, the size of the box.
  for (const Place& p : {Place{"Image1", {0, 16, 128, 128}}, Place{"Image2", {304, 192, 96, 58}}}) {
    auto* image = box.findChild<QLabel*>(p.name);
    ASSERT_NE(image, nullptr) << p.name;
    EXPECT_EQ(image->geometry(), p.place) << p.name;
    EXPECT_TRUE(drawn(image->pixmap())) << p.name;
  }
  for (const Place& p : {Place{"Memo1", {136, 40, 264, 140}}, Place{"Memo2", {0, 166, 298, 84}}}) {
    auto* memo = box.findChild<QPlainTextEdit*>(p.name);
    ASSERT_NE(memo, nullptr) << p.name;
    EXPECT_EQ(memo->geometry(), p.place) << p.name;
    EXPECT_TRUE(memo->isReadOnly()) << p.name;
    EXPECT_EQ(memo->frameShape(), QFrame::NoFrame) << p.name;
    EXPECT_EQ(memo->font().pixelSize(), 11) << p.name;
    EXPECT_EQ(memo->palette().color(QPalette::Base), box.palette().color(QPalette::Window)) << p.name;
  }
}

TEST(AboutForm, WindowIconIsInTheResources) {
  init_veltaro_resources();
  const QIcon icon(QStringLiteral(":/icons/veltaro.png"));
  ASSERT_FALSE(icon.isNull());
  // An icon made from a file name can be non-null even if the file cannot be read, so the pixels
  // decide.
  EXPECT_TRUE(drawn(icon.pixmap(32, 32)));
}

// Opened, hidden by losing the focus and opened again: the same six lines.
TEST(AboutForm, ShowsItsSixLinesOnceHoweverOftenOpened) {
  AboutForm box;
  for (int opened = 1; opened <= 3; ++opened) {
    box.show();
    ASSERT_TRUE(box.isVisible());
    const QStringList memo1 = lines(box, "Memo1");
    ASSERT_EQ(memo1.size(), 4) << opened;
    EXPECT_EQ(memo1[0], "Версия: v. 0.4.2 a3");
    EXPECT_EQ(memo1[1], "Дата сборки: 2020/02/04");
    EXPECT_EQ(memo1[2], "Основано на макросе для настройки ГБО 4 поколения:");
    EXPECT_FALSE(memo1[3].isEmpty());
    EXPECT_EQ(lines(box, "Memo2"),
              (QStringList{"Программа предназначена для расчёта карты коэффициентов газовых контроллеров.",
                           "Более подробная информация об использовании программы в файле readme.txt"}));
    // The event is sent by hand, so the test does not depend on the window manager moving the
    // focus; sendEvent() returns after it is handled.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&box, &deactivate);
    EXPECT_FALSE(box.isVisible()) << opened;
  }
}

}  // namespace
