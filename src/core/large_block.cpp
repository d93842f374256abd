#include "core/large_block.h"

#include <cstdint>
#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__linux__)
#include <sys/mman.h>
#endif

namespace veltaro {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// Below this a block comes from the heap (zeroed pages of the system's usual
// size for a large one): a huge page is zeroed whole when first touched, and
// for a small block most of it would be zeroed for nothing. From an eighth of
// a huge page on (a 256 x 256 grid of 32-bit counts) one huge page costs less
// than the 4 KiB faults of a block that is written throughout (64 faults and
// more, 5 to 20 us each on a virtual machine, against one zeroing of 2 MiB);
// the price is resident memory: up to 2 MiB for such a block.
constexpr size_t kSystemBlock = size_t{1} << 18;

}  // namespace

LargeBlock::LargeBlock(size_t bytes) {
  if (bytes == 0) return;
#if defined(_WIN32)
  if (bytes >= kSystemBlock) {
    if (void* p = ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {
      data_ = static_cast<char*>(p);
      size_ = bytes;
      mapped_ = true;
      return;
    }
  }
#elif defined(__linux__)
  if (bytes >= kSystemBlock && bytes <= SIZE_MAX / 2) {
    // Whole huge pages at a huge-page boundary: map one page more than needed
    // and give back the ends that lie off the boundary.
    const size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* const p = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
      const auto start = reinterpret_cast<uintptr_t>(p);
      const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
      if (aligned > start) ::munmap(p, aligned - start);
      const size_t tail = start + length + kHugePage - (aligned + length);
      if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + length), tail);
      // Only advice: where huge pages are off the block works with small ones.
      ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
      data_ = reinterpret_cast<char*>(aligned);
      size_ = length;
      mapped_ = true;
      return;
    }
  }
#endif
  data_ = static_cast<char*>(std::calloc(bytes, 1));
  if (data_ == nullptr) std::abort();
  size_ = bytes;
}

void LargeBlock::release() {
  if (data_ != nullptr) {
    if (!mapped_) {
      std::free(data_);
    } else {
#if defined(_WIN32)
      ::VirtualFree(data_, 0, MEM_RELEASE);
#elif defined(__linux__)
      ::munmap(data_, size_);
#endif
    }
  }
  data_ = nullptr;
  size_ = 0;
  mapped_ = false;
}

}  // namespace veltaro
