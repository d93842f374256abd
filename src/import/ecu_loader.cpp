#include "import/ecu_loader.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/log.h"
#include "core/state.h"
#include "core/text.h"
#include "import/log_file.h"

namespace veltaro {

namespace {

// What the rows of the two trim columns held.
struct TrimColumns {
  bool sft_in_percent = false;
  bool lft_in_percent = false;
  bool sft_number = false;  // some row holds a number in the short-term column
  bool lft_number = false;  // ... in the long-term column
};

// Trims logged as ratios around 1 are turned into percent.
void normalise_trims(State& state, const TrimColumns& trims) {
  RecordStore& store = state.store;
  const int32_t n = store.ecu_count;
  const auto sft_begin = store.ecu_sft.begin();
  const auto lft_begin = store.ecu_lft.begin();
  // Zeros in every record are no coefficients (turned to -100 % they would
  // cut the fuel), just no trim.
  const bool sft_zero = n > 0 && std::all_of(sft_begin, sft_begin + n, [](float v) { return v == 0; });
  const bool sft_ratio =
      !trims.sft_in_percent && !sft_zero &&
      std::all_of(sft_begin, sft_begin + n, [](float v) { return v == 0 || (v >= 0.5f && v <= 1.5f); });
  if (sft_ratio) {
    for (int32_t i = 0; i < n; ++i)
      store.ecu_sft[i] = static_cast<float>((static_cast<double>(store.ecu_sft[i]) - 1.0) * 100.0);
    log_add(state, "Данные коррекции нормализованы.");
  }
  // A long-term column empty in every row is as good as switched off.
  const bool lft_ratio =
      !trims.lft_in_percent && trims.lft_number &&
      std::all_of(lft_begin, lft_begin + n, [](float v) { return v >= 0.75f && v <= 1.25f; });
  if (lft_ratio) {
    for (int32_t i = 0; i < n; ++i)
      store.ecu_lft[i] = static_cast<float>((static_cast<double>(store.ecu_lft[i]) - 1.0) * 100.0);
    log_add(state, "Данные долгосрочной коррекции нормализованы.");
  }
}

}  // namespace

void load_ecu_file(State& state, std::string_view file, const EcuColumns& columns) {
  RecordStore& store = state.store;
  store.reset_counts();
  const std::string path(file);
  // No examined log (its examination already reported why), or one gone
  // since: nothing is loaded and the method finds no records.
  if (!file_exists(path)) return;
  LineStream reader;
  if (!reader.open(path)) return;

  FileLayout& layout = state.layout;
  layout.splitter = state.examined.splitter;
  layout.head_line = state.examined.head_line;
  layout.col_ob = columns.ob;
  layout.col_vpr_benz = columns.vpr;
  layout.col_sft = columns.sft;
  layout.col_lft = columns.lft;
  const uint8_t ob = layout.col_ob, vpr = layout.col_vpr_benz, sft = layout.col_sft, lft = layout.col_lft;
  if (lft == sft || ob == vpr || vpr == sft || sft == ob || ob == 0 || vpr == 0 || sft == 0) {
    log_error(state, "Данные настроены некорректно.");
    return;
  }
  const char splitter = layout.splitter;
  log_add(state, loading_line(path, splitter, {ob, vpr, sft, lft}));

  std::string_view line;
  for (int skipped = 0; skipped < state.examined.head_line && reader.next(line); ++skipped) {
  }
  const int widest = std::max({ob, vpr, sft, lft});
  TrimColumns trims;
  trims.sft_in_percent = columns.sft_captioned_percent;
  trims.lft_in_percent = lft != 0 && columns.lft_captioned_percent;
  RowFields fields;
  while (reader.next(line)) {
    if (!split_row(line, splitter, widest, fields)) continue;
    if (store.ecu_count >= MAX_RECORDS) break;
    trims.sft_number = trims.sft_number || holds_number(fields[sft]);
    trims.lft_number = trims.lft_number || (lft != 0 && holds_number(fields[lft]));
    store.append_ecu(speed_from_float(text_to_float(fields[ob])),
                     static_cast<float>(text_to_float(fields[vpr])),
                     static_cast<float>(text_to_float(fields[sft])),
                     lft == 0 ? 0.0f : static_cast<float>(text_to_float(fields[lft])));
  }

  log_add(state, count_line("Записей данных: ", store.ecu_count));
  if (store.ecu_count < 3) {
    log_error(state, "Недостаточно данных!");
  } else if (!trims.sft_number) {
    // A short-term column empty in every row would read as a trim of 0 in
    // every cell: no map at all rather than a map of zeros.
    log_error(state, "Данные настроены некорректно.");
  }
  if (!state.calc_error) normalise_trims(state, trims);
}

}  // namespace veltaro
