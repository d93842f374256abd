#pragma once
// The evidence behind the maps of the last run: how many records stand behind
// each value a method wrote, and where the records that reached no cell fell.
// Nothing here changes a map; the window and veltaro-cli show it beside them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/message.h"
#include "core/zeroed_array.h"

namespace veltaro {

// Record counts of the body cells of a map table, addressed [column, row] like
// the map (column 0 and row 0 are the header cells and stay 0).
class CountTable {
 public:
  int col_count() const { return cols_; }
  int row_count() const { return rows_; }
  // Takes the map's shape; every count 0. Storage grows only when a larger grid comes.
  void reset(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    n_.reset(static_cast<size_t>(cols) * rows);
  }
  int32_t at(int col, int row) const { return n_[static_cast<size_t>(col) * rows_ + row]; }
  void set(int col, int row, int32_t n) { n_[static_cast<size_t>(col) * rows_ + row] = n; }

 private:
  int cols_ = 0;
  int rows_ = 0;
  ZeroedArray<int32_t> n_;
};

// Why a record reached no cell. A record can miss for both of its keys.
enum Miss : uint8_t {
  miss_vpr_below,     // injection time below the first window
  miss_vpr_above,     // above the last window
  miss_vpr_between,   // between two injection-time windows
  miss_ob_below,      // engine speed below the first window
  miss_ob_above,      // above the last window
  miss_ob_between,    // between two speed windows
  miss_map_unmatched, // average injection time, gas: no petrol cell of its columns at its pressure
  miss_no_vpr,        // average injection time, gas: no petrol injection time logged
  miss_kinds,
};

// The fates of one record group in the last run.
struct GroupFates {
  bool tallied = false;
  bool by_pressure = false;  // rows are pressure windows (average injection time, gas)
  int32_t records = 0;  // records of the group the method looked at
  int32_t taken = 0;    // records that reached at least one cell
  std::array<int32_t, miss_kinds> missed{};
};

enum RecordGroup : uint8_t { group_benz, group_gaz, group_ecu, group_kinds };

// Why a loader left a row out before any method saw it, or loaded it without
// a value (an engine-controller record whose short-term trim is NaN adds to no
// cell and decides no unit).
enum Drop : uint8_t {
  drop_open_loop,  // the engine controller was not correcting (fuel system in open loop)
  drop_no_number,  // a chosen field held no number: loaded and counted, but no value
  drop_switching,  // a recording's sample taken while the controller switched between petrol and gas
  drop_cold,       // logged on a cold engine, left out on request
  drop_kinds,
};

// Gas-controller logs with a reducer or coolant temperature: how many of the
// petrol-driving records were logged on a cold engine. Petrol records from the
// first minutes after a cold start are no reference for the gas map.
struct ColdStart {
  bool known = false;    // some loaded log had a temperature column
  int32_t cold = 0;      // petrol-driving records logged cold
  int32_t records = 0;   // petrol-driving records with a reading
  double warmest = 0;    // the highest reading among the cold ones, °C
  bool dropped = false;  // cold records were left out on request
  int32_t none_left = 0; // left out on request, and no petrol record was left: how many were
  // More than half of them cold, and kept.
  bool warn() const { return known && !dropped && records > 0 && cold * 2 > records; }
};

// "Записи на бензине сделаны на холодном двигателе (N из M, температура до T
// °C): запишите поездку на бензине после прогрева."
Message cold_warning_line(const ColdStart& cold);

// "Не осталось ни одной записи на бензине: все N сделаны на холодном
// двигателе и пропущены. Запишите поездку на бензине после прогрева."
Message no_warm_petrol_line(int32_t dropped);

// Records of a run's logs whose engine was turning (a speed above 0) and how
// many of them were logged below 300 rpm: most of them there is a speed
// column in thousands or the wrong column, not a drive.
struct LowSpeeds {
  int32_t below = 0;
  int32_t turning = 0;
  bool warn() const { return turning >= 3 && below * 2 > turning; }
};

// "Обороты ниже 300 об/мин в N из M записей: проверьте столбец оборотов (не в
// тысячах ли он записан)."
Message low_speed_line(const LowSpeeds& speeds);

// The rows of one record group that loading left out, for the rules that
// applied to its logs (a rule that could not apply prints no line).
struct LoadDrops {
  std::array<int32_t, drop_kinds> count{};
  std::array<bool, drop_kinds> checked{};
};

// The engine-controller method taken against the engine's own trims on
// petrol: per cell, which reference it used and on how many petrol records.
enum PetrolSource : uint8_t {
  petrol_none,  // no gas records in the cell: no change, no reference
  petrol_cell,  // the cell's own petrol records
  petrol_all,   // too few of its own: the mean of all warm petrol records
};
struct PetrolEvidence {
  bool used = false;      // the last run took the petrol reference
  int32_t records = 0;    // warm petrol records in the reference
  int32_t cold = 0;       // petrol records left out as cold
  double mean = 0;        // their mean total trim, %
  int32_t cell_min = 0;   // a cell with fewer of its own took the mean of all
  CountTable n;           // [column, row]: petrol records the cell's reference stands on
  ZeroedArray<uint8_t> source;  // [column, row] of the map: a PetrolSource
};

struct Evidence {
  // Average methods: petrol records behind g_benz, gas records behind g_gaz.
  // Trim methods: records (two controllers: pairs) behind g_kor.
  CountTable n_benz, n_gaz, n_kor;
  // Average injection time: the reference pressure each cell looked gas records
  // up at (NaN where the cell had no petrol records), [column, row] of the map.
  ZeroedArray<double> reference_pressure;
  std::array<GroupFates, group_kinds> fates{};
  std::array<LoadDrops, group_kinds> drops{};
  // Trim methods, logs without a fuel-system status: the cells of g_kor whose
  // every record has a short-term trim of zero (the engine controller logged
  // no correction, probably open loop), [column, row] of the map, and how
  // many; -1 when not looked at.
  ZeroedArray<uint8_t> zero_trims;
  int32_t zero_trim_cells = -1;
  ColdStart cold;
  PetrolEvidence petrol;
  LowSpeeds low_speeds;  // over every log the run loaded
  int method = -1;  // the method of the last completed run; -1 before any
};

// Takes the maps' shape (cols x rows, headers included) and forgets the last run.
void reset_evidence(Evidence& ev, int cols, int rows);

// Names of the groups and reasons as veltaro-cli prints them.
std::string_view group_name(RecordGroup group);
std::string_view miss_name(Miss miss);
std::string_view drop_name(Drop drop);

// Whether a reason can apply to a group's records at all.
bool miss_applies(const GroupFates& g, Miss miss);

// A record as the grid sees it: the injection time that places it in a row
// (for the two-controller method the paired gas record's petrol time) and its speed.
struct RecordPoint {
  float vpr;
  uint16_t ob;
};

struct FateLine {
  std::string name;  // group_reason, e.g. "ecu_vpr_between_windows"
  int32_t count;
};
// The summary of every tallied group: its records, those taken, then each
// reason that applies, in this order.
std::vector<FateLine> fate_summary(const Evidence& ev);

}  // namespace veltaro
