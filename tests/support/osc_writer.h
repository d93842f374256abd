#pragma once
// AC STAG oscilloscope recordings built in memory: the tests, the fuzz seeds
// and the benchmark make their .osc files here. Header-only, so that the
// benchmark (which does not link the test support) can use it too.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltaro::test {

namespace osc {
inline constexpr uint8_t map = 0x03;
inline constexpr uint8_t gas_pressure = 0x04;
inline constexpr uint8_t gas_temp = 0x05;
inline constexpr uint8_t reducer_temp = 0x06;
inline constexpr uint8_t speed = 0x08;
inline constexpr uint8_t status = 0x0B;
inline constexpr uint8_t petrol1 = 0x10;  // + cylinder - 1
inline constexpr uint8_t gas1 = 0x20;     // + cylinder - 1
inline constexpr uint8_t lambda1 = 0x28;
inline constexpr uint8_t opaque = 0x77;

inline constexpr uint32_t status_petrol = 1, status_switching = 4, status_switching_back = 8, status_gas = 10;
// 2026-10-06 11:32:51 UTC
inline constexpr uint32_t morning = 1791286371;
}  // namespace osc

// One entry of the channel table; scale 0 makes an opaque block of `size` bytes.
struct OscChannel {
  uint8_t id = 0;
  double scale = 1;
  uint8_t size = 1;
};

struct OscRecording {
  std::vector<OscChannel> channels;            // after the all-zero first entry
  std::vector<std::vector<uint32_t>> samples;  // raw values, one per channel (an opaque block: its fill byte)
  uint32_t start = osc::morning;
  uint32_t end = osc::morning + 3600;
  int display_records = 3;       // 18-byte display settings before the table
  size_t gap_after_data = 6;     // bytes between the data and the start word
  std::optional<uint32_t> data_length;   // written instead of the true one
  std::optional<uint32_t> sample_count;  // written instead of the true one
};

inline size_t osc_record_size(const std::vector<OscChannel>& channels) {
  size_t size = 0;
  for (const OscChannel& c : channels) size += c.size;
  return size;
}

inline void osc_put_be(std::string& out, uint64_t v, size_t bytes) {
  for (size_t i = bytes; i-- > 0;) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline std::string osc_bytes(const OscRecording& r) {
  std::string out = "Ugic_Osc";
  // Display settings: a count and records of channel, colour, zoom and offset.
  osc_put_be(out, static_cast<uint64_t>(r.display_records), 2);
  for (int i = 0; i < r.display_records; ++i) {
    osc_put_be(out, 0x08u + static_cast<unsigned>(i), 1);
    osc_put_be(out, 0xFF8000u >> i, 3);
    osc_put_be(out, 0x3FF0000000000000u, 8);  // 1.0
    osc_put_be(out, 0x00640000u + static_cast<unsigned>(i), 4);
    osc_put_be(out, 0x0102u, 2);
  }
  osc_put_be(out, (r.channels.size() + 1) * 10, 2);
  out.append(10, '\0');
  for (const OscChannel& c : r.channels) {
    osc_put_be(out, c.id, 1);
    osc_put_be(out, std::bit_cast<uint64_t>(c.scale), 8);
    osc_put_be(out, c.size, 1);
  }
  const size_t record = osc_record_size(r.channels);
  osc_put_be(out, r.data_length.value_or(static_cast<uint32_t>(record * r.samples.size())), 4);
  for (const std::vector<uint32_t>& sample : r.samples) {
    for (size_t k = 0; k < r.channels.size(); ++k) {
      const OscChannel& c = r.channels[k];
      if (c.scale == 0) {
        out.append(c.size, static_cast<char>(sample[k] & 0xFF));
      } else {
        osc_put_be(out, sample[k], c.size);
      }
    }
  }
  for (size_t i = 0; i < r.gap_after_data; ++i) out.push_back(static_cast<char>(0xA0 + i));
  osc_put_be(out, r.start, 4);
  osc_put_be(out, r.end, 4);
  osc_put_be(out, r.sample_count.value_or(static_cast<uint32_t>(r.samples.size())), 4);
  osc_put_be(out, 20240315, 4);  // firmware date
  osc_put_be(out, 123456789, 4);  // serial number
  return out;
}

// The channels of a controller with `cylinders` injectors as its recordings
// list them, with or without the 128-byte opaque block.
inline std::vector<OscChannel> osc_stag_channels(int cylinders, bool opaque_block) {
  std::vector<OscChannel> c = {
      {osc::map, 0.01, 2},         {osc::gas_pressure, 0.01, 2}, {osc::gas_temp, 1, 1},
      {osc::reducer_temp, 1, 1},   {osc::speed, 1, 2},           {osc::status, 1, 1},
  };
  for (int k = 0; k < cylinders; ++k) c.push_back({static_cast<uint8_t>(osc::petrol1 + k), 0.005, 4});
  for (int k = 0; k < cylinders; ++k) c.push_back({static_cast<uint8_t>(osc::gas1 + k), 0.005, 4});
  c.push_back({osc::lambda1, 0.01, 1});
  if (opaque_block) c.push_back({osc::opaque, 0, 128});
  return c;
}

// A drive of `samples` records on the channels of osc_stag_channels: petrol at
// first, a switch-over, then gas with a switch back to petrol and again to gas
// now and then. The same numbers for the same arguments on every run.
inline OscRecording osc_trip(int cylinders, bool opaque_block, size_t samples, uint32_t seconds = 3600) {
  OscRecording r;
  r.channels = osc_stag_channels(cylinders, opaque_block);
  r.end = r.start + seconds;
  uint32_t seed = 2463534242u;
  const auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
  };
  r.samples.reserve(samples);
  for (size_t i = 0; i < samples; ++i) {
    const uint32_t phase = static_cast<uint32_t>(i % 400);
    uint32_t status = osc::status_gas;
    if (i < samples / 10) status = osc::status_petrol;
    else if (i < samples / 10 + 5) status = osc::status_switching;
    else if (phase >= 200 && phase < 203) status = osc::status_switching_back;
    else if (phase >= 203 && phase < 240) status = osc::status_petrol;
    else if (phase >= 240 && phase < 243) status = osc::status_switching;
    const uint32_t speed = 750 + (static_cast<uint32_t>(i) * 37 + next() % 200) % 4500;
    const uint32_t map = 25 + (speed / 40 + next() % 30) % 80;  // 0.25 - 1.05 bar
    std::vector<uint32_t> v;
    v.reserve(r.channels.size());
    for (const OscChannel& c : r.channels) {
      if (c.id == osc::map) v.push_back(map);
      else if (c.id == osc::gas_pressure) v.push_back(map + 100 + next() % 20);
      else if (c.id == osc::gas_temp) v.push_back(30 + next() % 20);
      else if (c.id == osc::reducer_temp) v.push_back(55 + static_cast<uint32_t>(i % 20));
      else if (c.id == osc::speed) v.push_back(speed);
      else if (c.id == osc::status) v.push_back(status);
      else if (c.id >= osc::petrol1 && c.id < osc::petrol1 + 8) v.push_back(400 + map * 20 + next() % 300);
      else if (c.id >= osc::gas1 && c.id < osc::gas1 + 8) {
        v.push_back(status == osc::status_petrol ? 0 : 500 + map * 24 + next() % 300);
      } else if (c.id == osc::lambda1) v.push_back(next() % 90);
      else v.push_back(static_cast<uint32_t>(i));
    }
    r.samples.push_back(std::move(v));
  }
  return r;
}

}  // namespace veltaro::test
