// Any bytes as a trip log: recognition, the loading of a gas-controller log
// (sorted by load_gas_files, all as gas for the two-controller method) or of
// an engine-controller log by its recognised columns, and the examination
// followed by the engine-controller loader on what it settled. All must finish
// without a crash or a hang and keep the counts within the store.
//
// The charset and separator choices come from the input's size (bit 2 the
// charset, bits 0-1 the separator choice), so that a log file as it stands is
// an input and the length changes of the fuzzer go through every choice.
#include <cstdint>
#include <string>

#include "shell/state.h"
#include "core/text.h"
#include "fuzz_support.h"
#include "import/gas_loader.h"
#include "shell/file_command.h"
#include "shell/load_steps.h"
#include "shell/method_steps.h"
#include "shell/report.h"
#include "shell/run_input.h"

namespace {

void check_counts(const veltaro::State& s) {
  using veltaro::MAX_RECORDS;
  const veltaro::RecordStore& r = s.store;
  veltaro::fuzz::check(r.benz_count >= 0 && r.benz_count <= MAX_RECORDS, "petrol count out of range");
  veltaro::fuzz::check(r.gas_count >= 0 && r.gas_count <= MAX_RECORDS, "gas count out of range");
  veltaro::fuzz::check(r.ecu_count >= 0 && r.ecu_count <= MAX_RECORDS, "ECU count out of range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  const std::string path = fuzz::input_file("log.csv", fuzz::as_text(data, size));
  fuzz::FreshState fresh;
  State& s = *fresh;
  s.fields.cs_charset.index = static_cast<int>((size >> 2) & 1);

  const LogKind kind = recognise_file(s, path);
  fuzz::check(kind == s.layout.file_kind && static_cast<int>(kind) <= 2, "kind and layout disagree");
  if (kind != LogKind::unknown) {
    fuzz::check(s.layout.cols.ob != 0 && s.layout.head_line >= 1 && s.layout.head_line <= 16,
                "recognised layout without speed column or header line");
    StateLog log(s);
    load_file(s.layout, true, s.cold_rule, load_target(s, log));
    check_counts(s);
  }

  s.fields.files_list.items = {path};
  load_gas_files(s, s.fields.files_list.items);
  check_counts(s);

  s.calc_error = 0;
  s.fields.cs_splitter.index = static_cast<int>(size & 3);
  inspect_file(s, path);
  if (s.fields.file_cont != path) return 0;  // the examination failed
  const size_t captions = s.fields.cs_giri.items.size();
  fuzz::check(captions >= 3 && captions <= MAX_FIELDS, "caption count out of range");
  fuzz::check(s.fields.cs_lft.items.size() == captions + 1, "long-term list is not the captions + 1");
  load_ecu_file(s, s.fields.file_cont, chosen_ecu_columns(s.fields));
  check_counts(s);
  return 0;
}
