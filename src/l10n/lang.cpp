/*
 * Converts between languages and their codes through one array indexed by the enum's value, so
 * both must keep the same order.
 */
#include "l10n/lang.h"

#include <array>

namespace veltaro {

namespace {
constexpr std::array<std::string_view, 4> kCodes = {"ru", "en", "pl", "uk"};
}

std::optional<Lang> lang_from_code(std::string_view code) {
  for (size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i] == code) return static_cast<Lang>(i);
  return std::nullopt;
}

std::string_view lang_code(Lang lang) { return kCodes[static_cast<size_t>(lang)]; }

}  // namespace veltaro
