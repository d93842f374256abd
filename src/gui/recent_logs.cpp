/*
 * Nothing is cached in the object: paths() reads the ini file on every call, add() reads, edits
 * and writes it back, and menu() refills one reused QMenu from paths() before each popup. A chosen
 * entry goes to open_ as a list of one path.
 */
#include "gui/recent_logs.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

#include "gui/settings_location.h"

namespace {

const QString kKey = QStringLiteral("recent/logs");

}  // namespace

RecentLogs::RecentLogs(QPushButton* button, std::function<void(const QStringList&)> open, QObject* parent)
    : QObject(parent), button_(button), open_(std::move(open)), menu_(new QMenu(button)) {
  setObjectName(QStringLiteral("recent_logs"));
  menu_->setObjectName(QStringLiteral("recent_logs_menu"));
  button_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(button_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu()->popup(button_->mapToGlobal(at)); });
}

QStringList RecentLogs::paths() const {
  return QSettings(window_settings_path(), QSettings::IniFormat).value(kKey).toStringList();
}

void RecentLogs::add(const QStringList& opened) {
  QStringList list = paths();
  // Walked backwards because each path is prepended: adding A, B to a stored C gives B, C and then
  // A, B, C, so the batch keeps its own order. Removing the path first moves a repeat to the
  // front.
  for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
    const QString path = QDir::toNativeSeparators(QFileInfo(*it).absoluteFilePath());
    list.removeAll(path);
    list.prepend(path);
  }
  while (list.size() > kKept) list.removeLast();
  QSettings(window_settings_path(), QSettings::IniFormat).setValue(kKey, list);
}

QMenu* RecentLogs::menu() {
  menu_->clear();
  const QStringList list = paths();
  if (list.isEmpty()) menu_->addAction(tr("Последних журналов нет"))->setEnabled(false);
  for (const QString& path : list) {
    QAction* action = menu_->addAction(path);
    // A log that is gone is shown, greyed: the user sees what was there.
    action->setEnabled(QFileInfo(path).isFile());
    connect(action, &QAction::triggered, this, [this, path] { open_({path}); });
  }
  return menu_;
}
