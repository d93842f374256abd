// The import layer's messages in every language: each key, and each phrase set
// into it (a format's name, a refusal's reason, a role, "(!максимум!)"), has
// its translation, so that an English or Polish line keeps no Russian word and
// a Ukrainian one is not the Russian line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/evidence.h"
#include "core/message.h"
#include "core/record_store.h"
#include "import/ecu_loader.h"
#include "import/import_test_support.h"
#include "import/log_file.h"
#include "import/log_format.h"
#include "import/log_source.h"
#include "import/recognise.h"
#include "import/speed_column.h"
#include "l10n/wording.h"
#include "support/osc_writer.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

namespace fs = std::filesystem;

// A Russian letter outside the column captions that a line names as logs
// write them ("Время").
bool has_cyrillic(std::string text) {
  for (size_t at; (at = text.find("Время")) != std::string::npos;) text.erase(at, std::string_view("Время").size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0xD0 && b <= 0xD3) return true;
  }
  return false;
}

FormatOutcome vcds(std::string_view bytes) { return convert_vcds(bytes); }

// What the format step says of every format fixture and of oscilloscope
// recordings: refusals, and the format line with the conversion's notes.
void add_format_messages(std::vector<Message>& out) {
  using Unit = FormatOutcome (*)(std::string_view);
  const Unit units[] = {convert_obd_long, convert_me7_logger, vcds, convert_utf16, convert_stag_osc};
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(test::kImportFixtures + "formats")) {
    files.push_back(test::read_file(entry.path().string()));
  }
  const std::string osc = test::osc_bytes(test::osc_trip(4, true, 4));
  files.push_back(osc);
  for (const size_t cut : {size_t{40}, size_t{400}, osc.size() - 30, osc.size() - 8}) files.push_back(osc.substr(0, cut));
  for (const std::string& bytes : files) {
    for (const Unit unit : units) {
      const FormatOutcome o = unit(bytes);
      if (o.kind == FormatOutcome::Kind::refused) out.push_back(o.reason);
      if (o.kind == FormatOutcome::Kind::converted)
        for (const Message& line : format_lines(o.table)) out.push_back(line);
    }
  }
  for (const LogFormat f : {LogFormat::wide, LogFormat::obd_long, LogFormat::me7_logger, LogFormat::vcds,
                            LogFormat::utf16, LogFormat::stag_osc}) {
    WideTable t;
    t.format = f;
    out.push_back(format_lines(t).front());
  }
}

std::vector<Message> import_messages() {
  std::vector<Message> out;
  add_format_messages(out);
  out.push_back(count_line(VT_TR("LogLine", "Записей движения на газе: %1"), MAX_RECORDS));
  out.push_back(count_line(VT_TR("LogLine", "Записей на бензине: %1"), 12));
  out.push_back(loading_line("trip.csv", ';', {1, 2, 0, 4}));
  out.push_back(missing_roles_line(LogColumns{}, LogKind::gas));
  out.push_back(missing_roles_line(LogColumns{}, LogKind::ecu));
  out.push_back(charset_hint_line(CharsetHint::utf8));
  out.push_back(charset_hint_line(CharsetHint::cp1251));
  out.push_back(thousands_speed_line(7));
  out.push_back(low_speed_line({6, 8}));
  out.push_back(cold_warning_line(ColdStart{true, 5, 8, 31.6}));
  out.push_back(no_warm_petrol_line(9));
  for (const Message& line : lag_without_time("trip.csv").detail) out.push_back(line);
  return out;
}

TEST(ImportMessages, EveryLineIsWordedInEveryLanguage) {
  const std::vector<Message> messages = import_messages();
  ASSERT_GT(messages.size(), 30u);
  for (const Message& m : messages) {
    const std::string ru = russian(m);
    SCOPED_TRACE(ru);
    ASSERT_FALSE(m.key.context.empty());  // a catalogue key, not a text set in as it stands
    EXPECT_EQ(worded(m, Lang::ru), ru);
    EXPECT_FALSE(has_cyrillic(worded(m, Lang::en))) << worded(m, Lang::en);
    EXPECT_FALSE(has_cyrillic(worded(m, Lang::pl))) << worded(m, Lang::pl);
    EXPECT_NE(worded(m, Lang::uk), ru);
  }
}

// Lines made of phrases: the phrases are worded in the line's language.
TEST(ImportMessages, PhrasesInALineAreWordedWithIt) {
  struct Case {
    Message message;
    const char* en;
    const char* pl;
  };
  WideTable me7;
  me7.format = LogFormat::me7_logger;
  WideTable utf16;
  utf16.format = LogFormat::utf16;
  const Case cases[] = {
      {count_line(VT_TR("LogLine", "Записей движения на бензине: %1"), MAX_RECORDS),
       "Petrol driving records: 131072 (!maximum!)", "Rekordów jazdy na benzynie: 131072 (!maksimum!)"},
      {missing_roles_line(LogColumns{}, LogKind::gas),
       "Columns not found: RPM, petrol injection time, LPG injection time.",
       "Nie znaleziono kolumn: obroty, czas wtrysku benzyny, czas wtrysku gazu."},
      {format_lines(me7).front(), "Log format: ME7 Logger, converted", "Format logu: ME7 Logger, przekonwertowany"},
      {format_lines(utf16).front(), "Log format: UTF-16 text, converted",
       "Format logu: tekst UTF-16, przekonwertowany"},
      {convert_stag_osc(test::osc_bytes(test::osc_trip(4, true, 4)).substr(0, 40)).reason,
       "Oscilloscope recording: channel table not found.", "Zapis oscyloskopu: nie znaleziono tabeli kanałów."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(worded(c.message, Lang::en), c.en);
    EXPECT_EQ(worded(c.message, Lang::pl), c.pl);
  }
}

}  // namespace
}  // namespace veltaro
