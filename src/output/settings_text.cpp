#include "output/settings_text.h"

namespace veltaro {

std::string fill_text(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
      if (n < args.size()) out += *(args.begin() + n);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

SettingsFailure settings_failure(SettingsError type, std::string_view pattern,
                                 std::initializer_list<std::string_view> args) {
  return {type, fill_text(pattern, args)};
}

}  // namespace veltaro
