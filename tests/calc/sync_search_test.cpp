// The fast synchronisation search against the plain scan on generated logs.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "calc/reference/sync_search_reference.h"
#include "calc/sync_search.h"

namespace veltaro {
namespace {

using Speeds = std::vector<uint16_t>;

// Randomised comparison with the plain scan. Each case names what it stresses.
struct RandomCase {
  const char* name;
  uint32_t seed;
  int ecu_count;
  int gas_count;
  enum Shape { resampled, constant, steps, uniform, far, reversed } shape;
  double true_k;  // for resampled: gas records per engine-controller record
  int true_b;
};

// A drive-like speed curve: a bounded random walk.
Speeds drive(std::mt19937& rng, int n) {
  Speeds out(n);
  int v = 900;
  std::uniform_int_distribution<int> step(-60, 60);
  for (int i = 0; i < n; ++i) {
    v = std::clamp(v + step(rng), 700, 6500);
    out[i] = static_cast<uint16_t>(v);
  }
  return out;
}

void make_logs(const RandomCase& c, Speeds& ecu, Speeds& gas) {
  std::mt19937 rng(c.seed);
  ecu.assign(c.ecu_count, 0);
  gas.assign(c.gas_count, 0);
  switch (c.shape) {
    case RandomCase::resampled: {
      gas = drive(rng, c.gas_count);
      std::uniform_int_distribution<int> noise(-40, 40);
      for (int e = 0; e < c.ecu_count; ++e) {
        const long j = std::clamp<long>(std::lround(e * c.true_k) + c.true_b, 0, c.gas_count - 1);
        ecu[e] = static_cast<uint16_t>(std::clamp(gas[j] + noise(rng), 0, 65535));
      }
      break;
    }
    case RandomCase::constant:
      for (auto& v : ecu) v = 2100;
      for (auto& v : gas) v = 2100;
      break;
    case RandomCase::steps: {
      // Three levels in long runs: many candidates tie or nearly tie.
      const uint16_t levels[] = {800, 1500, 3000};
      std::uniform_int_distribution<int> pick(0, 2), run(5, 60);
      for (Speeds* log : {&ecu, &gas}) {
        size_t i = 0;
        while (i < log->size()) {
          const uint16_t level = levels[pick(rng)];
          for (int r = run(rng); r > 0 && i < log->size(); --r) (*log)[i++] = level;
        }
      }
      break;
    }
    case RandomCase::uniform: {
      // Differences up to 65535: the sums pass 2^24 and single-precision rounding bites.
      std::uniform_int_distribution<int> any(0, 65535);
      for (auto& v : ecu) v = static_cast<uint16_t>(any(rng));
      for (auto& v : gas) v = static_cast<uint16_t>(any(rng));
      break;
    }
    case RandomCase::far: {
      // Every difference near 60000 with a small spread: the sums pass 2^24 and
      // differ between candidates by less than their single-precision rounding,
      // so the winner turns on that rounding (summed in double it would differ).
      std::uniform_int_distribution<int> spread(0, 7);
      for (auto& v : ecu) v = 0;
      for (auto& v : gas) v = static_cast<uint16_t>(60000 + spread(rng));
      break;
    }
    case RandomCase::reversed: {
      // The engine-controller log runs the gas curve backwards: no good fit at all.
      gas = drive(rng, c.gas_count);
      for (int e = 0; e < c.ecu_count; ++e)
        ecu[e] = gas[static_cast<size_t>(c.gas_count - 1 - (e % c.gas_count))];
      break;
    }
  }
}

TEST(SyncSearch, FastPathMatchesThePlainScan) {
  const RandomCase cases[] = {
      {"noisy drive, true K 1.7 B 12", 11, 997, 1703, RandomCase::resampled, 1.7, 12},
      {"noisy drive, B beyond the searched range", 12, 600, 1100, RandomCase::resampled, 1.83, -70},
      {"fewest records allowed", 13, 50, 110, RandomCase::resampled, 2.2, 0},
      {"engine-controller log past the gas log's end", 14, 301, 310, RandomCase::resampled, 1.4, 30},
      {"gas log shorter than the engine-controller log", 15, 777, 150, RandomCase::resampled, 0.2, 3},
      {"gas log a third of the engine-controller log", 16, 333, 111, RandomCase::resampled, 0.33, -2},
      {"constant speeds: every candidate ties", 17, 203, 405, RandomCase::constant, 0, 0},
      {"step data: near-ties", 18, 1001, 1499, RandomCase::steps, 0, 0},
      {"step data, short logs", 19, 57, 131, RandomCase::steps, 0, 0},
      {"uniform speeds: large sums", 20, 3001, 5003, RandomCase::uniform, 0, 0},
      {"far apart logs: single-precision rounding decides", 1, 700, 1100, RandomCase::far, 0, 0},
      {"reversed curve", 21, 419, 650, RandomCase::reversed, 0, 0},
      {"long log spread over threads", 22, 4099, 6007, RandomCase::resampled, 1.47, -9},
  };
  struct Variant {
    const char* name;
    SyncLanes lanes;
    int threads;
  };
  const Variant variants[] = {
      {"best lanes, all cores", SyncLanes::best, 0},
      {"portable lanes, one thread", SyncLanes::portable, 1},
      {"best lanes, three threads", SyncLanes::best, 3},
  };
  for (const RandomCase& c : cases) {
    SCOPED_TRACE(c.name);
    Speeds ecu, gas;
    make_logs(c, ecu, gas);
    const SyncFit want = sync_fit_reference(ecu.data(), c.ecu_count, gas.data(), c.gas_count);
    for (const Variant& v : variants) {
      SCOPED_TRACE(v.name);
      const SyncFit got =
          sync_fit(ecu.data(), c.ecu_count, gas.data(), c.gas_count, v.lanes, v.threads);
      EXPECT_EQ(got.k, want.k);
      EXPECT_EQ(got.b, want.b);
    }
  }
}

}  // namespace
}  // namespace veltaro
