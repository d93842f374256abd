#pragma once
// Controls of the setup pages stand at fixed places; this names a control and
// puts it there in one line.
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QString>
#include <QWidget>

template <typename Widget>
Widget* place(Widget* w, const char* name, int left, int top, int width = -1, int height = -1) {
  w->setObjectName(QString::fromLatin1(name));
  if (width < 0) {
    w->adjustSize();
    w->move(left, top);
  } else {
    w->setGeometry(left, top, width, height);
  }
  return w;
}

// Puts a window in the middle of its screen (the dialogs open there each time).
inline void centre_on_screen(QWidget* w) {
  QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = w->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  w->move(frame.topLeft());
}

// Puts a window in the middle of another (a tool window over the main
// window). By their insides: the frames are alike, and a new window's frame
// may not be known yet.
inline void centre_over(QWidget* w, const QWidget* over) {
  // The size its layout gives it first (a minimum can make it larger).
  if (w->layout()) w->layout()->activate();
  QRect inside = w->geometry();
  inside.moveCenter(over->window()->geometry().center());
  w->setGeometry(inside);
}
