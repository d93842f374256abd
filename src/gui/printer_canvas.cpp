/*
 * Draws a printout on a QPrinter through one QPainter, which is active from begin_document() to
 * end_document(). The drawing calls check the printer before and after they paint, so a failure
 * comes back as false with its reason kept for last_error(). A font may be chosen before the
 * document begins: it is stored and applied at the start.
 */
#include "gui/printer_canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <QPrinter>

#include "gui/ui_language.h"

namespace {

// The length is passed along because a string_view need not end in a zero.
QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Right and bottom edges excluded, as in the printout's rectangles.
QRect rect_of(const veltaro::PrintRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

PrinterCanvas::PrinterCanvas(QPrinter& printer) : printer_(printer) {}

// For a PDF the messages name the output file instead of a printer.
QString PrinterCanvas::printer_name() const {
  if (printer_.outputFormat() == QPrinter::PdfFormat) return printer_.outputFileName();
  return printer_.printerName();
}

// Always returns false, so a caller can record the reason and leave in one statement.
bool PrinterCanvas::fail(const QString& why) {
  error_ = why;
  return false;
}

// The painter is checked first: without an open document the message is that printing has not
// begun, whatever state the printer is in.
bool PrinterCanvas::printing() {
  if (!painter_.isActive()) return fail(QStringLiteral("Печать не начата: %1").arg(printer_name()));
  if (printer_.printerState() == QPrinter::Aborted) return fail(QStringLiteral("Печать прервана: %1").arg(printer_name()));
  if (printer_.printerState() == QPrinter::Error) return fail(QStringLiteral("Ошибка принтера: %1").arg(printer_name()));
  return true;
}

bool PrinterCanvas::begin_document() {
  if (!painter_.begin(&printer_)) {
    if (printer_.outputFormat() == QPrinter::PdfFormat)
      return fail(QStringLiteral("Не удалось создать файл %1").arg(printer_.outputFileName()));
    return fail(QStringLiteral("Не удалось начать печать на принтере %1").arg(printer_.printerName()));
  }
  // One device pixel, black: a cosmetic pen keeps that width on any resolution.
  painter_.setPen(QPen(Qt::black, 0));
  painter_.setBrush(Qt::NoBrush);
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.setFont(font_);
  return printing();
}

bool PrinterCanvas::new_page() {
  if (!printing()) return false;
  if (!printer_.newPage()) return fail(QStringLiteral("Не удалось начать новую страницу: %1").arg(printer_name()));
  return printing();
}

bool PrinterCanvas::end_document() {
  if (!painter_.isActive()) return true;  // nothing was begun, or it has ended already
  // The state is read before end() closes the document. Below, end() stands first in the condition
  // so that it runs even after a failure.
  const bool failed = printer_.printerState() == QPrinter::Error || printer_.printerState() == QPrinter::Aborted;
  if (!painter_.end() || failed) return fail(QStringLiteral("Документ не отправлен на принтер: %1").arg(printer_name()));
  return true;
}

int32_t PrinterCanvas::page_width() const { return printer_.width(); }
int32_t PrinterCanvas::page_height() const { return printer_.height(); }

// The serif hint guides the substitute when the named face is absent. With no document open,
// storing the font is enough and counts as success.
bool PrinterCanvas::set_font(std::string_view name, int points, bool bold) {
  font_ = QFont(text_of(name));
  font_.setStyleHint(QFont::Serif);
  font_.setPointSize(points);
  font_.setBold(bold);
  if (!painter_.isActive()) return true;
  painter_.setFont(font_);
  return printing();
}

// Before the document begins, the metrics are taken for the printer, so the height is in its
// pixels in both cases.
int32_t PrinterCanvas::text_height(std::string_view text) {
  const QFontMetrics metrics = painter_.isActive() ? painter_.fontMetrics() : QFontMetrics(font_, &printer_);
  return metrics.size(Qt::TextSingleLine, text_of(text)).height();
}

bool PrinterCanvas::text_at(int32_t x, int32_t y, std::string_view text) {
  if (!printing()) return false;
  // drawText() expects the baseline while y is the top of the text: y = 100 with an ascent of 30
  // draws at 130.
  painter_.drawText(QPointF(x, y + painter_.fontMetrics().ascent()), text_of(text));
  return printing();
}

bool PrinterCanvas::text_in_box(const veltaro::PrintRect& box, std::string_view text) {
  if (!printing()) return false;
  // Saving and restoring the painter confines the clip to this one text.
  painter_.save();
  painter_.setClipRect(rect_of(box));
  painter_.drawText(QPointF(box.left, box.top + painter_.fontMetrics().ascent()), text_of(text));
  painter_.restore();
  return printing();
}

bool PrinterCanvas::fill_rect(const veltaro::PrintRect& rect, uint32_t colour) {
  if (!printing()) return false;
  // Red is in the lowest byte, then green, then blue: 0xFF8000 becomes red 0, green 128, blue 255.
  // Higher bits are ignored.
  painter_.fillRect(rect_of(rect), QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  return printing();
}

bool PrinterCanvas::line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!printing()) return false;
  painter_.drawLine(x1, y1, x2, y2);
  return printing();
}

std::string PrinterCanvas::last_error() const { return error_.toStdString(); }

std::string PrinterCanvas::worded(const veltaro::Message& message) const { return shown(message).toStdString(); }
