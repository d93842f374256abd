#pragma once
// One of the three tables of the apply window over the controller's axes: the
// old coefficients, the new ones, or the change applied at each point. Points
// that got no change are greyed and say why in their tooltip.
#include <QAbstractTableModel>

#include "output/apply_map.h"

class AppliedMapModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Kind { old_map, new_map, change_map };
  // separator: the decimal separator the change is written with.
  AppliedMapModel(Kind kind, char separator, QObject* parent = nullptr);

  // Shows a result (the model keeps a reference: it must outlive the next set_result).
  // The grid names the change-map cells a point's change came from; may be null.
  void set_result(const veltaro::ApplyResult* result, const veltaro::ChangeGrid* grid, int32_t min_records);
  // set_result in two halves, so that the result can be replaced in between
  // with a single reset of the views.
  void begin_update() { beginResetModel(); }
  void end_update(const veltaro::ApplyResult* result, const veltaro::ChangeGrid* grid, int32_t min_records);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The text of the change at a point as the change table shows it: "-" for none.
  static std::string change_text(const veltaro::AppliedPoint& point, char separator);
  // The tooltip of a point.
  static QString explanation(const veltaro::AppliedPoint& point, int32_t min_records, char separator,
                             const veltaro::ChangeGrid* grid = nullptr);

 private:
  const veltaro::AppliedPoint* point(const QModelIndex& index) const;

  const Kind kind_;
  const char separator_;
  const int* colour_scale_ = nullptr;  // the change map's scale (State::colour_scale); none: +-100 %

 public:
  // The change is coloured at the change map's scale, read at each paint.
  void set_colour_scale(const int* scale) { colour_scale_ = scale; }
  const veltaro::ApplyResult* result_ = nullptr;
  const veltaro::ChangeGrid* grid_ = nullptr;
  int32_t min_records_ = 0;
};
