// veltaro-cli --lang: the same run in another language, line for line the
// catalogue's translation of the Russian one, with the same exit status;
// --lang ru and no --lang print the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "support/catalogue_reading.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using test::run_cli;

const std::string kRun = std::string(VELTARO_FIXTURES) + "/run/";
const std::string kCli = std::string(VELTARO_FIXTURES) + "/cli/";

// Splits at each newline and keeps blank lines, so "a\n\nb" gives "a", "" and "b". A newline at
// the very end adds no empty line after it, and empty text gives no lines, so a run that prints
// nothing compares as zero lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline still counts. Moving end to the size of the text makes start
    // pass it, which ends the loop.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The clock lines differ from run to run; everything else must not.
bool clock_line(const std::string& ru) { return ru.starts_with("Начало: ") || ru.starts_with("Завершение: "); }

// Takes the Russian text as the source and checks the shown text against its translation, line by
// line. The Russian side also decides which lines are clock lines, so the other language's wording
// for them is not checked here.
void expect_translated(const std::string& ru, const std::string& shown, Lang lang, const std::string& what) {
  const std::vector<std::string> a = lines_of(ru), b = lines_of(shown);
  // The loop below indexes b by the positions of a, so a different count has to stop here. The
  // assertion leaves only this helper; the calling test goes on with its next run.
  ASSERT_EQ(a.size(), b.size()) << what;
  // lines_of gives the same result with or without a final newline, so that difference has to be
  // checked on the raw text.
  EXPECT_EQ(ru.ends_with('\n'), shown.ends_with('\n')) << what;
  for (size_t i = 0; i < a.size(); ++i) {
    if (clock_line(a[i])) continue;
    EXPECT_EQ(b[i], test::translate_line(a[i], lang)) << what << ", line " << i;
  }
}

// Takes args by value, so the shared kRuns entry stays as it is and can be run again under the
// next language.
std::vector<std::string> with_lang(const char* code, std::vector<std::string> args) {
  args.insert(args.begin(), {"--lang", code});
  return args;
}

// Successful runs stand beside ones with bad arguments or an unwritable export path, so both
// output streams get compared. Each entry needs at least one argument, because the tests read
// args[0] for their labels.
const std::vector<std::vector<std::string>> kRuns = {
    {"--decimal-separator", ",", "--method", "0", "--tables", kRun + "trip_a.csv", kRun + "trip_b.txt"},
    {"--decimal-separator", ".", "--method", "1", "--counts", kRun + "trip_a.csv"},
    {"--decimal-separator", ",", "--method", "2", "--tables", "--counts", kCli + "ecu_trims.csv"},
    {"--method", "2", kCli + "gas_pair.csv"},
    {"--decimal-separator", ",", "--method", "3", kCli + "gas_pair.csv", kCli + "ecu_pair.csv"},
    {"--method", "2", "--list-columns", kCli + "ecu_trims.csv"},
    {"--method", "2", "--columns", "99,1,1", kCli + "ecu_trims.csv"},
    {"--method", "0", "--export", "/nonexistent/folder/map.txt", kRun + "trip_a.csv"},
    {"--bogus"},
    {"--method", "9"},
    {"--apply-to", "a", "--apply-curve", "b"},
    {"--version"},
    {"--help"},
};

TEST(CliLang, RussianIsTheDefault) {
  test::TempDir dir;
  for (const auto& args : kRuns) {
    const auto plain = run_cli(args, dir);
    const auto ru = run_cli(with_lang("ru", args), dir);
    EXPECT_EQ(ru.status, plain.status) << args[0];
    expect_translated(plain.out, ru.out, Lang::ru, "out of " + args[0]);
    expect_translated(plain.err, ru.err, Lang::ru, "err of " + args[0]);
  }
}

