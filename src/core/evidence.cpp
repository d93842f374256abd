/*
 * Clears the record counts a run gathers and turns them into names, warning lines and a flat
 * summary. reset_evidence gives the per-cell tables the shape of the maps, so one [column, row]
 * index serves them all. After a run has filled the structure, fate_summary walks the groups and
 * joins group names to reason names. The warning builders only word the numbers they are given;
 * whether a warning is due is decided by the warn() tests of the structures.
 */
#include "core/evidence.h"

#include <cmath>

namespace veltaro {

void reset_evidence(Evidence& ev, int cols, int rows) {
  for (CountTable* n : {&ev.n_benz, &ev.n_gaz, &ev.n_kor}) n->reset(cols, rows);
  // The cast comes before the multiplication so that the product is computed in size_t rather than
  // int.
  ev.reference_pressure.reset(static_cast<size_t>(cols) * rows);
  ev.fates = {};
  ev.drops = {};
  ev.zero_trims.reset(static_cast<size_t>(cols) * rows);
  // -1 means the zero trims were not looked at, which differs from 0, looked at and none found.
  ev.zero_trim_cells = -1;
  ev.cold = {};
  ev.petrol.used = false;
  ev.petrol.records = ev.petrol.cold = 0;
  ev.petrol.mean = 0;
  ev.petrol.n.reset(cols, rows);
  ev.petrol.source.reset(static_cast<size_t>(cols) * rows);
  ev.low_speeds = {};
  ev.method = -1;
}

std::string_view group_name(RecordGroup group) {
  switch (group) {
    case group_benz: return "benz";
    case group_gaz: return "gaz";
    case group_ecu: return "ecu";
    default: return "";
  }
}

std::string_view miss_name(Miss miss) {
  switch (miss) {
    case miss_vpr_below: return "vpr_below_axis";
    case miss_vpr_above: return "vpr_above_axis";
    case miss_vpr_between: return "vpr_between_windows";
    case miss_ob_below: return "ob_below_axis";
    case miss_ob_above: return "ob_above_axis";
    case miss_ob_between: return "ob_between_windows";
    case miss_map_unmatched: return "map_unmatched";
    case miss_no_vpr: return "no_vpr";
    default: return "";
  }
}

// Does not test speeds.warn() itself. With 2 of 3 turning records below the limit warn() holds,
// since 2 * 2 > 3 and at least 3 were turning.
Message low_speed_line(const LowSpeeds& speeds) {
  return msg(VT_TR("LogLine", "Обороты ниже 300 об/мин в %1 из %2 записей: проверьте столбец оборотов (не в тысячах "
                              "ли он записан)."),
             speeds.below, speeds.turning);
}

Message cold_warning_line(const ColdStart& cold) {
  // The warmest cold reading is rounded to a whole degree, so 34.6 is shown as 35.
  return msg(VT_TR("LogLine", "Записи на бензине сделаны на холодном двигателе (%1 из %2, температура до %3 °C): "
                              "запишите поездку на бензине после прогрева."),
             cold.cold, cold.records, std::lround(cold.warmest));
}

Message no_warm_petrol_line(int32_t dropped) {
  return msg(VT_TR("LogLine", "Не осталось ни одной записи на бензине: все %1 сделаны на холодном двигателе и "
                              "пропущены. Запишите поездку на бензине после прогрева."),
             dropped);
}

std::string_view drop_name(Drop drop) {
  switch (drop) {
    case drop_open_loop: return "open_loop";
    case drop_no_number: return "no_number";
    case drop_switching: return "switching";
    case drop_cold: return "cold";
    default: return "";
  }
}

}  // namespace veltaro

namespace veltaro {

// A group whose rows are pressure windows cannot miss an injection-time window, and the two
// pressure reasons mean nothing for other groups. The speed reasons fall to the default and apply
// to both kinds.
bool miss_applies(const GroupFates& g, Miss miss) {
  switch (miss) {
    case miss_vpr_below:
    case miss_vpr_above:
    case miss_vpr_between: return !g.by_pressure;
    case miss_map_unmatched:
    case miss_no_vpr: return g.by_pressure;
    default: return true;
  }
}

// A tallied group placed by injection time gives 8 lines before its drops: records, taken, three
// injection-time reasons and three speed reasons. One placed by pressure gives 7, with two
// pressure reasons instead of the three injection-time ones.
std::vector<FateLine> fate_summary(const Evidence& ev) {
  std::vector<FateLine> lines;
  for (int k = 0; k < group_kinds; ++k) {
    const GroupFates& g = ev.fates[k];
    // A group the run did not tally prints nothing, not even its drops, so it cannot be mistaken
    // for one with zero records.
    if (!g.tallied) continue;
    const std::string group(group_name(static_cast<RecordGroup>(k)));
    lines.push_back({group + "_records", g.records});
    lines.push_back({group + "_taken", g.taken});
    for (int m = 0; m < miss_kinds; ++m)
      if (miss_applies(g, static_cast<Miss>(m)))
        lines.push_back({group + "_" + std::string(miss_name(static_cast<Miss>(m))), g.missed[m]});
    // A checked rule gets its line even when its count is 0, which tells "applied, nothing left
    // out" from "could not apply".
    for (int d = 0; d < drop_kinds; ++d)
      if (ev.drops[k].checked[d])
        lines.push_back({group + "_" + std::string(drop_name(static_cast<Drop>(d))), ev.drops[k].count[d]});
  }
  return lines;
}

}  // namespace veltaro
