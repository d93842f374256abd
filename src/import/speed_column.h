#pragma once
// Engine speed as a log's column holds it. Some scanners write 1501 rpm as
// "1.501" (a thousands mark) in a file whose other columns use '.' as the
// decimal mark, and speeds below 1000 as whole numbers: read as written, the
// records above idle land at 1 to 9 rpm. A loader notes each record's speed
// field here and settles the column once the file is read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/evidence.h"
#include "core/record_store.h"
#include "import/load_target.h"

namespace veltaro {

class SpeedColumn {
 public:
  // The field that gave record `index` of `speeds` its engine speed.
  void note(std::string_view field, RecordColumn<uint16_t>& speeds, int32_t index);

  // Once the file is read: when the column held whole numbers below 1000 and
  // values of the form d.ddd or dd.ddd and nothing else, those values are
  // thousands and their records are rewritten. Returns how many were.
  int32_t settle();

  // Records with a turning engine (a speed above 0) and how many of them lie
  // below 300 rpm, after settle.
  LowSpeeds speeds() const { return {below_300_, turning_}; }

 private:
  struct Marked {
    RecordColumn<uint16_t>* speeds;
    int32_t index;
    uint16_t thousands;  // the speed the field stands for, read as thousands
  };
  std::vector<Marked> marked_;
  bool whole_below_1000_ = false;
  bool other_ = false;  // a value neither a whole number below 1000 nor of the marked form
  int32_t turning_ = 0;
  int32_t below_300_ = 0;
};

// "Обороты с разделителем тысяч (1.501 = 1501 об/мин) прочитаны как тысячи: N"
Message thousands_speed_line(int32_t records);

// Adds a log's speeds to the run's and says so in the log when most of its
// records lie below 300 rpm.
void note_low_speeds(const LowSpeeds& speeds, const LoadTarget& to);

}  // namespace veltaro
