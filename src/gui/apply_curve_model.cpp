/*
 * Presents the points of an applied multiplier curve as a flat, read-only table. set_points
 * replaces the whole content, and data() then derives text, colour, font and tooltip from the
 * point of the row at each request. Whether a point's status is "changed" decides most of its
 * look: other points show "-" for the change, a reason in the note and a grey italic style.
 */
#include "gui/apply_curve_model.h"

#include <QColor>
#include <QFont>

#include "core/text.h"
#include "gui/ui_language.h"
#include "output/cell_colour.h"

namespace {

using veltaro::CurvePointResult;
using veltaro::CurveStatus;

// Red is in the lowest byte: 0x0000ff gives pure red, not blue.
QColor packed_colour(uint32_t rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

// "+" in front of a positive change: the tuner reads the sign as richer or leaner.
QString signed_percent(double value, char separator) {
  // The sign is decided on the rounded text: 5 gives "+5,00", but 0.004 rounds to "0,00" and gets
  // no plus.
  const std::string text = veltaro::format_fixed(value, 2, separator);
  const bool plus = value > 0 && text != veltaro::format_fixed(0.0, 2, separator);
  return (plus ? QStringLiteral("+") : QString()) + QString::fromStdString(text);
}

// A point that was not changed gives its reason, a changed one only the remark that the limit cut
// it, and otherwise the note stays empty.
QString note_text(const CurvePointResult& p) {
  // The core names the reason in Russian; the window shows it in its language.
  if (p.status != CurveStatus::changed) return shown(veltaro::curve_status_text(p.status));
  return p.limited ? shown(veltaro::kCurveLimitText) : QString();
}

}  // namespace

AppliedCurveModel::AppliedCurveModel(char separator, QObject* parent)
    : QAbstractTableModel(parent), separator_(separator) {}

// The row count may differ from one curve to the next, so the views are told to start over;
// selections are lost with it. min_records is kept for the tooltips and does not filter anything
// here.
void AppliedCurveModel::set_points(std::vector<CurvePointResult> points, int32_t min_records) {
  beginResetModel();
  points_ = std::move(points);
  min_records_ = min_records;
  endResetModel();
}

int AppliedCurveModel::rowCount(const QModelIndex& parent) const {
  // A table has no child rows, so any valid parent answers 0; columnCount does the same.
  return parent.isValid() ? 0 : static_cast<int>(points_.size());
}

int AppliedCurveModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : column_count; }

// Returns null for an invalid index or a row past the end. The pointer goes into points_ and is
// good until the next set_points.
const CurvePointResult* AppliedCurveModel::point(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= static_cast<int>(points_.size())) return nullptr;
  return &points_[static_cast<size_t>(index.row())];
}

QString AppliedCurveModel::change_text(const CurvePointResult& p, char separator) {
  return p.status == CurveStatus::changed ? signed_percent(p.applied, separator) : QStringLiteral("-");
}

QString AppliedCurveModel::explanation(const CurvePointResult& p, int32_t min_records, char separator) {
  switch (p.status) {
    case CurveStatus::changed: {
      QString text = tr("Изменение %1 %").arg(signed_percent(p.applied, separator));
      // The map's own figure is added only where it differs from what was applied or the limit cut
      // it. With applied 5 and change 10 the text reads "Изменение +5,00 % (по карте изменений
      // +10,00 %)".
      if (p.applied != p.change || p.limited)
        text += tr(" (по карте изменений %1 %%2)")
                    .arg(signed_percent(p.change, separator),
                         p.limited ? tr(", достигнут предел") : QString());
      if (p.records > 0) text += tr("; записей: %1").arg(p.records);
      return text;
    }
    case CurveStatus::no_value:
      return tr("Без изменения: в строках карты изменений около этого времени впрыска нет значений (\"-\")");
    case CurveStatus::few_records:
      // min_records fills %n, which also lets a translation choose its plural form.
      return tr("Без изменения: значения около этого времени впрыска стоят меньше чем на %n записях", nullptr,
                min_records);
    case CurveStatus::outside_grid:
      return tr("Без изменения: время впрыска вне сетки расчёта (до первой или после последней строки)");
    case CurveStatus::no_value_near:
      return tr("Без изменения: в ближней строке карты изменений нет значений (\"-\"), а строка со значениями "
                "дальше середины между ними");
  }
  return {};
}

QVariant AppliedCurveModel::data(const QModelIndex& index, int role) const {
  const CurvePointResult* p = point(index);
  if (!p) return {};
  const bool changed = p->status == CurveStatus::changed;
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      switch (column) {
        case time_column: return QString::fromStdString(p->time_text);
        case old_column: return QString::fromStdString(p->old_text);
        case change_column: return change_text(*p, separator_);
        case new_column: return QString::fromStdString(p->new_text);
        // A count is shown only where it stands behind a change; zero is written as "-" too.
        case records_column: return changed && p->records > 0 ? QString::number(p->records) : QStringLiteral("-");
        case note_column: return note_text(*p);
      }
      return {};
    case Qt::TextAlignmentRole:
      return column == note_column ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    case Qt::BackgroundRole:
      // Coloured as the change map is, so the same tint means the same change.
      if (column != change_column) return {};
      // The colour is computed from the same text the cell displays, so the two agree after
      // rounding. The scale is read through the pointer at each call, so whatever it points to
      // must outlive the model; without a pointer 100 is used.
      return packed_colour(
          veltaro::cell_colour(change_text(*p, separator_).toStdString(), colour_scale_ ? *colour_scale_ : 100));
    case Qt::ForegroundRole:
      // Time and old multiplier come from the user's curve and keep the normal look even where the
      // point was left alone. The font below follows the same condition.
      if (!changed && column != time_column && column != old_column) return QColor(140, 140, 140);
      // Reached for changed points only as far as the note is concerned: the line above has
      // already greyed the note of the others.
      if (p->limited && column == note_column) return QColor(160, 60, 0);
      return {};
    case Qt::FontRole:
      if (!changed && column != time_column && column != old_column) {
        QFont italic;
        italic.setItalic(true);
        return italic;
      }
      return {};
    case Qt::ToolTipRole:
      return explanation(*p, min_records_, separator_);
    default:
      return {};
  }
}

QVariant AppliedCurveModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1.
  if (orientation == Qt::Vertical) return section + 1;
  switch (section) {
    case time_column: return tr("Время, мс");
    case old_column: return tr("Было");
    case change_column: return tr("Изменение, %");
    case new_column: return tr("Стало");
    case records_column: return tr("Записей");
    case note_column: return tr("Примечание");
  }
  return {};
}
