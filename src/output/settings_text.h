#pragma once
// The messages of the settings-file readers: a catalogue text with %1, %2 ...
// filled in, so that the text stands whole in the source as the log-line
// catalogue holds it.
#include <initializer_list>
#include <string>
#include <string_view>

#include "output/settings_file.h"

namespace veltaro {

// `pattern` with %1..%9 replaced by the arguments in order of their numbers.
std::string fill_text(std::string_view pattern, std::initializer_list<std::string_view> args);

SettingsFailure settings_failure(SettingsError type, std::string_view pattern,
                                 std::initializer_list<std::string_view> args);

}  // namespace veltaro
