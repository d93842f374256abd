// The synchronisation search. The plain scan evaluates 101 x 101 candidates
// record by record (about 1.3 billion steps at full capacity); this one gets
// the same answer, bit for bit, in a small fraction of the time:
//  - the rounded product e*K does not depend on B, so it is worked out once per
//    candidate K and serves all 101 values of B;
//  - the gas speeds are padded with copies of the first and last record, so the
//    clamping of aligned_index costs nothing and the 101 B values of one record
//    read consecutive gas records: one vector lane per B, each lane keeping its
//    own single-precision sum in record order, exactly as the plain scan adds;
//  - the candidate K values are shared out between threads, and the winner is
//    picked afterwards in the plain scan's order (B, then K), so ties resolve alike.
#include "calc/sync_search.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "calc/sync.h"
#include "core/record_store.h"
#include "core/text.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VELTARO_SYNC_AVX2 1
#endif

namespace veltaro {
namespace {

constexpr int32_t kReach = 50;                   // B and s both run from -50 to 50
constexpr int32_t kCandidates = 2 * kReach + 1;  // values of B, and of K
constexpr int32_t kLanes = 104;                  // one lane per B, rounded up to whole 8-lane vectors
constexpr int32_t kPad = 2 * kReach;             // gas records repeated before the first and after the last
constexpr int32_t kThreadMinRecords = 2048;      // below this, starting threads costs more than it saves

float candidate_k(float base, int32_t s) {
  // s / 100 and the sum in double, one rounding to single at the end.
  return static_cast<float>(static_cast<double>(base) + s / 100.0);
}

// Element kPad + j holds gas_ob[clamp(j, 0, gas_count - 1)] for every j that a
// lane can reach, which is how aligned_index clamps.
std::vector<uint16_t> padded_gas(const uint16_t* gas_ob, int32_t gas_count) {
  std::vector<uint16_t> padded(static_cast<size_t>(gas_count) + 2 * kPad + kLanes);
  for (size_t i = 0; i < padded.size(); ++i) {
    const int64_t j = std::clamp<int64_t>(static_cast<int64_t>(i) - kPad, 0, gas_count - 1);
    padded[i] = gas_ob[j];
  }
  return padded;
}

// For each record e, where lane 0 (B = -50) reads in the padded gas log under
// candidate k. The product e*k is clamped to the reach of the lanes beforehand:
// beyond it every B pairs with the first or the last gas record anyway.
void lane_starts(float k, int32_t ecu_count, int32_t gas_count, int32_t* start) {
  constexpr double kRound = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds half to even
  const double kd = k;
  const double lo = -kReach;
  const double hi = static_cast<double>(gas_count) - 1 + kReach;
  for (int32_t e = 0; e < ecu_count; ++e) {
    double r = (e * kd + kRound) - kRound;  // e*kd is exact (17 + 24 bits)
    r = std::min(std::max(r, lo), hi);
    start[e] = static_cast<int32_t>(r) + (kPad - kReach);
  }
}

using Kernel = void (*)(const uint16_t* ecu_ob, const int32_t* start, int32_t ecu_count,
                        const uint16_t* padded, float* sums);

// Sum over the records of |ecu_ob[e] - gas speed| for each of the kLanes values
// of B. Eight lanes at a time, so that their sums stay in registers whichever
// way the compiler vectorises (summing all lanes per record invites it to jam
// records together in scalar code).
void accumulate_portable(const uint16_t* ecu_ob, const int32_t* start, int32_t ecu_count,
                         const uint16_t* padded, float* sums) {
  constexpr int32_t kBlock = 8;
  for (int32_t first = 0; first < kLanes; first += kBlock) {
    float acc[kBlock] = {};
    for (int32_t e = 0; e < ecu_count; ++e) {
      const int32_t v = ecu_ob[e];
      const uint16_t* g = padded + start[e] + first;
      for (int32_t l = 0; l < kBlock; ++l) acc[l] += static_cast<float>(std::abs(v - int32_t{g[l]}));
    }
    std::copy(acc, acc + kBlock, sums + first);
  }
}

#if VELTARO_SYNC_AVX2
__attribute__((target("avx2"), always_inline)) inline __m256 add_eight(__m256 acc, const uint16_t* g,
                                                                        __m256i v) {
  const __m256i gas = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(g)));
  return _mm256_add_ps(acc, _mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(gas, v))));
}

