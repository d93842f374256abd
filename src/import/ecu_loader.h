#pragma once
// Loading of the examined engine-controller log by the chosen columns.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "core/log_layout.h"
#include "import/load_target.h"

namespace veltaro {

// Why a column choice cannot be loaded, as the lines the error box shows under
// "Данные настроены некорректно." (empty when the choice serves): the roles
// left without a column and, given the log's `captions` (the items of the
// engine-speed list), for each of them the column that looks like it although
// the vocabulary did not take it, and why.
std::vector<std::string> column_choice_faults(const LogColumns& columns,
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
Checked load_ecu_file(std::string_view path, const ExaminedLayout& examined, const LogColumns& columns,
                      const LoadTarget& to, const std::vector<std::string>& captions = {});

}  // namespace veltaro
