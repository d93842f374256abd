// AC STAG oscilloscope recordings (.osc): "Ugic_Osc", display settings, a
// channel table, one block of fixed-size records, then the recording's start,
// end and sample count. Every integer is big-endian. The table has no fixed
// place (the display settings before it vary), so it is found by its shape.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>

#include "import/log_format.h"

namespace veltaro {

namespace {

constexpr std::string_view kSignature = "Ugic_Osc";
constexpr size_t kEntrySize = 10;     // u8 id, f64 scale, u8 size
constexpr size_t kMinTable = 30;      // the zero entry and at least two channels
constexpr size_t kTrailerReach = 64;  // the start word lies at most this far past the data
constexpr size_t kTrailerSize = 20;   // start, end, count; firmware date, serial number
constexpr double kMaxScale = 1e6;

// Channel ids the wide table is made of; every other id is passed over.
constexpr uint8_t kMap = 0x03;
constexpr uint8_t kReducerTemp = 0x06;
constexpr uint8_t kSpeed = 0x08;
constexpr uint8_t kStatus = 0x0B;
constexpr uint8_t kPetrolFirst = 0x10;  // cylinders 1-8: 0x10-0x17
constexpr uint8_t kGasFirst = 0x20;     // cylinders 1-8: 0x20-0x27
constexpr int kMaxCylinders = 8;

class Bytes {
 public:
  explicit Bytes(std::string_view text)
      : data_(reinterpret_cast<const unsigned char*>(text.data())), size_(text.size()) {}
  size_t size() const { return size_; }
  // Big-endian unsigned of n bytes at `at`; the caller has checked at + n <= size().
  uint64_t be(size_t at, size_t n) const {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v = (v << 8) | data_[at + i];
    return v;
  }
  uint32_t u32(size_t at) const { return static_cast<uint32_t>(be(at, 4)); }
  const unsigned char* at(size_t offset) const { return data_ + offset; }

