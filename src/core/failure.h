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
  // Stops in what the user gives the apply step; the area's own code
  // (ApplyError, CurveError, SettingsError) stands in Failure::area_code.
  map_refused,       // a pasted map, or the run's change map, that the change cannot be carried onto
  curve_refused,     // a pasted multiplier curve the change cannot be carried onto
  settings_refused,  // a settings file that cannot be read, changed or written
  file_failed,       // a file the system would not read or write; its description is the argument
};
inline constexpr int kFailureCodeCount = static_cast<int>(FailureCode::file_failed) + 1;

// The message of a stop, as the error box and the "Ошибка: " log line give it.
MessageKey failure_text(FailureCode code);

struct Failure {
  FailureCode code;
  std::string file;             // the log the stop is about; empty when it is no one file's
  std::vector<Message> detail;  // lines under the message in the box (why), not logged
  // The area's own code for the area codes (map_refused: ApplyError, ...); 0 else.
  uint8_t area_code = 0;
  // Where in the text the stop is, 1-based; 0 when no line or field applies
  // (as from_chars gives the place with the code).
  int line = 0;
  int field = 0;
  // The message with its arguments when the code's own text is not enough
  // (a line number, a key, the system's description); empty: failure_text(code).
  Message message;

  Failure(FailureCode c, std::string f = {}, std::vector<Message> d = {})  // NOLINT: Failure{code, file, detail}
      : code(c), file(std::move(f)), detail(std::move(d)) {}

  // The area's code as its own enum: failure.area<ApplyError>().
  template <typename E>
  E area() const {
    return static_cast<E>(area_code);
  }
};

// What the box and the log say of a stop: its own message, else its code's text.
Message failure_message(const Failure& failure);

// A stop in an area with its own codes, its message and where it is.
template <typename E>
Failure area_failure(FailureCode code, E area_code, Message message, int line = 0, int field = 0) {
  Failure f(code);
  f.area_code = static_cast<uint8_t>(area_code);
  f.message = std::move(message);
  f.line = line;
  f.field = field;
  return f;
}

// A file the system would not read or write: `path` and the system's own
// description, set in as it stands.
Failure file_failure(std::string path, std::string system_text);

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
  // The value's members, as std::expected gives them; only when ok().
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }
  const T& operator*() const { return value(); }
  const Failure& failure() const { return std::get<1>(v_); }

 private:
  std::variant<T, Failure> v_;
};

// The value of a step that gives nothing back but may stop.
struct Done {};
using Checked = Outcome<Done>;

}  // namespace veltaro
