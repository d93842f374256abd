// Any bytes as the two logs of the two-controller method: both files picked
// as a user picks them, then the whole method (loading of the pair, the
// synchronisation search or the given coefficients, the check and the map).
//
// Input: the gas-controller log, the line "#PAIR#", the engine-controller
// log; optionally the line "#PAIR#" and a byte of choices (bit 0 charset
// CP1251, bit 1 the coefficients below instead of the search), then the K
// text and the B text, each after a line "#PAIR#". Without the choices: UTF-8
// and the search.
#include <cstdint>
#include <string>

#include "shell/axis_setup.h"
#include "shell/method_steps.h"
#include "shell/state.h"
#include "fuzz_support.h"
#include "shell/file_command.h"
#include "shell/load_steps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace veltaro;
  constexpr std::string_view kMark = "\n#PAIR#\n";
  std::string_view input = fuzz::as_text(data, size);
  const std::string gas = fuzz::input_file("gas.csv", fuzz::take_part(input, kMark));
  const std::string ecu = fuzz::input_file("ecu.csv", fuzz::take_part(input, kMark));
  std::string_view choice_part = fuzz::take_part(input, kMark);
  const uint8_t choices = fuzz::take_byte(choice_part);
  const std::string_view k_text = fuzz::take_part(input, kMark);
  const std::string_view b_text = fuzz::take_part(input, kMark);

  fuzz::FreshState fresh;
  State& s = *fresh;
  s.fields.cs_charset.index = (choices & 1) ? 0 : 1;
  s.fields.alg_select.index = method_two;
  pick_pair_file(s, gas);
  pick_pair_file(s, ecu);
  // Also run on files the picking refused: the run finds out for itself.
  s.fields.file_gas = gas;
  s.fields.file_cont = ecu;
  if (choices & 2) {
    s.fields.ds_k_text = std::string(k_text);
    s.fields.ds_b_text = std::string(b_text);
  }
  setup_axes(s, true);
  fuzz::check(s.calc_error == 0, "the initial axis is refused");
  run_two(s);
  const RecordStore& r = s.store;
  fuzz::check(r.gas_count >= 0 && r.gas_count <= MAX_RECORDS && r.ecu_count >= 0 && r.ecu_count <= MAX_RECORDS,
              "record count out of range");
  fuzz::check(r.benz_count == 0, "the two-controller method stored petrol records");
  return 0;
}
