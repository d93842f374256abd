/*
 * Checks the conversion of binary oscilloscope recordings into tab-separated text tables, with
 * each recording built in memory. A test fills an OscRecording with channels, samples and times,
 * osc_bytes turns it into file bytes, and convert_stag_osc answers with a table, a refusal or the
 * finding that the bytes are of another format. Small tables are compared with text written out by
 * hand, larger ones with expected_wide_text, which works out the same table from the recording by
 * floating-point formatting. Refusals come from changing one property of a good recording or from
 * cutting its bytes short.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "import/log_format.h"
#include "import/recognise.h"
#include "import_test_support.h"
#include "support/osc_writer.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

using Kind = FormatOutcome::Kind;
using test::OscChannel;
using test::OscRecording;
namespace osc = test::osc;

// One sample on the channels of osc_stag_channels(4, with the opaque block):
// cylinder 1 carries the given times, the others times of their own.
std::vector<uint32_t> stag_sample(uint32_t map, uint32_t reducer, uint32_t speed, uint32_t status,
                                  uint32_t petrol, uint32_t gas) {
  // The values stand in the order of the channel table, so a change there must be repeated here.
  // The fixed numbers differ from each other so that a wrong channel shows: 111 read as the petrol
  // time would print 0.555 at the scale of 0.005.
  return {map, map + 100, 40, reducer, speed, status, petrol, 111, 222, 333, gas, 444, 555, 666, 50, 0x5A};
}

// The same samples as a wide text log written by hand: every value in
// floating point with the decimals its quantity is logged with.
std::string expected_wide_text(const OscRecording& r, int* switching = nullptr) {
  struct Wanted {
    const char* caption;
    uint8_t id;
    int decimals;
  };
  int petrol_cylinder = -1;
  // Gives the index of the first channel with this id, or -1. A scale of 0 marks a channel without
  // a readable value, such as the opaque block, and is passed over. Of two speed channels the
  // earlier one is taken.
  const auto find = [&r](uint8_t id) {
    for (size_t k = 0; k < r.channels.size(); ++k) {
      if (r.channels[k].id == id && r.channels[k].scale != 0) return static_cast<int>(k);
    }
    return -1;
  };
  // Stops at the lowest cylinder that has both times. With petrol on cylinders 1 and 3 and gas on
  // 2 and 3 the result is index 2. Callers pass recordings that have such a pair, as the ids below
  // are computed from this index.
  for (int c = 0; c < 8 && petrol_cylinder < 0; ++c) {
    if (find(static_cast<uint8_t>(osc::petrol1 + c)) >= 0 && find(static_cast<uint8_t>(osc::gas1 + c)) >= 0) {
      petrol_cylinder = c;
    }
  }
  const Wanted wanted[] = {
      {"GIRI", osc::speed, 0},
      {"BENZ", static_cast<uint8_t>(osc::petrol1 + petrol_cylinder), 3},
      {"GAS", static_cast<uint8_t>(osc::gas1 + petrol_cylinder), 3},
      {"MAP", osc::map, 2},
      {"T.RID", osc::reducer_temp, 0},
      {"STATUS", osc::status, 0},
  };
  std::string text = "TIME";
  std::vector<std::pair<int, int>> columns;  // channel index, decimals
  for (const Wanted& w : wanted) {
    const int k = find(w.id);
    // A channel that is absent loses its caption and its values together, which keeps the heading
    // and the rows aligned.
    if (k < 0) continue;
    text += std::string("\t") + w.caption;
    columns.emplace_back(k, w.decimals);
  }
  text += "\n";
  const int status = find(osc::status);
  int left_out = 0;
  const double n = static_cast<double>(r.samples.size());
  for (size_t i = 0; i < r.samples.size(); ++i) {
    const std::vector<uint32_t>& s = r.samples[i];
    // Rows with status 4 or 8 are counted but not written. The test for status >= 0 comes first
    // because a layout without a status channel has no index to read.
    if (status >= 0 && (s[status] == 4 || s[status] == 8)) {
      ++left_out;
      continue;
    }
    char buf[64];
    // The time comes from i, which also counts the rows left out, so a gap stays visible: sample 3
    // of 5 over 10 s is at 3 x 10 / 5 = 6.000 even when sample 2 was dropped. With no samples the
    // loop never runs and nothing is divided by zero.
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(i) * (r.end - r.start) / n);
    text += buf;
    for (const auto& [k, decimals] : columns) {
      // The decimals belong to the quantity, not to the scale: a raw petrol time of 1601 at 0.005
      // prints as 8.005, a raw pressure of 105 at 0.01 as 1.05.
      std::snprintf(buf, sizeof buf, "\t%.*f", decimals, s[k] * r.channels[k].scale);
      text += buf;
    }
    text += "\n";
  }
  if (switching) *switching = left_out;
  return text;
}

// The start and end words are Unix seconds shown as UTC calendar time: the
// first second of the epoch, a leap day of a year divisible by 400, a year
// divisible by 100 without one, and the last second the 32-bit words hold.
TEST(StagOsc, RecordingTimesAreCalendarTime) {
  const struct {
    uint32_t start, end;
    const char* note;
  } cases[] = {
      {0, 59, "Запись: начало 1970-01-01 00:00:00, конец 1970-01-01 00:00:59 (UTC), отсчётов: 5"},
      {951782399, 951868800, "Запись: начало 2000-02-28 23:59:59, конец 2000-03-01 00:00:00 (UTC), отсчётов: 5"},
      {4107542399, 4107542400, "Запись: начало 2100-02-28 23:59:59, конец 2100-03-01 00:00:00 (UTC), отсчётов: 5"},
      {4294967290, 4294967295, "Запись: начало 2106-02-07 06:28:10, конец 2106-02-07 06:28:15 (UTC), отсчётов: 5"},
  };
  for (const auto& c : cases) {
    // Only the start and end words are replaced, so every note still reports 5 samples. The second
    // case spans 86401 seconds because 29 February lies between its ends, the third a single
    // second.
    OscRecording r = test::osc_trip(4, true, 5);
    r.start = c.start;
    r.end = c.end;
    const FormatOutcome out = convert_stag_osc(test::osc_bytes(r));
    ASSERT_EQ(out.kind, Kind::converted) << russian(out.reason);
    EXPECT_EQ(russian_lines(out.table.notes), std::vector<std::string>{c.note});
  }
}

TEST(StagOsc, SmallRecordingGivesItsExactTable) {
  OscRecording r;
  r.channels = test::osc_stag_channels(4, true);
  // Ten seconds over five samples puts them 2 s apart. The start stays at the default of
  // OscRecording, which the date in the expected note depends on.
  r.end = r.start + 10;
  r.samples = {
      stag_sample(35, 60, 850, osc::status_petrol, 500, 0),
      stag_sample(105, 61, 2480, osc::status_petrol, 1601, 0),
      stag_sample(99, 61, 2475, osc::status_switching, 1599, 1700),
      stag_sample(100, 62, 2470, osc::status_gas, 1600, 1849),
      stag_sample(7, 62, 65535, osc::status_switching_back, 3, 4),
  };
  const FormatOutcome out = convert_stag_osc(test::osc_bytes(r));
  ASSERT_EQ(out.kind, Kind::converted) << russian(out.reason);
  EXPECT_EQ(out.format, LogFormat::stag_osc);
  EXPECT_EQ(out.table.format, LogFormat::stag_osc);
  // The rows for 4 and 8 s are missing because those samples carry a switching status, and they
  // make up the count of 2 checked below. The row at 6 s keeps its own time.
  EXPECT_EQ(out.table.text,
            "TIME\tGIRI\tBENZ\tGAS\tMAP\tT.RID\tSTATUS\n"
            "0.000\t850\t2.500\t0.000\t0.35\t60\t1\n"
            "2.000\t2480\t8.005\t0.000\t1.05\t61\t1\n"
            "6.000\t2470\t8.000\t9.245\t1.00\t62\t10\n");
  EXPECT_EQ(out.table.switching, 2);
  EXPECT_EQ(russian_lines(out.table.notes),
            std::vector<std::string>{"Запись: начало 2026-10-06 11:32:51, конец 2026-10-06 11:33:01 (UTC), отсчётов: 5"});
}

// Sample i lies at i x (end - start) / count seconds, to the nearest
// millisecond: thirds of a second fall between two (0,333 and 0,667).
TEST(StagOsc, SampleTimesRoundToTheNearestMillisecond) {
  struct Case {
    uint32_t seconds;
    size_t samples;
    std::vector<std::string> times;
  };
  const Case cases[] = {
      {1, 3, {"0.000", "0.333", "0.667"}},
      {2, 3, {"0.000", "0.667", "1.333"}},
      {1, 6, {"0.000", "0.167", "0.333", "0.500", "0.667", "0.833"}},
      {1, 7, {"0.000", "0.143", "0.286", "0.429", "0.571", "0.714", "0.857"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.samples << " samples over " << c.seconds << " s");
    OscRecording r;
    r.channels = test::osc_stag_channels(4, true);
    r.end = r.start + c.seconds;
    // All samples run on gas, so none is left out as switching and the list of times is complete.
    for (size_t i = 0; i < c.samples; ++i) r.samples.push_back(stag_sample(100, 60, 1500, osc::status_gas, 1600, 1800));
    const FormatOutcome out = convert_stag_osc(test::osc_bytes(r));
    ASSERT_EQ(out.kind, Kind::converted) << russian(out.reason);
    std::vector<std::string> times;
    // Each step starts at a line feed and takes the text up to the next tab, which skips the
    // heading. The table ends in a line feed, so at the last one at + 1 equals the size and the
    // loop stops.
    for (size_t at = out.table.text.find('\n'); at + 1 < out.table.text.size(); at = out.table.text.find('\n', at + 1))
      times.push_back(out.table.text.substr(at + 1, out.table.text.find('\t', at + 1) - at - 1));
    EXPECT_EQ(times, c.times);
  }
}

// The last two fields alter the bytes around the samples, not the samples themselves.
struct TripCase {
  const char* name;
  int cylinders;
  bool opaque;
  size_t samples;
  int display_records;
  size_t gap;
};

// Generated trips against the same samples written as a wide text log.
TEST(StagOsc, GeneratedTripsEqualTheirWideText) {
  const TripCase cases[] = {
      {"4 cylinders, opaque block", 4, true, 900, 3, 6},
      {"8 cylinders, opaque block", 8, true, 900, 0, 0},
      {"4 cylinders, no opaque block", 4, false, 400, 7, 64},
      {"8 cylinders, no opaque block", 8, false, 1, 1, 3},
      {"no samples", 4, true, 0, 3, 6},
  };
  for (const TripCase& c : cases) {
    SCOPED_TRACE(c.name);
    OscRecording r = test::osc_trip(c.cylinders, c.opaque, c.samples);
    // expected_wide_text ignores both settings, so the table must come out the same whatever they
    // are. A gap of 64 is the largest accepted; the refusal cases below use 65.
    r.display_records = c.display_records;
    r.gap_after_data = c.gap;
    int switching = 0;
    const std::string expected = expected_wide_text(r, &switching);
    const FormatOutcome out = convert_stag_osc(test::osc_bytes(r));
    ASSERT_EQ(out.kind, Kind::converted) << russian(out.reason);
    EXPECT_EQ(out.table.text, expected);
    EXPECT_EQ(out.table.switching, switching);
    // Without this check the long trips could lose their switching samples and the comparison of
    // counts would pass with 0 on both sides.
    if (c.samples >= 900) {
      EXPECT_GT(switching, 0);
    }
  }
}

// 1-, 2- and 4-byte channels in any order, unknown ids and a repeated id
// among them, the first cylinder that has both times, and no status or
// reducer temperature.
TEST(StagOsc, ChannelsOfEveryWidthAndOrder) {
  struct Layout {
    const char* name;
    std::vector<OscChannel> channels;
  };
  const Layout layouts[] = {
      {"wide speed, narrow map, unknown ids",
       {{0x55, 2, 2}, {osc::speed, 1, 4}, {osc::map, 0.01, 1}, {osc::petrol1, 0.005, 4}, {osc::gas1, 0.005, 4},
        {osc::reducer_temp, 1, 2}, {0x7E, 0.5, 1}, {osc::status, 1, 2}}},
      {"cylinder 3 is the first with both times",
       {{osc::status, 1, 1}, {osc::petrol1, 0.005, 4}, {osc::gas1 + 1, 0.005, 4}, {osc::gas1 + 2, 0.005, 4},
        {osc::petrol1 + 2, 0.005, 4}, {osc::speed, 1, 2}, {osc::opaque, 0, 128}, {osc::map, 0.01, 2}}},
      {"a byte each: rows outgrow the first guess of the table's size",
       {{osc::speed, 1, 1}, {osc::petrol1, 0.005, 1}, {osc::gas1, 0.005, 1}}},
      {"repeated speed, no status, no reducer",
       {{osc::speed, 1, 2}, {osc::petrol1 + 7, 0.005, 4}, {osc::gas1 + 7, 0.005, 4}, {osc::speed, 2, 2}}},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    const OscRecording trip = test::osc_trip(4, false, 500);
    OscRecording r;
    r.channels = l.channels;
    // The trip's numbers, each cut to its channel's width.
    for (size_t i = 0; i < trip.samples.size(); ++i) {
      // Every channel but the status gets a number made from the trip's speed, its position and
      // its id, so that a table built from the wrong channel differs. Position counts as well as
      // id because the repeated speed channels share an id.
      std::vector<uint32_t> s;
      for (size_t k = 0; k < l.channels.size(); ++k) {
        const uint8_t id = l.channels[k].id;
        const uint32_t v = id == osc::status ? trip.samples[i][5] : trip.samples[i][4] * (k + 3) + id;
        // The expected text is computed from these same numbers, so each must fit its channel: a
        // 1-byte channel holds 0 to 255, and 0x1234 has to become 0x34 before it is compared.
        s.push_back(l.channels[k].size == 1 ? v & 0xFF : l.channels[k].size == 2 ? v & 0xFFFF : v);
      }
      r.samples.push_back(s);
    }
    const FormatOutcome out = convert_stag_osc(test::osc_bytes(r));
    ASSERT_EQ(out.kind, Kind::converted) << russian(out.reason);
    EXPECT_EQ(out.table.text, expected_wide_text(r));
  }
}

// Values are raw × scale with as many decimals as the scale has, written
// from integers; a scale that is no decimal fraction gets 6 places.
TEST(StagOsc, ValuesAreExactForTheirScale) {
  // The raw value must fit the given size, as 255 does in one byte and 65535 in two. The largest
  // 32-bit value at 0.005 gives 21474836.475, with all its digits kept.
  struct Case {
    double scale;
    uint8_t size;
    uint32_t raw;
    const char* text;
  };
  const Case cases[] = {
      {0.01, 2, 5, "0.05"},           {0.01, 2, 1234, "12.34"},    {1, 2, 65535, "65535"},
      {0.005, 4, 4294967295u, "21474836.475"}, {0.5, 1, 3, "1.5"}, {0.001, 4, 7, "0.007"},
      {250, 1, 255, "63750"},         {1e-9, 4, 42, "0.000000042"},         {1.0 / 3, 1, 3, "1.000000"}, {0.01, 1, 0, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    OscRecording r;
    // Speed and one cylinder's petrol and gas times are the channels a conversion cannot do
    // without. MAP is put last in the row so that the text under test ends it.
    r.channels = {{osc::speed, 1, 2}, {osc::petrol1, 0.005, 4}, {osc::gas1, 0.005, 4}, {osc::map, c.scale, c.size}};
    r.samples = {{900, 600, 0, c.raw}};
    const FormatOutcome out = convert_stag_osc(test::osc_bytes(r));
    ASSERT_EQ(out.kind, Kind::converted) << russian(out.reason);
    EXPECT_EQ(out.table.text, std::string("TIME\tGIRI\tBENZ\tGAS\tMAP\n0.000\t900\t3.000\t0.000\t") + c.text + "\n");
  }
}

TEST(StagOsc, ConvertedTableIsRecognisedAsGasControllerLog) {
  const FormatOutcome out = convert_stag_osc(test::osc_bytes(test::osc_trip(4, true, 50)));
  ASSERT_EQ(out.kind, Kind::converted) << russian(out.reason);
  test::TempDir dir;
  const FileLayout layout = recognise_log(dir.write("trip.txt", out.table.text), Charset::cp1251).layout;
  EXPECT_EQ(layout.file_kind, LogKind::gas);
  // TIME is column 1, so speed, petrol time, gas time and MAP are 2 to 5. The zeros say that the
  // table has no trim columns.
  EXPECT_EQ(test::cols_of(layout), (test::Cols{2, 3, 4, 5, 0, 0}));
  EXPECT_EQ(layout.splitter, '\t');
}

TEST(StagOsc, WithoutTheSignatureItIsNotThisFormat) {
  const std::string osc = test::osc_bytes(test::osc_trip(4, true, 3));
  // The signature must be complete, exact in case and at the very first byte: seven bytes of it, a
  // lower-case first letter and a leading space before a good recording all fail. These are not
  // refusals, which are for files that carry the signature but do not fit.
  for (const std::string& bytes : {std::string(), std::string("Ugic_Os"), "ugic_Osc" + osc.substr(8),
                                   std::string("TIME\tGIRI\tBENZ\tGAS\n0\t800\t3\t0\n"), " " + osc}) {
    const FormatOutcome out = convert_stag_osc(bytes);
    EXPECT_EQ(out.kind, Kind::not_this_format);
    EXPECT_TRUE(out.table.text.empty());
  }
}

struct Refusal {
  const char* name;
  OscRecording recording;
  FormatFault fault;
  const char* reason;
};

// Takes the recording by value, so each case changes its own copy and the shared trip stays good.
// The change is a plain function pointer, which a lambda with captures cannot become; that is why
// the cases work out the record size from r.channels again.
OscRecording with(OscRecording r, void (*change)(OscRecording&)) {
  change(r);
  return r;
}

TEST(StagOsc, FilesThatDoNotFitAreRefusedWithTheirReason) {
  const OscRecording trip = test::osc_trip(4, true, 20);
  const size_t record = test::osc_record_size(trip.channels);
  // The two wrong lengths fail for different reasons. 170 x 20 - 7 = 3393 bytes is no whole number
  // of records, while 170 x 21 = 3570 is, but reaches past the 20 records present.
  const Refusal cases[] = {
      {"a channel of 3 bytes", with(trip, [](OscRecording& r) { r.channels[4].size = 3; }),
       FormatFault::bad_structure, "Запись осциллографа: таблица каналов не найдена."},
      {"a negative scale", with(trip, [](OscRecording& r) { r.channels[0].scale = -0.01; }),
       FormatFault::bad_structure, "Запись осциллографа: таблица каналов не найдена."},
      {"a table of one channel", with(trip, [](OscRecording& r) { r.channels.resize(1); }),
       FormatFault::bad_structure, "Запись осциллографа: таблица каналов не найдена."},
      {"data length not whole records",
       with(trip, [](OscRecording& r) { r.data_length = static_cast<uint32_t>(test::osc_record_size(r.channels) * 20 - 7); }),
       FormatFault::bad_structure,
       "Запись осциллографа: длина данных 3393 байт не кратна длине отсчёта 170 байт."},
      {"data past the end",
       with(trip, [](OscRecording& r) { r.data_length = static_cast<uint32_t>(test::osc_record_size(r.channels) * 21); }),
       FormatFault::truncated, "Запись осциллографа: данные (3570 байт) выходят за конец файла."},
      {"no engine speed", with(trip, [](OscRecording& r) { r.channels[4].id = 0x09; }),
       FormatFault::no_engine_speed, "Запись осциллографа: нет канала оборотов двигателя."},
      {"petrol and gas times of different cylinders",
       with(trip, [](OscRecording& r) {
         // Moves the gas times of cylinders 1 to 4 to cylinders 5 to 8 while the petrol times
         // stay, so both kinds exist but no cylinder has the two.
         for (OscChannel& c : r.channels) {
           if (c.id >= osc::gas1 && c.id < osc::gas1 + 8) c.id = static_cast<uint8_t>(c.id + 4);
         }
       }),
       FormatFault::no_header,
       "Запись осциллографа: нет каналов времени впрыска бензина и газа одного цилиндра."},
      {"a sample count that is not the data's",
       with(trip, [](OscRecording& r) { r.sample_count = 21; }), FormatFault::bad_structure,
       "Запись осциллографа: после данных не найдены начало и конец записи с числом отсчётов 20."},
      {"end before start", with(trip, [](OscRecording& r) { r.end = r.start - 1; }), FormatFault::bad_structure,
       "Запись осциллографа: после данных не найдены начало и конец записи с числом отсчётов 20."},
      {"start word too far after the data", with(trip, [](OscRecording& r) { r.gap_after_data = 65; }),
       FormatFault::bad_structure,
       "Запись осциллографа: после данных не найдены начало и конец записи с числом отсчётов 20."},
  };
  // If the channel table changes its record size, this stops the test here instead of letting the
  // reasons fail one by one.
  ASSERT_EQ(record, 170u);  // the byte counts in the reasons above
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    const FormatOutcome out = convert_stag_osc(test::osc_bytes(c.recording));
    ASSERT_EQ(out.kind, Kind::refused);
    EXPECT_EQ(out.format, LogFormat::stag_osc);
    EXPECT_EQ(out.fault, c.fault);
    EXPECT_EQ(russian(out.reason), c.reason);
    EXPECT_TRUE(out.table.text.empty());
  }
}

// A recording cut short at any byte is refused, never converted in part.
TEST(StagOsc, EveryTruncationIsRefused) {
  OscRecording eight = test::osc_trip(8, false, 6);
  // With no gap the start word follows the samples directly, so the cuts also cover that tightest
  // layout.
  eight.gap_after_data = 0;
  for (const OscRecording& r : {test::osc_trip(4, true, 4), eight}) {
    const std::string bytes = test::osc_bytes(r);
    // The whole recording has to convert first, or the refusals below would prove nothing about
    // the cut.
    ASSERT_EQ(convert_stag_osc(bytes).kind, Kind::converted);
    for (size_t n = 0; n < bytes.size(); ++n) {
      // A copy of its own, so that a read past the end is a read past the buffer.
      const FormatOutcome out = convert_stag_osc(std::string(bytes, 0, n));
      // Below 8 bytes the signature itself is incomplete, so the answer is another format and not
      // a refusal.
      if (n < 8) {
        ASSERT_EQ(out.kind, Kind::not_this_format) << n;
        continue;
      }
      ASSERT_EQ(out.kind, Kind::refused) << n;
      ASSERT_NE(out.fault, FormatFault::none) << n;
      // Only the opening words are compared, since the rest of the reason depends on where the cut
      // falls.
      ASSERT_TRUE(russian(out.reason).starts_with("Запись осциллографа: ")) << n;
    }
  }
}

}  // namespace
}  // namespace veltaro