 private:
  const unsigned char* data_;
  size_t size_;
};

struct Channel {
  uint8_t id = 0;
  double scale = 0;  // 0: an opaque block
  uint8_t size = 0;
};

Channel entry_at(const Bytes& b, size_t at) {
  return {b.at(at)[0], std::bit_cast<double>(b.be(at + 1, 8)), b.at(at)[9]};
}

bool entry_fits(const Channel& c) {
  if (c.id == 0) return false;
  if (c.scale == 0) return c.size > 0;
  return (c.size == 1 || c.size == 2 || c.size == 4) && c.scale > 0 && c.scale < kMaxScale;
}

// Where the table's length word stands, its entries and the record they describe.
struct Table {
  size_t at = 0;   // the u16 length
  size_t end = 0;  // the first byte after the entries
  size_t record_size = 0;
};

// The length word at `at` followed by a zero entry and channel entries that all fit.
bool table_at(const Bytes& b, size_t at, Table& table) {
  const size_t length = static_cast<size_t>(b.be(at, 2));
  const size_t first = at + 2;
  if (length % kEntrySize != 0 || length < kMinTable || length > b.size() - first) return false;
  for (size_t i = 0; i < kEntrySize; ++i) {
    if (b.at(first)[i] != 0) return false;
  }
  size_t record = 0;
  for (size_t e = first + kEntrySize; e < first + length; e += kEntrySize) {
    const Channel c = entry_at(b, e);
    if (!entry_fits(c)) return false;
    record += c.size;
  }
  table = {at, first + length, record};
  return true;
}

// A table whose data length word and data fit the file.
bool data_fits(const Bytes& b, const Table& t) {
  if (b.size() - t.end < 4) return false;
  const uint64_t length = b.u32(t.end);
  return length % t.record_size == 0 && length <= b.size() - t.end - 4;
}

// The first table that its data agrees with; failing that the first one of
// the right shape, so that the refusal names what is wrong after it. Values
// in the display settings could take a table's shape, the data length rarely.
bool find_table(const Bytes& b, Table& found) {
  bool any = false;
  Table t;
  for (size_t at = kSignature.size(); at + 2 + kMinTable <= b.size(); ++at) {
    if (!table_at(b, at, t)) continue;
    if (data_fits(b, t)) {
      found = t;
      return true;
    }
    if (!any) found = t;
    any = true;
  }
  return any;
}

// How a channel's raw value is written: exactly as raw × multiplier with
// `decimals` places when the scale is a whole number of 10^-decimals (up to
// 9), otherwise the product in floating point to 6 places.
struct Column {
  size_t offset = 0;  // within the record
  uint8_t size = 0;
  double scale = 0;
  uint64_t multiplier = 0;  // 0: not exact
  int decimals = 6;
};

Column column_for(const Channel& c, size_t offset) {
  Column col{offset, c.size, c.scale, 0, 6};
  double power = 1;
  for (int d = 0; d <= 9; ++d, power *= 10) {
    const double x = c.scale * power;
    const double m = std::round(x);
    if (m >= 1 && std::fabs(x - m) <= 1e-12 * x) {  // a decimal scale is off by rounding alone
      col.multiplier = static_cast<uint64_t>(m);
      col.decimals = d;
      break;
    }
  }
  return col;
}

// Where the channels of the wide table stand in a record.
struct Layout {
  bool speed = false, petrol = false, gas = false, map = false, reducer = false, status = false;
  Column speed_col, petrol_col, gas_col, map_col, reducer_col, status_col;
};

Layout layout_of(const Bytes& b, const Table& t) {
  Layout l;
  std::array<Column, kMaxCylinders> petrol{}, gas{};
  std::array<bool, kMaxCylinders> has_petrol{}, has_gas{};
  const auto take = [](bool& has, Column& col, const Column& c) {
    if (has) return;  // the first of a repeated id
    has = true;
    col = c;
  };
  size_t offset = 0;
  for (size_t e = t.at + 2 + kEntrySize; e < t.end; e += kEntrySize) {
    const Channel c = entry_at(b, e);
    if (c.scale != 0) {
      const Column col = column_for(c, offset);
      if (c.id == kSpeed) take(l.speed, l.speed_col, col);
      if (c.id == kMap) take(l.map, l.map_col, col);
      if (c.id == kReducerTemp) take(l.reducer, l.reducer_col, col);
      if (c.id == kStatus) take(l.status, l.status_col, col);
      if (c.id >= kPetrolFirst && c.id < kPetrolFirst + kMaxCylinders) {
        const int k = c.id - kPetrolFirst;
        take(has_petrol[k], petrol[k], col);
      }
      if (c.id >= kGasFirst && c.id < kGasFirst + kMaxCylinders) {
        const int k = c.id - kGasFirst;
        take(has_gas[k], gas[k], col);
      }
    }
    offset += c.size;
  }
  // The loaders compare the petrol and gas time of one injector.
  for (int k = 0; k < kMaxCylinders; ++k) {
    if (has_petrol[k] && has_gas[k]) {
      l.petrol = l.gas = true;
      l.petrol_col = petrol[k];
      l.gas_col = gas[k];
      break;
    }
  }
  return l;
}

uint64_t raw_of(const unsigned char* record, const Column& c) {
  switch (c.size) {
    case 1:
      return record[c.offset];
    case 2:
      return (uint64_t{record[c.offset]} << 8) | record[c.offset + 1];
    default:
      return (uint64_t{record[c.offset]} << 24) | (uint64_t{record[c.offset + 1]} << 16) |
             (uint64_t{record[c.offset + 2]} << 8) | record[c.offset + 3];
  }
}

constexpr auto kPowersOfTen = [] {
  std::array<uint64_t, 20> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// v / 10^decimals in plain digits, "0." before a fraction alone. The length
// is known first and the digits go straight to their place from the right:
// a copy through a buffer becomes a memcpy call per field, dearer than the digits.
char* put_fixed(char* out, uint64_t v, int decimals) {
  int digits = 1;
  while (digits < 20 && v >= kPowersOfTen[digits]) ++digits;
  if (digits <= decimals) digits = decimals + 1;
  const int length = digits + (decimals > 0 ? 1 : 0);
  char* p = out + length;
  for (int i = 0; i < decimals; ++i, v /= 10) *--p = static_cast<char>('0' + v % 10);
  if (decimals > 0) *--p = '.';
  for (; p > out; v /= 10) *--p = static_cast<char>('0' + v % 10);
  return out + length;
}

// Room for any value put_value writes.
constexpr size_t kValueRoom = 40;

char* put_value(char* out, uint64_t raw, const Column& c) {
  if (c.multiplier != 0 && raw <= UINT64_MAX / c.multiplier) return put_fixed(out, raw * c.multiplier, c.decimals);
  return std::to_chars(out, out + kValueRoom, static_cast<double>(raw) * c.scale, std::chars_format::fixed,
                       c.decimals)
      .ptr;
}

void put_two(std::string& s, unsigned v) {
  s.push_back(static_cast<char>('0' + v / 10 % 10));
  s.push_back(static_cast<char>('0' + v % 10));
}

// "YYYY-MM-DD HH:MM:SS" of Unix seconds, UTC.
std::string utc_text(uint32_t seconds) {
  using namespace std::chrono;
  const sys_seconds time{std::chrono::seconds{seconds}};
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss<std::chrono::seconds> clock{time - day};

  std::string s;
  char digits[24];
  s.append(digits, std::to_chars(digits, digits + sizeof digits, static_cast<int>(date.year())).ptr);
  s.push_back('-');
  put_two(s, static_cast<unsigned>(date.month()));
  s.push_back('-');
  put_two(s, static_cast<unsigned>(date.day()));
  s.push_back(' ');
  put_two(s, static_cast<unsigned>(clock.hours().count()));
  s.push_back(':');
  put_two(s, static_cast<unsigned>(clock.minutes().count()));
  s.push_back(':');
  put_two(s, static_cast<unsigned>(clock.seconds().count()));
  return s;
}

FormatOutcome refuse(FormatFault fault, Message what) {
  FormatOutcome out;
  out.kind = FormatOutcome::Kind::refused;
  out.format = LogFormat::stag_osc;
  out.fault = fault;
  out.reason = msg(VT_TR("LogLine", "Запись осциллографа: %1"), std::move(what));
  return out;
}

std::string number(uint64_t v) {
  char digits[24];
  return {digits, std::to_chars(digits, digits + sizeof digits, v).ptr};
}

// The records as the wide table; switching samples are left out but keep
// their place in time.
void write_rows(const Bytes& b, size_t data, uint32_t count, size_t record_size, const Layout& l, uint32_t start,
                uint32_t end, WideTable& table) {
  table.switching = 0;
  std::string& text = table.text;
  text = "TIME\tGIRI\tBENZ\tGAS";
  if (l.map) text += "\tMAP";
  if (l.reducer) text += "\tT.RID";
  if (l.status) text += "\tSTATUS";
  text += '\n';
  // Rows are written straight into the text, which is sized once for about
  // 40 bytes a row (a short record cannot make the guess huge) and grows
  // when a row might not fit.
  constexpr size_t kRowRoom = 8 * kValueRoom;
  size_t used = text.size();
  text.resize(used + size_t{count} * std::min<size_t>(48, 4 * record_size) + kRowRoom);

  // Milliseconds of sample i, rounded: (i * span + count / 2) / count, kept
  // as quotient and remainder so that no product can overflow.
  const uint64_t span = uint64_t{end - start} * 1000;
  const uint64_t step = count ? span / count : 0, step_rest = count ? span % count : 0;
  uint64_t ms = 0, rest = count / 2;

  for (uint32_t i = 0; i < count; ++i, ms += step, rest += step_rest) {
    if (rest >= count) {
      rest -= count;
      ++ms;
    }
    const unsigned char* record = b.at(data + size_t{i} * record_size);
    if (l.status) {
      const double status = static_cast<double>(raw_of(record, l.status_col)) * l.status_col.scale;
      if (status == 4 || status == 8) {
        ++*table.switching;
        continue;
      }
    }
    if (text.size() - used < kRowRoom) text.resize(2 * text.size());
    char* const row = text.data() + used;
    char* out = put_fixed(row, ms, 3);
    const auto put = [&](const Column& c) {
      *out++ = '\t';
      out = put_value(out, raw_of(record, c), c);
    };
    put(l.speed_col);
    put(l.petrol_col);
    put(l.gas_col);
    if (l.map) put(l.map_col);
    if (l.reducer) put(l.reducer_col);
    if (l.status) put(l.status_col);
    *out++ = '\n';
    used += static_cast<size_t>(out - row);
  }
  text.resize(used);
}

}  // namespace

FormatOutcome convert_stag_osc(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return {};
  const Bytes b(bytes);

  Table t;
  if (!find_table(b, t)) return refuse(FormatFault::bad_structure, VT_TR("LogPhrase", "таблица каналов не найдена."));
  const Layout l = layout_of(b, t);
  if (!l.speed) return refuse(FormatFault::no_engine_speed, VT_TR("LogPhrase", "нет канала оборотов двигателя."));
  // The channel table is this format's header: without one injector's petrol
  // and gas time there is nothing a gas-controller log is made of.
  if (!l.petrol)
    return refuse(FormatFault::no_header,
                  VT_TR("LogPhrase", "нет каналов времени впрыска бензина и газа одного цилиндра."));

  if (b.size() - t.end < 4)
    return refuse(FormatFault::truncated, VT_TR("LogPhrase", "файл обрывается после таблицы каналов."));
  const uint32_t length = b.u32(t.end);
  const size_t data = t.end + 4;
  if (length % t.record_size != 0) {
    return refuse(FormatFault::bad_structure,
                  msg(VT_TR("LogPhrase", "длина данных %1 байт не кратна длине отсчёта %2 байт."), number(length),
                      number(t.record_size)));
  }
  if (length > b.size() - data) {
    return refuse(FormatFault::truncated,
                  msg(VT_TR("LogPhrase", "данные (%1 байт) выходят за конец файла."), number(length)));
  }
  const auto count = static_cast<uint32_t>(length / t.record_size);

  // Start, end and the sample count follow the data after a few bytes;
  // the firmware date and serial number after them are not read.
  const size_t data_end = data + length;
  bool found = false;
  uint32_t start = 0, end = 0;
  for (size_t at = data_end; at <= data_end + kTrailerReach && kTrailerSize <= b.size() - at; ++at) {
    if (b.u32(at + 8) == count && b.u32(at) <= b.u32(at + 4)) {
      start = b.u32(at);
      end = b.u32(at + 4);
      found = true;
      break;
    }
  }
  if (!found) {
    // A file cut inside these words and one whose words do not fit look the
    // same past the first 20 bytes; only a shorter tail is surely cut.
    if (b.size() - data_end < kTrailerSize) {
      return refuse(FormatFault::truncated,
                    VT_TR("LogPhrase", "файл обрывается после данных, нет времени начала и конца записи."));
    }
    return refuse(FormatFault::bad_structure,
                  msg(VT_TR("LogPhrase", "после данных не найдены начало и конец записи с числом отсчётов %1."),
                      number(count)));
  }

  FormatOutcome out;
  out.kind = FormatOutcome::Kind::converted;
  out.format = LogFormat::stag_osc;
  out.table.format = LogFormat::stag_osc;
  write_rows(b, data, count, t.record_size, l, start, end, out.table);
  out.table.notes.push_back(msg(VT_TR("LogLine", "Запись: начало %1, конец %2 (UTC), отсчётов: %3"), utc_text(start),
                                utc_text(end), number(count)));
  return out;
}

}  // namespace veltaro
