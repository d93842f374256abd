#pragma once
// Text export of the change map: UTF-8, CR LF lines, tab-separated cells.
#include <string>
#include <string_view>

namespace veltaro {

struct State;

// The whole export file for the table as it stands, with the given title time.
std::string text_export_image(const State& state);

// Writes the export file and, on success, logs "Данные сохранены в текстовый
// файл <path>". On failure nothing is logged; `error` gets the system's
// description and false is returned.
bool write_text_export(State& state, const std::string& path, std::string& error);

}  // namespace veltaro
