#pragma once
// The printout's canvas on a real printer (or a PDF file): the printer the user
// picked in the print dialog, painted with a QPainter in the printer's device
// pixels, the origin at the top-left corner of the printable area.
#include <QFont>
#include <QPainter>
#include <QString>

#include "output/print_canvas.h"

class QPrinter;

class PrinterCanvas : public veltaro::PrintCanvas {
 public:
  // The printer must outlive the canvas; its resolution, page and colour mode
  // are the caller's (the print dialog's) choice.
  explicit PrinterCanvas(QPrinter& printer);

  bool begin_document() override;
  bool new_page() override;
  bool end_document() override;
  int32_t page_width() const override;
  int32_t page_height() const override;
  bool set_font(std::string_view name, int points, bool bold) override;
  int32_t text_height(std::string_view text) override;
  bool text_at(int32_t x, int32_t y, std::string_view text) override;
  bool text_in_box(const veltaro::PrintRect& box, std::string_view text) override;
  bool fill_rect(const veltaro::PrintRect& rect, uint32_t colour) override;
  bool line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  std::string last_error() const override;
  // The titles in the window's language.
  std::string worded(const veltaro::Message& message) const override;

  // The font as last set; on a system without the named face, fontconfig
  // picks a metric-compatible one (Times New Roman: Liberation Serif).
  const QFont& font() const { return font_; }

 private:
  bool printing();  // false, with last_error set, once the printer has failed
  bool fail(const QString& why);
  QString printer_name() const;

  QPrinter& printer_;
  QPainter painter_;
  QFont font_;
  QString error_;
};
