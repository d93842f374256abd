#pragma once
// Shared set-up of the import tests: where a loader puts what it reads.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/evidence.h"
#include "core/log_layout.h"
#include "core/log_sink.h"
#include "core/record_store.h"
#include "import/load_target.h"

namespace veltaro::test {

inline const std::string kImportFixtures = std::string(VELTARO_FIXTURES) + "/import/";
inline const std::string kRealWorld = std::string(VELTARO_REALWORLD) + "/";

// A record store, evidence and the log lines a loader writes, as one target.
struct Loading {
  std::unique_ptr<RecordStore> records = std::make_unique<RecordStore>();
  RecordStore& store = *records;
  Evidence evidence;
  LineList lines;

  LoadTarget target() { return {store, evidence, lines}; }
  const std::vector<std::string>& log() const { return lines.lines; }
  Loading* operator->() { return this; }
};

// The column layout as one comparable value.
struct Cols {
  int ob, vpr_benz, vpr_gas, map, sft, lft;
  Cols(int ob_, int benz, int gas, int map_, int sft_, int lft_)
      : ob(ob_), vpr_benz(benz), vpr_gas(gas), map(map_), sft(sft_), lft(lft_) {}
  explicit Cols(const LogColumns& c) : Cols(c.ob, c.vpr_benz, c.vpr_gas, c.map, c.sft, c.lft) {}
  bool operator==(const Cols&) const = default;
};

inline Cols cols_of(const FileLayout& l) {
  return {l.cols.ob, l.cols.vpr_benz, l.cols.vpr_gas, l.cols.map, l.cols.sft, l.cols.lft};
}

inline std::ostream& operator<<(std::ostream& os, const Cols& c) {
  return os << "{ob " << c.ob << ", benz " << c.vpr_benz << ", gas " << c.vpr_gas << ", map " << c.map
            << ", sft " << c.sft << ", lft " << c.lft << "}";
}

}  // namespace veltaro::test
