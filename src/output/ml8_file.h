#pragma once
// An AEB .ml8 settings file read for its coefficient map: the body decoded
// with the keystream that gives '['-sections, then in [MappaCoefficientiK]
// the sizes NumeroRighe and NumeroColonne, the engine speeds RifGiriK{c}, the
// petrol injection times RifTempiK{r} in ticks of 2.56 us and the
// coefficients MappaK{r}_{c} (whole numbers 1 to 255), with a hidden row
// MappaK{rows}_{c} that copies the last row.
#include <string>
#include <string_view>
#include <vector>

#include <optional>

#include "core/failure.h"
#include "output/ini_text.h"
#include "output/ml8_cipher.h"
#include "output/settings_file.h"

namespace veltaro {

inline constexpr double kMl8TicksPerMs = 390.625;
inline constexpr int kMl8MinSize = 2;
inline constexpr int kMl8MaxSize = 64;
inline constexpr int kMl8MinValue = 1;
inline constexpr int kMl8MaxValue = 255;

struct Ml8Map {
  Ml8Key key = Ml8Key::none;
  std::string text;  // the decoded body
  int rows = 0, cols = 0;
  std::vector<KeyValue> speeds;  // RifGiriK, cols of them
  std::vector<KeyValue> times;   // RifTempiK in ticks, rows of them
  std::vector<KeyValue> cells;   // MappaK, [r * cols + c], the hidden row last
  double time_ms(int r) const { return times[static_cast<size_t>(r)].value / kMl8TicksPerMs; }
};

struct Ml8Read {
  Ml8Map map;
  std::optional<Failure> failure;
  bool ok() const { return !failure; }
};

// `bytes` the whole file, its clear first line included. Fails when no known
// keystream decodes the body, when [MappaCoefficientiK] is missing or stands
// twice, when a key is missing or stands twice, a key lies beyond the sizes,
// the sizes lie outside 2 to 64, a value is not what the format allows, an
// axis does not rise strictly, or the hidden row differs from the last.
Ml8Read read_ml8(std::string_view bytes);

}  // namespace veltaro
