// Every Russian text of the core that can reach the log, an error box or
// veltaro-cli's output is in the catalogue: a new line without its
// translations fails here. Literals are read from the sources; a literal's
// pieces between printf conversions must each be known to the catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "l10n/log_lines.h"
#include "l10n/log_lines_table.h"
#include "ts_catalogue.h"

namespace {

namespace fs = std::filesystem;

bool cyrillic(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0xD0 && static_cast<unsigned char>(c) <= 0xD3) return true;
  return false;
}

// Column vocabulary and fuel-status words are matched in logs, never shown.
bool upper_case_word(std::string_view s) {
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
    if ((a == 0xD0 && b >= 0xB0) || a == 0xD1) return false;  // а..я, ё
  }
  return true;
}

// The string literals of a source, escapes resolved, comments skipped.
std::vector<std::string> literals(std::string_view src) {
  std::vector<std::string> out;
  for (size_t i = 0; i < src.size(); ++i) {
    if (src.substr(i, 2) == "//") {
      i = src.find('\n', i);
      if (i == src.npos) break;
    } else if (src[i] == '\'') {
      const size_t end = src.find('\'', i + (src[i + 1] == '\\' ? 3 : 2));
      if (end != src.npos && end - i <= 4) i = end;
    } else if (src[i] == '"') {
      std::string text;
      size_t j = i + 1;
      for (; j < src.size() && src[j] != '"'; ++j) {
        if (src[j] == '\\' && j + 1 < src.size()) {
          const char c = src[++j];
          text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
          text += src[j];
        }
      }
      out.push_back(std::move(text));
      i = j;
    }
  }
  return out;
}

// The fixed pieces of a literal: split at printf conversions and line ends.
std::vector<std::string> pieces(const std::string& literal) {
  std::vector<std::string> out;
  std::string piece;
  const auto flush = [&] {
    const size_t a = piece.find_first_not_of(' '), b = piece.find_last_not_of(' ');
    if (a != std::string::npos) out.push_back(piece.substr(a, b - a + 1));
    piece.clear();
  };
  for (size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] == '%' && i + 1 < literal.size() && literal[i + 1] != '%') {
      flush();
      size_t j = i + 1;
      while (j < literal.size() && std::string_view(".*0123456789lz").find(literal[j]) != std::string_view::npos) ++j;
      i = j;
    } else if (literal[i] == '\n') {
      flush();
    } else {
      piece += literal[i];
    }
  }
  flush();
  return out;
}

TEST(Catalogue, HoldsEveryRussianTextOfTheCore) {
  std::string catalogue;
  for (size_t e = 0; e < veltaro::kLogLineCount; ++e) {
    catalogue += veltaro::kLogLines[e].ru;
    catalogue += '\n';
  }
  const fs::path src = VELTARO_SOURCE_TREE;
  // Data, not messages: the multiplier curve's file header is read back by
  // other tools as it stands.
  const std::vector<std::string> data = {"Время, мс\tБыло\tИзменение, %\tПрименено, %\tСтало\tЗаписей\tСостояние\n"};
  int checked = 0;
  for (const char* layer : {"core", "import", "calc", "shell", "output", "cli"}) {
    for (const auto& entry : fs::recursive_directory_iterator(src / layer)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      for (const std::string& literal : literals(veltaro::gen::read_text_file(entry.path().string()))) {
        if (!cyrillic(literal) || upper_case_word(literal)) continue;
        if (std::find(data.begin(), data.end(), literal) != data.end()) continue;
        for (const std::string& piece : pieces(literal)) {
          if (!cyrillic(piece)) continue;
          ++checked;
          // Either it stands in an entry, or an entry with placeholders takes it
          // in, alone or with the number or date that follows it.
          const auto translated = [](const std::string& s) {
            return veltaro::translate_line(s, veltaro::Lang::en) != s;
          };
          const bool known =
              catalogue.find(piece) != std::string::npos || translated(piece) || translated(piece + " 1");
          EXPECT_TRUE(known) << entry.path().filename() << ": " << piece;
        }
      }
    }
  }
  EXPECT_GT(checked, 200);
}

}  // namespace
