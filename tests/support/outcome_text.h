#pragma once
// Tests read a step that may fail as before: whether it did what it should,
// with the failure's Russian message in `error` when it did not.
#include <string>

#include "core/failure.h"
#include "core/message.h"

namespace veltaro::test {

// A save that says whether it wrote (Outcome<bool>) or a step with no value.
inline bool done(const Outcome<bool>& r, std::string& error) {
  if (!r.ok()) error = russian(failure_message(r.failure()));
  return r.ok() && r.value();
}
inline bool done(const Checked& r, std::string& error) {
  if (!r.ok()) error = russian(failure_message(r.failure()));
  return r.ok();
}

}  // namespace veltaro::test
