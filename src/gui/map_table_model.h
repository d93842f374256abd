#pragma once
// One of the three map tables as a Qt model: row 0 and column 0 of the core's
// table are the header data, the body cells the model's cells. The core writes
// the table directly; refresh() tells the views what changed since the last
// call (a reset when the size changed, the whole body otherwise).
#include <QAbstractTableModel>
#include <QString>

#include "gui/cell_fade.h"

namespace veltaro {
class MapTable;
struct State;
}

class MapTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // True for a change-map cell whose every record had zero trims: the
  // delegate hatches it.
  static constexpr int ZeroTrimsRole = Qt::UserRole + 1;

  // coloured: body cells are filled with the change map's colours.
  MapTableModel(const veltaro::MapTable& table, bool coloured, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The text of cell [0, 0].
  QString corner_text() const;

  // The evidence behind the cells (tooltips, fading); kind is the map's
  // veltaro::MapKind. Without it the model shows the texts alone.
  void set_evidence(const veltaro::State* state, int kind, const CellFade* fade);
  bool coloured() const { return coloured_; }

  void refresh();

 private:
  // The table's text at [col, row], empty when the table no longer has it.
  QString cell_text(int col, int row) const;

  const veltaro::MapTable& table_;
  // Whether the value of a body cell stands on fewer records than the fade threshold.
  bool faded(int col, int row) const;

  const bool coloured_;
  const veltaro::State* state_ = nullptr;
  int kind_ = 0;
  const CellFade* fade_ = nullptr;
  // The size the views were last told of; the table itself may already differ.
  int body_cols_ = 0;
  int body_rows_ = 0;
};
