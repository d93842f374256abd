#pragma once
// A map table on its page: the model's header views hold row 0 and column 0,
// so they stay in view while the body scrolls; the corner cell [0, 0] is
// drawn over the views' corner. On the change map the corner shows the hand
// pointer and a mouse release over it asks for the output menu. Ctrl+C copies
// the selected cells as tab-separated text.
#include <QTableView>

class MapTableModel;
class CornerCell;

class MapView : public QTableView {
  Q_OBJECT

 public:
  MapView(MapTableModel* model, QWidget* parent = nullptr);

  // Shows what the core wrote into the table since the last call.
  void refresh();
  // While false, the corner does not open the output menu.
  void set_corner_menu_enabled(bool enabled);
  CornerCell* corner() const { return corner_; }

  // Width the row header needs: its row texts, the corner's text, and at
  // least "10,0" so that an empty table has the width of a usual map.
  int row_header_width_needed() const;
  // From then on the width stays as given (the window aligns the maps).
  void set_row_header_width(int width);

  // The selected cells as tab-separated lines; with the speed and injection
  // time headers when whole rows or whole columns are selected.
  QString selection_text() const;

 signals:
  // A mouse button was released over the corner of the change map.
  void cornerReleased();
  // The output menu was asked for from the keyboard: Return, Enter or Space
  // on the focused corner, or the context-menu key / Shift+F10 on the map.
  void cornerMenuKey();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void updateGeometries() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void apply_row_header_width(int width);
  // Cells grow (up to twice their size) to fill a window larger than its
  // smallest size; at the smallest they keep their own size.
  void fit_cells();

  MapTableModel* model_;
  CornerCell* corner_;
  bool aligned_ = false;
};

// The corner cell [0, 0], drawn as a header cell.
class CornerCell : public QWidget {
  Q_OBJECT

 public:
  explicit CornerCell(QWidget* parent);
  void set_text(const QString& text);
  const QString& text() const { return text_; }
  void set_menu_enabled(bool enabled) { menu_enabled_ = enabled; }
  void set_opens_menu(bool opens);

 signals:
  void released();
  void keyActivated();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString text_;
  bool opens_menu_ = false;
  bool menu_enabled_ = true;
};
