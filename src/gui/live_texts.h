#pragma once
// Texts of a window that follow the language: each is set at once from its
// Russian source (marked for lupdate with QT_TR_NOOP in the window's class)
// and set anew whenever the window hears LanguageChange. Windows built in
// one long constructor keep their shape; only the texts are remembered.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class LiveTexts : public QObject {
 public:
  // context: the class whose QT_TR_NOOP marked the sources.
  LiveTexts(QWidget* window, const char* context) : QObject(window), context_(context) {
    window->installEventFilter(this);
  }

  QString tr_text(const char* source) const { return QCoreApplication::translate(context_, source); }

  // Calls `apply` with the translated source now and at every change of language.
  void add(std::function<void(const QString&)> apply, const char* source) {
    apply(tr_text(source));
    texts_.emplace_back(std::move(apply), source);
  }
  // Something to redo after the texts (sizes, texts made of parts).
  void then(std::function<void()> after) { after_.push_back(std::move(after)); }

  template <typename W>
  W* text(W* w, const char* source) {
    add([w](const QString& t) { w->setText(t); }, source);
    return w;
  }
  template <typename W>
  W* tip(W* w, const char* source) {
    add([w](const QString& t) { w->setToolTip(t); }, source);
    return w;
  }
  template <typename W>
  W* name(W* w, const char* source) {
    add([w](const QString& t) { w->setAccessibleName(t); }, source);
    return w;
  }
  template <typename W>
  W* title(W* w, const char* source) {
    add([w](const QString& t) { w->setWindowTitle(t); }, source);
    return w;
  }

  void retranslate() {
    for (const auto& [apply, source] : texts_) apply(tr_text(source));
    for (const auto& after : after_) after();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange && watched == parent()) retranslate();
    return QObject::eventFilter(watched, event);
  }

 private:
  const char* context_;
  std::vector<std::pair<std::function<void(const QString&)>, const char*>> texts_;
  std::vector<std::function<void()>> after_;
};
