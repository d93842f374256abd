#pragma once
// The failures of the settings-file readers and writer: each SettingsError
// beside its catalogue texts in one table (settings_text.cpp), the arguments
// (the format, a key, a section, a value as written) set in as they stand.
#include <initializer_list>
#include <string_view>

#include "core/failure.h"
#include "output/settings_file.h"

namespace veltaro {

// settings_refused with `type` as its area code and the table's text number
// `variant` of that code with `args` for %1, %2, ...
Failure settings_failure(SettingsError type, int variant, std::initializer_list<std::string_view> args);

}  // namespace veltaro
