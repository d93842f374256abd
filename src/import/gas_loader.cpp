#include "import/gas_loader.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/log.h"
#include "core/state.h"
#include "core/text.h"
#include "import/log_file.h"
#include "import/log_source.h"
#include "import/recognise.h"
#include "import/trim_units.h"

namespace veltaro {

namespace {

inline float field_float(const RowFields& fields, uint8_t col) {
  return col == 0 ? 0.0f : static_cast<float>(text_to_float(fields[col]));
}

inline uint16_t field_speed(const RowFields& fields, uint8_t col) {
  return col == 0 ? uint16_t{0} : speed_from_float(text_to_float(fields[col]));
}

}  // namespace

LoadedRows load_file(State& state) {
  LoadedRows seen;
  const FileLayout& layout = state.layout;
  if (layout.file_kind == LogKind::unknown || !file_exists(layout.cur_file)) return seen;
  LogLines reader;
  if (!reader.open(layout.cur_file, layout.format)) return seen;
  const LogColumns& c = layout.cols;

  log_add(state, loading_line(layout.cur_file, layout.splitter, {c.ob, c.vpr_benz, c.vpr_gas, c.map, c.sft, c.lft}));
  if (layout.format != LogFormat::wide)
    for (const std::string& l : format_lines(reader.table())) log_add(state, l);

  std::string_view line;
  for (int skipped = 0; skipped < layout.head_line && reader.next(line); ++skipped) {
  }

  const int widest = std::max({c.ob, c.vpr_benz, c.vpr_gas, c.map, c.sft, c.lft});
  RecordStore& store = state.store;
  RowFields fields;
  if (layout.file_kind == LogKind::gas) {
    // A gas-controller layout always has both injection times; this guards the reader.
    if (c.vpr_benz == 0 || c.vpr_gas == 0) return seen;
    while (reader.next(line)) {
      if (!split_row(line, layout.splitter, widest, fields)) continue;
      if (state.all_as_gas) {
        if (store.gas_count >= MAX_RECORDS) continue;
        store.append_gas(field_speed(fields, c.ob), field_float(fields, c.vpr_benz),
                         field_float(fields, c.vpr_gas), field_float(fields, c.map));
        continue;
      }
      const float vpr_benz = field_float(fields, c.vpr_benz);
      if (vpr_benz == 0) continue;
      const float vpr_gas = field_float(fields, c.vpr_gas);
      // A full group drops the row, but rows of the other group may still come.
      if (vpr_gas == 0) {
        if (store.benz_count >= MAX_RECORDS) continue;
        store.append_benz(field_speed(fields, c.ob), vpr_benz, field_float(fields, c.map));
      } else {
        if (store.gas_count >= MAX_RECORDS) continue;
        store.append_gas(field_speed(fields, c.ob), vpr_benz, vpr_gas,
                         field_float(fields, c.map));
      }
    }
  } else {
    while (reader.next(line)) {
      if (!split_row(line, layout.splitter, widest, fields)) continue;
      if (store.ecu_count >= MAX_RECORDS) break;
      const bool sft_number = c.sft != 0 && holds_number(fields[c.sft]);
      const bool lft_number = c.lft != 0 && holds_number(fields[c.lft]);
      seen.sft_number = seen.sft_number || sft_number;
      seen.lft_number = seen.lft_number || lft_number;
      // A record without a number keeps its place for the pairing and holds no value.
      const bool valued = sft_number && holds_number(fields[c.ob]);
      constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
      store.append_ecu(field_speed(fields, c.ob), field_float(fields, c.vpr_benz),
                       valued ? field_float(fields, c.sft) : kNoValue,
                       c.lft == 0 ? 0.0f : lft_number ? field_float(fields, c.lft) : kNoValue);
    }
  }
  if (layout.file_kind == LogKind::ecu) seen.no_number = settle_missing_trims(store, c.lft != 0, seen.lft_number);
  return seen;
}

void load_gas_files(State& state, const std::vector<std::string>& paths) {
  RecordStore& store = state.store;
  store.reset_counts();
  const bool cp1251 = state.fields.cs_charset.index == 0;
  for (const std::string& path : paths) {
    state.all_as_gas = 0;
    const Recognition r = recognise_log(path, cp1251);
    state.layout = r.layout;
    switch (state.layout.file_kind) {
      case LogKind::unknown:
        log_add(state, "Неизвестный формат файла: " + std::string(short_name(path)));
        for (const std::string& line : refusal_lines(r, LogKind::gas)) log_add(state, line);
        break;
      case LogKind::ecu:
        log_add(state, "Неподходящий тип файла: " + std::string(short_name(path)));
        break;
      default:
        load_file(state);
        break;
    }
  }
  log_add(state, count_line("Записей движения на бензине: ", store.benz_count));
  log_add(state, count_line("Записей движения на газе: ", store.gas_count));
  if (store.gas_count < 3 || store.benz_count < 3) log_error(state, "Недостаточно данных!");
  if (state.calc_error) return;

  const auto count_positive = [](const RecordColumn<float>& values, int32_t count) {
    return std::count_if(values.begin(), values.begin() + count, [](float v) { return v > 0; });
  };
  if (count_positive(store.benz_map, store.benz_count) < 2) log_error(state, "Нет данных MAP для бензина!");
  if (count_positive(store.gas_map, store.gas_count) < 2) log_error(state, "Нет данных MAP для газа!");

  // Pressures above 3 were logged in thousandths (mbar rather than bar): one scale for all.
  int32_t changed = 0;
  const auto normalise = [&changed](RecordColumn<float>& values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      if (values[i] > 3.0f) {
        values[i] = static_cast<float>(static_cast<double>(values[i]) / 1000.0);
        ++changed;
      }
    }
  };
  normalise(store.gas_map, store.gas_count);
  normalise(store.benz_map, store.benz_count);
  if (changed > 0) {
    log_add(state, "Данные MAP нормализованы для " + std::to_string(changed) + " из " +
                       std::to_string(store.gas_count + store.benz_count) + " точек.");
  }
}

}  // namespace veltaro
