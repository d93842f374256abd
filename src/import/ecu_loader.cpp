#include "import/ecu_loader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "core/text.h"
#include "import/fuel_status.h"
#include "import/log_file.h"
#include "import/log_source.h"
#include "import/speed_column.h"
#include "import/trim_units.h"
#include "import/warmth.h"

namespace veltaro {

namespace {
const float kNoValue = std::numeric_limits<float>::quiet_NaN();
}  // namespace

Failure lag_without_time(std::string_view path) {
  return Failure{FailureCode::no_time_column, std::string(path),
                 {VT_TR("LogLine", "Запаздывание коррекций задаётся только для журнала со столбцом времени "
                                   "(TEMPO, Time, Время, SECONDS, TimeStamp).")}};
}

void lag_trims(const TrimTrack& track, int32_t first, int32_t& count, const TrimTrack& pet, int32_t pet_first,
               int32_t& pet_count, const TrimOptions& options, LogSink& log) {
  if (options.any()) {
    const LagEstimate e = estimate_trim_lag(track, first, count, LAG_ESTIMATE_MAX_MS);
    if (e.found)
      log.line(msg(VT_TR("LogLine", "Запаздывание коррекций по журналу: около %1 мс (шаг записи %2 мс); это "
                                    "лишь подсказка."),
                   std::lround(e.lag_ms), std::lround(e.interval_ms)));
    else
      log.line(VT_TR("LogLine", "Запаздывание коррекций по журналу не определено: мало записей подряд."));
  }
  if (options.lag_ms <= 0) return;
  const int32_t left = pair_trims_later(track, first, count, options.lag_ms);
  const int32_t pet_left = pair_trims_later(pet, pet_first, pet_count, options.lag_ms);
  count -= left;
  pet_count -= pet_left;
  log.line(msg(VT_TR("LogLine", "Запаздывание коррекций %1 мс: пропущено записей без более поздней пары: %2"),
               options.lag_ms, left + pet_left));
}

Checked load_ecu_file(std::string_view file, const ExaminedLayout& examined, const LogColumns& columns,
                      const LoadTarget& to, const TrimOptions& options, const ColdRule& cold,
                      const std::vector<std::string>& captions) {
  RecordStore& store = to.store;
  store.reset_counts();
  const std::string path(file);
  // No examined log (its examination already reported why), or one gone
  // since: nothing is loaded and the method finds no records.
  if (!file_exists(path)) return Done{};
  LogLines reader;
  if (!reader.open(path, examined.converted)) return Done{};

  const uint8_t ob = columns.ob, vpr = columns.vpr_benz, sft = columns.sft, lft = columns.lft;
  if (lft == sft || ob == vpr || vpr == sft || sft == ob || ob == 0 || vpr == 0 || sft == 0) {
    return Failure{FailureCode::columns_wrong, path, column_choice_faults(columns, captions)};
  }
  const char splitter = examined.splitter;
  to.log.line(loading_line(path, splitter, {ob, vpr, sft, lft}));
  if (const WideTable* table = reader.converted())
    for (const Message& l : format_lines(*table)) to.log.line(l);

  // A lag needs to know when each row was logged.
  if (options.lag_ms > 0 && examined.time.col == 0)
    return lag_without_time(path);
  std::string_view line;
  for (int skipped = 0; skipped < examined.head_line && reader.next(line); ++skipped) {
  }
  // The fuel-system status is read where the log has one, and a gas
  // controller's log keeps only the rows logged on gas (trims on petrol are no
  // error of the gas map). Neither decides which rows are split: a column
  // beyond the widest chosen one is split for apart.
  const uint8_t status = examined.col_status;
  const uint8_t gas = examined.col_gas;
  const int widest = std::max({ob, vpr, sft, lft});
  const TimeColumn time = examined.time;
  // Petrol rows of a gas-controller log serve as the reference on a warm engine only.
  const bool keep_petrol = options.petrol_reference && gas != 0;
  const uint8_t reducer = keep_petrol ? examined.col_temp_reducer : 0;
  const uint8_t coolant = keep_petrol ? examined.col_temp_coolant : 0;
  const int extra = std::max({0, static_cast<int>(status), static_cast<int>(gas), static_cast<int>(time.col),
                              static_cast<int>(reducer), static_cast<int>(coolant)});
  TrimColumns trims;
  trims.sft_in_percent = columns.sft_percent;
  trims.lft_in_percent = lft != 0 && columns.lft_percent;
  LoadDrops& drops = to.evidence.drops[group_ecu];
  drops.checked[drop_open_loop] = status != 0;
  drops.checked[drop_no_number] = true;
  int32_t petrol = 0, petrol_cold = 0;
  const double vpr_scale = columns.vpr_benz_us ? 1000.0 : 1.0;  // microseconds to ms
  SpeedColumn speed;
  RowFields fields, extra_fields;
  while (reader.next(line)) {
    if (!split_row(line, splitter, widest, fields)) continue;
    if (store.ecu_count >= MAX_RECORDS) break;
    const bool extra_split = extra > widest && split_row(line, splitter, extra, extra_fields);
    const auto field_at = [&](uint8_t col) -> std::string_view {
      if (col <= widest) return fields[col];
      return extra_split ? extra_fields[col] : std::string_view{};
    };
    const double ms = time.col == 0 ? 0.0 : logged_ms(field_at(time.col), time.ms_per_unit);
    if (gas != 0 && text_to_float(field_at(gas)) == 0) {
      ++petrol;
      if (!keep_petrol) continue;
      // The injection time logged on petrol with the engine off is no load.
      if (text_to_float(fields[vpr]) == 0 || !holds_number(fields[sft]) || (lft != 0 && !holds_number(fields[lft])))
        continue;
      const auto at = [&](uint8_t col) { return col == 0 ? std::string_view{} : field_at(col); };
      if (warmth_of(at(reducer), at(coolant), cold).cold) {
        ++petrol_cold;
        continue;
      }
      store.append_pet(speed_from_float(text_to_float(fields[ob])),
                       static_cast<float>(text_to_float(fields[vpr]) / vpr_scale),
                       static_cast<float>(text_to_float(fields[sft])),
                       lft == 0 ? 0.0f : static_cast<float>(text_to_float(fields[lft])), ms);
      speed.note(fields[ob], store.pet_ob, store.pet_count - 1);
      continue;
    }
    if (status != 0 && loop_of(field_at(status), examined.status_flag) == Loop::open) {
      ++drops.count[drop_open_loop];
      continue;
    }
    const bool sft_number = holds_number(fields[sft]);
    const bool lft_number = lft != 0 && holds_number(fields[lft]);
    trims.sft_number = trims.sft_number || sft_number;
    trims.lft_number = trims.lft_number || lft_number;
    // A field without a number ("-", "N/A", empty, a units row) is no reading,
    // not a reading of 0: the record is loaded but holds no value.
    const bool valued = sft_number && holds_number(fields[ob]) && holds_number(fields[vpr]);
    store.append_ecu(speed_from_float(text_to_float(fields[ob])),
                     static_cast<float>(text_to_float(fields[vpr]) / vpr_scale),
                     valued ? static_cast<float>(text_to_float(fields[sft])) : kNoValue,
                     lft == 0 ? 0.0f : lft_number ? static_cast<float>(text_to_float(fields[lft])) : kNoValue, ms);
    speed.note(fields[ob], store.ecu_ob, store.ecu_count - 1);
  }
  const int32_t thousands = speed.settle();

  drops.count[drop_no_number] = settle_missing_trims(store, lft != 0, trims.lft_number);
  to.log.line(count_line(VT_TR("LogLine", "Записей данных: %1"), store.ecu_count));
  if (thousands > 0) to.log.line(thousands_speed_line(thousands));
  note_low_speeds(speed.speeds(), to);
  if (gas != 0) to.log.line(msg(VT_TR("LogLine", "Пропущено записей движения на бензине: %1"), petrol));
  if (drops.count[drop_open_loop] > 0)
    to.log.line(msg(VT_TR("LogLine", "Пропущено записей без коррекции (разомкнутый контур): %1"),
                    drops.count[drop_open_loop]));
  to.evidence.petrol.cold += petrol_cold;
  if (time.col != 0) {
    const TrimTrack gas_track{store.ecu_ob.data(), store.ecu_vpr.data(), store.ecu_sft.data(), store.ecu_lft.data(),
                              store.ecu_ms.data()};
    const TrimTrack pet_track{store.pet_ob.data(), store.pet_vpr.data(), store.pet_sft.data(), store.pet_lft.data(),
                              store.pet_ms.data()};
    lag_trims(gas_track, 0, store.ecu_count, pet_track, 0, store.pet_count, options, to.log);
  }
  if (store.ecu_count < 3) return Failure{FailureCode::too_few_records, path, {}};
  // A short-term column empty in every row would read as a trim of 0 in
  // every cell: no map at all rather than a map of zeros.
  if (!trims.sft_number)
    return Failure{FailureCode::columns_wrong, path,
                   {VT_TR("LogLine", "В столбце кратковременной коррекции нет чисел.")}};
  const TrimScaling scaling = normalise_trims(store, trims, to.log);
  // The petrol rows of the same columns are in the same unit.
  scale_trims(store.pet_sft.data(), store.pet_lft.data(), store.pet_count, scaling);
  return Done{};
}

}  // namespace veltaro
