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

  // The selected cells as tab-separated lines; with the speed and injection
  // time headers when whole rows or whole columns are selected.
  QString selection_text() const;

 signals:
  // A mouse button was released over the corner of the change map.
  void cornerReleased();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void updateGeometries() override;

 private:
  MapTableModel* model_;
  CornerCell* corner_;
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString text_;
  bool opens_menu_ = false;
  bool menu_enabled_ = true;
};
