/*
 * Loading changes nothing, and saving always returns false with its arguments untouched.
 */
#include "ui/settings_file.h"
#include "core/state.h"
namespace veltaro {
void load_settings(State&, const std::string&) {}
bool save_settings(State&, std::string&, const std::string&) { return false; }
}  // namespace veltaro
