/*
 * Lays seventeen columns out in one block of memory and appends records to the four groups they
 * form. The constructor points each column at its part of the block. An append then writes one
 * value per column at the group's count and raises that count last, so the count is both the next
 * free index and the number of records.
 */
#include "core/record_store.h"

namespace veltaro {

namespace {

// Bytes of one record of every group: the sizes of all seventeen columns.
constexpr size_t kRecordBytes = 4 * sizeof(uint16_t) + 11 * sizeof(float) + 2 * sizeof(double);

template <class T>
void place(T*& values, char*& at) {
  // Moves `at` on to where the next column starts: 262144 bytes further for uint16_t. Every
  // column's size is a multiple of that, so the double columns keep the block's own alignment.
  values = reinterpret_cast<T*>(at);
  at += sizeof(T) * MAX_RECORDS;
}

}  // namespace

// 68 bytes a record. A new column must be counted in kRecordBytes too, or the last columns run
// past the block.
RecordStore::RecordStore() : block_(kRecordBytes * MAX_RECORDS) {
  // Group after group, so that a run using only some groups touches only their part.
  char* at = block_.data();
  place(benz_ob.values_, at);
  place(benz_vpr.values_, at);
  place(benz_map.values_, at);
  place(gas_ob.values_, at);
  place(gas_vpr_benz.values_, at);
  place(gas_vpr_gas.values_, at);
  place(gas_map.values_, at);
  place(ecu_ob.values_, at);
  place(ecu_vpr.values_, at);
  place(ecu_sft.values_, at);
  place(ecu_lft.values_, at);
  place(ecu_ms.values_, at);
  place(pet_ob.values_, at);
  place(pet_vpr.values_, at);
  place(pet_sft.values_, at);
  place(pet_lft.values_, at);
  place(pet_ms.values_, at);
}

bool RecordStore::append_benz(uint16_t ob, float vpr, float map) {
  if (benz_count >= MAX_RECORDS) return false;
  benz_ob[benz_count] = ob;
  benz_vpr[benz_count] = vpr;
  benz_map[benz_count] = map;
  ++benz_count;
  return true;
}

bool RecordStore::append_gas(uint16_t ob, float vpr_benz, float vpr_gas, float map) {
  if (gas_count >= MAX_RECORDS) return false;
  gas_ob[gas_count] = ob;
  gas_vpr_benz[gas_count] = vpr_benz;
  gas_vpr_gas[gas_count] = vpr_gas;
  gas_map[gas_count] = map;
  ++gas_count;
  return true;
}

bool RecordStore::append_ecu(uint16_t ob, float vpr, float sft, float lft, double ms) {
  if (ecu_count >= MAX_RECORDS) return false;
  ecu_ob[ecu_count] = ob;
  ecu_vpr[ecu_count] = vpr;
  ecu_sft[ecu_count] = sft;
  ecu_lft[ecu_count] = lft;
  ecu_ms[ecu_count] = ms;
  ++ecu_count;
  return true;
}

bool RecordStore::append_pet(uint16_t ob, float vpr, float sft, float lft, double ms) {
  if (pet_count >= MAX_RECORDS) return false;
  pet_ob[pet_count] = ob;
  pet_vpr[pet_count] = vpr;
  pet_sft[pet_count] = sft;
  pet_lft[pet_count] = lft;
  pet_ms[pet_count] = ms;
  ++pet_count;
  return true;
}

}  // namespace veltaro