TEST(CliLang, EveryPrintedLineInTheLanguageAsked) {
  test::TempDir dir;
  for (const char* code : {"en", "pl", "uk"}) {
    const Lang lang = *lang_from_code(code);
    for (const auto& args : kRuns) {
      const auto ru = run_cli(args, dir);
      const auto shown = run_cli(with_lang(code, args), dir);
      // Several runs start with the same option, so the last argument is added to help tell them
      // apart in a failure message.
      const std::string what = std::string(code) + " " + args[0] + " " + args.back();
      EXPECT_EQ(shown.status, ru.status) << what;
      // The help text is looked up as one whole entry, not line by line, so it can't go through
      // expect_translated.
      if (args[0] == "--help") {
        EXPECT_EQ(shown.out, test::translate_line(ru.out, lang)) << what;
        // Without this check, a help text left in Russian by both the program and the lookup would
        // pass.
        EXPECT_NE(shown.out, ru.out) << what;
        continue;
      }
      expect_translated(ru.out, shown.out, lang, "out of " + what);
      expect_translated(ru.err, shown.err, lang, "err of " + what);
    }
  }
}

TEST(CliLang, PolishRunOnTheFixtures) {
  test::TempDir dir;
  const auto r = run_cli({"--lang", "pl", "--decimal-separator", ",", "--method", "0", kRun + "trip_a.csv",
                          kRun + "trip_b.txt"},
                         dir);
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_TRUE(lines[1].starts_with("Początek: "));
  EXPECT_TRUE(lines[13].starts_with("Zakończenie: "));
  // Only the prefixes of the clock lines can be known ahead. Once those are checked, the lines are
  // blanked to match the empty strings at the same places in want.
  lines[1] = lines[13] = "";
  const std::vector<std::string> want = {
      "Veltaro v. 0.4.2 a3 (kompilacja 2020/02/04)",
      "",
      "Punkty czasu wtrysku: 2,0 2,5 3,0 3,5 4,0 4,5 5,0 5,5 6,0 6,5 7,0 7,5 8,0 8,5 9,0 9,5 10,0 ",
      "Punkty obrotów: 500 1000 1500 2000 2500 3000 3500 4000 4500 ",
      "Wczytywanie pliku: trip_a.csv ( SC 1 2 3 4 )",
      "Wczytywanie pliku: trip_b.txt ( TAB 1 2 3 4 )",
      "Rekordów jazdy na benzynie: 6",
      "Rekordów jazdy na gazie: 4",
      "Dane MAP znormalizowano dla 4 z 10 punktów.",
      "Obliczanie według oryginalnego makra...",
      "Delta wtrysku: +0,050 -0,050",
      "Delta obrotów: +100 -100",
      "Delta MAP: +0,010 -0,010",
      "",
  };
  EXPECT_EQ(lines, want);
}

TEST(CliLang, UsageErrorsInTheLanguageAsked) {
  test::TempDir dir;
  struct Case {
    std::vector<std::string> args;
    const char* err;
  };
  // The second case puts the language after the bad option and in the "=" form: the message must
  // still come out in English, so its language can't depend on the order of the arguments.
  const Case cases[] = {
      {{"--lang", "pl", "--bogus"}, "veltaro-cli: nieznana opcja: --bogus (pomoc: --help)\n"},
      {{"--bogus", "--lang=en"}, "veltaro-cli: unknown option: --bogus (help: --help)\n"},
      {{"--lang", "uk", "--method", "7"}, "veltaro-cli: неправильне значення параметра --method: 7 (довідка: --help)\n"},
      // An unknown language is itself a usage error, said in Russian.
      {{"--lang", "de", "--method", "0"}, "veltaro-cli: неверное значение параметра --lang: de (справка: --help)\n"},
      {{"--lang"}, "veltaro-cli: нет значения параметра --lang (справка: --help)\n"},
  };
  for (const Case& c : cases) {
    const auto r = run_cli(c.args, dir);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.err, c.err);
    // A usage error leaves standard output empty; the message goes to standard error alone.
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace veltaro
