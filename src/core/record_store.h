#pragma once
// Trip records of one calculation run: four groups of parallel arrays of full
// capacity in one block of memory that is touched only where records are
// written (core/large_block.h). Loaders append, methods only read.
#include <cstddef>
#include <cstdint>

#include "core/large_block.h"

namespace veltaro {

constexpr int32_t MAX_RECORDS = 131072;

// One array of a record group: MAX_RECORDS values, 0 until written.
template <class T>
class RecordColumn {
 public:
  T& operator[](size_t i) { return values_[i]; }
  const T& operator[](size_t i) const { return values_[i]; }
  T* data() { return values_; }
  const T* data() const { return values_; }
  T* begin() { return values_; }
  const T* begin() const { return values_; }

 private:
  friend struct RecordStore;
  T* values_ = nullptr;
};

struct RecordStore {
  // Petrol-driving records (gas injection time 0 in a gas-controller log).
  int32_t benz_count = 0;
  RecordColumn<uint16_t> benz_ob;
  RecordColumn<float> benz_vpr;
  RecordColumn<float> benz_map;

  // Gas-driving records.
  int32_t gas_count = 0;
  RecordColumn<uint16_t> gas_ob;
  RecordColumn<float> gas_vpr_benz;
  RecordColumn<float> gas_vpr_gas;
  RecordColumn<float> gas_map;

  // Engine-controller records.
  int32_t ecu_count = 0;
  RecordColumn<uint16_t> ecu_ob;
  RecordColumn<float> ecu_vpr;
  RecordColumn<float> ecu_sft;
  RecordColumn<float> ecu_lft;
  // When each engine-controller record was logged, in ms from its log's
  // start (0 when the log has no time column).
  RecordColumn<double> ecu_ms;

  // Engine-controller trims logged on petrol on a warm engine: the engine's
  // own drift, the reference the gas trims are taken against when asked for.
  int32_t pet_count = 0;
  RecordColumn<uint16_t> pet_ob;
  RecordColumn<float> pet_vpr;
  RecordColumn<float> pet_sft;
  RecordColumn<float> pet_lft;
  RecordColumn<double> pet_ms;

  RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  void reset_counts() { benz_count = gas_count = ecu_count = pet_count = 0; }

  // Each append returns false (and stores nothing) when the group is full.
  bool append_benz(uint16_t ob, float vpr, float map);
  bool append_gas(uint16_t ob, float vpr_benz, float vpr_gas, float map);
  bool append_ecu(uint16_t ob, float vpr, float sft, float lft, double ms = 0);
  bool append_pet(uint16_t ob, float vpr, float sft, float lft, double ms);

 private:
  LargeBlock block_;  // every column, group after group
};

}  // namespace veltaro
