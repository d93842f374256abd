#include "core/map_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/text.h"

namespace veltaro {

namespace {

// Pool bytes set aside per cell when a table is sized: most cell texts (a
// number with two or three decimals, "-", a header) fit, so filling a table
// seldom moves the pool. Room never written costs the process no memory.
constexpr size_t kBytesPerCell = 8;

}  // namespace

void MapTable::allocate(int cols, int rows, size_t n) {
  const size_t cells = static_cast<size_t>(cols) * rows;
  block_ = LargeBlock(cells * sizeof(Slot) + n);
  slots_ = reinterpret_cast<Slot*>(block_.data());  // zeroed: every cell empty
  pool_ = block_.data() + cells * sizeof(Slot);
  grown_pool_.reset();
  cols_ = cols;
  rows_ = rows;
  used_ = dead_ = 0;
  capacity_ = n;
}

MapTable::MapTable(const MapTable& other) { *this = other; }

MapTable& MapTable::operator=(const MapTable& other) {
  if (this == &other) return *this;
  allocate(other.cols_, other.rows_, other.used_);
  const size_t cells = static_cast<size_t>(cols_) * rows_;
  if (cells > 0) std::memcpy(slots_, other.slots_, cells * sizeof(Slot));
  if (other.used_ > 0) std::memcpy(pool_, other.pool_, other.used_);
  used_ = other.used_;
  dead_ = other.dead_;
  return *this;
}

char* MapTable::room(size_t n) {
  if (capacity_ - used_ < n) {
    const size_t capacity = std::max(used_ + n, capacity_ * 2);
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (used_ > 0) std::memcpy(grown.get(), pool_, used_);
    grown_pool_ = std::move(grown);
    pool_ = grown_pool_.get();
    capacity_ = capacity;
  }
  return pool_ + used_;
}

void MapTable::compact() {
  const size_t cells = static_cast<size_t>(cols_) * rows_;
  const size_t capacity = std::max(used_ - dead_, cells * kBytesPerCell) + 1;
  std::unique_ptr<char[]> next(new char[capacity]);
  size_t at = 0;
  for (size_t k = 0; k < cells; ++k) {
    Slot& s = slots_[k];
    if (s.size > 0) std::memcpy(next.get() + at, pool_ + s.offset, s.size);
    s.offset = static_cast<uint32_t>(at);
    at += s.size;
  }
  grown_pool_ = std::move(next);
  pool_ = grown_pool_.get();
  capacity_ = capacity;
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
  next.allocate(cols, rows, static_cast<size_t>(cols) * rows * kBytesPerCell);
  for (int c = 0; c < std::min(cols, cols_); ++c)
    for (int r = 0; r < std::min(rows, rows_); ++r) {
      const std::string_view text = cell(c, r);
      if (!text.empty()) next.set_cell(c, r, text);
    }
  // The new table's parts are taken over: the slots and the pool may lie in
  // its block, which moves with it unchanged.
  block_ = std::move(next.block_);
  grown_pool_ = std::move(next.grown_pool_);
  slots_ = next.slots_;
  pool_ = next.pool_;
  cols_ = cols;
  rows_ = rows;
  used_ = next.used_;
  capacity_ = next.capacity_;
  dead_ = next.dead_;
}

void MapTable::set_cell(int col, int row, std::string_view text) {
  Slot& slot = slots_[index(col, row)];
  const Slot old = slot;
  if (text.size() <= old.size) {
    // In place; memmove because the text may be this cell's own.
    if (!text.empty()) std::memmove(pool_ + old.offset, text.data(), text.size());
    slot.size = static_cast<uint32_t>(text.size());
    dead_ += old.size - text.size();
    return;
  }
  // The text may lie in the pool, which room() can move: keep its place.
  const char* const base = pool_;
  const bool inside = base != nullptr && text.data() >= base && text.data() < base + used_;
  const size_t from = inside ? static_cast<size_t>(text.data() - base) : 0;
  char* const to = room(text.size());
  std::memcpy(to, inside ? pool_ + from : text.data(), text.size());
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
    if (n > 0) std::memmove(pool_ + old.offset, to, n);
    slot.size = static_cast<uint32_t>(n);
    dead_ += old.size - n;
    return;
  }
  slot = {static_cast<uint32_t>(used_), static_cast<uint32_t>(n)};
  used_ += n;
  retire(old);
}

}  // namespace veltaro
