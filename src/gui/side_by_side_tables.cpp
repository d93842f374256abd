#include "gui/side_by_side_tables.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QTabWidget>

SideBySideTables::SideBySideTables(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("apply_tables"));
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  tabs_ = new QTabWidget();
  side_ = new QWidget();
  auto* grid = new QGridLayout(side_);
  grid->setContentsMargins(0, 0, 0, 0);
  stack_->addWidget(tabs_);
  stack_->addWidget(side_);
  // The tab the user chose comes back when the window narrows again.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (!side_by_side_ && index >= 0) current_ = index;
  });
}

void SideBySideTables::add(QWidget* table) {
  const int k = static_cast<int>(tables_.size());
  tables_ << table;
  auto* caption = new QLabel();
  caption->setBuddy(table);
  captions_ << caption;
  auto* grid = static_cast<QGridLayout*>(side_->layout());
  grid->addWidget(caption, 0, k);
  grid->setColumnStretch(k, 1);
  if (side_by_side_) grid->addWidget(table, 1, k);
  else tabs_->addTab(table, QString());
}

void SideBySideTables::set_caption(int index, const QString& caption) {
  tabs_->setTabText(index, caption);
  captions_[index]->setText(caption);
}

void SideBySideTables::set_current(int index) {
  current_ = index;
  tabs_->setCurrentIndex(index);
}

void SideBySideTables::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The window's width decides, so that the choice does not flip with the panels inside it.
  const bool wide = window()->width() >= kSideBySideWidth;
  if (wide != side_by_side_) arrange(wide);
}

void SideBySideTables::arrange(bool side_by_side) {
  auto* grid = static_cast<QGridLayout*>(side_->layout());
  QWidget* focused = focusWidget();
  // Set after the tabs are filled again, so that filling them does not move current_.
  side_by_side_ = true;
  if (side_by_side) {
    // Each table leaves its tab for the grid; a widget given a new parent is hidden.
    for (int k = 0; k < tables_.size(); ++k) {
      grid->addWidget(tables_[k], 1, k);
      tables_[k]->show();
    }
    stack_->setCurrentWidget(side_);
  } else {
    const int current = current_;
    for (int k = 0; k < tables_.size(); ++k) tabs_->addTab(tables_[k], captions_[k]->text());
    tabs_->setCurrentIndex(current);
    stack_->setCurrentWidget(tabs_);
  }
  side_by_side_ = side_by_side;
  if (focused) focused->setFocus();
}
