// Writes src/l10n/log_lines_table.cpp from translations/log_lines_{en,pl,uk}.ts,
// so that the catalogue is one set of Qt Linguist files and the programs carry
// it as plain C++ (veltaro-cli has no Qt, and a Windows build runs nothing on
// the build host). tests/l10n holds the committed table to the .ts files.
//   g++ -std=c++20 scripts/gen/log_lines.cpp -o /tmp/gen
//   /tmp/gen translations > src/l10n/log_lines_table.cpp
#include <algorithm>
#include <cstdio>

#include "ts_catalogue.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: log_lines TRANSLATIONS_FOLDER > src/l10n/log_lines_table.cpp\n", stderr);
    return 2;
  }
  std::vector<std::string> problems;
  const std::string source = veltaro::gen::generate_log_lines(argv[1], problems);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (!problems.empty()) return 1;
  std::fwrite(source.data(), 1, source.size(), stdout);
  return 0;
}
