#include "gui/settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/settings_file.h"

std::string settings_file_path(bool current_folder_writable, const QString& config_folder) {
  if (current_folder_writable || config_folder.isEmpty()) return veltaro::SETTINGS_FILE;
  QDir().mkpath(config_folder);
  return QDir(config_folder).filePath(QString::fromLatin1(veltaro::SETTINGS_FILE)).toStdString();
}

std::string settings_file_path() {
  // isWritable asks the system (access(2) on Unix), so permissions, ACLs and
  // read-only mounts all count.
  const bool writable = QFileInfo(QDir::currentPath()).isWritable();
  return settings_file_path(writable, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}
