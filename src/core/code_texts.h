#pragma once
// An error enum's texts written beside its codes: one row per text, the rows
// in the order of the codes (a code with several wordings has a row for each,
// in the order of their variants), code 0 ("none") first with no text.
#include <span>

#include "core/message.h"

namespace veltaro {

template <typename Code>
struct CodeText {
  Code code;
  MessageKey text;
};

// Every code from 0 to count - 1 has its rows, in order, each after 0 with a text.
template <typename Code, size_t N>
constexpr bool texts_paired(const CodeText<Code> (&rows)[N], int count) {
  int expected = 0;
  for (const CodeText<Code>& r : rows) {
    const int code = static_cast<int>(r.code);
    if (code == expected + 1) ++expected;
    if (code != expected || (code != 0 && r.text.source.empty())) return false;
  }
  return expected == count - 1;
}

// The text of `code`'s variant; none when the table has no such row.
template <typename Code>
MessageKey code_text(std::span<const CodeText<Code>> rows, Code code, int variant) {
  int seen = 0;
  for (const CodeText<Code>& r : rows)
    if (r.code == code && seen++ == variant) return r.text;
  return {};
}

}  // namespace veltaro
