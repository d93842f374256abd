#pragma once
// A KME Diego .ddf settings file read for its model curve: [Model] holds 20
// points M2XPn (petrol injection time) and M2YPn (gas injection time) as
// whole numbers of 1/187 ms, 65535 for an unused point, and Offset, the gas
// time of point 0 in ms as a float with the Windows locale's decimal mark.
#include <string>
#include <string_view>

#include <optional>

#include "core/failure.h"
#include "output/ini_text.h"
#include "output/settings_file.h"

namespace veltaro {

inline constexpr int kDdfPoints = 20;
inline constexpr int kDdfUnused = 65535;
inline constexpr double kDdfTicksPerMs = 187;

using DdfValue = KeyValue;

struct DdfModel {
  DdfValue x[kDdfPoints], y[kDdfPoints];
  DdfValue offset;  // Offset's text (its value is not read)
  char mark = ',';  // the file's decimal mark
  bool used(int k) const { return x[k].value != kDdfUnused && y[k].value != kDdfUnused; }
};

struct DdfRead {
  DdfModel model;
  std::optional<Failure> failure;
  bool ok() const { return !failure; }
};

// Fails when [Model] is missing or stands twice, when a point key or Offset
// is missing or stands twice, a point beyond the 20th, a value that is no
// whole number up to 65535, or the used points' petrol times not rising.
DdfRead read_ddf(std::string_view text);

// A float as the program writes it: 15 significant digits, no exponent for
// the values a gas time takes, the file's mark.
std::string ddf_float_text(double value, char mark);

}  // namespace veltaro
