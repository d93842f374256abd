#pragma once
// The change map applied inside a gas-controller program's own settings file,
// which the tuner loads back into that program and writes to the car:
//   KME Diego .ddf: INI text; the model curve in [Model] (20 points, petrol
//     injection time M2XPn to gas injection time M2YPn, whole 1/187 ms) is
//     edited as a multiplier curve is (apply_curve.h);
//   AEB .ml8: a clear first line, then INI-like text XOR'd with a keystream;
//     the coefficient map in [MappaCoefficientiK] (whole numbers 1 to 255 over
//     petrol injection time x engine speed) is edited as a pasted map is
//     (apply_map.h).
// The kind is told by the content, never by the file's name. The new file is
// the old one with only the value text of the edited keys replaced: every
// other byte (line ends, decimal mark, order, an .ml8's binary blocks) stays,
// and an .ml8 is encoded again with the keystream that decoded it.
//
// No window, no exceptions: failures come back as the core's Failure
// (FailureCode::settings_refused, the SettingsError as its area code, the
// message as a value).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/message.h"
#include "output/apply_curve.h"
#include "output/apply_map.h"

namespace veltaro {

enum class SettingsKind : uint8_t {
  none,  // no settings file we know: a pasted map or curve
  ddf,   // KME Diego
  ml8,   // AEB multipoint
};

// What the content is: an .ml8 starts with its clear first line, a .ddf with
// a section header line ("[...]", nothing after the ']').
SettingsKind settings_file_kind(std::string_view bytes);

// "KME Diego (.ddf)", "AEB (.ml8)"; a name, shown as it stands.
std::string_view settings_kind_name(SettingsKind kind);
// The section whose values are edited: "[Model]", "[MappaCoefficientiK]".
std::string_view settings_section(SettingsKind kind);

enum class SettingsError : uint8_t {
  none,
  bad_options,       // fraction, limit or minimum out of range
  not_settings,      // the content is no settings file we know
  undecodable,       // an .ml8 that no known keystream decodes
  no_section,        // the section with the map is missing
  missing_key,       // a key of the map is missing
  duplicate_key,     // a key of the map (or its section) stands twice
  size_mismatch,     // keys beyond the sizes the file gives, or sizes out of range
  bad_value,         // a value of the map that is not what the format allows
  not_rising,        // an axis that does not rise strictly
  hidden_row,        // an .ml8's hidden row that is no copy of its last row
  same_file,         // the new file would replace the original
  write_failed,      // the file could not be written
  read_back,         // what was read back differs from what was meant (the file is removed)
};

inline constexpr int kSettingsErrorCount = static_cast<int>(SettingsError::read_back) + 1;

// The text of an error, beside its code in one table (settings_text.cpp);
// `variant` picks among a code's texts (duplicate_key 0: a section, 1: a key;
// size_mismatch 0: past the .ddf's 20 points, 1: past the .ml8's sizes, 2: a
// size out of range; read_back 0: before writing, 1: the written file;
// bad_options as the apply map's).
MessageKey settings_error_text(SettingsError code, int variant = 0);

// One key whose value text changes.
struct SettingsEdit {
  std::string key;
  size_t offset = 0, length = 0;  // the old value in the (decoded) text
  std::string old_text, new_text;
};

struct SettingsApplyResult {
  SettingsKind kind = SettingsKind::none;
  // .ddf: the model curve as a multiplier curve, times and gas times in ms
  // with three decimals and the file's decimal mark (empty for an .ml8).
  CurveResult curve;
  // .ml8: the coefficient map as a pasted map (map.cells' offsets are into
  // the decoded text; the times in ms with two decimals and ','), its points
  // and counts (empty for a .ddf).
  ApplyResult map;
  // Points the change would have taken out of the format's range: kept.
  int out_of_range = 0;
  std::vector<SettingsEdit> edits;  // in text order
  std::string bytes;                // the new file, whole
};

// The whole calculation on a settings file's bytes. The new bytes are read
// again before they are given back: a value that reads other than meant, or a
// byte outside the edited values that differs, fails with read_back.
Outcome<SettingsApplyResult> apply_change_to_settings(std::string_view bytes, const ChangeGrid& grid,
                                             const ApplyOptions& options);

// The file as it stands, for showing before any run: apply_change_to_settings
// with an empty change map (every point keeps its value).
Outcome<SettingsApplyResult> read_settings_file(std::string_view bytes);

// What became of the points, a line each, as veltaro-cli writes them to
// standard error and the window shows them: the file's kind and section, the
// reasons points kept their value, the count of edited keys.
std::vector<Message> settings_report_lines(const SettingsApplyResult& result, int32_t min_records);

// Writes result.bytes to `path`, reads the file back and compares it byte for
// byte; a difference removes the written file and fails with read_back. A
// path that names the original (`original`) fails with same_file unless
// `replace_original` (the window asked the user).
Checked write_settings_file(const std::string& path, const std::string& original, const SettingsApplyResult& result,
                            bool replace_original);

}  // namespace veltaro
