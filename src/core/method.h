#pragma once
// The method numbers: the item index of the method list (alg_select), the
// `--method` of veltaro-cli, and the method a run's evidence was taken by.

namespace veltaro {

enum Method : int {
  method_avg_vpr = 0,  // average injection time
  method_avg_map = 1,  // average MAP
  method_ecu = 2,      // engine-controller trims
  method_two = 3,      // two controllers' logs side by side
};

}  // namespace veltaro
