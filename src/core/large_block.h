#pragma once
// Zeroed memory for the large arrays of one run (records, map tables), touched
// only where written. Large blocks are asked of the system directly: on Linux
// aligned to 2 MiB and marked for transparent huge pages, so that filling one
// costs a page fault per 2 MiB rather than one per 4 KiB (a fault costs far more
// than writing its page, above all in a virtual machine); on Windows committed
// pages that the system zeroes when first touched.
#include <cstddef>

namespace veltaro {

class LargeBlock {
 public:
  LargeBlock() = default;
  // At least `bytes` zeroed bytes; aborts when memory is exhausted, as new does.
  explicit LargeBlock(size_t bytes);
  ~LargeBlock() { release(); }
  LargeBlock(LargeBlock&& other) noexcept { take(other); }
  LargeBlock& operator=(LargeBlock&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  LargeBlock(const LargeBlock&) = delete;
  LargeBlock& operator=(const LargeBlock&) = delete;

  char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  void release();
  void take(LargeBlock& other) {
    data_ = other.data_;
    size_ = other.size_;
    mapped_ = other.mapped_;
    other.data_ = nullptr;
    other.size_ = 0;
    other.mapped_ = false;
  }

  char* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;  // from the system, not the heap
};

}  // namespace veltaro