// All 104 sums held in thirteen registers through one pass over the records.
__attribute__((target("avx2"))) void accumulate_avx2(const uint16_t* ecu_ob, const int32_t* start,
                                                     int32_t ecu_count, const uint16_t* padded,
                                                     float* sums) {
  constexpr int kVectors = kLanes / 8;
  __m256 acc[kVectors];
#pragma GCC unroll 13
  for (int i = 0; i < kVectors; ++i) acc[i] = _mm256_setzero_ps();
  for (int32_t e = 0; e < ecu_count; ++e) {
    const __m256i v = _mm256_set1_epi32(ecu_ob[e]);
    const uint16_t* g = padded + start[e];
#pragma GCC unroll 13
    for (int i = 0; i < kVectors; ++i) acc[i] = add_eight(acc[i], g + 8 * i, v);
  }
#pragma GCC unroll 13
  for (int i = 0; i < kVectors; ++i) _mm256_storeu_ps(sums + 8 * i, acc[i]);
}
#endif

Kernel pick_kernel(SyncLanes lanes) {
#if VELTARO_SYNC_AVX2
  if (lanes == SyncLanes::best && __builtin_cpu_supports("avx2")) return accumulate_avx2;
#endif
  (void)lanes;
  return accumulate_portable;
}

}  // namespace

SyncFit sync_fit(const uint16_t* ecu_ob, int32_t ecu_count, const uint16_t* gas_ob,
                 int32_t gas_count, SyncLanes lanes, int threads) {
  const auto base = static_cast<float>(static_cast<double>(gas_count) / ecu_count);
  const std::vector<uint16_t> padded = padded_gas(gas_ob, gas_count);
  const Kernel kernel = pick_kernel(lanes);

  int workers = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
  workers = std::clamp(workers, 1, static_cast<int>(kCandidates));
  if (ecu_count < kThreadMinRecords) workers = 1;

  // errors[(B + 50) * 101 + (s + 50)]; every cell is written by exactly one worker.
  std::vector<float> errors(static_cast<size_t>(kCandidates) * kCandidates);
  auto work = [&](int first) {
    std::vector<int32_t> start(static_cast<size_t>(ecu_count));
    float sums[kLanes];
    for (int32_t si = first; si < kCandidates; si += workers) {
      lane_starts(candidate_k(base, si - kReach), ecu_count, gas_count, start.data());
      kernel(ecu_ob, start.data(), ecu_count, padded.data(), sums);
      for (int32_t bi = 0; bi < kCandidates; ++bi)
        errors[static_cast<size_t>(bi) * kCandidates + si] =
            static_cast<float>(static_cast<double>(sums[bi]) / ecu_count);
    }
  };

  // A worker that cannot be started leaves its share to this thread.
  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(workers - 1));
  int started = 1;
  for (; started < workers; ++started) {
    try {
      pool.emplace_back(work, started);
    } catch (...) {
      break;
    }
  }
  work(0);
  for (int t = started; t < workers; ++t) work(t);
  for (std::thread& t : pool) t.join();

  // The plain scan's order: B outer, K inner, only a strictly smaller error wins.
  float best_error = 999999;
  SyncFit best{base, -kReach};
  for (int32_t bi = 0; bi < kCandidates; ++bi) {
    for (int32_t si = 0; si < kCandidates; ++si) {
      const float error = errors[static_cast<size_t>(bi) * kCandidates + si];
      if (error < best_error) {
        best_error = error;
        best = {candidate_k(base, si - kReach), bi - kReach};
      }
    }
  }
  return best;
}

}  // namespace veltaro
