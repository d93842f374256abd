#pragma once
// Where a loader puts what it reads: the records, the evidence of the rows it
// left out, and its progress lines.
#include "core/evidence.h"
#include "core/log_sink.h"
#include "core/record_store.h"

namespace veltaro {

struct LoadTarget {
  RecordStore& store;
  Evidence& evidence;
  LogSink& log;
};

}  // namespace veltaro
