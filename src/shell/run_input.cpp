#include "shell/run_input.h"

#include <string_view>

#include "import/vocabulary.h"
#include "shell/state.h"

namespace veltaro {

LogColumns chosen_ecu_columns(const WorkingFields& f) {
  const auto column = [](const PickList& list, int offset) {
    return list.index < 0 ? uint8_t{0} : static_cast<uint8_t>(list.index + offset);
  };
  const auto caption = [](const PickList& list) -> std::string_view {
    if (list.index < 0 || list.index >= static_cast<int>(list.items.size())) return {};
    return list.items[list.index];
  };
  LogColumns c;
  c.ob = column(f.cs_giri, 1);
  c.vpr_benz = column(f.cs_benz, 1);
  c.sft = column(f.cs_sft, 1);
  c.lft = column(f.cs_lft, 0);
  // A caption that names the unit "%" says the column is in percent already,
  // whatever its values look like: a long-term trim of +0,78 % is no ratio.
  c.sft_percent = caption(f.cs_sft).find('%') != std::string_view::npos;
  c.lft_percent = caption(f.cs_lft).find('%') != std::string_view::npos;
  // An injection time logged in microseconds is read in ms.
  c.vpr_benz_us = caption_in_microseconds(caption(f.cs_benz));
  return c;
}

RunInput read_run_input(const State& state) {
  const WorkingFields& f = state.fields;
  RunInput in;
  in.method = f.alg_select.index;
  in.axis = state.axis;
  in.files = f.files_list.items;
  in.file_gas = f.file_gas;
  in.file_cont = f.file_cont;
  in.columns = chosen_ecu_columns(f);
  in.decimal_separator = state.decimal_separator;
  return in;
}

}  // namespace veltaro
