#include "import/log_format.h"

#include <array>

namespace veltaro {

namespace {

constexpr std::array<LogFormatRow, 5> kLogFormats = {{
    {LogFormat::stag_osc, "запись осциллографа AC STAG",
     [](std::string_view b, Charset) { return convert_stag_osc(b); }},
    {LogFormat::utf16, "текст UTF-16", [](std::string_view b, Charset) { return convert_utf16(b); }},
    {LogFormat::obd_long, "журнал OBD, одно значение в строке",
     [](std::string_view b, Charset) { return convert_obd_long(b); }},
    {LogFormat::me7_logger, "ME7 Logger", [](std::string_view b, Charset) { return convert_me7_logger(b); }},
    {LogFormat::vcds, "VCDS, измерительные блоки",
     [](std::string_view b, Charset c) { return convert_vcds(b, c); }},
}};

}  // namespace

std::span<const LogFormatRow> log_formats() { return kLogFormats; }

std::string_view log_format_name(LogFormat format) {
  for (const LogFormatRow& row : kLogFormats)
    if (row.format == format) return row.name;
  return "таблица";
}

}  // namespace veltaro
