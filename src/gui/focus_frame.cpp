#include "gui/focus_frame.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (!(option->state & State_HasFocus)) return;
  if (element == CE_PushButton) draw_focus_frame(painter, option->rect, option->palette);
  // Lists and text fields (the file list, the points): the frame on their own
  // edge, which their contents do not cover.
  if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget)) {
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }
}

void draw_focus_frame(QPainter* painter, const QRect& rect, const QPalette& palette) {
  // Two pixels of the highlight colour just inside the control's edge.
  painter->save();
  QPen pen(palette.color(QPalette::Highlight), 2);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(QRectF(rect).adjusted(2, 2, -2, -2));
  painter->restore();
}

void install_focus_frames() { QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name())); }
