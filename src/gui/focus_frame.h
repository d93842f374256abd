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
