#pragma once
// The line above the change map when most of its cells are "-": how many
// cells have values and why the others have none, pointing to "Покрытие
// данных" (as the petrol and gas pages say why they are empty).
#include <QString>

namespace veltaro {
struct State;
}

// Empty when the map has no run behind it or at least half of its cells have values.
QString sparse_map_note(const veltaro::State& state);
