#pragma once
// A clear focus frame on push buttons, whatever the platform's style draws
// (some draw none, or only after the first Tab): the keyboard user sees
// which button Return or Space presses.
#include <QProxyStyle>

class FocusFrameStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

// Puts FocusFrameStyle over the application's current style.
void install_focus_frames();

// The same frame drawn by a widget of its own (the change map's corner).
class QPainter;
class QPalette;
class QRect;
void draw_focus_frame(QPainter* painter, const QRect& rect, const QPalette& palette);
