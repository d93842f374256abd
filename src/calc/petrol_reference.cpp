/*
 * Computes the trim map relative to petrol: gas and petrol records are binned separately over the
 * same windows, then each cell sets its gas mean against a petrol mean, its own or the overall
 * one.
 */
#include "calc/petrol_reference.h"

#include <cmath>

#include "calc/binning.h"
#include "calc/method_cells.h"
#include "calc/record_bins.h"

namespace veltaro {

PetrolMean petrol_mean(const RecordStore& s) {
  PetrolMean m;
  double sum = 0;
  for (int32_t e = 0; e < s.pet_count; ++e) {
    if (std::isnan(s.pet_sft[e]) || std::isnan(s.pet_lft[e])) continue;
    sum += s.pet_lft[e];
    sum += s.pet_sft[e];
    ++m.records;
  }
  // Without usable records the mean stays 0, and net_of_petrol then leaves the gas trim as it is.
  if (m.records > 0) m.mean = sum / m.records;
  return m;
}

MethodResult ecu_petrol_result(const Axis& a, const RecordStore& s, int32_t cell_min, PetrolEvidence& petrol,
                               const CellTick& tick) {
  Windows<double> rows;
  Windows<int64_t> cols;
  axis_windows(a, rows, cols);

  CellGrid gas;
  bin_trims(s, rows, cols, s.ecu_count, [&](int32_t e) { return s.ecu_vpr[e]; }, gas);
  CellGrid pet;
  pet.build(
      rows, cols, s.pet_count,
      [&](int32_t e, double& key, int64_t& speed) {
        key = s.pet_vpr[e];
        speed = s.pet_ob[e];
        // The same NaN test as in petrol_mean, so the cell means and the overall mean draw on the
        // same records.
        return !std::isnan(s.pet_sft[e]) && !std::isnan(s.pet_lft[e]);
      },
      [&](CellSum& c, int32_t e) {
        c.sum += s.pet_lft[e];
        c.sum += s.pet_sft[e];
        ++c.count;
      });

  const PetrolMean all = petrol_mean(s);
  petrol.used = true;
  petrol.records = all.records;
  petrol.mean = all.mean;
  petrol.cell_min = cell_min;
  petrol.n.reset(a.ob_count + 1, a.vpr_count + 1);
  petrol.source.reset(static_cast<size_t>(a.ob_count + 1) * (a.vpr_count + 1));

  MethodResult r;
  start_trim_result(a, ECU_DECIMALS, r);
  for (int j = 0; j < a.ob_count; ++j) {
    for (int i = 0; i < a.vpr_count; ++i) {
      if (tick) tick();
      const CellSum& g = gas.at(i, j);
      const int col = j + 1, row = i + 1;
      r.n_kor.set(col, row, g.count);
      // A skipped cell has its count stored but keeps the reset state in kor, petrol.n and
      // petrol.source.
      if (g.count < ECU_MIN_RECORDS) continue;
      const CellSum& p = pet.at(i, j);
      // The second test prevents a division by zero when cell_min is 0 or less.
      const bool own = p.count >= cell_min && p.count > 0;
      const double reference = own ? p.sum / p.count : all.mean;
      petrol.n.set(col, row, own ? p.count : all.records);
      petrol.source[static_cast<size_t>(col) * (a.vpr_count + 1) + row] = own ? petrol_cell : petrol_all;
      // Gas at +6 and petrol at +4 give 1.06 / 1.04 - 1, about +1.92 percent rather than 2.
      r.kor.set(col, row, net_of_petrol(g.sum / g.count, reference));
    }
  }
  return r;
}

}  // namespace veltaro
