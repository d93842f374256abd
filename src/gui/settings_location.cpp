#include "gui/settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "shell/settings_file.h"

std::string settings_file_path(bool current_folder_writable, const QString& config_folder) {
  if (current_folder_writable || config_folder.isEmpty()) return veltaro::SETTINGS_FILE;
  QDir().mkpath(config_folder);
  return QDir::toNativeSeparators(QDir(config_folder).filePath(QString::fromLatin1(veltaro::SETTINGS_FILE)))
      .toStdString();
}

#if defined(Q_OS_WIN)
std::string settings_file_path() {
  // Windows answers "writable" for a folder the user may not write (Program
  // Files, where a Start-menu shortcut starts the program): only creating a file
  // there tells. The fallback is the roaming profile, %APPDATA%\Veltaro.
  QTemporaryFile probe(QDir::current().filePath(QStringLiteral("veltaro-XXXXXX.tmp")));
  const bool writable = probe.open();
  const QString appdata = qEnvironmentVariable("APPDATA");
  return settings_file_path(writable, appdata.isEmpty() ? QString() : QDir(appdata).filePath(QStringLiteral("Veltaro")));
}
#else
std::string settings_file_path() {
  // isWritable asks the system (access(2) on Unix), so permissions, ACLs and
  // read-only mounts all count.
  const bool writable = QFileInfo(QDir::currentPath()).isWritable();
  return settings_file_path(writable, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}
#endif

QString window_settings_path() {
  const QFileInfo settings(QString::fromStdString(settings_file_path()));
  return settings.dir().filePath(QStringLiteral("veltaro.ini"));
}
