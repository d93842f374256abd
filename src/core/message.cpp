/*
 * Makes message values and words them in Russian. word_message first turns each argument into
 * text, then fill_in sets those texts into the key's template.
 */
#include "core/message.h"

namespace veltaro {

Message Message::verbatim(std::string text) {
  // The text goes in as an argument, not as the key, so a "%1" inside it is copied and not
  // replaced.
  Message m(MessageKey{{}, "%1"});
  m.args.push_back({std::move(text), {}, {}});
  return m;
}

MessageArg phrase_list(std::vector<Message> items, std::string_view separator) {
  return {{}, std::move(items), separator};
}

std::string fill_in(std::string_view tmpl, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(tmpl.size() + 16 * args.size());
  size_t i = 0;
  while (i < tmpl.size()) {
    const char c = tmpl[i];
    if (c == '%' && i + 1 < tmpl.size() && tmpl[i + 1] >= '1' && tmpl[i + 1] <= '9') {
      const auto n = static_cast<size_t>(tmpl[i + 1] - '1');
      // With one argument "5", "%1 / %2" gives "5 / %2".
      if (n < args.size()) {
        out += args[n];
        i += 2;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}

std::string russian(const Message& m) {
  return word_message(m, [](const MessageKey& key) { return key.source; });
}

std::vector<std::string> russian_lines(const std::vector<Message>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const Message& m : lines) out.push_back(russian(m));
  return out;
}

}  // namespace veltaro
