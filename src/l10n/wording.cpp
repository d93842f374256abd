/*
 * Looks up a key's translation by its Russian source text, through a map built on first use, and
 * words whole messages by handing that lookup to word_message.
 */
#include "l10n/wording.h"

#include <unordered_map>

#include "l10n/log_lines_table.h"

namespace veltaro {

namespace {

const std::unordered_map<std::string_view, size_t>& by_source() {
  static const std::unordered_map<std::string_view, size_t> map = [] {
    std::unordered_map<std::string_view, size_t> m;
    m.reserve(kLogLineCount);
    for (size_t e = 0; e < kLogLineCount; ++e) m.emplace(kLogLines[e].ru, e);
    return m;
  }();
  return map;
}

}  // namespace

std::string_view key_text(const MessageKey& key, Lang lang) {
  if (lang == Lang::ru || key.context.empty()) return key.source;
  const auto& map = by_source();
  const auto it = map.find(key.source);
  if (it == map.end()) return key.source;
  // tr starts after Russian, so Polish, whose value is 2, is tr[1].
  return kLogLines[it->second].tr[static_cast<int>(lang) - 1];
}

std::string worded(const Message& m, Lang lang) {
  return word_message(m, [lang](const MessageKey& key) { return key_text(key, lang); });
}

}  // namespace veltaro
