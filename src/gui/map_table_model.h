#pragma once
// One of the three map tables as a Qt model: row 0 and column 0 of the core's
// table are the header data, the body cells the model's cells. The core writes
// the table directly; refresh() tells the views what changed since the last
// call (a reset when the size changed, the whole body otherwise).
#include <QAbstractTableModel>
#include <QString>

namespace veltaro {
class MapTable;
}

class MapTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // coloured: body cells are filled with the change map's colours.
  MapTableModel(const veltaro::MapTable& table, bool coloured, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The text of cell [0, 0].
  QString corner_text() const;
  bool coloured() const { return coloured_; }

  void refresh();

 private:
  // The table's text at [col, row], empty when the table no longer has it.
  QString cell_text(int col, int row) const;

  const veltaro::MapTable& table_;
  const bool coloured_;
  // The size the views were last told of; the table itself may already differ.
  int body_cols_ = 0;
  int body_rows_ = 0;
};
