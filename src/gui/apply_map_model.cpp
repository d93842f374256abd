/*
 * Presents a borrowed calculation result as a read-only table, with injection times down and
 * engine speeds across. begin_update() and end_update() bracket the time in which the owner may
 * replace that result, and the sizes, cells and headers are then read afresh through the stored
 * pointers. Cell requests go through point(), which turns row and column into an offset in one
 * flat list. A null result or one without speeds gives an empty table.
 */
#include "gui/apply_map_model.h"

#include <QColor>
#include <QFont>

#include "core/text.h"
#include "output/cell_colour.h"

namespace {

// Red sits in the lowest byte, unlike the usual RGB order: 0xff8040 gives red 64, green 128 and
// blue 255.
QColor packed_colour(uint32_t rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

bool has_rows(const veltaro::ApplyResult* r) { return r && !r->map.speeds.empty(); }

// The plus is decided on the rounded text, not on the number, so 0.004 shows as a plain zero and
// not as "+0.00".
std::string signed_percent(double value, char separator) {
  const std::string text = veltaro::format_fixed(value, 2, separator);
  return value > 0 && text != veltaro::format_fixed(0.0, 2, separator) ? "+" + text : text;
}

}  // namespace

AppliedMapModel::AppliedMapModel(Kind kind, char separator, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind), separator_(separator) {}

void AppliedMapModel::set_result(const veltaro::ApplyResult* result, const veltaro::ChangeGrid* grid,
                                 int32_t min_records) {
  begin_update();
  end_update(result, grid, min_records);
}

void AppliedMapModel::end_update(const veltaro::ApplyResult* result, const veltaro::ChangeGrid* grid,
                                 int32_t min_records) {
  // The pointers are stored before endResetModel() because the views ask for sizes and cells again
  // as soon as the reset ends.
  result_ = result;
  grid_ = grid;
  min_records_ = min_records;
  endResetModel();
}

int AppliedMapModel::rowCount(const QModelIndex& parent) const {
  // A valid parent means a view asks for children of a cell; a flat table must answer 0.
  return parent.isValid() || !has_rows(result_) ? 0 : static_cast<int>(result_->map.times.size());
}

int AppliedMapModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !has_rows(result_) ? 0 : static_cast<int>(result_->map.speeds.size());
}

const veltaro::AppliedPoint* AppliedMapModel::point(const QModelIndex& index) const {
  if (!index.isValid() || !has_rows(result_)) return nullptr;
  // Points lie row by row, one row per time: with 10 speeds, row 2 and column 3 give offset 23.
  // The bound check below covers a point list shorter than the axes promise.
  const size_t k = static_cast<size_t>(index.row()) * result_->map.speeds.size() + index.column();
  return k < result_->points.size() ? &result_->points[k] : nullptr;
}

std::string AppliedMapModel::change_text(const veltaro::AppliedPoint& p, char separator) {
  return p.status == veltaro::PointStatus::changed ? veltaro::format_fixed(p.applied, 2, separator) : "-";
}

QString AppliedMapModel::explanation(const veltaro::AppliedPoint& p, int32_t min_records, char separator,
                                     const veltaro::ChangeGrid* grid) {
  using veltaro::PointStatus;
  switch (p.status) {
    case PointStatus::changed: {
      QString text = tr("Изменение %1 %").arg(QString::fromStdString(signed_percent(p.applied, separator)));
      // The change map's own value is added only where it differs from what was applied, for
      // example when half of the change was taken or the limit cut it.
      if (p.applied != p.change || p.limited)
        text += tr(" (по карте изменений %1 %%2)")
                    .arg(QString::fromStdString(signed_percent(p.change, separator)),
                         p.limited ? tr(", ограничено") : QString());
      if (grid && !grid->speeds.empty()) {
        // Which cells of the change map the value came from, so that a user
        // can find them on "Карта изменений".
        text += tr("\nИз ячеек карты изменений:");
        const size_t cols = grid->speeds.size();
        // Up to four cells contribute to a point. Those without a positive weight are left out,
        // and a cell number splits by the column count: 23 with 10 columns is time 2, speed 3.
        for (int k = 0; k < 4; ++k) {
          if (!(p.weights[k] > 0)) continue;
          const size_t cell = p.cells[k];
          if (cell >= grid->change.size()) continue;
          text += tr("\n  %1 мс × %2 об/мин: %3 %, вес %4")
                      .arg(QString::fromStdString(veltaro::format_fixed(grid->times[cell / cols], 2, separator)))
                      .arg(grid->speeds[cell % cols])
                      .arg(QString::fromStdString(signed_percent(grid->change[cell], separator)),
                           QString::fromStdString(veltaro::format_fixed(p.weights[k], 2, separator)));
        }
      }
      return text;
    }
    case PointStatus::outside:
      return tr("Без изменения: вне сетки расчёта (дальше допуска за крайней точкой)");
    case PointStatus::no_value:
      return tr("Без изменения: в ячейках карты изменений вокруг этой точки нет значений (\"-\")");
    case PointStatus::few_records:
      return tr("Без изменения: значения вокруг этой точки стоят меньше чем на %n записях", nullptr, min_records);
    case PointStatus::not_number:
      return tr("Без изменения: в ячейке не число");
  }
  return {};
}

QVariant AppliedMapModel::data(const QModelIndex& index, int role) const {
  const veltaro::AppliedPoint* p = point(index);
  if (!p) return {};
  const bool changed = p->status == veltaro::PointStatus::changed;
  switch (role) {
    case Qt::DisplayRole:
      if (kind_ == change_map) return QString::fromStdString(change_text(*p, separator_));
      return QString::fromStdString(kind_ == old_map ? p->old_text : p->new_text);
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
      if (kind_ != change_map) return {};
      // The colour comes from the text shown, so a cell's shade agrees with its rounded number,
      // and "-" is passed on as it stands. Without a scale pointer 100 is used.
      return packed_colour(veltaro::cell_colour(change_text(*p, separator_), colour_scale_ ? *colour_scale_ : 100));
    case Qt::ForegroundRole:
      // The old map is never greyed, since its coefficients are valid whether or not the point
      // changed.
      if (!changed && kind_ != old_map) return QColor(140, 140, 140);
      return {};
    case Qt::FontRole:
      if (!changed && kind_ != old_map) {
        QFont italic;
        italic.setItalic(true);
        return italic;
      }
      return {};
    case Qt::ToolTipRole:
      return explanation(*p, min_records_, separator_, grid_);
    default:
      return {};
  }
}

QVariant AppliedMapModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || !has_rows(result_)) return {};
  // Headers repeat the axis texts held with the map instead of formatting the numbers anew.
  const auto& texts = orientation == Qt::Horizontal ? result_->map.speed_texts : result_->map.time_texts;
  return section >= 0 && section < static_cast<int>(texts.size()) ? QString::fromStdString(texts[section]) : QVariant();
}
