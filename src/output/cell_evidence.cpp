/*
 * Turns the counts a run kept per cell into tooltip messages and into the number of records behind
 * a map value. The run's method decides which counts are read: n_benz and n_gaz for the averaging
 * methods, n_kor for the others. Column 0 and row 0 lie outside the body, so body cells start at
 * [1, 1]. The functions that read these counts test the cell against the size of n_kor alone, so
 * n_benz and n_gaz must be at least as large.
 */
#include "output/cell_evidence.h"

#include <algorithm>
#include <string>

#include "core/method.h"
#include "core/text.h"

namespace veltaro {

namespace {

// Three decimals, the third dropped when it is 0: 2,450 -> 2,45; 2,475 stays.
std::string time_text(char separator, double ms) {
  std::string t = format_fixed(ms, 3, separator);
  // One zero goes at most, so two decimals stay: 2,500 becomes 2,50.
  if (t.size() > 1 && t.back() == '0') t.pop_back();
  return t;
}

void add_zero_trims_note(std::vector<Message>& lines, const Evidence& ev, int col, int row) {
  if (!cell_zero_trims(ev, col, row)) return;
  lines.emplace_back(VT_TR("CellEvidence",
                           "Контроллер двигателя не вносил здесь коррекцию (вероятно, разомкнутый контур): значение "
                           "ничего не доказывает."));
}

// Which petrol reference the change of the cell was taken against.
void add_petrol_note(std::vector<Message>& lines, const Evidence& ev, int col, int row) {
  const PetrolEvidence& p = ev.petrol;
  if (!p.used || col >= p.n.col_count() || row >= p.n.row_count()) return;
  // The flat list runs column by column: with 5 rows, cell [2, 3] is entry 2 * 5 + 3 = 13. A list
  // too short for the cell gives no note.
  const size_t at = static_cast<size_t>(col) * p.n.row_count() + row;
  if (at >= p.source.size()) return;
  const int32_t n = p.n.at(col, row);
  switch (p.source[at]) {
    case petrol_cell:
      lines.push_back(msg(VT_TR("CellEvidence", "Относительно бензина: записей на бензине в ячейке %1"), n));
      return;
    case petrol_all:
      lines.push_back(msg(
          VT_TR("CellEvidence", "Относительно бензина: среднее всех записей на бензине (%1), в ячейке их меньше %2"),
          n, p.cell_min));
      return;
    default:
      return;
  }
}

}  // namespace

bool cell_zero_trims(const Evidence& ev, int col, int row) {
  if (ev.zero_trim_cells <= 0 || col < 1 || row < 1 || col >= ev.n_kor.col_count() || row >= ev.n_kor.row_count())
    return false;
  const size_t at = static_cast<size_t>(col) * ev.n_kor.row_count() + row;
  return at < ev.zero_trims.size() && ev.zero_trims[at] != 0;
}

// Checks no bounds: the caller must pass a cell of the body. The point lists have no heading
// entry, so column 1 reads ob_points[0]. A point at 2,5 ms with 0,05 on both sides gives
// 2,45…2,55.
Message cell_window_text(const RunEvidence& run, int col, int row) {
  const Axis& a = run.axis;
  const char sep = run.decimal_separator;
  const double point = a.vpr_points[row - 1];
  const int64_t speed = a.ob_points[col - 1];
  return msg(VT_TR("CellEvidence", "%1…%2 мс × %3…%4 об/мин"), time_text(sep, point - a.vpr_delta_minus),
             time_text(sep, point + a.vpr_delta_plus), speed - a.ob_delta_minus, speed + a.ob_delta_plus);
}

std::vector<Message> cell_evidence_text(const RunEvidence& run, int col, int row) {
  const Evidence& ev = run.evidence;
  if (ev.method < 0 || col < 1 || row < 1 || col >= ev.n_kor.col_count() || row >= ev.n_kor.row_count()) return {};
  const auto none = [&] {
    return std::vector<Message>{msg(VT_TR("CellEvidence", "Нет записей в окне %1"), cell_window_text(run, col, row))};
  };
  std::vector<Message> lines;
  switch (ev.method) {
    case method_avg_vpr:
    case method_avg_map: {
      const int32_t benz = ev.n_benz.at(col, row), gaz = ev.n_gaz.at(col, row);
      // Records on one fuel are enough for the counts line, which then shows 0 for the other fuel.
      if (benz == 0 && gaz == 0) return none();
      lines.push_back(msg(VT_TR("CellEvidence", "Записей на бензине: %1; на газе: %2"), benz, gaz));
      return lines;
    }
    case method_ecu: {
      const int32_t n = ev.n_kor.at(col, row);
      if (n == 0) return none();
      lines.push_back(msg(VT_TR("CellEvidence", "Записей: %1"), n));
      add_zero_trims_note(lines, ev, col, row);
      add_petrol_note(lines, ev, col, row);
      return lines;
    }
    case method_two: {
      const int32_t n = ev.n_kor.at(col, row);
      if (n == 0) return none();
      // Fewer than two pairs: the count says that a value needs more.
      lines.push_back(n < 2 ? msg(VT_TR("CellEvidence", "Пар записей: %1"),
                                  msg(VT_TR("CellEvidence", "%1 (для значения нужно не менее 2)"), n))
                            : msg(VT_TR("CellEvidence", "Пар записей: %1"), n));
      add_zero_trims_note(lines, ev, col, row);
      return lines;
    }
    default:
      return {};
  }
}

int32_t cell_record_count(const Evidence& ev, MapKind map, int col, int row) {
  if (ev.method < 0 || col < 1 || row < 1 || col >= ev.n_kor.col_count() || row >= ev.n_kor.row_count()) return -1;
  const bool averages = ev.method == method_avg_vpr || ev.method == method_avg_map;
  switch (map) {
    case map_benz: return averages ? ev.n_benz.at(col, row) : -1;
    case map_gaz: return averages ? ev.n_gaz.at(col, row) : -1;
    // A change needs both fuels, so the smaller count limits it: 12 petrol and 37 gas records give
    // 12. The other methods count in n_kor and have no number for the petrol and gas maps, hence
    // -1 there.
    default: return averages ? std::min(ev.n_benz.at(col, row), ev.n_gaz.at(col, row)) : ev.n_kor.at(col, row);
  }
}

}  // namespace veltaro
