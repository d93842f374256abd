#pragma once
// What the printout asks of a printer: a page-by-page canvas in device pixels
// with the origin at the top-left corner of the printable area. The window
// implements it over the platform's printer; tests record the calls.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/message.h"

namespace veltaro {

// A rectangle in device pixels; right and bottom are excluded.
struct PrintRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const PrintRect&, const PrintRect&) = default;
};

// Every drawing call returns false when the printer failed; last_error() then
// tells why in the system's words. Text and lines are black, lines one device
// pixel wide, text drawn without filling its background.
class PrintCanvas {
 public:
  virtual ~PrintCanvas() = default;
  virtual bool begin_document() = 0;
  virtual bool new_page() = 0;
  // Sends the document to the printer. Called also after a failed
  // begin_document or drawing call, so it must accept any state.
  virtual bool end_document() = 0;
  virtual int32_t page_width() const = 0;   // printable area
  virtual int32_t page_height() const = 0;
  virtual bool set_font(std::string_view name, int points, bool bold) = 0;
  // Height in pixels of the text in the current font (may come negative).
  virtual int32_t text_height(std::string_view text) = 0;
  virtual bool text_at(int32_t x, int32_t y, std::string_view text) = 0;
  // Text starting at the box's top-left corner, cut at the box's edges.
  virtual bool text_in_box(const PrintRect& box, std::string_view text) = 0;
  virtual bool fill_rect(const PrintRect& rect, uint32_t colour) = 0;
  virtual bool line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual std::string last_error() const = 0;
  // The printout's titles in the reader's language: Russian unless the
  // printer's owner (the window) speaks another.
  virtual std::string worded(const Message& message) const { return russian(message); }
};

}  // namespace veltaro
