/*
 * Keeps the one table that ties each convertible log shape to its name and converter, and answers
 * every query from it.
 */
#include "import/log_format.h"

#include <array>

namespace veltaro {

namespace {

// The captureless lambdas give the converters one common signature; only the VCDS one passes the
// charset on. A format without a row here is never tried.
constexpr std::array<LogFormatRow, 5> kLogFormats = {{
    {LogFormat::stag_osc, VT_TR("LogPhrase", "запись осциллографа AC STAG"),
     [](std::string_view b, Charset) { return convert_stag_osc(b); }},
    {LogFormat::utf16, VT_TR("LogPhrase", "текст UTF-16"), [](std::string_view b, Charset) { return convert_utf16(b); }},
    {LogFormat::obd_long, VT_TR("LogPhrase", "журнал OBD, одно значение в строке"),
     [](std::string_view b, Charset) { return convert_obd_long(b); }},
    {LogFormat::me7_logger, VT_TR("LogPhrase", "ME7 Logger"), [](std::string_view b, Charset) { return convert_me7_logger(b); }},
    {LogFormat::vcds, VT_TR("LogPhrase", "VCDS, измерительные блоки"),
     [](std::string_view b, Charset c) { return convert_vcds(b, c); }},
}};

}  // namespace

std::span<const LogFormatRow> log_formats() { return kLogFormats; }

MessageKey log_format_name(LogFormat format) {
  for (const LogFormatRow& row : kLogFormats)
    if (row.format == format) return row.name;
  // Reached by LogFormat::wide, which has no row because it needs no conversion.
  return VT_TR("LogPhrase", "таблица");
}

}  // namespace veltaro
