/*
 * Tries each name in both folders before the next name, so a translated guide in the share folder
 * wins over readme.txt beside the program.
 */
#include "gui/guide_file.h"

#include <QDir>
#include <QFileInfo>

QString guide_path(veltaro::Lang lang, const QString& program_dir) {
  const QDir program(program_dir);
  const QString folders[] = {program.path(), program.filePath(QStringLiteral("../share/doc/veltaro"))};
  QStringList names;
  if (lang != veltaro::Lang::ru) {
    const std::string_view code = veltaro::lang_code(lang);
    names << QStringLiteral("readme.%1.txt").arg(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
  }
  names << QStringLiteral("readme.txt");
  for (const QString& name : names)
    for (const QString& folder : folders) {
      const QFileInfo file(QDir(folder).filePath(name));
      // cleanPath resolves the "..": /usr/bin/../share/doc becomes /usr/share/doc.
      if (file.isFile()) return QDir::cleanPath(file.absoluteFilePath());
    }
  return {};
}
