#pragma once
// Bytes that are no text at all: every byte value, NULs, no line ends to speak of.
#include <cstddef>
#include <cstdint>
#include <string>

namespace veltaro::test {

// `size` pseudo-random bytes, the same for the same seed on every run.
std::string binary_junk(size_t size, uint32_t seed = 12345);

}  // namespace veltaro::test
