/*
 * Paints a cell from the roles its model supplies: the fill, a hatch where asked for, the centred
 * text and, for a selected cell, a frame, each over the one before. A cell without a fill colour
 * is left to the base delegate.
 */
#include "gui/change_map_delegate.h"

#include <QPainter>

#include "gui/map_table_model.h"

void ChangeMapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QVariant fill = index.data(Qt::BackgroundRole);
  if (!fill.isValid()) {  // an empty cell keeps the table's own look
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  painter->save();
  painter->fillRect(option.rect, fill.value<QColor>());
  // No correction logged behind the value: hatched, so it does not pass for evidence.
  if (index.data(MapTableModel::ZeroTrimsRole).toBool())
    painter->fillRect(option.rect, QBrush(QColor(110, 110, 110), Qt::BDiagPattern));
  painter->setFont(option.font);
  const QVariant text_colour = index.data(Qt::ForegroundRole);
  painter->setPen(text_colour.isValid() ? text_colour.value<QColor>() : option.palette.color(QPalette::Text));
  painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
  if (option.state & QStyle::State_Selected) {
    QPen frame(option.palette.color(QPalette::Highlight));
    frame.setWidth(2);
    painter->setPen(frame);
    // A 2 px pen reaches 1 px to either side of its line, so the inset keeps the frame within this
    // cell.
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
  }
  painter->restore();
}
