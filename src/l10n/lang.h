#pragma once
// The languages the program speaks. Russian is the program's own: every line
// the run writes is Russian, and the other languages are translations of it
// for display.
#include <cstdint>
#include <optional>
#include <string_view>

namespace veltaro {

enum class Lang : uint8_t { ru, en, pl, uk };

// "ru", "en", "pl", "uk"; nothing for any other code.
std::optional<Lang> lang_from_code(std::string_view code);
std::string_view lang_code(Lang lang);

}  // namespace veltaro
