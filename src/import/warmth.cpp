/*
 * Tests a row's two temperature fields against their own limits with one shared check.
 */
#include "import/warmth.h"

#include "core/text.h"
#include "import/log_file.h"

namespace veltaro {

Warmth warmth_of(std::string_view reducer, std::string_view coolant, const ColdRule& rule) {
  Warmth w;
  const auto check = [&w](std::string_view field, double limit) {
    if (!holds_number(field)) return;
    const double t = text_to_float(field);
    if (t > 150) return;
    w.read = true;
    // The first cold reading keeps its degrees, so a cold reducer goes before the coolant.
    if (t < limit && !w.cold) {
      w.cold = true;
      w.degrees = t;
    }
  };
  check(reducer, rule.reducer);
  check(coolant, rule.coolant);
  return w;
}

}  // namespace veltaro
