#include "import/inspect.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/text.h"
#include "import/charset.h"
#include "import/log_file.h"
#include "import/log_source.h"
#include "import/recognise.h"

namespace veltaro {

namespace {

constexpr int kLastScannedLine = 50;

// The data row starts where digits, minus signs and points make up more than
// half of a line's bytes (as UTF-8); a decimal comma does not count. Conversion
// changes only bytes above 127, so the count is taken on the line as read.
bool looks_like_data(std::string_view raw, Charset charset) {
  // A logger's "# recorded 2026-11-21 14:00:25" is preamble, digits or not.
  if (raw.empty() || raw.front() == '#') return false;
  const auto digit_like = std::count_if(
      raw.begin(), raw.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; });
  const size_t size = utf8_size(raw, charset);
  return static_cast<size_t>(digit_like) * 2 > size;
}

char chosen_separator(int choice, size_t semicolons, size_t tabs, size_t commas) {
  switch (choice) {
    case 1:
      return ';';
    case 2:
      return '\t';
    case 3:
      return ',';
    default: {
      const size_t top = std::max({semicolons, tabs, commas});
      return semicolons == top ? ';' : tabs == top ? '\t' : ',';
    }
  }
}

std::vector<Message> hint_lines(CharsetHint hint) {
  Message line = charset_hint_line(hint);
  if (line.empty()) return {};
  return {std::move(line)};
}

}  // namespace

Outcome<Examination> examine_log(std::string_view file, Charset chosen, int splitter_choice, LogSink& log) {
  const std::string path(file);
  // One read serves both passes; neither looks past line 50. A log recorded
  // in another shape is examined as the wide table made of it (UTF-8).
  FileBytes bytes;
  if (!read_log_file(path, bytes, kLastScannedLine + 1)) return Failure{FailureCode::no_access, path, {}};
  Charset charset = chosen;
  Recognition recognition = recognise_log(path, charset);
  std::string_view text = bytes.text();
  const bool converted = recognition.conversion.kind == FormatOutcome::Kind::converted;
  if (converted) {
    for (const Message& line : format_lines(*recognition.layout.converted)) log.line(line);
    text = recognition.layout.converted->text;
    charset = Charset::utf8;
  } else if (recognition.conversion.kind == FormatOutcome::Kind::refused) {
    log.line(recognition.conversion.reason);
  }
  size_t commas = 0, semicolons = 0, tabs = 0;
  int data_line = -1;
  {
    TextLines reader(text);
    std::string_view raw;
    for (int number = 0; number <= kLastScannedLine && reader.next(raw); ++number) {
      for (const char c : raw) {
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
      }
      if (number >= 1 && looks_like_data(raw, charset)) {
        data_line = number;
        break;
      }
    }
  }
  if (std::max({commas, semicolons, tabs}) < 2 || data_line < 0) {
    return Failure{FailureCode::header_not_found, path, hint_lines(recognition.hint)};
  }
  const char separator = chosen_separator(splitter_choice, semicolons, tabs, commas);
  // Captions: field k + 1 of every line before the data that has 3 or more
  // fields, each followed by a blank, so a two-line header joins its words.
  std::array<std::string, MAX_FIELDS> header_texts;
  int widest = 0;
  {
    TextLines reader(text);
    std::string_view raw;
    for (int number = 0; number < data_line && reader.next(raw); ++number) {
      // Separators are ASCII and survive the conversion: split first, convert the fields.
      const LineFields fields = split_line(raw, separator);
      if (fields.count < 3) continue;
      widest = std::max(widest, fields.count);
      for (int32_t k = 0; k < fields.count; ++k) {
        const std::string_view field = fields.field[k + 1];
        if (charset != Charset::utf8) {
          header_texts[k] += to_utf8(field, charset);
        } else {
          header_texts[k] += field;
        }
        header_texts[k] += ' ';
      }
    }
  }
  if (widest == 0) {
    return Failure{FailureCode::read_error, path, {}};
  }
  Examination ex;
  ex.captions.assign(header_texts.begin(), header_texts.begin() + widest);
  ex.hint = recognition.hint;
  uint8_t lines_to_skip = static_cast<uint8_t>(data_line);
  ex.layout = std::move(recognition.layout);
  const FileLayout& layout = ex.layout;
  // A gas-controller log that carries the engine controller's trims serves
  // by itself: the petrol time is the injection time.
  const bool gas_with_trims = layout.file_kind == LogKind::gas && recognition.gas_trims.sft != 0;
  ex.recognised = layout.file_kind == LogKind::ecu || gas_with_trims;
  if (ex.recognised) {
    const LogColumns trims = gas_with_trims ? recognition.gas_trims : layout.cols;
    ex.picks.ob = layout.cols.ob;
    ex.picks.vpr_benz = layout.cols.vpr_benz;
    ex.picks.sft = trims.sft;
    ex.picks.lft = trims.lft;
    lines_to_skip = layout.head_line;
  }
  const bool ecu = layout.file_kind == LogKind::ecu;
  ex.layout.splitter = separator;
  ex.layout.head_line = lines_to_skip;
  ex.examined.splitter = separator;
  ex.examined.head_line = lines_to_skip;
  ex.examined.converted = layout.converted;
  ex.examined.col_status = ecu ? layout.cols.status : 0;
  ex.examined.status_flag = ecu && layout.cols.status_flag;
  ex.examined.col_gas = gas_with_trims ? layout.cols.vpr_gas : 0;
  if (ex.recognised) {
    ex.examined.time = recognition.time;
    ex.examined.col_temp_reducer = recognition.temperatures.temp_reducer;
    ex.examined.col_temp_coolant = recognition.temperatures.temp_coolant;
  }
  return ex;
}

}  // namespace veltaro
