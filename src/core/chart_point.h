#pragma once
// One point of a chart: the synchronisation search's curves as calc draws them
// and the window's chart shows them.

namespace veltaro {

struct ChartPoint {
  double x;
  double y;
};

}  // namespace veltaro
