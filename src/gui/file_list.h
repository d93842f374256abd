#pragma once
// files_list: the gas-controller logs of the average methods. The Delete and
// Insert keys and a right-button release ask for the list's commands; the
// window decides what they do.
#include <QListWidget>

class FileList : public QListWidget {
  Q_OBJECT

 public:
  explicit FileList(QWidget* parent = nullptr);

 signals:
  void deletePressed();
  void insertPressed();
  void menuRequested(const QPoint& global_pos);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
