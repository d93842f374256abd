/*
 * Builds the change map's text export in memory and then writes it to disk in one call.
 * export_change_map takes the whole image from text_export_image, which puts the title from
 * export_title above the table's rows, and reports either the system's error or a log line.
 */
#include "output/text_export.h"

#include <cstdio>

#include "core/file_io.h"

namespace veltaro {

namespace {

// Pads to at least two digits but never cuts: 7 gives "07", 123 stays "123".
void append_two_digits(std::string& out, int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", value);
  out += buf;
}

}  // namespace

std::string date_time_text(const LocalTime& t) {
  std::string out;
  append_two_digits(out, t.day);
  out += '.';
  append_two_digits(out, t.month);
  out += '.';
  char year[16];
  std::snprintf(year, sizeof year, "%04d", t.year);
  out += year;
  out += ' ';
  append_two_digits(out, t.hour);
  out += ':';
  append_two_digits(out, t.minute);
  return out;
}

Message export_title(const LocalTime& time) {
  return msg(VT_TR("LogLine", "Данные карты изменений от %1"), date_time_text(time));
}

std::string text_export_image(const MapTable& t, const LocalTime& time, const ExportWording& word) {
  // An empty std::function throws when called, so it is tested first and the Russian text used
  // instead.
  const auto worded = [&word](const Message& m) { return word ? word(m) : russian(m); };
  std::string out = worded(export_title(time));
  out += "\r\n";
  // The corner holds the window's "[Меню]"; the file names the axes instead.
  out += worded(EXPORT_CORNER);
  // Starts at column 1 because the corner is already written; the row test keeps a table without
  // rows from being asked for its header row.
  for (int k = 1; k < t.col_count() && t.row_count() > 0; ++k) {
    out += '\t';
    out += t.cell(k, 0);
  }
  out += "\r\n";
  for (int r = 1; r < t.row_count(); ++r) {
    if (t.col_count() > 0) out += t.cell(0, r);
    for (int k = 1; k < t.col_count(); ++k) {
      out += '\t';
      out += t.cell(k, r);
    }
    out += "\r\n";
  }
  return out;
}

TextExportResult export_change_map(const std::string& path, const MapTable& kor, const LocalTime& time,
                                   const ExportWording& word) {
  TextExportResult out;
  const std::string image = text_export_image(kor, time, word);
  const WriteResult written = write_file_atomically(path, image);
  // On failure log_line stays empty, so the caller has only the error to show.
  if (!written.ok) {
    out.error = written.error;
    return out;
  }
  out.ok = true;
  out.log_line = msg(VT_TR("LogLine", "Данные сохранены в текстовый файл %1"), path);
  return out;
}

}  // namespace veltaro
