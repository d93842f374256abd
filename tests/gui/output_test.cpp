// The output menu of the change map's corner: text export through the save
// dialog, a colour printout into a PDF file.
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "gui/map_view.h"
#include "gui/output_menu.h"
#include "gui_fixture.h"

namespace veltaro::test {
namespace {

TEST_F(GuiTest, ExportThroughTheSaveDialogAsksBeforeOverwriting) {
  start();
  save_path = QString::fromStdString(dir.file("map.txt"));
  OutputMenu* menu = main().output_menu();
  menu->em_text->trigger();
  const std::string first = read_file(save_path.toStdString());
  EXPECT_EQ(first.rfind("Данные карты изменений от ", 0), 0u);
  EXPECT_NE(first.find("\r\nВпр\\Об\t\r\n\t\r\n"), std::string::npos);
  EXPECT_EQ(overwrite_questions, 0);
  EXPECT_TRUE(main().log_pane()->toPlainText().endsWith("Данные сохранены в текстовый файл " + save_path));

  dir.write("map.txt", "keep");
  overwrite = false;
  const int lines = main().log_pane()->blockCount();
  menu->em_text->trigger();
  EXPECT_EQ(overwrite_questions, 1);
  EXPECT_EQ(read_file(save_path.toStdString()), "keep");
  EXPECT_EQ(main().log_pane()->blockCount(), lines);

  save_path = QString::fromStdString((dir.path() / "no such folder" / "map.txt").string());
  menu->em_text->trigger();
  EXPECT_EQ(errors.size(), 1);
}

TEST_F(GuiTest, ColourPrintoutGoesToThePrinterTheDialogChose) {
  start();
  files_to_open = {QString::fromStdString(fixture("run/trip_a.csv"))};
  find<QPushButton>("file_button")->click();
  find<QPushButton>("go_button")->click();
  pdf_path = QString::fromStdString(dir.file("map.pdf"));
  main().output_menu()->em_printc->trigger();
  QFile pdf(pdf_path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
  EXPECT_TRUE(main().log_pane()->toPlainText().endsWith("Готово."));

  // Cancelling the dialog prints nothing and logs nothing.
  pdf_path.clear();
  const int lines = main().log_pane()->blockCount();
  main().output_menu()->em_print->trigger();
  EXPECT_EQ(main().log_pane()->blockCount(), lines);
  // Each command opens the dialog with its own colour mode chosen.
  EXPECT_EQ(print_colour_modes, (QList<int>{QPrinter::Color, QPrinter::GrayScale}));
}

TEST_F(GuiTest, CornerOfTheChangeMapOpensTheOutputMenu) {
  start();
  CornerCell* corner = main().map_view(0)->corner();
  EXPECT_EQ(corner->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(main().map_view(1)->corner()->cursor().shape(), Qt::ArrowCursor);
  main().page_control()->setCurrentIndex(2);
  QApplication::processEvents();
  bool opened = false;
  QObject::connect(main().output_menu(), &QMenu::aboutToShow, [&] {
    opened = true;
    QMetaObject::invokeMethod(main().output_menu(), "close", Qt::QueuedConnection);
  });
  QTest::mouseRelease(corner, Qt::RightButton, Qt::NoModifier, QPoint(corner->width(), corner->height()));
  EXPECT_TRUE(opened);
  // The four commands first, as they stand; the evidence items and the colour
  // scale after them, then the change map applied to the controller's map.
  const QStringList items{"Сохранить как текст", "Печать ч/б", "Печать в цвете", "О программе", "",
                          "Покрытие данных", "Бледные ячейки при малом числе записей", "Порог числа записей: 3…",
                          "Шкала цвета", "", "Язык", "", "Применить к карте контроллера…"};
  QStringList captions;
  for (QAction* a : main().output_menu()->actions()) captions << a->text();
  EXPECT_EQ(captions, items);

  main().output_menu()->em_about->trigger();
  EXPECT_TRUE(windows->about_form.isVisible());
}

}  // namespace
}  // namespace veltaro::test
