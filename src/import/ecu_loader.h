#pragma once
// Loading of the examined engine-controller log by the chosen columns.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/message.h"
#include "core/log_layout.h"
#include "core/trim_options.h"
#include "import/load_target.h"
#include "import/trim_lag.h"

namespace veltaro {

// Why a column choice cannot be loaded, as the lines the error box shows under
// "Данные настроены некорректно." (empty when the choice serves): the roles
// left without a column and, given the log's `captions` (the items of the
// engine-speed list), for each of them the column that looks like it although
// the vocabulary did not take it, and why.
std::vector<Message> column_choice_faults(const LogColumns& columns,
                                          const std::vector<std::string>& captions = {});

// Empties to.store and loads the log at `path` by the separator, header
// lines, format and fuel-system status column of `examined` and the given
// columns (ob, vpr_benz, sft, lft and their "%" captions) into the
// engine-controller records, leaving out rows logged in open loop and
// converting trims logged as ratios. Writes to.store, to.evidence.drops and
// its lines to to.log. A missing log loads nothing and is no failure (its
// examination said why); a wrong column choice, too few records or a
// short-term column without a number are, naming `path`; `captions` serve the
// lines that say why a choice is wrong.
// With `options` (all off by default): a gas-controller log's petrol rows of
// a warm engine (by `cold`, whatever its drop says) go to the petrol records;
// with a trim lag each record takes the trims logged that much later, and a
// log without a time column fails; the lag the log suggests is logged.
Checked load_ecu_file(std::string_view path, const ExaminedLayout& examined, const LogColumns& columns,
                      const LoadTarget& to, const TrimOptions& options = {}, const ColdRule& cold = {},
                      const std::vector<std::string>& captions = {});

// A trim lag asked for on the log at `path`, which has no time column.
Failure lag_without_time(std::string_view path);

// The lines the trim lag and its estimate add to the log of one file's
// records: `track` over records [first, count) of a group, petrol records
// [pet_first, pet_count) of the same file beside them. Pairs the records when
// options.lag_ms is above 0 and returns the new ends through count and
// pet_count. The estimate is taken on the gas (or only) group.
void lag_trims(const TrimTrack& track, int32_t first, int32_t& count, const TrimTrack& pet, int32_t pet_first,
               int32_t& pet_count, const TrimOptions& options, LogSink& log);

}  // namespace veltaro
