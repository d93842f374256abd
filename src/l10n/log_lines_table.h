#pragma once
// The catalogue as data: each Russian line (or phrase inside a line) with its
// English, Polish and Ukrainian texts; %1..%9 stand for the numbers and names
// the line carries. Made from translations/log_lines_*.ts by scripts/gen/log_lines.cpp.
#include <cstddef>
#include <string_view>

namespace veltaro {

struct LogLineEntry {
  std::string_view ru;
  std::string_view tr[3];  // en, pl, uk: Lang's order after ru
};

extern const LogLineEntry kLogLines[];
extern const size_t kLogLineCount;

}  // namespace veltaro
