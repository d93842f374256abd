#pragma once
// The last logs opened, from a small menu on the "Открыть" button (its right
// button or the context-menu key): a trip is often calculated again with the
// same logs. Kept in the window's ini file (window_settings_path), newest
// first; a file that is gone is shown greyed.
#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;
class QPushButton;

class RecentLogs : public QObject {
  Q_OBJECT

 public:
  static constexpr int kKept = 8;

  // open: takes the chosen log as the "Открыть" dialog's choice is taken.
  RecentLogs(QPushButton* button, std::function<void(const QStringList&)> open, QObject* parent);

  // Logs just opened: to the front, without repeats, kKept at most.
  void add(const QStringList& paths);
  QStringList paths() const;
  // The menu as it shows now (built anew from the list).
  QMenu* menu();

 private:
  QPushButton* button_;
  std::function<void(const QStringList&)> open_;
  QMenu* menu_;
};
