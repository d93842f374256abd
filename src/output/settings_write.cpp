#include <cstdio>
#include <filesystem>

#include "core/file_io.h"
#include "output/apply_map_file.h"
#include "output/settings_file.h"
#include "output/settings_text.h"

namespace veltaro {

SettingsFailure write_settings_file(const std::string& path, const std::string& original,
                                    const SettingsApplyResult& result, bool replace_original) {
  if (!result.ok() || result.kind == SettingsKind::none)
    return settings_failure(SettingsError::not_settings, "Это не файл настроек KME Diego (.ddf) или AEB (.ml8).", {});
  std::error_code ec;
  if (!replace_original && !original.empty() && std::filesystem::equivalent(fs_path(path), fs_path(original), ec))
    return settings_failure(SettingsError::same_file,
                            "Новый файл заменил бы исходный: исходный файл нужно сохранить, выберите другое имя.", {});
  const WriteResult written = write_file_atomically(path, result.bytes);
  if (!written.ok) return settings_failure(SettingsError::write_failed, "Не удалось записать файл: %1", {written.error});
  // A device (standard output) cannot be read back; a file on disk must hold
  // exactly what was meant, or it is not left for the controller program.
  if (!file_kind_of(path).regular) return {};
  std::string back, error;
  if (!read_map_file(path, back, error) || back != result.bytes) {
    std::filesystem::remove(fs_path(path), ec);
    return settings_failure(SettingsError::read_back,
                            "Записанный файл прочитан не таким, каким должен быть: он удалён.", {});
  }
  return {};
}

}  // namespace veltaro
