#pragma once
// Text export of the change map: UTF-8, CR LF lines, tab-separated cells.
#include <functional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/map_table.h"
#include "core/message.h"

namespace veltaro {

// "DD.MM.YYYY hh:nn", as the export and the printout title show the time.
std::string date_time_text(const LocalTime& time);

// How the caller words the export's titles (the window: in its language).
// Empty: in Russian, the key's own text.
using ExportWording = std::function<std::string(const Message& message)>;

// The export's title line: "Данные карты изменений от DD.MM.YYYY hh:nn".
Message export_title(const LocalTime& time);
// The corner of the header row, which names the axes instead of the window's "[Меню]".
inline constexpr MessageKey EXPORT_CORNER = VT_TR("LogLine", "Впр\\Об");

// The whole export file for the change map `kor` (g_kor as it stands): the
// title line with `time`, the row of speed headers after the corner, then one
// line per table row. The title and the corner are worded by `word`; cell
// texts are copied unchanged; every line ends in CR LF.
std::string text_export_image(const MapTable& kor, const LocalTime& time, const ExportWording& word = {});

// What became of writing the export: on success the log line "Данные
// сохранены в текстовый файл <path>" for the caller to log; on failure the
// system's description and no log line.
struct TextExportResult {
  bool ok = false;
  std::string error;
  Message log_line;
};

// Writes the export file of text_export_image(kor, time, word), replacing an
// old one in one step (see write_file_atomically): on failure the old file
// stays as it was.
TextExportResult export_change_map(const std::string& path, const MapTable& kor, const LocalTime& time,
                                   const ExportWording& word = {});

}  // namespace veltaro
