#include "import/pair_files.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/text.h"
#include "import/ecu_loader.h"
#include "import/gas_loader.h"
#include "import/log_file.h"
#include "import/log_source.h"
#include "import/recognise.h"
#include "import/trim_lag.h"
#include "import/trim_units.h"

namespace veltaro {

PairSlot pick_pair_file(std::string_view path, Charset charset, LogSink& log) {
  const Recognition r = recognise_log(path, charset);
  PairSlot slot = PairSlot::none;
  switch (r.layout.file_kind) {
    case LogKind::gas:
      log.line(msg(VT_TR("LogLine", "Выбран файл данных газового контроллера: %1"), short_name(path)));
      slot = PairSlot::gas;
      break;
    case LogKind::ecu:
      log.line(msg(VT_TR("LogLine", "Выбран файл данных контроллера двигателя: %1"), short_name(path)));
      slot = PairSlot::ecu;
      break;
    default:
      log.line(msg(VT_TR("LogLine", "Файл не поддерживается: %1"), short_name(path)));
      for (const Message& line : refusal_lines(r, LogKind::unknown)) log.line(line);
      return slot;
  }
  if (r.layout.converted)
    for (const Message& line : format_lines(*r.layout.converted)) log.line(line);
  return slot;
}

namespace {

inline float field_float(const RowFields& fields, uint8_t col) {
  return col == 0 ? 0.0f : static_cast<float>(text_to_float(fields[col]));
}

// With a trim lag the engine-controller records take the trims logged that
// much later; the gas records, each the pair of the record of its row, follow
// them: those without a later partner are left out of both groups.
void lag_one_log(RecordStore& store, int32_t lag_ms, LogSink& log) {
  std::vector<int32_t> kept_from(static_cast<size_t>(store.ecu_count));
  const TrimTrack track{store.ecu_ob.data(), store.ecu_vpr.data(), store.ecu_sft.data(), store.ecu_lft.data(),
                        store.ecu_ms.data(), kept_from.data()};
  int32_t none = 0;
  TrimOptions lag;
  lag.lag_ms = lag_ms;
  lag_trims(track, 0, store.ecu_count, track, 0, none, lag, log);
  for (int32_t w = 0; w < store.ecu_count; ++w) {
    const auto i = kept_from[static_cast<size_t>(w)];
    store.gas_ob[w] = store.gas_ob[i];
    store.gas_vpr_benz[w] = store.gas_vpr_benz[i];
    store.gas_vpr_gas[w] = store.gas_vpr_gas[i];
    store.gas_map[w] = store.gas_map[i];
  }
  store.gas_count = store.ecu_count;
}

// One gas-controller log with the trims: each row logged on gas is a gas
// record and the engine-controller record paired with it.
// A failure names `cont`, the engine-controller slot, as a stop of that slot does.
Checked load_one_log(const Recognition& r, std::string_view cont, int32_t lag_ms, const LoadTarget& to) {
  const FileLayout& layout = r.layout;
  const LogColumns& c = layout.cols;
  const LogColumns& t = r.gas_trims;
  LogLines reader;
  if (!reader.open(layout.cur_file, layout.converted)) return Done{};
  to.log.line(loading_line(layout.cur_file, layout.splitter, {c.ob, c.vpr_benz, c.vpr_gas, c.map, t.sft, t.lft}));
  if (const WideTable* table = reader.converted())
    for (const Message& l : format_lines(*table)) to.log.line(l);
  // A lag needs to know when each row was logged; without one the time
  // column plays no part.
  if (lag_ms > 0 && r.time.col == 0) return lag_without_time(layout.cur_file);
  const TimeColumn time = lag_ms > 0 ? r.time : TimeColumn{};
  std::string_view line;
  for (int skipped = 0; skipped < layout.head_line && reader.next(line); ++skipped) {
  }
  const int widest = std::max({c.ob, c.vpr_benz, c.vpr_gas, c.map, t.sft, t.lft, time.col});
  RecordStore& store = to.store;
  RowFields fields;
  int32_t petrol = 0;
  bool sft_number = false, lft_number = false;
  int32_t no_number = 0;
  while (reader.next(line)) {
    if (!split_row(line, layout.splitter, widest, fields)) continue;
    const float vpr_gas = field_float(fields, c.vpr_gas);
    if (vpr_gas == 0) {
      ++petrol;
      continue;
    }
    if (store.gas_count >= MAX_RECORDS) break;
    const uint16_t ob = speed_from_float(text_to_float(fields[c.ob]));
    const float vpr_benz = field_float(fields, c.vpr_benz);
    store.append_gas(ob, vpr_benz, vpr_gas, field_float(fields, c.map));
    const bool has_sft = holds_number(fields[t.sft]);
    const bool has_lft = t.lft != 0 && holds_number(fields[t.lft]);
    sft_number = sft_number || has_sft;
    lft_number = lft_number || has_lft;
    const bool valued = has_sft && holds_number(fields[c.ob]);
    constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
    store.append_ecu(ob, vpr_benz, valued ? field_float(fields, t.sft) : kNoValue,
                     t.lft == 0 ? 0.0f : has_lft ? field_float(fields, t.lft) : kNoValue,
                     time.col == 0 ? 0.0 : logged_ms(fields[time.col], time.ms_per_unit));
  }
  no_number = settle_missing_trims(store, t.lft != 0, lft_number);
  to.evidence.drops[group_ecu].checked[drop_no_number] = true;
  to.evidence.drops[group_ecu].count[drop_no_number] = no_number;
  to.log.line(msg(VT_TR("LogLine", "Пропущено записей движения на бензине: %1"), petrol));
  to.log.line(msg(VT_TR("LogLine", "Записей газового контроллера: %1"), store.gas_count));
  to.log.line(msg(VT_TR("LogLine", "Записей контроллера двигателя: %1"), store.ecu_count));
  const int32_t on_gas = store.gas_count;
  if (lag_ms > 0) lag_one_log(store, lag_ms, to.log);
  // Not one row on gas (or none with a later partner): no record to compute
  // from, and the user should know why.
  if (store.gas_count == 0) {
    std::vector<Message> why;
    if (on_gas == 0 && petrol > 0)
      why.push_back(msg(VT_TR("LogLine", "Все записи журнала (%1) сделаны при движении на бензине: запишите поездку на газе."),
                        petrol));
    return Failure{FailureCode::too_few_records, layout.cur_file, std::move(why)};
  }
  if (store.ecu_count > 0 && !sft_number) return Failure{FailureCode::ecu_log_unusable, std::string(cont), {}};
  if (store.ecu_count > 0)
    normalise_trims(store, {t.sft_percent, t.lft != 0 && t.lft_percent, sft_number, lft_number}, to.log);
  to.log.line(VT_TR("LogLine", "Коррекции взяты из журнала газового контроллера: каждая запись — своя пара, "
                               "синхронизация не нужна (K и B не используются)."));
  return Done{};
}

}  // namespace

Outcome<Pairing> load_pair_files(std::string_view gas, std::string_view cont, Charset charset,
                                 const LoadTarget& to, int32_t lag_ms) {
  const Recognition g = recognise_log(gas, charset);
  if (g.layout.file_kind != LogKind::gas) return Failure{FailureCode::gas_log_unusable, std::string(gas), {}};
  if (g.gas_trims.sft != 0 && (cont == gas || !file_exists(cont))) {
    Checked one = load_one_log(g, cont, lag_ms, to);
    if (!one) return one.failure();
    return Pairing::one_log;
  }
  load_file(g.layout, true, ColdRule{}, to);
  // The engine-controller log by its own layout: nothing of the gas log's carries over.
  const Recognition e = recognise_log(cont, charset);
  if (e.layout.file_kind != LogKind::ecu) return Failure{FailureCode::ecu_log_unusable, std::string(cont), {}};
  const LoadedRows ecu = load_file(e.layout, true, ColdRule{}, to);
  to.evidence.drops[group_ecu].checked[drop_no_number] = true;
  to.evidence.drops[group_ecu].count[drop_no_number] = ecu.no_number;
  to.log.line(msg(VT_TR("LogLine", "Записей газового контроллера: %1"), to.store.gas_count));
  to.log.line(msg(VT_TR("LogLine", "Записей контроллера двигателя: %1"), to.store.ecu_count));
  // Rows whose short-term trim field is empty throughout would read as trims of
  // 0 and give a map of zeros. (Too few rows are the synchronisation's to report.)
  if (to.store.ecu_count > 0 && !ecu.sft_number) return Failure{FailureCode::ecu_log_unusable, std::string(cont), {}};
  // Trims logged as ratios (1,02) summed as they are would read as +200 %:
  // the same units as the engine-controller method.
  if (to.store.ecu_count > 0) {
    const LogColumns& c = e.layout.cols;
    normalise_trims(to.store, {c.sft_percent, c.lft != 0 && c.lft_percent, ecu.sft_number, ecu.lft_number}, to.log);
  }
  return Pairing::by_speed;
}

}  // namespace veltaro
