#pragma once
// The table of the multiplier-curve panel: a row per point of the curve with
// its time, the old multiplier, the change taken, the new multiplier and the
// records behind it. Points left as they were are greyed and say why.
#include <QAbstractTableModel>
#include <vector>

#include "output/apply_curve.h"

class AppliedCurveModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { time_column, old_column, change_column, new_column, records_column, note_column, column_count };

  // separator: the decimal separator the change is written with.
  explicit AppliedCurveModel(char separator, QObject* parent = nullptr);

  // Shows the points of a result (a copy: at most 30 of them), in one reset.
  void set_points(std::vector<veltaro::CurvePointResult> points, int32_t min_records);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // The change taken at a point, signed ("+5,00"), or "-" when it kept its value.
  static QString change_text(const veltaro::CurvePointResult& point, char separator);
  // The tooltip of a point: what it got, or why it got nothing.
  static QString explanation(const veltaro::CurvePointResult& point, int32_t min_records, char separator);

 private:
  const veltaro::CurvePointResult* point(const QModelIndex& index) const;

  const char separator_;
  const int* colour_scale_ = nullptr;  // the change map's scale (State::colour_scale); none: +-100 %

 public:
  // The change is coloured at the change map's scale, read at each paint.
  void set_colour_scale(const int* scale) { colour_scale_ = scale; }
  std::vector<veltaro::CurvePointResult> points_;
  int32_t min_records_ = 0;
};
