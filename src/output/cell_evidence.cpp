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
  if (t.size() > 1 && t.back() == '0') t.pop_back();
  return t;
}

std::string zero_trims_note(const Evidence& ev, int col, int row) {
  if (!cell_zero_trims(ev, col, row)) return {};
  return "\nКонтроллер двигателя не вносил здесь коррекцию (вероятно, разомкнутый контур): значение ничего не "
         "доказывает.";
}

// Which petrol reference the change of the cell was taken against.
std::string petrol_note(const Evidence& ev, int col, int row) {
  const PetrolEvidence& p = ev.petrol;
  if (!p.used || col >= p.n.col_count() || row >= p.n.row_count()) return {};
  const size_t at = static_cast<size_t>(col) * p.n.row_count() + row;
  if (at >= p.source.size()) return {};
  const std::string n = std::to_string(p.n.at(col, row));
  switch (p.source[at]) {
    case petrol_cell:
      return "\nОтносительно бензина: записей на бензине в ячейке " + n;
    case petrol_all:
      return "\nОтносительно бензина: среднее всех записей на бензине (" + n + "), в ячейке их меньше " +
             std::to_string(p.cell_min);
    default:
      return {};
  }
}

}  // namespace

bool cell_zero_trims(const Evidence& ev, int col, int row) {
  if (ev.zero_trim_cells <= 0 || col < 1 || row < 1 || col >= ev.n_kor.col_count() || row >= ev.n_kor.row_count())
    return false;
  const size_t at = static_cast<size_t>(col) * ev.n_kor.row_count() + row;
  return at < ev.zero_trims.size() && ev.zero_trims[at] != 0;
}

std::string cell_window_text(const RunEvidence& run, int col, int row) {
  const Axis& a = run.axis;
  const char sep = run.decimal_separator;
  const double point = a.vpr_points[row - 1];
  const int64_t speed = a.ob_points[col - 1];
  return time_text(sep, point - a.vpr_delta_minus) + "…" + time_text(sep, point + a.vpr_delta_plus) + " мс × " +
         std::to_string(speed - a.ob_delta_minus) + "…" + std::to_string(speed + a.ob_delta_plus) + " об/мин";
}

std::string cell_evidence_text(const RunEvidence& run, int col, int row) {
  const Evidence& ev = run.evidence;
  if (ev.method < 0 || col < 1 || row < 1 || col >= ev.n_kor.col_count() || row >= ev.n_kor.row_count()) return {};
  const std::string none = "Нет записей в окне " + cell_window_text(run, col, row);
  switch (ev.method) {
    case method_avg_vpr:
    case method_avg_map: {
      const int32_t benz = ev.n_benz.at(col, row), gaz = ev.n_gaz.at(col, row);
      if (benz == 0 && gaz == 0) return none;
      return "Записей на бензине: " + std::to_string(benz) + "; на газе: " + std::to_string(gaz);
    }
    case method_ecu: {
      const int32_t n = ev.n_kor.at(col, row);
      if (n == 0) return none;
      return "Записей: " + std::to_string(n) + zero_trims_note(ev, col, row) + petrol_note(ev, col, row);
    }
    case method_two: {
      const int32_t n = ev.n_kor.at(col, row);
      if (n == 0) return none;
      return "Пар записей: " + std::to_string(n) + (n < 2 ? " (для значения нужно не менее 2)" : "") +
             zero_trims_note(ev, col, row);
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
    default: return averages ? std::min(ev.n_benz.at(col, row), ev.n_gaz.at(col, row)) : ev.n_kor.at(col, row);
  }
}

}  // namespace veltaro
