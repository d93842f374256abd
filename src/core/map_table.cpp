#include "core/map_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/text.h"

namespace veltaro {

namespace {

// Pool bytes reserved per cell when a table is sized: most cell texts (a
// number with two or three decimals, "-", a header) fit, so filling a table
// seldom moves the pool. Untouched room costs no memory of the process.
constexpr size_t kBytesPerCell = 8;

}  // namespace

MapTable::MapTable(const MapTable& other) { *this = other; }

MapTable& MapTable::operator=(const MapTable& other) {
  if (this == &other) return *this;
  cols_ = other.cols_;
  rows_ = other.rows_;
  slots_ = other.slots_;
  pool_.reset(other.used_ > 0 ? new char[other.used_] : nullptr);
  if (other.used_ > 0) std::memcpy(pool_.get(), other.pool_.get(), other.used_);
  used_ = capacity_ = other.used_;
  dead_ = other.dead_;
  return *this;
}

char* MapTable::room(size_t n) {
  if (capacity_ - used_ < n) {
    const size_t capacity = std::max(used_ + n, capacity_ * 2);
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (used_ > 0) std::memcpy(grown.get(), pool_.get(), used_);
    pool_ = std::move(grown);
    capacity_ = capacity;
  }
  return pool_.get() + used_;
}

void MapTable::compact() {
  const size_t live = used_ - dead_;
  std::unique_ptr<char[]> next(new char[std::max(live, slots_.size() * kBytesPerCell) + 1]);
  size_t at = 0;
  for (Slot& s : slots_) {
    if (s.size > 0) std::memcpy(next.get() + at, pool_.get() + s.offset, s.size);
    s.offset = static_cast<uint32_t>(at);
    at += s.size;
  }
  capacity_ = std::max(live, slots_.size() * kBytesPerCell) + 1;
  pool_ = std::move(next);
  used_ = at;
  dead_ = 0;
}

void MapTable::retire(const Slot& old) {
  dead_ += old.size;
  // Rewritten at most once per pool's worth of replaced text: amortised per byte.
  if (dead_ > 4096 && dead_ > used_ / 2) compact();
}

void MapTable::set_size(int cols, int rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  if (cols == cols_ && rows == rows_) return;
  MapTable next;
  next.cols_ = cols;
  next.rows_ = rows;
  next.slots_.resize(static_cast<size_t>(cols) * rows);
  next.room(next.slots_.size() * kBytesPerCell);
  for (int c = 0; c < std::min(cols, cols_); ++c)
    for (int r = 0; r < std::min(rows, rows_); ++r) {
      const std::string_view text = cell(c, r);
      if (!text.empty()) next.set_cell(c, r, text);
    }
  *this = std::move(next);
}

void MapTable::set_cell(int col, int row, std::string_view text) {
  Slot& slot = slots_[index(col, row)];
  const Slot old = slot;
  if (text.size() <= old.size) {
    // In place; memmove because the text may be this cell's own.
    if (!text.empty()) std::memmove(pool_.get() + old.offset, text.data(), text.size());
    slot.size = static_cast<uint32_t>(text.size());
    dead_ += old.size - text.size();
    return;
  }
  // The text may lie in the pool, which room() can move: keep its place.
  const char* const base = pool_.get();
  const bool inside = base != nullptr && text.data() >= base && text.data() < base + used_;
  const size_t from = inside ? static_cast<size_t>(text.data() - base) : 0;
  char* const to = room(text.size());
  std::memcpy(to, inside ? pool_.get() + from : text.data(), text.size());
  slot = {static_cast<uint32_t>(used_), static_cast<uint32_t>(text.size())};
  used_ += text.size();
  retire(old);
}

void MapTable::set_cell_fixed(int col, int row, double value, int decimals, char separator) {
  Slot& slot = slots_[index(col, row)];
  const Slot old = slot;
  char* const to = room(FIXED_TEXT_ROOM);
  const size_t n = format_fixed_to(to, value, decimals, separator);
  if (n <= old.size) {
    // Fits where the old text was: moved there, the pool's end stays free.
    if (n > 0) std::memmove(pool_.get() + old.offset, to, n);
    slot.size = static_cast<uint32_t>(n);
    dead_ += old.size - n;
    return;
  }
  slot = {static_cast<uint32_t>(used_), static_cast<uint32_t>(n)};
  used_ += n;
  retire(old);
}

}  // namespace veltaro
