#pragma once
// What every input of a controller program's settings file must keep (the
// fuzz_ddf and fuzz_ml8 targets): the reader never crashes or hangs; a file it
// reads goes through a zero change byte for byte; a change never fails its
// own read-back, and undoing the edits gives the original text back; the new
// file reads again, and a zero change leaves it as it is.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "output/ml8_cipher.h"
#include "output/settings_file.h"

namespace veltaro::fuzz {

// Every cell of rows 1 to 12 ms by 500 to 7000 rpm with the same change.
inline ChangeGrid settings_grid(double change) {
  ChangeGrid g;
  for (double t = 1; t <= 12; t += 1) g.times.push_back(t);
  for (double s = 500; s <= 7000; s += 500) g.speeds.push_back(s);
  g.change.assign(g.times.size() * g.speeds.size(), change);
  g.records.assign(g.change.size(), 5);
  return g;
}

// The text the edits stand in: the file itself, or an .ml8's decoded body.
inline std::string edited_text(std::string_view bytes, SettingsKind kind) {
  if (kind != SettingsKind::ml8) return std::string(bytes);
  const std::string_view body = bytes.substr(kMl8Head.size());
  return ml8_xor(body, ml8_find_key(body));
}

// The new text with every edit's old value put back.
inline std::string undone(const std::string& text, const std::vector<SettingsEdit>& edits) {
  std::string out;
  size_t copied = 0;
  long shift = 0;  // new text minus old text, before the edit at hand
  for (const SettingsEdit& e : edits) {
    const size_t at = static_cast<size_t>(static_cast<long>(e.offset) + shift);
    check(at >= copied && at + e.new_text.size() <= text.size(), "an edit lies outside the new text");
    check(text.compare(at, e.new_text.size(), e.new_text) == 0, "an edit's new value is not where it says");
    out.append(text, copied, at - copied);
    out += e.old_text;
    copied = at + e.new_text.size();
    shift += static_cast<long>(e.new_text.size()) - static_cast<long>(e.old_text.size());
  }
  out.append(text, copied, std::string::npos);
  return out;
}

inline void check_settings_file(std::string_view bytes) {
  ApplyOptions options;
  options.min_records = 0;
  const Outcome<SettingsApplyResult> zero = apply_change_to_settings(bytes, settings_grid(0), options);
  if (zero.ok()) {
    check(zero->bytes == bytes, "a zero change changed the file");
    check(zero->edits.empty(), "a zero change edited a key");
  }
  for (const double change : {12.5, -60.0, 400.0}) {
    const Outcome<SettingsApplyResult> r = apply_change_to_settings(bytes, settings_grid(change), options);
    check(r.ok() || r.failure().area<SettingsError>() != SettingsError::read_back,
          "the new file does not read back as meant");
    check(r.ok() == zero.ok() && (!r.ok() || r->kind == settings_file_kind(bytes)), "a change read the file otherwise");
    if (!r.ok()) continue;
    check(undone(edited_text(r->bytes, r->kind), r->edits) == edited_text(bytes, r->kind),
          "the new file differs outside its edited values");
    const Outcome<SettingsApplyResult> again = apply_change_to_settings(r->bytes, settings_grid(0), options);
    check(again.ok() && again->bytes == r->bytes, "the new file does not read as the old one did");
  }
}

}  // namespace veltaro::fuzz
