#pragma once
// The apply window's three tables (the old map, the new one, the change):
// tabs in a narrow window, side by side, each under its caption, once the
// window is wide enough to show them so.
#include <QWidget>

class QLabel;
class QStackedLayout;
class QTabWidget;

class SideBySideTables : public QWidget {
  Q_OBJECT

 public:
  // The width from which the tables stand side by side.
  static constexpr int kSideBySideWidth = 1200;

  explicit SideBySideTables(QWidget* parent = nullptr);

  // Adds a table; it belongs to this widget from then on.
  void add(QWidget* table);
  void set_caption(int index, const QString& caption);
  void set_current(int index);
  bool side_by_side() const { return side_by_side_; }
  QTabWidget* tabs() const { return tabs_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrange(bool side_by_side);

  QStackedLayout* stack_;
  QTabWidget* tabs_;
  QWidget* side_;
  QList<QWidget*> tables_;
  QList<QLabel*> captions_;
  bool side_by_side_ = false;
  int current_ = 0;  // the tab shown when the tables are tabs
};
