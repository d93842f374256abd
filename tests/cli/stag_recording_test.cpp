// An AC STAG oscilloscope recording is read as the gas-controller log it holds:
// the same trip written as a text log gives the same maps, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/cli_runner.h"
#include "support/osc_writer.h"
#include "support/temp_dir.h"

namespace veltaro {
namespace {

// The samples of a recording as a gas-controller program would write them,
// switch-overs left out.
std::string text_log_of(const test::OscRecording& r) {
  // Each position stays -1 until its channel turns up, and the rows below index with it unchecked,
  // so the recording must hold all five channels.
  int speed = -1, status = -1, petrol = -1, gas = -1, map = -1;
  for (size_t k = 0; k < r.channels.size(); ++k) {
    const uint8_t id = r.channels[k].id;
    const int at = static_cast<int>(k);
    if (id == test::osc::speed) speed = at;
    if (id == test::osc::status) status = at;
    if (id == test::osc::map) map = at;
    // Petrol and gas keep the first channel that matches, while the three above take the last one.
    if (id == test::osc::petrol1 && petrol < 0) petrol = at;
    if (id == test::osc::gas1 && gas < 0) gas = at;
  }
  std::string text = "GIRI\tBENZ\tGAS\tMAP\n";
  char row[96];
  for (const auto& v : r.samples) {
    if (v[status] == test::osc::status_switching || v[status] == test::osc::status_switching_back) continue;
    // A raw 701 becomes 3505 and is written "3.505"; the zero padding in %03u keeps 3005 as
    // "3.005", not "3.5".
    const uint32_t benz = v[petrol] * 5, gas_ms = v[gas] * 5;  // thousandths of a ms
    std::snprintf(row, sizeof row, "%u\t%u.%03u\t%u.%03u\t%u.%02u\n", v[speed], benz / 1000, benz % 1000,
                  gas_ms / 1000, gas_ms % 1000, v[map] / 100, v[map] % 100);
    text += row;
  }
  return text;
}

// Drops what comes before the tables, since the two runs report their inputs differently. Without
// the heading, substr throws and the test fails.
std::string tables_of(const std::string& out) { return out.substr(out.find("\ng_kor\n")); }

TEST(StagRecording, GivesTheMapsOfTheSameTripAsText) {
  for (const int cylinders : {4, 8}) {
    SCOPED_TRACE(cylinders);
    test::TempDir dir;
    const test::OscRecording trip = test::osc_trip(cylinders, cylinders == 4, 3000);
    const std::string osc = dir.write("trip.osc", test::osc_bytes(trip));
    const std::string txt = dir.write("trip.txt", text_log_of(trip));
    for (const char* method : {"0", "1"}) {
      SCOPED_TRACE(method);
      const auto from_osc = run_cli({"--decimal-separator", ",", "--method", method, "--tables", "--counts", osc}, dir);
      const auto from_txt = run_cli({"--decimal-separator", ",", "--method", method, "--tables", txt}, dir);
      ASSERT_EQ(from_osc.status, 0) << from_osc.out << from_osc.err;
      ASSERT_EQ(from_txt.status, 0) << from_txt.out << from_txt.err;
      EXPECT_NE(from_osc.out.find("\nФормат журнала: запись осциллографа AC STAG, преобразован\nЗапись: начало "),
                std::string::npos);
      const std::string osc_tables = tables_of(from_osc.out);
      // Only the recording's run asks for --counts, so its text is cut before the n_benz heading;
      // the + 1 keeps the newline that ends the last table. With no such heading npos + 1 is 0,
      // and the empty text fails the comparison.
      EXPECT_EQ(osc_tables.substr(0, osc_tables.find("\nn_benz\n") + 1), tables_of(from_txt.out));
      EXPECT_NE(from_osc.out.find("\ngaz_switching\t"), std::string::npos);
    }
  }
}

TEST(StagRecording, ACutShortRecordingIsRefusedWithItsReason) {
  test::TempDir dir;
  const std::string bytes = test::osc_bytes(test::osc_trip(4, true, 200));
  // The first half is kept unchanged, so the beginning is still that of a recording and only the
  // rest is missing.
  const std::string osc = dir.write("cut.osc", bytes.substr(0, bytes.size() / 2));
  const auto r = run_cli({"--decimal-separator", ",", "--method", "0", osc}, dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Неизвестный формат файла: cut.osc\nЗапись осциллографа: "), std::string::npos) << r.out;
}

}  // namespace
}  // namespace veltaro
