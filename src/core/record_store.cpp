#include "core/record_store.h"

namespace veltaro {

RecordStore::RecordStore()
    : benz_ob(MAX_RECORDS), benz_vpr(MAX_RECORDS), benz_map(MAX_RECORDS),
      gas_ob(MAX_RECORDS), gas_vpr_benz(MAX_RECORDS), gas_vpr_gas(MAX_RECORDS), gas_map(MAX_RECORDS),
      ecu_ob(MAX_RECORDS), ecu_vpr(MAX_RECORDS), ecu_sft(MAX_RECORDS), ecu_lft(MAX_RECORDS) {}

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

bool RecordStore::append_ecu(uint16_t ob, float vpr, float sft, float lft) {
  if (ecu_count >= MAX_RECORDS) return false;
  ecu_ob[ecu_count] = ob;
  ecu_vpr[ecu_count] = vpr;
  ecu_sft[ecu_count] = sft;
  ecu_lft[ecu_count] = lft;
  ++ecu_count;
  return true;
}

}  // namespace veltaro
