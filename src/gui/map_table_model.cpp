/*
 * Serves a core table to Qt views by reading its cells on demand, keeping no copy of the texts.
 * Model indexes are shifted by one, because the table's first row and column go out as headers.
 * The model remembers only the body size it last announced, so between a core write and the next
 * refresh() the views may ask for cells that are gone, and the readers check bounds against the
 * live table. Once evidence is attached, the same cells also yield tooltips, hatching and fading.
 */
#include "gui/map_table_model.h"

#include <QColor>
#include <algorithm>

#include "core/map_table.h"
#include "shell/state.h"
#include "gui/field_texts.h"
#include "gui/ui_language.h"
#include "output/cell_colour.h"
#include "shell/output_commands.h"

namespace {

// The lowest byte is red: 0x0000ff gives (255, 0, 0).
QColor packed_colour(uint32_t rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

// Two thirds of the way to white.
QColor washed_out(const QColor& c) {
  // Each channel keeps a third of its distance from 255, so 0 becomes 170 and 255 stays 255.
  return QColor(255 - (255 - c.red()) / 3, 255 - (255 - c.green()) / 3, 255 - (255 - c.blue()) / 3);
}

}  // namespace

MapTableModel::MapTableModel(const veltaro::MapTable& table, bool coloured, QObject* parent)
    : QAbstractTableModel(parent), table_(table), coloured_(coloured) {
  // An empty table would give -1 here; the clamp keeps the counts valid for Qt.
  body_cols_ = std::max(0, table_.col_count() - 1);
  body_rows_ = std::max(0, table_.row_count() - 1);
}

int MapTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : body_rows_; }

int MapTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : body_cols_; }

QString MapTableModel::cell_text(int col, int row) const {
  if (col < 0 || row < 0 || col >= table_.col_count() || row >= table_.row_count()) return {};
  const std::string_view text = table_.cell(col, row);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant MapTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  switch (role) {
    case Qt::DisplayRole:
      return cell_text(col, row);
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::BackgroundRole: {
      // Empty cells keep the table's own look; the colour follows the text.
      if (!coloured_ || col >= table_.col_count() || row >= table_.row_count()) return {};
      const std::string_view text = table_.cell(col, row);
      if (text.empty()) return {};
      // Without attached state the colour is computed at scale 100.
      const QColor colour = packed_colour(veltaro::cell_colour(text, state_ ? state_->colour_scale : 100));
      return faded(col, row) ? washed_out(colour) : colour;
    }
    case Qt::ForegroundRole:
      // Grey text does not depend on coloured_, so weakly supported numbers are dimmed on
      // uncoloured maps too.
      if (faded(col, row)) return QColor(150, 150, 150);
      return {};
    case ZeroTrimsRole:
      return coloured_ && state_ && veltaro::cell_zero_trims(state_->evidence, col, row);
    case Qt::ToolTipRole:
      if (!state_) return {};
    {
      QStringList lines;
      for (const veltaro::Message& line : veltaro::cell_evidence_text(veltaro::run_evidence(*state_), col, row))
        lines << shown(line);
      return lines.join(QLatin1Char('\n'));
    }
    default:
      return {};
  }
}

QVariant MapTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  return orientation == Qt::Horizontal ? cell_text(section + 1, 0) : cell_text(0, section + 1);
}

Qt::ItemFlags MapTableModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString MapTableModel::corner_text() const {
  if (table_.col_count() < 1 || table_.row_count() < 1) return {};
  return shown_field(std::string(table_.cell(0, 0)));
}

// Only stores the pointers and signals nothing, so views repaint after a later refresh(). Both
// objects must outlive their use here.
void MapTableModel::set_evidence(const veltaro::State* state, int kind, const CellFade* fade) {
  state_ = state;
  kind_ = kind;
  fade_ = fade;
}

bool MapTableModel::faded(int col, int row) const {
  if (!state_ || !fade_ || !fade_->on) return false;
  // Only numbers stand on records: "-" and empty cells are never faded.
  if (col >= table_.col_count() || row >= table_.row_count()) return false;
  const std::string_view text = table_.cell(col, row);
  if (text.empty() || text == "-") return false;
  const int32_t n = veltaro::cell_record_count(state_->evidence, static_cast<veltaro::MapKind>(kind_), col, row);
  // A negative count never fades, and the threshold itself is enough: with a threshold of 5, 4
  // records fade and 5 do not.
  return n >= 0 && n < fade_->threshold;
}

void MapTableModel::refresh() {
  const int cols = std::max(0, table_.col_count() - 1);
  const int rows = std::max(0, table_.row_count() - 1);
  if (cols != body_cols_ || rows != body_rows_) {
    // The stored size changes only between the begin and end calls, so views never see new counts
    // unannounced.
    beginResetModel();
    body_cols_ = cols;
    body_rows_ = rows;
    endResetModel();
    return;
  }
  // With no rows or columns there is no valid last index, hence the guards.
  if (cols > 0 && rows > 0) emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
  if (cols > 0) emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
  if (rows > 0) emit headerDataChanged(Qt::Vertical, 0, rows - 1);
}
