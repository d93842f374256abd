/*
 * Counts the filled cells of the change map and, when they are fewer than half, words a translated
 * note with the counts and the tolerance windows. With a negative method, or fewer than two rows
 * or columns, the result is empty.
 */
#include "gui/sparse_map_note.h"

#include <QCoreApplication>
#include <string_view>

#include "shell/working_fields.h"
#include "shell/state.h"

QString sparse_map_note(const veltaro::State& state) {
  using namespace veltaro;
  const Evidence& ev = state.evidence;
  const MapTable& map = state.fields.change_table;
  if (ev.method < 0 || map.col_count() < 2 || map.row_count() < 2) return {};
  int cells = 0, with_value = 0;
  // Column 0 and row 0 stay out of the count, so a 5 by 5 table has 16 cells.
  for (int c = 1; c < map.col_count(); ++c)
    for (int r = 1; r < map.row_count(); ++r) {
      const std::string_view text = map.cell(c, r);
      ++cells;
      if (!text.empty() && text != "-") ++with_value;
    }
  // Exactly half is enough for silence: 8 of 16 gives 16 >= 16 and no note, 7 of 16 gives 14 and
  // the note.
  if (cells == 0 || with_value * 2 >= cells) return {};
  const Axis& a = state.axis;
  const QString windows = QCoreApplication::translate("SparseMapNote", "±%1 мс, ±%2 об/мин")
                              .arg(QString::fromStdString(format_fixed(state, a.vpr_delta_plus, 3)))
                              .arg(a.ob_delta_plus);
  // The averaging methods need petrol and gas records in the same cell.
  const bool both_fuels = ev.method == method_avg_vpr || ev.method == method_avg_map;
  const QString why =
      both_fuels ? QCoreApplication::translate("SparseMapNote",
                                               "Значения есть в %1 из %2 ячеек: только в них есть записи и на бензине, и на газе.")
                 : QCoreApplication::translate("SparseMapNote", "Значения есть в %1 из %2 ячеек: только в них есть записи.");
  // The counts are set in before the second sentence is joined on, because that sentence has a %1
  // of its own which would otherwise take with_value.
  return why.arg(with_value).arg(cells) + QLatin1Char(' ') +
         QCoreApplication::translate("SparseMapNote",
                                     "Записи, не попавшие в окна допусков (%1) вокруг точек, не учитываются; где они "
                                     "легли - в \"Покрытие данных\" меню [Меню].")
             .arg(windows);
}
