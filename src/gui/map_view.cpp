/*
 * Shows a map model in a table whose cells have computed rather than measured sizes, with a
 * separate widget laid over the place where the two headers meet. A refresh runs in a fixed order:
 * the model first, then the corner text, the row header width and last the cell sizes, because the
 * later steps read what the earlier ones left. A window resize repeats only the cell fit. Activity
 * on the corner is passed on as the view's own signals, and the menu keys pressed in a coloured
 * table end in the same keyboard signal.
 */
#include "gui/map_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionHeader>
#include <QContextMenuEvent>
#include <algorithm>

#include "gui/change_map_delegate.h"
#include "gui/focus_frame.h"
#include "gui/map_table_model.h"
#include "output/cell_colour.h"

namespace {

// Room for a long value plus 16 pixels, but never under 64: a text of 50 pixels gives 66, one of
// 40 gives 64.
int base_column_width(const QFont& font) {
  return std::max(64, QFontMetrics(font).horizontalAdvance(QStringLiteral("-100,00")) + 16);
}

int base_row_height(const QFont& font) { return QFontMetrics(font).height() + 8; }

}  // namespace

// corner_ exists before the body runs, because calls in the body can reach updateGeometries(),
// which places it.
MapView::MapView(MapTableModel* model, QWidget* parent)
    : QTableView(parent), model_(model), corner_(new CornerCell(this)) {
  // The view also reads model_ directly and takes no ownership of it, so the model must outlive
  // the view.
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setShowGrid(true);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Qt's own corner button would sit under corner_, which takes its place.
  setCornerButtonEnabled(false);
  setWordWrap(false);
  // Fixed section sizes: a 255 x 255 map is laid out without measuring texts.
  horizontalHeader()->setDefaultSectionSize(base_column_width(font()));
  horizontalHeader()->setMinimumSectionSize(24);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setDefaultSectionSize(base_row_height(font()));
  verticalHeader()->setMinimumSectionSize(QFontMetrics(font()).height() + 2);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  verticalHeader()->setHighlightSections(false);
  // setItemDelegate() takes no ownership; the view deletes the delegate as its parent. coloured()
  // is read here once for the delegate and the corner's role, so a later change of it would not
  // reach them.
  if (model_->coloured()) setItemDelegate(new ChangeMapDelegate(this));

  corner_->set_opens_menu(model_->coloured());
  connect(corner_, &CornerCell::released, this, &MapView::cornerReleased);
  connect(corner_, &CornerCell::keyActivated, this, &MapView::cornerMenuKey);
  refresh();
}

void MapView::refresh() {
  model_->refresh();
  const QString text = model_->corner_text();
  // An unchanged text skips the repaint that set_text() schedules.
  if (text != corner_->text()) {
    corner_->set_text(text);
  }
  // The header column is at least as wide as the corner's text, unless the
  // window gives all three maps one width (the widest of theirs).
  if (!aligned_) apply_row_header_width(row_header_width_needed());
  fit_cells();
}

void MapView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  fit_cells();
}

// Shares the viewport among the sections, between the base size and twice that. With a base width
// of 70 and 10 columns, a viewport of 1000 pixels gives 100 each, and one of 2000 gives 140, not
// 200. An empty map skips the division and keeps the base size.
void MapView::fit_cells() {
  const QWidget* top = window();
  const int cols = model_->columnCount(), rows = model_->rowCount();
  const int base_w = base_column_width(font()), base_h = base_row_height(font());
  int w = base_w, h = base_h;
  // A view that is its own window keeps the base sizes.
  if (top && top->isWindow() && top != this) {
    if (cols > 0 && top->width() > top->minimumWidth())
      w = std::clamp(viewport()->width() / cols, base_w, 2 * base_w);
    if (rows > 0 && top->height() > top->minimumHeight())
      h = std::clamp(viewport()->height() / rows, base_h, 2 * base_h);
  }
  // Setting a default size lays the sections out again, so equal values are left alone.
  if (horizontalHeader()->defaultSectionSize() != w) horizontalHeader()->setDefaultSectionSize(w);
  if (verticalHeader()->defaultSectionSize() != h) verticalHeader()->setDefaultSectionSize(h);
}

// Takes the largest of three widths. With margins of 16, a sample of 28 pixels, a widest row text
// of 35 and a corner text of 60, they are 44, 51 and 76, so the result is 76. The corner is
// measured in the view's font, the row texts in the header's.
int MapView::row_header_width_needed() const {
  const QHeaderView* rows = verticalHeader();
  const int margins = 2 * rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows) + 8;
  const int sample = rows->fontMetrics().horizontalAdvance(QStringLiteral("10,0")) + margins;
  const int corner = QFontMetrics(font()).horizontalAdvance(corner_->text()) + 16;
  int texts = 0;  // sizeHint looks at a few sections only: measure every row text
  for (int r = 0; r < model_->rowCount(); ++r)
    texts = std::max(texts, rows->fontMetrics().horizontalAdvance(model_->headerData(r, Qt::Vertical).toString()));
  return std::max({sample, corner, texts + margins});
}

