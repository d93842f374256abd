#include "gui/map_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

#include "gui/change_map_delegate.h"
#include "gui/map_table_model.h"
#include "output/cell_colour.h"

MapView::MapView(MapTableModel* model, QWidget* parent)
    : QTableView(parent), model_(model), corner_(new CornerCell(this)) {
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setShowGrid(true);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  // Fixed section sizes: a 255 x 255 map is laid out without measuring texts.
  const QFontMetrics metrics(font());
  horizontalHeader()->setDefaultSectionSize(std::max(64, metrics.horizontalAdvance(QStringLiteral("-100,00")) + 16));
  horizontalHeader()->setMinimumSectionSize(24);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
  verticalHeader()->setMinimumSectionSize(metrics.height() + 2);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  verticalHeader()->setHighlightSections(false);
  if (model_->coloured()) setItemDelegate(new ChangeMapDelegate(this));

  corner_->set_opens_menu(model_->coloured());
  connect(corner_, &CornerCell::released, this, &MapView::cornerReleased);
  refresh();
}

void MapView::refresh() {
  model_->refresh();
  const QString text = model_->corner_text();
  if (text != corner_->text()) {
    corner_->set_text(text);
    // The header column is at least as wide as the corner's text.
    verticalHeader()->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(text) + 16);
    updateGeometries();
  }
}

void MapView::set_corner_menu_enabled(bool enabled) { corner_->set_menu_enabled(enabled); }

void MapView::updateGeometries() {
  QTableView::updateGeometries();
  // The same place QTableView gives its own corner button.
  corner_->setGeometry(verticalHeader()->geometry().left(), horizontalHeader()->geometry().top(),
                       verticalHeader()->width(), horizontalHeader()->height());
  corner_->raise();
}

QString MapView::selection_text() const {
  const QItemSelectionModel* selection = selectionModel();
  const QModelIndexList cells = selection->selectedIndexes();
  if (cells.isEmpty()) return {};
  int top = cells.front().row(), bottom = top, left = cells.front().column(), right = left;
  for (const QModelIndex& i : cells) {
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
  }
  bool whole_rows = true, whole_cols = true;
  for (const QModelIndex& i : cells) {
    whole_rows = whole_rows && selection->isRowSelected(i.row(), QModelIndex());
    whole_cols = whole_cols && selection->isColumnSelected(i.column(), QModelIndex());
  }
  const bool headers = whole_rows || whole_cols;

  QStringList lines;
  if (headers) {
    QStringList speeds{QString()};
    for (int c = left; c <= right; ++c) speeds << model_->headerData(c, Qt::Horizontal).toString();
    lines << speeds.join(QLatin1Char('\t'));
  }
  for (int r = top; r <= bottom; ++r) {
    QStringList fields;
    if (headers) fields << model_->headerData(r, Qt::Vertical).toString();
    for (int c = left; c <= right; ++c) {
      const QModelIndex i = model_->index(r, c);
      fields << (selection->isSelected(i) ? i.data().toString() : QString());
    }
    lines << fields.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n'));
}

void MapView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(selection_text());
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

CornerCell::CornerCell(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("corner")); }

void CornerCell::set_text(const QString& text) {
  text_ = text;
  update();
}

void CornerCell::set_opens_menu(bool opens) {
  opens_menu_ = opens;
  setCursor(opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CornerCell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionHeader option;
  option.initFrom(this);
  option.rect = rect();
  option.text = text_;
  option.textAlignment = Qt::AlignCenter;
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.orientation = Qt::Horizontal;
  style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

void CornerCell::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (opens_menu_ && menu_enabled_ && veltaro::over_corner_cell(p.x(), p.y(), width(), height())) emit released();
  event->accept();
}
