#include <cstdio>
#include <filesystem>

#include "core/file_io.h"
#include "output/apply_map_file.h"
#include "output/settings_file.h"
#include "output/settings_text.h"

namespace veltaro {

Checked write_settings_file(const std::string& path, const std::string& original, const SettingsApplyResult& result,
                            bool replace_original) {
  if (result.kind == SettingsKind::none)
    return settings_failure(SettingsError::not_settings, 0, {});
  std::error_code ec;
  if (!replace_original && !original.empty() && std::filesystem::equivalent(fs_path(path), fs_path(original), ec))
    return settings_failure(SettingsError::same_file, 0, {});
  const WriteResult written = write_file_atomically(path, result.bytes);
  if (!written.ok) return settings_failure(SettingsError::write_failed, 0, {written.error});
  // A device (standard output) cannot be read back; a file on disk must hold
  // exactly what was meant, or it is not left for the controller program.
  if (!file_kind_of(path).regular) return Done{};
  const Outcome<std::string> back = read_map_file(path);
  if (!back.ok() || back.value() != result.bytes) {
    std::filesystem::remove(fs_path(path), ec);
    return settings_failure(SettingsError::read_back, 1, {});
  }
  return Done{};
}

}  // namespace veltaro
