#pragma once
// Why a step stopped, as a value: the stop's code, the file it concerns and
// the lines the error box shows under its message. The message itself comes
// from one table (failure_text), so nothing decides anything by its wording.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/message.h"

namespace veltaro {

enum class FailureCode : uint8_t {
  gas_log_unusable,             // the gas-controller log of the pair is no such log
  ecu_log_unusable,             // the engine-controller log of the pair is none, or its trims hold no number
  columns_wrong,                // the column choice of the engine-controller log does not serve
  too_few_records,              // too few records to compute from
  no_petrol_map,                // fewer than two petrol-driving records with a pressure
  no_gas_map,                   // fewer than two gas-driving records with a pressure
  no_access,                    // the log under examination cannot be read
  header_not_found,             // no separator or no data line among its first lines
  read_error,                   // no line of three or more fields before the data
  injection_points_disordered,  // an injection-time point below the one before it
  too_few_injection_points,     // fewer than two injection-time points
  speed_setup,                  // the first engine-speed point above the limit or below 100
  bad_k,                        // the synchronisation coefficient K is not above 0
  not_synchronised,             // the two logs' engine speeds still differ too much
  no_time_column,               // a trim lag asked for on a log that says not when its rows were logged
};
inline constexpr int kFailureCodeCount = static_cast<int>(FailureCode::no_time_column) + 1;

// The message of a stop, as the error box and the "Ошибка: " log line give it.
MessageKey failure_text(FailureCode code);

struct Failure {
  FailureCode code;
  std::string file;             // the log the stop is about; empty when it is no one file's
  std::vector<Message> detail;  // lines under the message in the box (why), not logged
};

// A step's value or why it stopped.
template <typename T>
class Outcome {
 public:
  Outcome(T value) : v_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
  Outcome(Failure failure) : v_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<0>(v_); }
  T& value() { return std::get<0>(v_); }
  const Failure& failure() const { return std::get<1>(v_); }

 private:
  std::variant<T, Failure> v_;
};

// The value of a step that gives nothing back but may stop.
struct Done {};
using Checked = Outcome<Done>;

}  // namespace veltaro
