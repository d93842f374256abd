#pragma once
// Paints a body cell of the change map: the whole cell in the colour of its
// text and the text centred. Selection never changes the colour; a selected
// cell only gets a frame in the highlight colour.
#include <QStyledItemDelegate>

class ChangeMapDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
