/*
 * Reads the one [Model] section of a .ddf text into point values and the places where they stand
 * in that text, and formats numbers with a chosen decimal mark. The scan records each key as it
 * comes, in whatever order; completeness, rising x points and the decimal mark are settled
 * afterwards, since they need the whole section. The first failure ends the reading. Stored
 * offsets refer to the text passed in, so they fit only that same text.
 */
#include "output/ddf_file.h"

#include <cstdio>

#include "output/ini_text.h"
#include "output/settings_text.h"

namespace veltaro {

namespace {

constexpr std::string_view kKind = ".ddf";
constexpr std::string_view kSection = "Model";

// The decimal mark of a value like "3,20855614973262": digits, one mark, digits.
char mark_of(std::string_view v) {
  size_t i = v.starts_with('-') ? 1 : 0;
  size_t digits_before = 0, digits_after = 0;
  char mark = 0;
  for (; i < v.size(); ++i) {
    const char c = v[i];
    if (c >= '0' && c <= '9') {
      (mark ? digits_after : digits_before) += 1;
    } else if ((c == ',' || c == '.') && !mark) {
      mark = c;
    } else {
      return 0;
    }
  }
  return digits_before > 0 && digits_after > 0 ? mark : 0;
}

}  // namespace

// Keeps up to 15 significant digits and drops trailing zeros: 0.5 with ',' gives "0,5", and 3
// gives "3" without a mark.
std::string ddf_float_text(double value, char mark) {
  char buf[64];
  const int n = std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string s(buf, n > 0 ? static_cast<size_t>(n) : 0);
  for (char& c : s)
    if (c == '.') c = mark;
  return s;
}

DdfRead read_ddf(std::string_view text) {
  DdfRead out;
  DdfModel& m = out.model;
  const int sections = count_sections(text, kSection);
  if (sections == 0) {
    out.failure = settings_failure(SettingsError::no_section, 0, {kKind, "[Model]"});
    return out;
  }
  if (sections > 1) {
    out.failure = settings_failure(SettingsError::duplicate_key, 0,
                                   {kKind, "[Model]"});
    return out;
  }
  bool seen_x[kDdfPoints] = {}, seen_y[kDdfPoints] = {}, seen_offset = false;
  char first_mark = 0;
  scan_ini(text, [&](const IniEntry& e) {
    const std::string_view value = text.substr(e.value_offset, e.value_length);
    // Taken before the section test, so a value of another section can supply the fallback mark
    // too.
    if (!first_mark) first_mark = mark_of(value);
    if (e.section != kSection) return true;
    if (e.key == "Offset") {
      if (seen_offset) {
        out.failure = settings_failure(SettingsError::duplicate_key, 1, {kKind, e.key});
        return false;
      }
      seen_offset = true;
      m.offset = {e.value_offset, e.value_length, 0};
      return true;
    }
    const int xi = indexed_key(e.key, "M2XP"), yi = indexed_key(e.key, "M2YP");
    // A negative index means that the key is not of that series; x and y points share the checks
    // below through k.
    const int k = xi >= 0 ? xi : yi;
    if (k < 0) return true;  // another key of the section: copied as it stands
    if (k >= kDdfPoints) {
      out.failure = settings_failure(SettingsError::size_mismatch, 0, {kKind, e.key});
      return false;
    }
    bool& seen = xi >= 0 ? seen_x[k] : seen_y[k];
    if (seen) {
      out.failure = settings_failure(SettingsError::duplicate_key, 1, {kKind, e.key});
      return false;
    }
    seen = true;
    DdfValue& v = xi >= 0 ? m.x[k] : m.y[k];
    v = {e.value_offset, e.value_length, 0};
    if (!whole_number(value, v.value) || v.value > kDdfUnused) {
      out.failure = settings_failure(SettingsError::bad_value, 0,
                                     {kKind, e.key, "0", "65535", value});
      return false;
    }
    return true;
  });
  // Returning false from the callback stops the scan with the failure already set, so the
  // missing-key checks must not run over it.
  if (!out.ok()) return out;
  for (int k = 0; k < kDdfPoints; ++k) {
    for (const bool x : {true, false}) {
      if (x ? seen_x[k] : seen_y[k]) continue;
      const std::string key = (x ? "M2XP" : "M2YP") + std::to_string(k);
      out.failure = settings_failure(SettingsError::missing_key, 0, {kKind, "[Model]", key});
      return out;
    }
  }
  if (!seen_offset) {
    out.failure = settings_failure(SettingsError::missing_key, 0, {kKind, "[Model]", "Offset"});
    return out;
  }
  int last = -1;
  for (int k = 0; k < kDdfPoints; ++k) {
    if (!m.used(k)) continue;
    // Unused points are skipped and each used x is compared with the last used one. With 100,
    // unused, 90 the third point fails; equal neighbours fail as well.
    if (last >= 0 && !(m.x[k].value > m.x[last].value)) {
      const std::string key = "M2XP" + std::to_string(k);
      out.failure = settings_failure(SettingsError::not_rising, 0,
                                     {kKind, "M2XP", key});
      return out;
    }
    last = k;
  }
  const char own = mark_of(text.substr(m.offset.offset, m.offset.length));
  // An Offset written as a whole number shows no mark, so the first one found in the text decides,
  // then the comma.
  m.mark = own ? own : first_mark ? first_mark : ',';
  return out;
}

}  // namespace veltaro
