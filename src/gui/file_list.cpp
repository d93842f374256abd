/*
 * Consumes Delete and Insert and turns them into signals, while other keys reach QListWidget, so
 * the arrows still move the selection.
 */
#include "gui/file_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

FileList::FileList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("files_list"));
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileList::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Delete:
      emit deletePressed();
      event->accept();
      return;
    case Qt::Key_Insert:
      emit insertPressed();
      event->accept();
      return;
    default:
      QListWidget::keyPressEvent(event);
  }
}

void FileList::mouseReleaseEvent(QMouseEvent* event) {
  // The base class finishes its own handling before a menu can open over the list.
  QListWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::RightButton) emit menuRequested(event->globalPosition().toPoint());
}
