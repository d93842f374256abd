/*
 * Sorts each speed field by its shape and holds back the ambiguous ones, since "1.501" alone could
 * be a decimal or a thousands mark. Only the whole column can tell, so note runs once per record
 * and settle once after the last. Until then the columns passed to note must stay alive, because
 * settle writes through the kept pointers.
 */
#include "import/speed_column.h"

#include "core/text.h"

namespace veltaro {

namespace {

enum class SpeedText : uint8_t { none, whole_below_1000, marked, other };

bool digit(char c) { return c >= '0' && c <= '9'; }

// The shape of a speed field; `thousands` is its value read as thousands for
// the marked form ("1.501" -> 1501).
SpeedText speed_text(std::string_view f, uint16_t& thousands) {
  while (!f.empty() && (f.front() == ' ' || f.front() == '"')) f.remove_prefix(1);
  while (!f.empty() && (f.back() == ' ' || f.back() == '"' || f.back() == '\r')) f.remove_suffix(1);
  if (f.empty()) return SpeedText::none;
  bool any_digit = false;
  for (const char c : f) any_digit = any_digit || digit(c);
  // Text without a digit, such as a dash, counts as an empty field and does not stop the column
  // from settling.
  if (!any_digit) return SpeedText::none;
  const size_t point = f.find('.');
  const bool digits_only = [&] {
    for (size_t i = 0; i < f.size(); ++i)
      if (i != point && !digit(f[i])) return false;
    return true;
  }();
  if (!digits_only) return SpeedText::other;
  if (point == std::string_view::npos) {
    // "950" is whole; "1501" is other, as it shows the column writes thousands without a mark.
    return f.size() <= 3 ? SpeedText::whole_below_1000 : SpeedText::other;
  }
  // d.ddd or dd.ddd, the leading digit not 0 ("0.812" is a fraction).
  if ((point == 1 || point == 2) && f.size() - point - 1 == 3 && f.front() != '0') {
    uint32_t value = 0;
    for (const char c : f)
      if (digit(c)) value = value * 10 + static_cast<uint32_t>(c - '0');
    // "70.000" gives 70000, which lands in other and so keeps the whole column as written.
    if (value > 65535) return SpeedText::other;  // no engine speed a record can hold
    thousands = static_cast<uint16_t>(value);
    return SpeedText::marked;
  }
  return SpeedText::other;
}

}  // namespace

void SpeedColumn::note(std::string_view field, RecordColumn<uint16_t>& speeds, int32_t index) {
  uint16_t thousands = 0;
  switch (speed_text(field, thousands)) {
    case SpeedText::none:
      break;
    case SpeedText::whole_below_1000:
      whole_below_1000_ = true;
      break;
    case SpeedText::marked:
      marked_.push_back({&speeds, index, thousands});
      break;
    case SpeedText::other:
      other_ = true;
      break;
  }
  // The record's speed must already be stored at index when note is called.
  const uint16_t speed = speeds[static_cast<size_t>(index)];
  turning_ += speed > 0;
  below_300_ += speed > 0 && speed < 300;
}

int32_t SpeedColumn::settle() {
  // One value of another shape, such as "12.5", leaves every record untouched.
  if (marked_.empty() || !whole_below_1000_ || other_) return 0;
  for (const Marked& m : marked_) {
    uint16_t& speed = (*m.speeds)[static_cast<size_t>(m.index)];
    // Read as written it stood at 1 to 99 rpm; at its thousands it is above 300.
    if (speed > 0 && speed < 300) --below_300_;
    speed = m.thousands;
  }
  const auto count = static_cast<int32_t>(marked_.size());
  marked_.clear();
  return count;
}

Message thousands_speed_line(int32_t records) {
  return msg(VT_TR("LogLine", "Обороты с разделителем тысяч (1.501 = 1501 об/мин) прочитаны как тысячи: %1"), records);
}

// The run's totals grow for each log, while the warning is judged on this log's counts alone.
void note_low_speeds(const LowSpeeds& speeds, const LoadTarget& to) {
  to.evidence.low_speeds.below += speeds.below;
  to.evidence.low_speeds.turning += speeds.turning;
  if (speeds.warn()) to.log.line(low_speed_line(speeds));
}

}  // namespace veltaro
