/*
 * String helpers for save dialogs: they build a path or a filter list from text alone and do not
 * look at the disk.
 */
#include "gui/save_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString suggested_save_name(const QString& opened, const QString& mark, const QString& fallback) {
  if (opened.isEmpty()) return fallback + QStringLiteral(".txt");
  const QFileInfo file(opened);
  const QString suffix = file.suffix().isEmpty() ? QStringLiteral("txt") : file.suffix();
  // completeBaseName drops the last suffix only: "a.b.txt" with the mark "-x" gives "a.b-x.txt",
  // in the folder of the opened file.
  return file.dir().filePath(file.completeBaseName() + mark + QLatin1Char('.') + suffix);
}

QString with_text_suffix(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + QStringLiteral(".txt");
}

QString save_filters(const QString& own) {
  QString filters = QCoreApplication::translate("SaveNames", "Текстовые файлы (*.txt)");
  if (!own.isEmpty()) filters += QStringLiteral(";;") + own;
  return filters + QStringLiteral(";;") + QCoreApplication::translate("SaveNames", "Все файлы (*)");
}
