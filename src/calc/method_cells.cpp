#include "calc/method_cells.h"

namespace veltaro {

void put_cell(MapTable& table, int col, int row, std::string_view text) { table.set_cell(col, row, text); }

}  // namespace veltaro