void MapView::set_row_header_width(int width) {
  aligned_ = true;
  apply_row_header_width(width);
}

void MapView::apply_row_header_width(int width) {
  // A fixed width is an equal minimum and maximum, so both must match before the layout can be
  // skipped.
  if (verticalHeader()->minimumWidth() == width && verticalHeader()->maximumWidth() == width) return;
  verticalHeader()->setFixedWidth(width);
  updateGeometries();
}

void MapView::set_corner_menu_enabled(bool enabled) { corner_->set_menu_enabled(enabled); }

// The base call comes first because it places the headers whose geometry the corner copies;
// raise() then keeps the corner above them.
void MapView::updateGeometries() {
  QTableView::updateGeometries();
  // The same place QTableView gives its own corner button.
  corner_->setGeometry(verticalHeader()->geometry().left(), horizontalHeader()->geometry().top(),
                       verticalHeader()->width(), horizontalHeader()->height());
  corner_->raise();
}

// Copies the rectangle that encloses the selection, leaving unselected cells as empty fields so
// columns stay aligned. Cells (1,1) and (2,3) alone give two lines of three fields, with only the
// first and the last filled.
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
  // One cell outside a fully selected row clears whole_rows, and likewise for columns. In a table
  // of several rows and columns, row 2 plus a single cell of row 4 is therefore copied without
  // headers.
  bool whole_rows = true, whole_cols = true;
  for (const QModelIndex& i : cells) {
    whole_rows = whole_rows && selection->isRowSelected(i.row(), QModelIndex());
    whole_cols = whole_cols && selection->isColumnSelected(i.column(), QModelIndex());
  }
  const bool headers = whole_rows || whole_cols;

  QStringList lines;
  if (headers) {
    // The empty first field stands above the row headers.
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

namespace {
// Modifiers must be exactly Shift for F10, so Ctrl+Shift+F10 does not count; the menu key counts
// with whatever modifiers are held.
bool asks_for_menu(const QKeyEvent* event) {
  return event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
}
}  // namespace

// A keyboard request that arrives as a context menu event joins the path of the key press; mouse
// requests keep Qt's handling.
void MapView::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Keyboard && model_->coloured()) {
    emit cornerMenuKey();
    event->accept();
    return;
  }
  QTableView::contextMenuEvent(event);
}

void MapView::keyPressEvent(QKeyEvent* event) {
  if (model_->coloured() && asks_for_menu(event)) {
    emit cornerMenuKey();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(selection_text());
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

namespace {

// Screen readers hear the corner as what it is: a button that opens a menu.
QAccessibleInterface* corner_accessible(const QString& class_name, QObject* object) {
  // Returning null leaves other objects to the remaining factories.
  if (class_name != QLatin1String("CornerCell") || !object || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::ButtonMenu);
}

}  // namespace

CornerCell::CornerCell(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("corner"));
  // The static initializer runs once, so the corners of several views share one installed factory.
  static const bool installed = [] {
    QAccessible::installFactory(corner_accessible);
    return true;
  }();
  (void)installed;
}

void CornerCell::set_text(const QString& text) {
  text_ = text;
  update();
}

// Without a menu the corner takes no focus, so Tab passes it by.
void CornerCell::set_opens_menu(bool opens) {
  opens_menu_ = opens;
  setCursor(opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
  setFocusPolicy(opens ? Qt::StrongFocus : Qt::NoFocus);
  setAccessibleName(opens ? tr("Меню вывода карты изменений") : QString());
}

void CornerCell::changeEvent(QEvent* event) {
  // Setting the same value again fetches the accessible name in the new language.
  if (event->type() == QEvent::LanguageChange) set_opens_menu(opens_menu_);
  QWidget::changeEvent(event);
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
  // The header drawing leaves the painter clipped to the clip region it found,
  // which is none here: the frame after it would not show.
  painter.save();
  style()->drawControl(QStyle::CE_Header, &option, &painter, this);
  painter.restore();
  // The buttons' own frame: some styles draw no focus rectangle at all.
  if (hasFocus()) draw_focus_frame(&painter, rect(), palette());
}

// Modifiers are compared as a whole: Ctrl alone holds the activation back, while the keypad's
// Enter, which carries a keypad flag, still counts. Other keys go to the base class.
void CornerCell::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool activate = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || asks_for_menu(event);
  if (opens_menu_ && menu_enabled_ && activate && event->modifiers() != Qt::ControlModifier) {
    emit keyActivated();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Qt sends the release to the widget that took the press even if the pointer has left it, so the
// position is tested against the corner's size before released() goes out.
void CornerCell::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (opens_menu_ && menu_enabled_ && veltaro::over_corner_cell(p.x(), p.y(), width(), height())) emit released();
  event->accept();
}
