// The long format of phone OBD apps: one reading (seconds, parameter, value,
// unit) per row. Pivoted into one row per reading of the engine speed; every
// other parameter shows its latest reading at or before that moment unless
// that reading is more than kFreshSeconds old. Readings are taken in time
// order, and the readings of one moment all count as "at" it, whichever line
// of the file they stand on.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text.h"
#include "import/charset.h"
#include "import/format_text.h"
#include "import/log_format.h"

namespace veltaro {
namespace {

using format_text::Field;

constexpr double kFreshSeconds = 2.0;
constexpr size_t kMaxParams = MAX_FIELDS - 1;
constexpr int32_t kDropped = -1;

// Engine-speed parameter names as the apps write them, upper-cased
// (compared against the upper-cased, trimmed name).
constexpr std::array<std::string_view, 12> kEngineSpeedNames = {
    "ENGINE RPM",
    "ENGINE SPEED",
    "RPM",
    "ENGINE REVS",
    "ОБОРОТЫ ДВИГАТЕЛЯ",
    "ОБОРОТЫ",
    "ОБОРОТЫ ДВС",
    "ОБОРОТЫ КОЛЕНВАЛА",
    "ЧАСТОТА ВРАЩЕНИЯ ДВИГАТЕЛЯ",
    "ЧАСТОТА ВРАЩЕНИЯ КОЛЕНВАЛА",
    "ЧАСТОТА ВРАЩЕНИЯ КОЛЕНЧАТОГО ВАЛА",
    "ЧАСТОТА ВРАЩЕНИЯ",
};

bool is_engine_speed(std::string_view name) {
  const std::string upper = utf8_simple_upper(format_text::trim(name));
  return std::find(kEngineSpeedNames.begin(), kEngineSpeedNames.end(), upper) != kEngineSpeedNames.end();
}

// Seconds with '.' or ',' as decimal mark; false for anything else.
bool read_seconds(std::string_view text, double& out) {
  std::array<char, 64> buf{};
  if (text.empty() || text.size() >= buf.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) buf[i] = text[i] == ',' ? '.' : text[i];
  const char* first = buf.data();
  const char* last = buf.data() + text.size();
  if (*first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, out, std::chars_format::fixed);
  return ec == std::errc() && end == last && std::isfinite(out);
}

struct Reading {
  double seconds;
  Field time;
  Field value;
  int32_t param;
};

struct Param {
  Field name;
  Field unit;
};

bool header_field_is(const std::vector<Field>& f, size_t i, std::string_view word) {
  return i < f.size() && format_text::equals_ascii_nocase(format_text::trim(f[i].text), word);
}

// A reading as Car Scanner writes it, every field closed by ';': seconds, a
// parameter's name, its value (a number or nothing) and its unit (never a
// number), then the empty field after the last ';'.
bool reading_row(std::string_view line, std::vector<Field>& f) {
  line = format_text::trim(line);
  if (line.empty() || line.back() != ';') return false;
  format_text::split_fields(line, ';', f);
  if (f.size() < 5 || !format_text::trim(f.back().text).empty()) return false;
  double number = 0;
  const std::string_view name = format_text::trim(f[1].text);
  const std::string_view unit = format_text::trim(f[3].text);
  return read_seconds(format_text::trim(f[0].text), number) && !name.empty() && !read_seconds(name, number) &&
         !read_seconds(unit, number);
}

// A header line of other words than SECONDS, PID, VALUE, UNITS: four names
// (no number among them), closed by ';'.
bool other_header(std::string_view line, std::vector<Field>& f) {
  line = format_text::trim(line);
  if (line.empty() || line.back() != ';') return false;
  format_text::split_fields(line, ';', f);
  if (f.size() < 5) return false;
  double number = 0;
  for (size_t i = 0; i < 4; ++i) {
    const std::string_view name = format_text::trim(f[i].text);
    if (name.empty() || read_seconds(name, number)) return false;
  }
  return true;
}

// A log of readings without the SECONDS;PID;VALUE;UNITS header (none, or one
// in other words): its first lines (up to 16, at least 3) after that header
// are all readings, of at least two parameters, one of them twice (the apps
// read their parameters in turn). `header` says whether a header line comes first.
bool readings_without_header(std::string_view text, bool& header) {
  TextLines lines(text, LineEnds::lf);
  std::vector<Field> f;
  std::vector<std::string> names;
  std::string_view line;
  size_t rows = 0;
  bool repeated = false;
  header = false;
  bool first = true;
  while (rows < 16 && lines.next(line)) {
    if (format_text::trim(line).empty()) continue;
    if (first && other_header(line, f)) {
      header = true;
      first = false;
      continue;
    }
    first = false;
    if (!reading_row(line, f)) return false;
    const std::string name(format_text::trim(f[1].text));
    repeated = repeated || std::find(names.begin(), names.end(), name) != names.end();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    ++rows;
  }
  return rows >= 3 && names.size() >= 2 && repeated;
}

}  // namespace

FormatOutcome convert_obd_long(std::string_view bytes) {
  using format_text::refused;
  const std::string_view text = format_text::without_utf8_bom(bytes);
  TextLines lines(text, LineEnds::lf);
  std::string_view line;
  if (!lines.next(line)) return {};
  std::vector<Field> fields;
  fields.reserve(8);
  format_text::split_fields(line, ';', fields);
  if (!header_field_is(fields, 0, "SECONDS") || !header_field_is(fields, 1, "PID")) {
    // Rows of readings under another header or none: read from the first
    // line, or the one after that header.
    bool header = false;
    if (!readings_without_header(text, header)) return {};
    lines = TextLines(text, LineEnds::lf);
    if (header)
      while (lines.next(line) && format_text::trim(line).empty()) {
      }
  } else if (!header_field_is(fields, 2, "VALUE") || !header_field_is(fields, 3, "UNITS")) {
    if (!lines.ended()) {
      return refused(LogFormat::obd_long, FormatFault::truncated,
                     VT_TR("LogLine", "Журнал OBD обрывается в строке заголовка."));
    }
    return refused(LogFormat::obd_long, FormatFault::no_header,
                   VT_TR("LogLine", "Заголовок журнала OBD не \"SECONDS\";\"PID\";\"VALUE\";\"UNITS\"."));
  }

  std::vector<Reading> readings;
  // A reading line takes some 40 bytes or more (quotes, unit, position).
  readings.reserve(text.size() / 40 + 1);
  std::vector<Param> params;
  std::unordered_map<std::string_view, int32_t> index;
  int32_t skipped = 0;
  int32_t dropped = 0;
  int32_t engine = -1;
  int32_t last_param = -1;
  while (lines.next(line)) {
    if (format_text::trim(line).empty()) continue;
    format_text::split_fields(line, ';', fields);
    double seconds = 0;
    const std::string_view name = fields.size() >= 3 ? format_text::trim(fields[1].text) : std::string_view{};
    if (name.empty() || !read_seconds(format_text::trim(fields[0].text), seconds)) {
      ++skipped;
      continue;
    }
    // Apps write the parameters of one moment in turn: the previous one is
    // checked before the table.
    int32_t param = last_param >= 0 && format_text::trim(params[last_param].name.text) == name ? last_param : -1;
    if (param < 0) {
      const auto [it, added] = index.try_emplace(name, kDropped);
      if (added) {
        // A table holds at most MAX_FIELDS fields: the time, the parameters,
        // and the engine speed's place kept until it turns up.
        const bool engine_speed = engine < 0 && is_engine_speed(name);
        if (engine_speed || params.size() + (engine < 0 ? 1 : 0) < kMaxParams) {
          if (engine_speed) engine = static_cast<int32_t>(params.size());
          it->second = static_cast<int32_t>(params.size());
          params.push_back({fields[1], Field{}});
        } else {
          ++dropped;
        }
      }
      param = it->second;
      if (param == kDropped) continue;
    }
    last_param = param;
    Param& p = params[param];
    if (p.unit.text.empty() && fields.size() > 3) p.unit = fields[3];
    readings.push_back({seconds, fields[0], fields[2], param});
  }

  if (engine < 0) {
    return refused(LogFormat::obd_long, FormatFault::no_engine_speed,
                   VT_TR("LogLine", "В журнале OBD нет параметра оборотов двигателя."));
  }

  const auto earlier = [](const Reading& a, const Reading& b) { return a.seconds < b.seconds; };
  if (!std::is_sorted(readings.begin(), readings.end(), earlier)) {
    std::stable_sort(readings.begin(), readings.end(), earlier);
  }

  std::string out;
  size_t engine_readings = 0;
  for (const Reading& r : readings) engine_readings += r.param == engine;
  out.reserve(64 * params.size() + engine_readings * (12 + 10 * params.size()));
  out += "Время (с)";
  for (const Param& p : params) {
    out.push_back('\t');
    format_text::append_field(out, Field{format_text::trim(p.name.text), p.name.quoted});
    const std::string_view unit = format_text::trim(p.unit.text);
    if (!unit.empty()) {
      out += " (";
      format_text::append_field(out, Field{unit, p.unit.quoted});
      out.push_back(')');
    }
  }
  out.push_back('\n');

  // latest[p]: the reading of parameter p last seen, -1 before its first.
  std::vector<int64_t> latest(params.size(), -1);
  const size_t n = readings.size();
  for (size_t i = 0; i < n;) {
    const double moment = readings[i].seconds;
    size_t j = i;
    for (; j < n && readings[j].seconds == moment; ++j) latest[readings[j].param] = static_cast<int64_t>(j);
    for (size_t k = i; k < j; ++k) {
      if (readings[k].param != engine) continue;
      format_text::append_number_cell(out, format_text::trim(readings[k].time.text));
      for (size_t p = 0; p < params.size(); ++p) {
        out.push_back('\t');
        const Reading* r = nullptr;
        if (static_cast<int32_t>(p) == engine) {
          r = &readings[k];
        } else if (latest[p] >= 0 && moment - readings[latest[p]].seconds <= kFreshSeconds + 1e-9) {
          r = &readings[latest[p]];
        }
        if (r) format_text::append_number_cell(out, format_text::trim(r->value.text));
      }
      out.push_back('\n');
    }
    i = j;
  }

  FormatOutcome outcome = format_text::converted(LogFormat::obd_long, std::move(out));
  if (skipped > 0) {
    outcome.table.notes.push_back(msg(VT_TR("LogLine", "Строк без показания пропущено: %1"), skipped));
  }
  if (dropped > 0) {
    outcome.table.notes.push_back(msg(VT_TR("LogLine", "Параметров сверх %1 отброшено: %2"), kMaxParams, dropped));
  }
  return outcome;
}

}  // namespace veltaro
