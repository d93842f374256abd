// The committed table is the one the .ts files make, and every message of
// them is translated.
#include <gtest/gtest.h>

#include "ts_catalogue.h"

namespace {

// The table is generated again in memory and compared as one string with the committed file, so an
// edited .ts without a regenerated table fails here, as does a table edited by hand.
TEST(Catalogue, CommittedTableIsMadeFromTheTsFiles) {
  std::vector<std::string> problems;
  const std::string made = veltaro::gen::generate_log_lines(VELTARO_TRANSLATIONS, problems);
  // gtest evaluates the streamed part on failure alone, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(made, veltaro::gen::read_text_file(VELTARO_LOG_LINES_TABLE))
      << "run scripts/gen/log_lines.cpp (see its first lines)";
}

TEST(Catalogue, UnfinishedOrMissingMessagesAreFound) {
  const std::string en =
      "<TS><context><name>LogLine</name>"
      "<message><source>Начало: %1</source><translation>Start: %1</translation></message>"
      "<message><source>Готово.</source><translation type=\"unfinished\"></translation></message>"
      "</context></TS>";
  const std::string pl =
      "<TS><context><name>LogLine</name>"
      "<message><source>Начало: %1</source><translation>Początek</translation></message>"
      "</context></TS>";
  std::vector<std::string> problems;
  const auto entries =
      veltaro::gen::join_catalogue({veltaro::gen::read_ts(en), veltaro::gen::read_ts(pl)}, problems);
  // The Polish file lacks the second message, yet its entry stays. ASSERT stops here before
  // entries[0] could be read from an empty vector.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].translations[0], "Start: %1");
  EXPECT_EQ(problems.size(), 4u);  // unfinished, placeholder lost, missing, other messages
}

TEST(Catalogue, EntitiesAreRead) {
  // &#x41; is a character reference by hex code, 0x41 being 'A'. A translation element without a
  // type attribute counts as finished.
  const auto m = veltaro::gen::read_ts(
      "<context><name>C</name><message><source>&quot;К&quot; &lt;&amp;&gt;</source>"
      "<translation>&quot;K&quot; &#x41;</translation></message></context>");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].source, "\"К\" <&>");
  EXPECT_EQ(m[0].translation, "\"K\" A");
  EXPECT_TRUE(m[0].finished);
}

}  // namespace
