/*
 * Decodes an .ml8 body and builds a checked Ml8Map from it, or stops at the first failure.
 * read_ml8 strips the clear line, finds the keystream, and scans the section twice: first for the
 * two sizes, then for the axes and cells, whose vectors and limits depend on those sizes.
 * Completeness, rising axes and the hidden row are checked last, once the slots are filled. The
 * small helpers above it word the failures.
 */
#include "output/ml8_file.h"

#include "output/settings_text.h"

namespace veltaro {

namespace {

constexpr std::string_view kKind = ".ml8";
constexpr std::string_view kSection = "MappaCoefficientiK";
constexpr std::string_view kSectionShown = "[MappaCoefficientiK]";
constexpr int kMaxSpeed = 30000;
// The largest number whole_number accepts, so this bound turns away no time that parsed.
constexpr int kMaxTicks = 999999999;

// "MappaK{r}_{c}": r and c, or false.
bool cell_key(std::string_view key, int& r, int& c) {
  if (!key.starts_with("MappaK")) return false;
  const std::string_view rest = key.substr(6);
  const size_t us = rest.find('_');
  if (us == std::string_view::npos) return false;
  const std::string_view rs = rest.substr(0, us), cs = rest.substr(us + 1);
  return rs.size() <= 4 && cs.size() <= 4 && whole_number(rs, r) && whole_number(cs, c);
}

std::optional<Failure> twice(std::string_view key) {
  return settings_failure(SettingsError::duplicate_key, 1, {kKind, key});
}

std::optional<Failure> beyond(std::string_view key, int rows, int cols) {
  const std::string r = std::to_string(rows), c = std::to_string(cols);
  return settings_failure(SettingsError::size_mismatch, 1,
                          {kKind, key, r, c});
}

std::optional<Failure> bad(std::string_view key, int low, int high, std::string_view value) {
  const std::string l = std::to_string(low), h = std::to_string(high);
  return settings_failure(SettingsError::bad_value, 0,
                          {kKind, key, l, h, value});
}

std::optional<Failure> missing(std::string_view key) {
  return settings_failure(SettingsError::missing_key, 0, {kKind, kSectionShown, key});
}

}  // namespace

// On failure the map may be partly filled, so ok() must be asked before the map is used.
Ml8Read read_ml8(std::string_view bytes) {
  Ml8Read out;
  Ml8Map& m = out.map;
  // Without the clear first line the body stays empty, no keystream fits, and the file is refused
  // as undecodable.
  const std::string_view body = bytes.starts_with(kMl8Head) ? bytes.substr(kMl8Head.size()) : std::string_view{};
  m.key = ml8_find_key(body);
  if (m.key == Ml8Key::none) {
    out.failure = settings_failure(SettingsError::undecodable, 0, {kKind});
    return out;
  }
  // All offsets kept in the map count from the start of this decoded text, not from the start of
  // the file.
  m.text = ml8_xor(body, m.key);
  const std::string_view text = m.text;
  const int sections = count_sections(text, kSection);
  if (sections == 0) {
    out.failure = settings_failure(SettingsError::no_section, 0, {kKind, kSectionShown});
    return out;
  }
  if (sections > 1) {
    out.failure = settings_failure(SettingsError::duplicate_key, 0,
                                   {kKind, kSectionShown});
    return out;
  }

  // The sizes first: every other key is checked against them.
  bool seen_rows = false, seen_cols = false;
  // A pass of its own, because an axis or cell key may stand above the sizes in the file.
  scan_ini(text, [&](const IniEntry& e) {
    if (e.section != kSection || (e.key != "NumeroRighe" && e.key != "NumeroColonne")) return true;
    const bool is_rows = e.key == "NumeroRighe";
    bool& seen = is_rows ? seen_rows : seen_cols;
    if (seen) {
      out.failure = twice(e.key);
      return false;
    }
    seen = true;
    const std::string_view value = text.substr(e.value_offset, e.value_length);
    int& size = is_rows ? m.rows : m.cols;
    if (!whole_number(value, size) || size < kMl8MinSize || size > kMl8MaxSize) {
      out.failure = settings_failure(SettingsError::size_mismatch, 2,
                                     {kKind, e.key, "2", "64", value});
      return false;
    }
    return true;
  });
  if (!out.ok()) return out;
  if (!seen_rows || !seen_cols) {
    out.failure = missing(seen_rows ? "NumeroColonne" : "NumeroRighe");
    return out;
  }

  const size_t rows = static_cast<size_t>(m.rows), cols = static_cast<size_t>(m.cols);
  m.speeds.assign(cols, {});
  m.times.assign(rows, {});
  // One row more than the sizes say, for the hidden row: 4 rows by 3 columns make 15 cells, the
  // hidden ones at 12 to 14.
  m.cells.assign((rows + 1) * cols, {});
  std::vector<bool> seen_speed(cols), seen_time(rows), seen_cell((rows + 1) * cols);
  // One key of an axis or of the map: seen once, within its range.
  const auto take = [&](const IniEntry& e, std::vector<bool>::reference seen, KeyValue& slot, int low, int high) {
    const std::string_view value = text.substr(e.value_offset, e.value_length);
    // `seen` is a proxy into the vector<bool>, so setting it below marks the key in the caller's
    // vector although it is passed by value.
    if (seen) return twice(e.key);
    seen = true;
    slot = {e.value_offset, e.value_length, 0};
    if (!whole_number(value, slot.value) || slot.value < low || slot.value > high) return bad(e.key, low, high, value);
    return std::optional<Failure>{};
  };
  scan_ini(text, [&](const IniEntry& e) {
    if (e.section != kSection) return true;
    int r = -1, c = -1;
    // indexed_key gives -1 for a foreign key, which passes it on to the next branch; a key that
    // fits none of the three forms is skipped without a failure.
    if ((c = indexed_key(e.key, "RifGiriK")) >= 0) {
      // The range is tested before the slot is touched, since c may be as high as 9999 while the
      // vectors hold `cols` entries.
      out.failure = c >= m.cols ? beyond(e.key, m.rows, m.cols) : take(e, seen_speed[c], m.speeds[c], 0, kMaxSpeed);
    } else if ((r = indexed_key(e.key, "RifTempiK")) >= 0) {
      out.failure = r >= m.rows ? beyond(e.key, m.rows, m.cols) : take(e, seen_time[r], m.times[r], 0, kMaxTicks);
    } else if (cell_key(e.key, r, c)) {
      const size_t k = static_cast<size_t>(r) * cols + static_cast<size_t>(c);
      // Row number m.rows is allowed here, being the hidden row; a column has no such extra.
      out.failure = r > m.rows || c >= m.cols ? beyond(e.key, m.rows, m.cols)
                                              : take(e, seen_cell[k], m.cells[k], kMl8MinValue, kMl8MaxValue);
    }
    return out.ok();
  });
  if (!out.ok()) return out;

  for (size_t c = 0; c < cols; ++c)
    if (!seen_speed[c]) {
      out.failure = missing("RifGiriK" + std::to_string(c));
      return out;
    }
  for (size_t r = 0; r < rows; ++r)
    if (!seen_time[r]) {
      out.failure = missing("RifTempiK" + std::to_string(r));
      return out;
    }
  // The hidden row's keys are required too. With 3 columns and 4 rows, k = 13 is reported as
  // MappaK4_1.
  for (size_t k = 0; k < seen_cell.size(); ++k)
    if (!seen_cell[k]) {
      out.failure = missing("MappaK" + std::to_string(k / cols) + "_" + std::to_string(k % cols));
      return out;
    }
  // Sets the failure itself and returns false at the first value that is equal to or below the one
  // before it.
  const auto rising = [&](const std::vector<KeyValue>& axis, std::string_view prefix) {
    for (size_t i = 1; i < axis.size(); ++i)
      if (!(axis[i].value > axis[i - 1].value)) {
        const std::string key = std::string(prefix) + std::to_string(i);
        out.failure = settings_failure(SettingsError::not_rising, 0,
                                       {kKind, prefix, key});
        return false;
      }
    return true;
  };
  if (!rising(m.speeds, "RifGiriK") || !rising(m.times, "RifTempiK")) return out;
  for (size_t c = 0; c < cols; ++c)
    if (m.cells[rows * cols + c].value != m.cells[(rows - 1) * cols + c].value) {
      const std::string key = "MappaK" + std::to_string(rows) + "_" + std::to_string(c);
      out.failure = settings_failure(SettingsError::hidden_row, 0, {kKind, key});
      return out;
    }
  return out;
}

}  // namespace veltaro
