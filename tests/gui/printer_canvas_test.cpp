#include "gui/printer_canvas.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/state.h"
#include "output/print_map.h"
#include "shell/output_commands.h"
#include "support/fixed_time.h"
#include "support/recording_window.h"
#include "support/temp_dir.h"

namespace {

using veltaro::test::fixed_time;

// A change map with speeds across, injection times down and `rows` data rows
// of positive, negative and empty cells.
void change_map(veltaro::State& s, int rows) {
  const char* cells[] = {"50,00", "12,50", "-", "-8,25", "-40,00", "0,00"};
  veltaro::MapTable& t = s.fields.change_table;
  t.set_size(6, rows + 1);
  t.set_cell(0, 0, "[Меню]");
  for (int k = 1; k < 6; ++k) t.set_cell(k, 0, std::to_string(500 * k));
  for (int r = 1; r <= rows; ++r) {
    t.set_cell(0, r, std::to_string(r) + ",0");
    for (int k = 1; k < 6; ++k) t.set_cell(k, r, cells[(k + r) % 6]);
  }
}

void pdf_printer(QPrinter& printer, const std::string& file) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setColorMode(QPrinter::Color);
}

int pdf_pages(const std::string& file) {
  const std::string bytes = veltaro::test::read_file(file);
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).count(page));
}

struct PrintFixture : ::testing::Test {
  PrintFixture() {
    state.window = &window;
    state.clock = &fixed_time;
  }
  veltaro::test::TempDir dir;
  veltaro::test::RecordingWindow window;
  veltaro::State state;
};

// Rows that fit one page and rows that need a second one, in colour and in
// black and white: a PDF with that many pages and the log of a printout.
TEST_F(PrintFixture, ChangeMapToPdf) {
  struct Case { int rows; bool colour; int pages; };
  for (const Case& c : {Case{4, true, 1}, Case{4, false, 1}, Case{90, true, 2}}) {
    change_map(state, c.rows);
    state.fields.logtext.clear();
    const std::string file = dir.file("map" + std::to_string(c.rows) + (c.colour ? "c" : "bw") + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    pdf_printer(printer, file);
    PrinterCanvas canvas(printer);
    ASSERT_TRUE(veltaro::print_map_document(state, canvas, c.colour)) << canvas.last_error();
    EXPECT_TRUE(window.error_boxes.empty());
    EXPECT_EQ(veltaro::test::read_file(file).substr(0, 5), "%PDF-");
    EXPECT_EQ(pdf_pages(file), c.pages) << c.rows;
    ASSERT_FALSE(state.fields.logtext.empty());
    EXPECT_EQ(state.fields.logtext.back(), "Готово.");
  }
}

// The printable area and the print font in the printer's own pixels: the
// text height scales with the resolution, so the table does too.
TEST_F(PrintFixture, GeometryInDevicePixels) {
  for (const QPrinter::PrinterMode mode : {QPrinter::ScreenResolution, QPrinter::HighResolution}) {
    QPrinter printer(mode);
    pdf_printer(printer, dir.file("geometry.pdf"));
    PrinterCanvas canvas(printer);
    ASSERT_TRUE(canvas.begin_document());
    ASSERT_TRUE(canvas.set_font("Times New Roman", 10, true));
    const int32_t dpi = printer.resolution();
    EXPECT_EQ(canvas.page_width(), printer.pageLayout().paintRectPixels(dpi).width());
    EXPECT_EQ(canvas.page_height(), printer.pageLayout().paintRectPixels(dpi).height());
    // A 10-point face is 10/72 inch high; its line is a little more.
    const double em = 10.0 * dpi / 72.0;
    EXPECT_GT(canvas.text_height("I"), em * 0.95) << dpi;
    EXPECT_LT(canvas.text_height("I"), em * 1.4) << dpi;
    EXPECT_TRUE(canvas.end_document());
  }
}

TEST_F(PrintFixture, TimesNewRomanFallsBackToAMetricCompatibleFace) {
  QPrinter printer(QPrinter::HighResolution);
  pdf_printer(printer, dir.file("font.pdf"));
  PrinterCanvas canvas(printer);
  ASSERT_TRUE(canvas.set_font("Times New Roman", 10, false));
  const QString family = QFontInfo(canvas.font()).family();
  if (QFontDatabase::families().contains(QStringLiteral("Times New Roman"))) {
    EXPECT_EQ(family, "Times New Roman");
  } else if (QFontDatabase::families().contains(QStringLiteral("Liberation Serif"))) {
    EXPECT_EQ(family, "Liberation Serif");
  } else {
    GTEST_SKIP() << "neither Times New Roman nor Liberation Serif is installed (fonts-liberation)";
  }
}

// A printer that cannot start: the document is ended all the same, the
// failure is shown in an error box, and "Готово." is not logged.
TEST_F(PrintFixture, PrinterThatCannotStartIsReported) {
  change_map(state, 2);
  QPrinter printer(QPrinter::HighResolution);
  pdf_printer(printer, dir.file("no such folder/map.pdf"));
  PrinterCanvas canvas(printer);
  EXPECT_FALSE(veltaro::print_map_document(state, canvas, true));
  ASSERT_EQ(window.error_boxes.size(), 1u);
  EXPECT_NE(window.error_boxes[0].find("map.pdf"), std::string::npos) << window.error_boxes[0];
  EXPECT_NE(state.fields.logtext.back(), "Готово.");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("no such folder/map.pdf"))));
}

}  // namespace
