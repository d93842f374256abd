#include "core/record_store.h"

#include <cstddef>

namespace veltaro {

namespace {

// Stores value at index `at`: over a value left by an earlier load, at the end
// (within the reserved capacity: no allocation), or after zeros when a count
// was set beyond the values held.
template <class T>
inline void put(std::vector<T>& values, int32_t at, T value) {
  const auto i = static_cast<size_t>(at);
  if (i < values.size()) {
    values[i] = value;
    return;
  }
  if (i > values.size()) values.resize(i);
  values.push_back(value);
}

}  // namespace

RecordStore::RecordStore() {
  for (auto* v : {&benz_ob, &gas_ob, &ecu_ob}) v->reserve(MAX_RECORDS);
  for (auto* v : {&benz_vpr, &benz_map, &gas_vpr_benz, &gas_vpr_gas, &gas_map, &ecu_vpr, &ecu_sft, &ecu_lft})
    v->reserve(MAX_RECORDS);
}

bool RecordStore::append_benz(uint16_t ob, float vpr, float map) {
  if (benz_count >= MAX_RECORDS) return false;
  put(benz_ob, benz_count, ob);
  put(benz_vpr, benz_count, vpr);
  put(benz_map, benz_count, map);
  ++benz_count;
  return true;
}

bool RecordStore::append_gas(uint16_t ob, float vpr_benz, float vpr_gas, float map) {
  if (gas_count >= MAX_RECORDS) return false;
  put(gas_ob, gas_count, ob);
  put(gas_vpr_benz, gas_count, vpr_benz);
  put(gas_vpr_gas, gas_count, vpr_gas);
  put(gas_map, gas_count, map);
  ++gas_count;
  return true;
}

bool RecordStore::append_ecu(uint16_t ob, float vpr, float sft, float lft) {
  if (ecu_count >= MAX_RECORDS) return false;
  put(ecu_ob, ecu_count, ob);
  put(ecu_vpr, ecu_count, vpr);
  put(ecu_sft, ecu_count, sft);
  put(ecu_lft, ecu_count, lft);
  ++ecu_count;
  return true;
}

}  // namespace veltaro
