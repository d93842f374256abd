#include "import/trim_lag.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace veltaro {

double logged_ms(std::string_view field, double ms_per_unit) {
  if (field.find(':') == std::string_view::npos) return text_to_float(field) * ms_per_unit;
  double seconds = 0;
  for (size_t start = 0;;) {
    const size_t colon = field.find(':', start);
    seconds = seconds * 60 + text_to_float(field.substr(start, colon == field.npos ? field.npos : colon - start));
    if (colon == field.npos) break;
    start = colon + 1;
  }
  return seconds * 1000;
}

int32_t pair_trims_later(const TrimTrack& t, int32_t first, int32_t count, double lag_ms) {
  int32_t write = first;
  int32_t partner = first + 1;  // the search start; moves forward while time does
  for (int32_t i = first; i < count; ++i) {
    // A time that went back (a second recording in one file) restarts the search.
    if (i == first || t.ms[i] < t.ms[i - 1]) partner = i + 1;
    partner = std::max(partner, i + 1);
    const double due = t.ms[i] + lag_ms;
    while (partner < count && t.ms[partner] < due) ++partner;
    if (partner >= count || t.ms[partner] > due + LAG_PARTNER_SLACK_MS) continue;
    // write <= i < partner: the partner's trims are still its own.
    t.ob[write] = t.ob[i];
    t.vpr[write] = t.vpr[i];
    t.sft[write] = t.sft[partner];
    t.lft[write] = t.lft[partner];
    if (t.kept_from) t.kept_from[write] = i;
    ++write;
  }
  return count - write;
}

namespace {

// The logging interval: the mean step between consecutive records, taken
// again over the steps near it, so that pauses and a stray short step (a
// logger's first sample) do not set it.
double logging_interval(const double* ms, int32_t first, int32_t count) {
  if (count - first < 2) return 0;
  const auto mean_within = [&](double low, double high) {
    double sum = 0;
    int32_t n = 0;
    for (int32_t i = first + 1; i < count; ++i) {
      const double d = ms[i] - ms[i - 1];
      if (d > low && d <= high) {
        sum += d;
        ++n;
      }
    }
    return n > 0 ? sum / n : 0.0;
  };
  const double span = (ms[count - 1] - ms[first]) / (count - 1 - first);
  if (!(span > 0)) return 0;
  const double rough = mean_within(0, 2 * span);
  if (!(rough > 0)) return 0;
  const double close = mean_within(0.5 * rough, 1.5 * rough);
  return close > 0 ? close : rough;
}

}  // namespace

LagEstimate estimate_trim_lag(const TrimTrack& t, int32_t first, int32_t count, double max_ms) {
  LagEstimate best;
  const double interval = logging_interval(t.ms, first, count);
  if (!(interval > 0)) return best;
  best.interval_ms = interval;
  const auto max_steps = static_cast<int32_t>(std::min(std::floor(max_ms / interval + 1e-9), 1000.0));
  // Consecutive: no gap between records a and b (a < b) beyond half an interval a step.
  const auto consecutive = [&](int32_t a, int32_t b) { return t.ms[b] - t.ms[a] <= (b - a) * interval * 1.5; };
  for (int32_t k = 0; k <= max_steps; ++k) {
    // The size of the load step from i to i+1 against the size of the trim
    // step k records later: a trim that follows the load by k intervals moves
    // most where the load moved most, whichever way the map is wrong there.
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    int32_t n = 0;
    for (int32_t i = first; i + k + 1 < count; ++i) {
      const int32_t j = i + k;
      if (!consecutive(i, j + 1)) continue;
      const float s0 = t.sft[j], s1 = t.sft[j + 1];
      if (std::isnan(s0) || std::isnan(s1)) continue;
      const double x = std::fabs(static_cast<double>(t.vpr[i + 1]) - t.vpr[i]);
      const double y = std::fabs(static_cast<double>(s1) - s0);
      sx += x;
      sy += y;
      sxx += x * x;
      syy += y * y;
      sxy += x * y;
      ++n;
    }
    if (n < 10) continue;
    const double cov = sxy - sx * sy / n;
    const double vx = sxx - sx * sx / n, vy = syy - sy * sy / n;
    if (!(vx > 0 && vy > 0)) continue;
    const double r = cov / std::sqrt(vx * vy);
    if (!best.found || r > best.correlation) {
      best.found = true;
      best.steps = k;
      best.correlation = r;
    }
  }
  best.lag_ms = best.steps * interval;
  return best;
}

}  // namespace veltaro
