// The user guide in the window's other languages follows the Russian one
// section by section: the about box opens the guide of the chosen language,
// and a section the translation lost or renumbered would send the reader of a
// box's "see section N" to the wrong place.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The numbers of the headings ("3.2. ..." followed by a line of '-' or '='),
// in order.
std::vector<std::string> heading_numbers(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  static const std::regex numbered(R"(^\s*(\d+(\.\d+)*)\.\s+\S.*$)");
  static const std::regex underline(R"(^\s*(-{3,}|={3,})\s*$)");
  std::vector<std::string> numbers;
  std::smatch m;
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (std::regex_match(lines[i], m, numbered) && std::regex_match(lines[i + 1], underline)) numbers.push_back(m[1]);
  return numbers;
}

TEST(GuideLanguages, EveryTranslationHasTheRussianSectionsInOrder) {
  const std::string dir = VELTARO_DOCS;
  const std::vector<std::string> russian = heading_numbers(dir + "/readme.txt");
  ASSERT_GE(russian.size(), 14u);
  for (const char* lang : {"en", "pl", "uk"}) {
    const std::string path = dir + "/readme." + lang + ".txt";
    EXPECT_EQ(heading_numbers(path), russian) << path;
  }
}

}  // namespace
