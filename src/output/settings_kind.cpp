#include "core/text.h"
#include "output/ml8_cipher.h"
#include "output/settings_file.h"

namespace veltaro {

SettingsKind settings_file_kind(std::string_view bytes) {
  if (bytes.starts_with(kMl8Head)) return SettingsKind::ml8;
  // A .ddf opens with a section header alone on its line; a pasted map's
  // first line holds separators, a pasted curve's numbers.
  std::string_view first;
  TextLines(bytes, LineEnds::lf).next(first);
  if (first.size() < 3 || first.front() != '[' || first.back() != ']') return SettingsKind::none;
  if (first.find_first_of("\t;") != std::string_view::npos) return SettingsKind::none;
  if (bytes.find('\0') != std::string_view::npos) return SettingsKind::none;
  return SettingsKind::ddf;
}

std::string_view settings_kind_name(SettingsKind kind) {
  switch (kind) {
    case SettingsKind::ddf: return "KME Diego (.ddf)";
    case SettingsKind::ml8: return "AEB (.ml8)";
    case SettingsKind::none: return {};
  }
  return {};
}

std::string_view settings_section(SettingsKind kind) {
  switch (kind) {
    case SettingsKind::ddf: return "[Model]";
    case SettingsKind::ml8: return "[MappaCoefficientiK]";
    case SettingsKind::none: return {};
  }
  return {};
}

}  // namespace veltaro
