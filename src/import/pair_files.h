#pragma once
// The pair of logs of the two-controller method.
#include <cstdint>
#include <string_view>

#include "core/failure.h"
#include "core/log_sink.h"
#include "import/charset.h"
#include "import/load_target.h"

namespace veltaro {

// The slot of the pair a chosen file belongs in.
enum class PairSlot : uint8_t { none, gas, ecu };

// Recognises a chosen file (in `charset`) and says which slot it fits; logs
// the choice, or why the file is not taken.
PairSlot pick_pair_file(std::string_view path, Charset charset, LogSink& log);

// How the two-controller method's records were paired.
enum class Pairing : bool {
  by_speed,  // two logs: synchronised by engine speed
  one_log,   // one gas-controller log with the trims: each row is its own pair
};

// Loads the gas-controller log `gas` (every row as a gas-driving record) and
// the engine-controller log `cont` into to.store, with their loading and count
// lines. A gas-controller log that carries the engine controller's trims,
// chosen alone (`cont` names no file) or as both halves, is loaded once into
// both groups, its rows logged on gas only, each row its own pair. Both logs
// are recognised in `charset`. Fails naming the slot's text (`gas` or `cont`)
// when that slot holds no log of its kind, or the trims hold no number; a
// log with the trims none of whose rows was logged on gas fails with
// too_few_records, saying so when its rows were all petrol driving.
// With `lag_ms` above 0 such a log's records take the trims logged that much
// later, as the engine-controller method's do (a log without a time column
// fails); the trims of a separate engine-controller log stay as logged.
Outcome<Pairing> load_pair_files(std::string_view gas, std::string_view cont, Charset charset,
                                 const LoadTarget& to, int32_t lag_ms = 0);

}  // namespace veltaro
