#pragma once
// Text export of the change map: UTF-8, CR LF lines, tab-separated cells.
#include <functional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/map_table.h"

namespace veltaro {

// "DD.MM.YYYY hh:nn", as the export and the printout title show the time.
std::string date_time_text(const LocalTime& time);

// The whole export file for the change map `kor` (g_kor as it stands): the
// title line with `time`, the row of speed headers after "Впр\Об", then one
// line per table row. Cell texts are copied unchanged; every line ends in CR LF.
std::string text_export_image(const MapTable& kor, const LocalTime& time);

// What became of writing the export: on success the log line "Данные
// сохранены в текстовый файл <path>" for the caller to log; on failure the
// system's description and no log line.
struct TextExportResult {
  bool ok = false;
  std::string error;
  std::string log_line;
};

// Turns the export image into the bytes written: the window in another
// language translates the titles. Empty: the image as it is.
using ExportRewrite = std::function<std::string(const std::string& image)>;

// Writes the export file of text_export_image(kor, time), replacing an old one
// in one step (see write_file_atomically): on failure the old file stays as
// it was.
TextExportResult export_change_map(const std::string& path, const MapTable& kor, const LocalTime& time,
                                   const ExportRewrite& rewrite = {});

}  // namespace veltaro
