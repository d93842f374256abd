#include "import/ecu_loader.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "core/text.h"
#include "import/fuel_status.h"
#include "import/log_file.h"
#include "import/log_source.h"
#include "import/speed_column.h"
#include "import/trim_units.h"

namespace veltaro {

namespace {
const float kNoValue = std::numeric_limits<float>::quiet_NaN();
}  // namespace

Checked load_ecu_file(std::string_view file, const ExaminedLayout& examined, const LogColumns& columns,
                      const LoadTarget& to, const std::vector<std::string>& captions) {
  RecordStore& store = to.store;
  store.reset_counts();
  const std::string path(file);
  // No examined log (its examination already reported why), or one gone
  // since: nothing is loaded and the method finds no records.
  if (!file_exists(path)) return Done{};
  LogLines reader;
  if (!reader.open(path, examined.format)) return Done{};

  const uint8_t ob = columns.ob, vpr = columns.vpr_benz, sft = columns.sft, lft = columns.lft;
  if (lft == sft || ob == vpr || vpr == sft || sft == ob || ob == 0 || vpr == 0 || sft == 0) {
    return Failure{FailureCode::columns_wrong, path, column_choice_faults(columns, captions)};
  }
  const char splitter = examined.splitter;
  to.log.line(loading_line(path, splitter, {ob, vpr, sft, lft}));
  if (examined.format != LogFormat::wide)
    for (const std::string& l : format_lines(reader.table())) to.log.line(l);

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
  const int extra = std::max({0, static_cast<int>(status), static_cast<int>(gas)});
  TrimColumns trims;
  trims.sft_in_percent = columns.sft_percent;
  trims.lft_in_percent = lft != 0 && columns.lft_percent;
  LoadDrops& drops = to.evidence.drops[group_ecu];
  drops.checked[drop_open_loop] = status != 0;
  drops.checked[drop_no_number] = true;
  int32_t petrol = 0;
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
    if (gas != 0 && text_to_float(field_at(gas)) == 0) {
      ++petrol;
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
                     lft == 0 ? 0.0f : lft_number ? static_cast<float>(text_to_float(fields[lft])) : kNoValue);
    speed.note(fields[ob], store.ecu_ob, store.ecu_count - 1);
  }
  const int32_t thousands = speed.settle();

  drops.count[drop_no_number] = settle_missing_trims(store, lft != 0, trims.lft_number);
  to.log.line(count_line("Записей данных: ", store.ecu_count));
  if (thousands > 0) to.log.line(thousands_speed_line(thousands));
  note_low_speeds(speed.speeds(), to);
  if (gas != 0) to.log.line("Пропущено записей движения на бензине: " + std::to_string(petrol));
  if (drops.count[drop_open_loop] > 0)
    to.log.line("Пропущено записей без коррекции (разомкнутый контур): " +
                std::to_string(drops.count[drop_open_loop]));
  if (store.ecu_count < 3) return Failure{FailureCode::too_few_records, path, {}};
  // A short-term column empty in every row would read as a trim of 0 in
  // every cell: no map at all rather than a map of zeros.
  if (!trims.sft_number)
    return Failure{FailureCode::columns_wrong, path, {"В столбце кратковременной коррекции нет чисел."}};
  normalise_trims(store, trims, to.log);
  return Done{};
}

}  // namespace veltaro
