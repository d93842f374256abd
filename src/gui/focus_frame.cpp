#include "gui/focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  draw_focus_frame(painter, option->rect, option->palette);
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
