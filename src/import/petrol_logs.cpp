/*
 * Appends petrol-driving records from each listed log to one shared store. Each log is recognised,
 * its trim columns are settled, and its rows are filtered one by one into records. Once the rows
 * are in, speeds are settled, trims are paired by time and their units normalised, over that log's
 * records alone. A log of an unsuitable kind is noted and passed over, while a failure ends the
 * whole run.
 */
#include "import/petrol_logs.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/text.h"
#include "import/ecu_loader.h"
#include "import/fuel_status.h"
#include "import/log_file.h"
#include "import/log_source.h"
#include "import/recognise.h"
#include "import/speed_column.h"
#include "import/trim_lag.h"
#include "import/trim_units.h"
#include "import/warmth.h"

namespace veltaro {

namespace {

Checked load_petrol_log(const std::string& path, Charset charset, const TrimOptions& options, const ColdRule& cold,
                        const LoadTarget& to) {
  const Recognition r = recognise_log(path, charset);
  const FileLayout& layout = r.layout;
  const bool gas_with_trims = layout.file_kind == LogKind::gas && r.gas_trims.sft != 0;
  if (layout.file_kind == LogKind::unknown) {
    to.log.line(msg(VT_TR("LogLine", "Неизвестный формат файла: %1"), short_name(path)));
    return Done{};
  }
  LogColumns c = layout.cols;
  // A gas-controller log carries its trims in r.gas_trims; copying them into c lets one row loop
  // serve both kinds of log.
  if (gas_with_trims) {
    c.sft = r.gas_trims.sft;
    c.lft = r.gas_trims.lft;
    c.sft_percent = r.gas_trims.sft_percent;
    c.lft_percent = r.gas_trims.lft_percent;
  }
  // Without an injection time the records fit no cell of the map.
  if ((!gas_with_trims && layout.file_kind != LogKind::ecu) || c.vpr_benz == 0 || c.sft == 0) {
    to.log.line(msg(VT_TR("LogLine", "Неподходящий тип файла: %1"), short_name(path)));
    return Done{};
  }
  if (options.lag_ms > 0 && r.time.col == 0)
    return lag_without_time(path);
  LogLines reader;
  if (!reader.open(path, layout.converted)) return Done{};
  to.log.line(loading_line(path, layout.splitter, {c.ob, c.vpr_benz, c.sft, c.lft}));
  if (const WideTable* table = reader.converted())
    for (const Message& l : format_lines(*table)) to.log.line(l);
  std::string_view line;
  for (int skipped = 0; skipped < layout.head_line && reader.next(line); ++skipped) {
  }

  RecordStore& store = to.store;
  // Earlier logs' records lie below this index; the count, the lag pairing and the normalising
  // start from it so that they are not processed twice.
  const int32_t first = store.pet_count;
  // Column 0 means absent, so each kind of log turns off the other's filter: gas injection time
  // for one, loop status for the other.
  const uint8_t gas = gas_with_trims ? c.vpr_gas : 0;
  const uint8_t status = gas_with_trims ? 0 : c.status;
  const uint8_t reducer = r.temperatures.temp_reducer, coolant = r.temperatures.temp_coolant;
  // Rows are cut only this far, and shorter ones are skipped: if the furthest column is 9, a row
  // of 8 fields gives no record.
  const int widest = std::max({c.ob, c.vpr_benz, c.sft, c.lft, gas, status, reducer, coolant, r.time.col});
  int32_t cold_rows = 0;
  TrimColumns trims;
  trims.sft_in_percent = c.sft_percent;
  trims.lft_in_percent = c.lft != 0 && c.lft_percent;
  // A logged 3500 microseconds is stored as 3.5 ms.
  const double vpr_scale = c.vpr_benz_us ? 1000.0 : 1.0;  // microseconds to ms
  SpeedColumn speed;
  RowFields fields;
  while (reader.next(line)) {
    if (!split_row(line, layout.splitter, widest, fields)) continue;
    if (store.pet_count >= MAX_RECORDS) break;
    const auto at = [&](uint8_t col) { return col == 0 ? std::string_view{} : fields[col]; };
    if (gas != 0 && text_to_float(fields[gas]) != 0) continue;  // driven on gas
    if (status != 0 && loop_of(fields[status], c.status_flag) == Loop::open) continue;
    if (text_to_float(fields[c.vpr_benz]) == 0) continue;  // engine off
    // An empty trim would read as 0 and pass for a real correction of zero, so the row is dropped.
    if (!holds_number(fields[c.sft]) || (c.lft != 0 && !holds_number(fields[c.lft]))) continue;
    // Tested last, so cold_rows counts only rows that would otherwise have become records.
    if (warmth_of(at(reducer), at(coolant), cold).cold) {
      ++cold_rows;
      continue;
    }
    const double ms = r.time.col == 0 ? 0.0 : logged_ms(fields[r.time.col], r.time.ms_per_unit);
    store.append_pet(speed_from_float(text_to_float(fields[c.ob])),
                     static_cast<float>(text_to_float(fields[c.vpr_benz]) / vpr_scale),
                     static_cast<float>(text_to_float(fields[c.sft])),
                     c.lft == 0 ? 0.0f : static_cast<float>(text_to_float(fields[c.lft])), ms);
    // Must follow the append: the index passed is that of the record just added.
    speed.note(fields[c.ob], store.pet_ob, store.pet_count - 1);
    trims.sft_number = true;
    // Rows lacking a number in a trim column were skipped above, so one record is proof that the
    // columns present are filled.
    trims.lft_number = trims.lft_number || c.lft != 0;
  }
  const int32_t thousands = speed.settle();
  to.evidence.petrol.cold += cold_rows;
  to.log.line(count_line(VT_TR("LogLine", "Записей на бензине: %1"), store.pet_count - first));
  if (thousands > 0) to.log.line(thousands_speed_line(thousands));
  // Without a time column every record's time is 0.0 and pairing would mean nothing; a requested
  // lag has already failed by then.
  if (r.time.col != 0) {
    int32_t none = 0;
    const TrimTrack track{store.pet_ob.data(), store.pet_vpr.data(), store.pet_sft.data(), store.pet_lft.data(),
                          store.pet_ms.data()};
    lag_trims(track, first, store.pet_count, track, 0, none, options, to.log);
  }
  // Runs after pairing, on the records that remain, since pairing may lower pet_count.
  normalise_trims(store.pet_sft.data() + first, store.pet_lft.data() + first, store.pet_count - first, trims, to.log);
  return Done{};
}

}  // namespace

Checked load_petrol_logs(const TrimOptions& options, Charset charset, const ColdRule& cold, const LoadTarget& to) {
  for (const std::string& path : options.petrol_logs) {
    const Checked loaded = load_petrol_log(path, charset, options, cold, to);
    // Records appended from earlier logs stay in the store.
    if (!loaded) return loaded;
  }
  return Done{};
}

}  // namespace veltaro
