/*
 * Connects the record loaders to the shell: settings come from state, records and counts go out
 * through load_target, and a loader's failure is both reported and returned. For the petrol
 * reference, calc_ecu first loads the engine-controller log and then calls the second step, which
 * averages the petrol records in the store.
 */
#include "shell/load_steps.h"

#include "shell/state.h"
#include "import/charset.h"
#include "import/ecu_loader.h"
#include "import/gas_loader.h"
#include "import/petrol_logs.h"
#include "calc/petrol_reference.h"
#include "shell/report.h"
#include "shell/log.h"

namespace veltaro {

Checked load_gas_files(State& state, const std::vector<std::string>& paths) {
  state.all_as_gas = 0;
  StateLog log(state);
  const std::vector<RefusedLog> refused =
      load_gas_logs(paths, charset_of_item(state.fields.cs_charset.index), state.cold_rule, load_target(state, log));
  const std::vector<Failure> failures = gas_record_failures(state.store, state.evidence, paths, refused);
  for (const Failure& failure : failures) report_failure(state, failure);
  // Too few records, when reported first, ends the step before the pressures are scaled. Other
  // failures still let normalise_pressures run and fail the step afterwards.
  if (!failures.empty() && failures.front().code == FailureCode::too_few_records) return *state.failure;
  normalise_pressures(state.store, log);
  if (!failures.empty()) return *state.failure;
  return Done{};
}

// state.examined and the captions in cs_giri are both filled by inspect_file, so a successful
// examination has to come first.
Checked load_ecu_file(State& state, std::string_view path, const LogColumns& columns) {
  StateLog log(state);
  const Checked loaded =
      load_ecu_file(path, state.examined, columns, load_target(state, log), state.trim_options, state.cold_rule,
                    state.fields.cs_giri.items);
  if (!loaded) return stopped(state, loaded.failure());
  return Done{};
}

// `path` is not loaded here; it only names the file in the too-few-records failure.
Checked load_petrol_reference(State& state, std::string_view path) {
  StateLog log(state);
  const Checked loaded = load_petrol_logs(state.trim_options, charset_of_item(state.fields.cs_charset.index),
                                          state.cold_rule, load_target(state, log));
  if (!loaded) return stopped(state, loaded.failure());
  const PetrolMean reference = petrol_mean(state.store);
  const int32_t cold = state.evidence.petrol.cold;
  // Tested before the mean is used. With 0 warm and 300 cold records the run stops and the message
  // gives the 300.
  if (reference.records == 0) {
    constexpr MessageKey no_warm_petrol =
        VT_TR("LogLine",
              "Нет ни одной записи на бензине на прогретом двигателе (на холодном пропущено: %1): запишите "
              "поездку на бензине после прогрева или снимите «Относительно бензина».");
    return stopped(state, {FailureCode::too_few_records, std::string(path), {msg(no_warm_petrol, cold)}});
  }
  log_add(state, msg(VT_TR("LogLine", "Относительно бензина: записей на бензине %1 (на холодном двигателе "
                                      "пропущено %2), средняя коррекция %3 %"),
                     reference.records, cold, format_fixed(state, reference.mean, 2)));
  return Done{};
}

// The returned Pairing matters to run_two: for one_log it fixes the coefficients at 1 and 0 and
// skips the search.
Outcome<Pairing> load_pair_files(State& state, std::string_view gas, std::string_view cont) {
  state.all_as_gas = 1;
  StateLog log(state);
  const Outcome<Pairing> paired =
      load_pair_files(gas, cont, charset_of_item(state.fields.cs_charset.index), load_target(state, log),
                      state.trim_options.lag_ms);
  if (paired) return paired.value();
  return stopped(state, paired.failure());
}

}  // namespace veltaro
