#pragma once
// The fuel-system status of a scanner row: whether the engine controller was
// correcting by its oxygen sensor (closed loop) when the row was logged. At
// full load, on fuel cut and while warming up it is not, and logs trims of 0
// that say nothing about the map.
#include <cstdint>
#include <string_view>

namespace veltaro {

enum class Loop : uint8_t { unknown, open, closed };

// Reads a status field: the OBD code (1, 4, 8 open; 2, 16 closed), a flag
// (`flag`: 0 open, anything else closed) or a text such as "OL", "CL",
// "Open loop ...", "Closed loop ...", "Разомкнутый контур", "Замкнутый контур".
Loop loop_of(std::string_view field, bool flag);

}  // namespace veltaro
