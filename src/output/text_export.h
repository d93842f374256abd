#pragma once
// Text export of the change map: UTF-8, CR LF lines, tab-separated cells.
#include <string>
#include <string_view>

#include "core/clock.h"

namespace veltaro {

struct State;

// "DD.MM.YYYY hh:nn", as the export and the printout title show the time.
std::string date_time_text(const LocalTime& time);

// The whole export file for g_kor as it stands: the title line with the time
// of state.clock, the row of speed headers after "Впр\Об", then one line per
// table row. Cell texts are copied unchanged; every line ends in CR LF.
// Reads g_kor and state.clock.
std::string text_export_image(const State& state);

// Writes the export file (replacing an old one in one step, see
// write_file_atomically) and, on success, logs "Данные сохранены в текстовый
// файл <path>". On failure nothing is logged and the old file stays as it was;
// `error` gets the system's description and false is returned. Reads g_kor
// and state.clock; writes the log.
bool write_text_export(State& state, const std::string& path, std::string& error);

}  // namespace veltaro
