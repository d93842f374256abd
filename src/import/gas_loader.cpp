/*
 * Fills a record store from logs and judges whether the records are enough to work with.
 * load_gas_logs empties the store, recognises each path and hands the gas-controller logs to
 * load_file, which sorts their rows into petrol and gas records by whether the gas time is 0;
 * load_file also reads engine-controller logs into records of their own. gas_record_failures reads
 * the counts left in the store and the evidence, so it has to run after the loading.
 * normalise_pressures then rescales stored pressures in place.
 */
#include "import/gas_loader.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>
#include <string>

#include "core/text.h"
#include "import/log_file.h"
#include "import/log_source.h"
#include "import/recognise.h"
#include "import/speed_column.h"
#include "import/trim_units.h"
#include "import/warmth.h"

namespace veltaro {

namespace {

// Column 0 means the layout has no such column; the record then holds 0, which gas_record_failures
// does not count as a pressure.
inline float field_float(const RowFields& fields, uint8_t col) {
  return col == 0 ? 0.0f : static_cast<float>(text_to_float(fields[col]));
}

inline uint16_t field_speed(const RowFields& fields, uint8_t col) {
  return col == 0 ? uint16_t{0} : speed_from_float(text_to_float(fields[col]));
}

}  // namespace

LoadedRows load_file(const FileLayout& layout, bool all_as_gas, const ColdRule& rule, const LoadTarget& to) {
  LoadedRows seen;
  Evidence& evidence = to.evidence;
  // Both early returns come before the first write, so a file that is unknown, missing or cannot
  // be opened leaves the store, the evidence and the log as they were.
  if (layout.file_kind == LogKind::unknown || !file_exists(layout.cur_file)) return seen;
  LogLines reader;
  if (!reader.open(layout.cur_file, layout.converted)) return seen;
  const LogColumns& c = layout.cols;

  to.log.line(loading_line(layout.cur_file, layout.splitter, {c.ob, c.vpr_benz, c.vpr_gas, c.map, c.sft, c.lft}));
  if (const WideTable* table = reader.converted()) {
    for (const Message& l : format_lines(*table)) to.log.line(l);
    if (table->switching) {
      // Samples of a switch-over are neither petrol nor gas driving.
      LoadDrops& drops = evidence.drops[group_gaz];
      // The check counts as made even when the number of samples is 0; the count adds to that of
      // files loaded before.
      drops.checked[drop_switching] = true;
      drops.count[drop_switching] += *table->switching;
    }
  }

  std::string_view line;
  for (int skipped = 0; skipped < layout.head_line && reader.next(line); ++skipped) {
  }

  // Rows are split only as far as the highest column needed: with columns 2, 5 and 7 a row of 6
  // fields is skipped, and fields after the seventh are not looked at.
  const int widest = std::max({c.ob, c.vpr_benz, c.vpr_gas, c.map, c.sft, c.lft});
  RecordStore& store = to.store;
  RowFields fields, extra_fields;
  SpeedColumn speed;
  if (layout.file_kind == LogKind::gas) {
    // A gas-controller layout always has both injection times; this guards the reader.
    if (c.vpr_benz == 0 || c.vpr_gas == 0) return seen;
    // Temperatures are read where the log has them; they never decide which
    // rows are split (a column beyond the widest is split for apart).
    const bool temperatures = !all_as_gas && (c.temp_reducer != 0 || c.temp_coolant != 0);
    const int extra = std::max<int>(c.temp_reducer, c.temp_coolant);
    ColdStart& cold = evidence.cold;
    if (temperatures) {
      cold.known = true;
      cold.dropped = rule.drop;
      for (const RecordGroup g : {group_benz, group_gaz}) evidence.drops[g].checked[drop_cold] = rule.drop;
    }
    while (reader.next(line)) {
      if (!split_row(line, layout.splitter, widest, fields)) continue;
      Warmth warmth;
      if (temperatures) {
        // A row too short for the second split still gives its record and loses only the readings
        // beyond widest. With widest 7 and temperatures in columns 6 and 9, a row of 8 fields
        // gives column 6 from the first split and an empty text for column 9.
        const bool split = extra > widest && split_row(line, layout.splitter, extra, extra_fields);
        const auto reading = [&](uint8_t col) -> std::string_view {
          if (col == 0) return {};
          if (col <= widest) return fields[col];
          return split ? extra_fields[col] : std::string_view{};
        };
        warmth = warmth_of(reading(c.temp_reducer), reading(c.temp_coolant), rule);
      }
      // Here rows with a petrol time of 0 are kept too, and the cold rule plays no part because
      // temperatures is false.
      if (all_as_gas) {
        if (store.gas_count >= MAX_RECORDS) continue;
        store.append_gas(field_speed(fields, c.ob), field_float(fields, c.vpr_benz),
                         field_float(fields, c.vpr_gas), field_float(fields, c.map));
        // Has to follow the append: the index passed is that of the record just added.
        speed.note(fields[c.ob], store.gas_ob, store.gas_count - 1);
        continue;
      }
      const float vpr_benz = field_float(fields, c.vpr_benz);
      // A row without petrol time belongs to neither group. It goes before the cold test, so the
      // cold drops count only rows that had an injection time.
      if (vpr_benz == 0) continue;
      const float vpr_gas = field_float(fields, c.vpr_gas);
      if (warmth.cold && rule.drop) {
        ++evidence.drops[vpr_gas == 0 ? group_benz : group_gaz].count[drop_cold];
        continue;
      }
      // A full group drops the row, but rows of the other group may still come.
      if (vpr_gas == 0) {
        if (store.benz_count >= MAX_RECORDS) continue;
        // Counted after the capacity test, so cold.records covers only petrol rows that are stored
        // and had a temperature read. When the rule drops cold rows they have left the loop by
        // now, and cold.cold does not grow.
        if (warmth.read) {
          ++cold.records;
          if (warmth.cold) {
            ++cold.cold;
            // The first cold record sets the maximum outright, since temperatures can lie below
            // zero: -12 and then -5 give -5, where a comparison with a starting 0 would give 0.
            cold.warmest = cold.cold == 1 ? warmth.degrees : std::max(cold.warmest, warmth.degrees);
          }
        }
        store.append_benz(field_speed(fields, c.ob), vpr_benz, field_float(fields, c.map));
        speed.note(fields[c.ob], store.benz_ob, store.benz_count - 1);
      } else {
        if (store.gas_count >= MAX_RECORDS) continue;
        store.append_gas(field_speed(fields, c.ob), vpr_benz, vpr_gas,
                         field_float(fields, c.map));
        speed.note(fields[c.ob], store.gas_ob, store.gas_count - 1);
      }
    }
  } else {
    while (reader.next(line)) {
      if (!split_row(line, layout.splitter, widest, fields)) continue;
      // There is only one group here, so a full store ends the reading instead of skipping the
      // row.
      if (store.ecu_count >= MAX_RECORDS) break;
      const bool sft_number = c.sft != 0 && holds_number(fields[c.sft]);
      const bool lft_number = c.lft != 0 && holds_number(fields[c.lft]);
      seen.sft_number = seen.sft_number || sft_number;
      seen.lft_number = seen.lft_number || lft_number;
      // A record without a number keeps its place for the pairing and holds no value.
      const bool valued = sft_number && holds_number(fields[c.ob]);
      constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
      // Divided as double and narrowed afterwards: 3250 becomes 3.25.
      const float vpr = c.vpr_benz_us ? static_cast<float>(text_to_float(fields[c.vpr_benz]) / 1000.0)
                                      : field_float(fields, c.vpr_benz);
      // The long-term trim depends on its own field alone: no such column gives 0, a column
      // without a number in this row gives NaN. The short-term trim also needs a number in the
      // c.ob field.
      store.append_ecu(field_speed(fields, c.ob), vpr,
                       valued ? field_float(fields, c.sft) : kNoValue,
                       c.lft == 0 ? 0.0f : lft_number ? field_float(fields, c.lft) : kNoValue);
      speed.note(fields[c.ob], store.ecu_ob, store.ecu_count - 1);
    }
  }
  if (const int32_t thousands = speed.settle(); thousands > 0) to.log.line(thousands_speed_line(thousands));
  note_low_speeds(speed.speeds(), to);
  // Waits for the last row, because lft_number is known only once every row read has been looked
  // at.
  if (layout.file_kind == LogKind::ecu) seen.no_number = settle_missing_trims(store, c.lft != 0, seen.lft_number);
  return seen;
}

std::vector<RefusedLog> load_gas_logs(const std::vector<std::string>& paths, Charset charset, const ColdRule& rule,
                                      const LoadTarget& to) {
  RecordStore& store = to.store;
  // Only the store is emptied. Drop counts in to.evidence keep adding up over the files, so the
  // caller has to pass evidence without counts from an earlier run.
  store.reset_counts();
  std::vector<RefusedLog> refused;
  for (const std::string& path : paths) {
    const Recognition r = recognise_log(path, charset);
    switch (r.layout.file_kind) {
      case LogKind::unknown: {
        // The reasons are kept as well as logged, so that gas_record_failures can repeat them
        // under its message.
        RefusedLog& file = refused.emplace_back();
        file.path = path;
        file.lines.push_back(msg(VT_TR("LogLine", "Неизвестный формат файла: %1"), short_name(path)));
        for (Message& line : refusal_lines(r, LogKind::gas)) file.lines.push_back(std::move(line));
        for (const Message& line : file.lines) to.log.line(line);
        break;
      }
      case LogKind::ecu:
        refused.push_back({path, {msg(VT_TR("LogLine", "Неподходящий тип файла: %1"), short_name(path))}});
        to.log.line(refused.back().lines.front());
        break;
      default:
        // The result describes engine-controller rows only, so it is not needed for a
        // gas-controller log.
        load_file(r.layout, false, rule, to);
        break;
    }
  }
  to.log.line(count_line(VT_TR("LogLine", "Записей движения на бензине: %1"), store.benz_count));
  to.log.line(count_line(VT_TR("LogLine", "Записей движения на газе: %1"), store.gas_count));
  // Every petrol record was cold and left out: the run stops, and the log keeps why.
  const int32_t dropped = to.evidence.drops[group_benz].count[drop_cold];
  if (store.benz_count == 0 && dropped > 0) {
    to.evidence.cold.none_left = dropped;
    to.log.line(no_warm_petrol_line(dropped));
  }
  return refused;
}

std::vector<Failure> gas_record_failures(const RecordStore& store, const Evidence& evidence,
                                         const std::vector<std::string>& paths,
                                         const std::vector<RefusedLog>& refused) {
  // The logs are pooled: only a single one can be blamed.
  const std::string file = paths.size() == 1 ? paths.front() : std::string();
  // Three records of each group are the least accepted. With 2 petrol records, 500 gas ones and
  // 140 cold drops, the reason names 2 and 140; with 500 petrol and 2 gas records no cold line is
  // added, as it speaks of petrol only.
  if (store.gas_count < 3 || store.benz_count < 3) {
    // With the cold records left out, say why so few petrol records are left.
    const int32_t dropped = evidence.drops[group_benz].count[drop_cold];
    std::vector<Message> why;
    // Files that were no log of this kind gave no record: the first reason to see.
    for (const RefusedLog& log : refused) why.insert(why.end(), log.lines.begin(), log.lines.end());
    if (store.benz_count == 0 && dropped > 0)
      why.push_back(no_warm_petrol_line(dropped));
    else if (store.benz_count < 3 && dropped > 0)
      why.push_back(msg(VT_TR("LogLine", "Все записи на бензине, кроме %1, сделаны на холодном двигателе и пропущены "
                              "(%2): запишите поездку на бензине после прогрева."),
                        store.benz_count, dropped));
    return {Failure{FailureCode::too_few_records, file, std::move(why)}};
  }
  // Looks at the first count values only, those that hold records; 0 and NaN are not counted.
  const auto count_positive = [](const RecordColumn<float>& values, int32_t count) {
    return std::count_if(values.begin(), values.begin() + count, [](float v) { return v > 0; });
  };
  std::vector<Failure> failures;
  if (count_positive(store.benz_map, store.benz_count) < 2) failures.push_back({FailureCode::no_petrol_map, file, {}});
  if (count_positive(store.gas_map, store.gas_count) < 2) failures.push_back({FailureCode::no_gas_map, file, {}});
  return failures;
}

void normalise_pressures(RecordStore& store, LogSink& log) {
  // Pressures above 3 were logged in thousandths (mbar rather than bar): one scale for all.
  int32_t changed = 0;
  const auto normalise = [&changed](RecordColumn<float>& values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      // Each value is judged by itself, so pooled logs of both scales end up alike: 1013 becomes
      // 1.013, while 0.98 and exactly 3 stay.
      if (values[i] > 3.0f) {
        values[i] = static_cast<float>(static_cast<double>(values[i]) / 1000.0);
        ++changed;
      }
    }
  };
  normalise(store.gas_map, store.gas_count);
  normalise(store.benz_map, store.benz_count);
  if (changed > 0) {
    log.line(msg(VT_TR("LogLine", "Данные MAP нормализованы для %1 из %2 точек."), changed,
                 store.gas_count + store.benz_count));
  }
}

}  // namespace veltaro
