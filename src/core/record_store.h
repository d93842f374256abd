#pragma once
// Trip records of one calculation run: three groups of parallel arrays,
// reserved once at full capacity and filled as records come, so that memory
// no record reaches is never touched. Loaders append, methods only read.
// The arrays of a group hold at least its count of values once the records
// counted were appended; a count set by hand is made good by the next append.
#include <cstdint>
#include <vector>

namespace veltaro {

constexpr int32_t MAX_RECORDS = 131072;

struct RecordStore {
  // Petrol-driving records (gas injection time 0 in a gas-controller log).
  int32_t benz_count = 0;
  std::vector<uint16_t> benz_ob;
  std::vector<float> benz_vpr;
  std::vector<float> benz_map;

  // Gas-driving records.
  int32_t gas_count = 0;
  std::vector<uint16_t> gas_ob;
  std::vector<float> gas_vpr_benz;
  std::vector<float> gas_vpr_gas;
  std::vector<float> gas_map;

  // Engine-controller records.
  int32_t ecu_count = 0;
  std::vector<uint16_t> ecu_ob;
  std::vector<float> ecu_vpr;
  std::vector<float> ecu_sft;
  std::vector<float> ecu_lft;

  RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  void reset_counts() { benz_count = gas_count = ecu_count = 0; }

  // Each append returns false (and stores nothing) when the group is full.
  bool append_benz(uint16_t ob, float vpr, float map);
  bool append_gas(uint16_t ob, float vpr_benz, float vpr_gas, float map);
  bool append_ecu(uint16_t ob, float vpr, float sft, float lft);
};

}  // namespace veltaro
