#pragma once
// A text for the user as a value: its key (a catalogue context and the Russian
// source text, with %1..%9 where the arguments stand) and its arguments. It is
// made where the event happens and worded only where it is shown: the window
// through its Qt catalogue, veltaro-cli through the table generated from the
// same catalogue. Russian is the key's own text with the arguments set in.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Marks a key for lupdate (run with -tr-function-alias QT_TRANSLATE_NOOP+=VT_TR
// over the lower layers), so the catalogue holds every key by construction.
#define VT_TR(context, source) (::veltaro::MessageKey{context, source})

namespace veltaro {

struct MessageKey {
  std::string_view context;
  std::string_view source;
};

struct Message;

// What stands for one %N: a number or name set in as it is, or phrases of the
// catalogue (a reason, a column's role), several joined by `separator`.
struct MessageArg {
  std::string text;
  std::vector<Message> phrases;
  std::string_view separator;
};

struct Message {
  MessageKey key;
  std::vector<MessageArg> args;

  Message() = default;
  Message(MessageKey k) : key(k) {}  // NOLINT: a key without arguments is a message

  // A text shown as it stands in every language (a file's own line, a path).
  static Message verbatim(std::string text);
  bool empty() const { return key.source.empty(); }
};

// The phrases `items` joined by `separator` as one argument ("обороты, время впрыска").
MessageArg phrase_list(std::vector<Message> items, std::string_view separator);

namespace message_detail {
inline void add(Message& m, MessageArg a) { m.args.push_back(std::move(a)); }
inline void add(Message& m, Message phrase) { m.args.push_back({{}, {std::move(phrase)}, {}}); }
inline void add(Message& m, MessageKey phrase) { add(m, Message(phrase)); }
inline void add(Message& m, std::string text) { m.args.push_back({std::move(text), {}, {}}); }
inline void add(Message& m, std::string_view text) { add(m, std::string(text)); }
inline void add(Message& m, const char* text) { add(m, std::string(text)); }
template <typename N>
  requires std::is_integral_v<N>
void add(Message& m, N n) {
  add(m, std::to_string(n));
}
}  // namespace message_detail

// `key` with its arguments for %1, %2, ... in order: strings and integers set
// in as they stand, keys and messages worded as phrases.
template <typename... A>
Message msg(MessageKey key, A&&... args) {
  Message m(key);
  m.args.reserve(sizeof...(A));
  (message_detail::add(m, std::forward<A>(args)), ...);
  return m;
}

// `tmpl` with each %1..%9 replaced by args[N-1], in one pass: an argument's own
// "%1" stays as it is. A %N without an argument stays too.
std::string fill_in(std::string_view tmpl, const std::vector<std::string>& args);

// The message worded by `text_of`, which gives a key's text in the reader's
// language: each phrase worded the same way, the arguments set in.
template <typename TextOf>
std::string word_message(const Message& m, const TextOf& text_of) {
  std::vector<std::string> args;
  args.reserve(m.args.size());
  for (const MessageArg& a : m.args) {
    if (a.phrases.empty()) {
      args.push_back(a.text);
      continue;
    }
    std::string joined;
    for (size_t k = 0; k < a.phrases.size(); ++k) {
      if (k) joined += a.separator;
      joined += word_message(a.phrases[k], text_of);
    }
    args.push_back(std::move(joined));
  }
  return fill_in(text_of(m.key), args);
}

// The message in Russian: the key's text with the arguments set in.
std::string russian(const Message& m);
std::vector<std::string> russian_lines(const std::vector<Message>& lines);

}  // namespace veltaro
