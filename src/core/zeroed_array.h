#pragma once
// An array of n zeroed values of a plain type in a LargeBlock: a fresh array
// costs no pass over its memory (the system hands out zeroed pages, huge ones
// where it can), so a grid of which a run writes little costs little. Unlike
// a LargeBlock it can be copied, for the tests and the window that keep an
// earlier run's figures.
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "core/large_block.h"

namespace veltaro {

template <class T>
class ZeroedArray {
  static_assert(std::is_trivially_copyable_v<T>, "the bytes of a zero value must be zeros");

 public:
  ZeroedArray() = default;
  explicit ZeroedArray(size_t n) { reset(n); }
  ZeroedArray(const ZeroedArray& other) { *this = other; }
  ZeroedArray& operator=(const ZeroedArray& other) {
    if (this != &other) {
      reset(other.n_);
      if (n_ > 0) std::memcpy(data(), other.data(), n_ * sizeof(T));
    }
    return *this;
  }
  ZeroedArray(ZeroedArray&& other) noexcept : block_(std::move(other.block_)), n_(other.n_) { other.n_ = 0; }
  ZeroedArray& operator=(ZeroedArray&& other) noexcept {
    if (this != &other) {
      block_ = std::move(other.block_);
      n_ = other.n_;
      other.n_ = 0;
    }
    return *this;
  }

  // n zero values; the old ones are gone.
  void reset(size_t n) {
    block_ = LargeBlock(n * sizeof(T));
    n_ = n;
  }

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  T* data() { return reinterpret_cast<T*>(block_.data()); }
  const T* data() const { return reinterpret_cast<const T*>(block_.data()); }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }

 private:
  LargeBlock block_;
  size_t n_ = 0;
};

}  // namespace veltaro
