#include "import/recognise.h"

#include <string>

#include "core/state.h"
#include "core/text.h"
#include "import/charset.h"
#include "import/log_file.h"

namespace veltaro {

namespace {

constexpr size_t kHeaderLines = 16;

// Working columns of one separator tried on one line. 8-bit like the layout:
// a role taken by field 256 reads as not taken.
struct Columns {
  uint8_t ob = 0;
  uint8_t vpr_benz = 0;
  uint8_t vpr_gas = 0;
  uint8_t map = 0;
  uint8_t sft = 0;
  uint8_t lft = 0;
};

// Names that take a role only while it is free; a field whose role is taken
// is tried against the names after it.
struct FreeRoleName {
  std::string_view text;
  uint8_t Columns::*role;
};
constexpr FreeRoleName kFreeRoleNames[] = {
    {"REALPCOL", &Columns::map},
    {"RPM", &Columns::ob},
    {"ОБОРОТЫ", &Columns::ob},
    {"REALAVGTG", &Columns::vpr_gas},
    {"REALAVGTB", &Columns::vpr_benz},
    {"ДЛИТЕЛЬНОСТЬ ВПРЫСКА", &Columns::vpr_benz},
    {"МУЛЬТИПЛИКАТИВНАЯ СОСТАВЛЯЮЩАЯ КОРРЕКЦИИ", &Columns::lft},
    {"КОРРЕКЦИЯ", &Columns::sft},
    {"КОЭФФИЦИЕНТ КОРРЕКЦИИ", &Columns::sft},
};

// Classifies one upper-case header field by the column vocabulary.
void classify(std::string_view field, int number, Columns& c) {
  const auto n = static_cast<uint8_t>(number);  // column numbers are 8-bit
  // Exact names always take the role, replacing an earlier column.
  if (field == "MAP") {
    c.map = n;
    return;
  }
  if (field == "GIRI") {
    c.ob = n;
    return;
  }
  if (field == "GAS" || field == "INJ." || field == "INJ,") {
    c.vpr_gas = n;
    return;
  }
  if (field == "BENZ" || field == "INJ.BNZ" || field == "INJ,BNZ") {
    c.vpr_benz = n;
    return;
  }
  const auto has = [field](std::string_view text) { return field.find(text) != std::string_view::npos; };
  for (const FreeRoleName& name : kFreeRoleNames) {
    if (has(name.text) && c.*name.role == 0) {
      c.*name.role = n;
      return;
    }
  }
  // Scanner names: a match decides the field even when its role is taken.
  const auto take = [n](uint8_t& role) {
    if (role == 0) role = n;
  };
  const bool fuel = has("FUEL");
  if (fuel && (has("PW") || has("POW"))) return take(c.vpr_benz);
  if (has("TIME CORR")) return take(c.vpr_benz);
  const bool ft_or_trim = has("FT") || has("TRIM");
  if (has("LONG") && ft_or_trim) return take(c.lft);
  if ((has("SHRT") || fuel || has("SHORT")) && ft_or_trim) return take(c.sft);
  if (has("LFT") || has("LTFT")) return take(c.lft);
  if (has("SFT") || has("STFT")) return take(c.sft);
}

}  // namespace

LogKind recognise_file(State& state, std::string_view file) {
  FileLayout& layout = state.layout;
  std::string path(file);  // the caller's text may be the old cur_file itself
  layout = FileLayout{};
  layout.cur_file = path;

  FileBytes bytes;
  if (!file_exists(path) || !read_log_file(path, bytes, kHeaderLines)) return LogKind::unknown;

  // Conversion and upper case never make or remove a separator byte, so the
  // raw line is split and only the fields in use are converted.
  const bool cp1251 = state.fields.cs_charset.index == 0;
  LineReader reader(bytes.text());
  std::string_view line;
  LogKind kind = LogKind::unknown;
  for (size_t number = 1; number <= kHeaderLines && kind == LogKind::unknown && reader.next(line); ++number) {
    for (const char separator : {'\t', ';', ','}) {
      const LineFields fields = split_line(line, separator);
      if (fields.count < 3) continue;
      Columns cols;
      for (int32_t f = 1; f <= fields.count; ++f) {
        const std::string_view raw = fields.field[f];
        classify(cp1251 ? utf8_simple_upper(cp1251_to_utf8(raw)) : utf8_simple_upper(raw), f, cols);
      }
      if (cols.ob == 0) continue;
      if (cols.vpr_benz != 0 && cols.vpr_gas != 0) {
        kind = LogKind::gas;
      } else if (cols.sft != 0) {
        kind = LogKind::ecu;
      } else {
        continue;
      }
      layout.file_kind = kind;
      layout.col_ob = cols.ob;
      layout.col_vpr_benz = cols.vpr_benz;
      layout.col_vpr_gas = cols.vpr_gas;
      layout.col_map = cols.map;
      layout.col_sft = cols.sft;
      layout.col_lft = cols.lft;
      layout.head_line = static_cast<uint8_t>(number);
      layout.splitter = separator;
      break;
    }
  }
  return kind;
}

}  // namespace veltaro
