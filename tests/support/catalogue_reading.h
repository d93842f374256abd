#pragma once
// Reads a finished Russian line against the log lines' catalogue and gives it
// in another language: a line's fixed part is translated, the numbers and
// names in it kept, phrases set into it translated with it. The program words
// its messages from their keys; the tests hold what it prints to this reading
// of its Russian output, which knows nothing of the keys.
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "l10n/lang.h"
#include "l10n/log_lines_table.h"

namespace veltaro::test {

namespace catalogue_reading {

// A Russian text cut at its placeholders: literal[0] %a literal[1] %b ... literal[n].
struct Pattern {
  std::vector<std::string_view> literal;
  std::vector<int> slot;  // the placeholder numbers, in the order they stand
  size_t fixed_size = 0;  // bytes of literal text: the more, the more particular
  size_t entry = 0;
};

// A translation cut the same way; slot -1 after the last literal.
struct Template {
  std::vector<std::string_view> literal;
  std::vector<int> slot;
};

template <class Cut>
void cut(std::string_view text, Cut& out) {
  size_t start = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      out.literal.push_back(text.substr(start, i - start));
      out.slot.push_back(text[i + 1] - '0');
      start = i + 2;
      ++i;
    }
  }
  out.literal.push_back(text.substr(start));
}

// Lines are looked up by their first bytes, so that a line is tried against
// the few patterns that begin as it does, not against all of them.
inline constexpr size_t kKeyBytes = 12;

struct Catalogue {
  std::unordered_map<std::string_view, size_t> exact;  // texts without placeholders
  std::vector<Pattern> patterns;                        // most particular first
  std::unordered_map<std::string_view, std::vector<size_t>> by_key;  // into patterns
  std::vector<size_t> unkeyed;  // patterns whose fixed start is shorter than a key
  std::vector<Template> templates[3];

  Catalogue() {
    for (size_t e = 0; e < kLogLineCount; ++e) {
      for (int l = 0; l < 3; ++l) {
        templates[l].emplace_back();
        cut(kLogLines[e].tr[l], templates[l].back());
      }
      Pattern p;
      cut(kLogLines[e].ru, p);
      p.entry = e;
      if (p.slot.empty()) {
        exact.emplace(kLogLines[e].ru, e);
        continue;
      }
      for (const std::string_view l : p.literal) p.fixed_size += l.size();
      patterns.push_back(std::move(p));
    }
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const Pattern& a, const Pattern& b) { return a.fixed_size > b.fixed_size; });
    for (size_t i = 0; i < patterns.size(); ++i) {
      const std::string_view head = patterns[i].literal[0];
      if (head.size() >= kKeyBytes)
        by_key[head.substr(0, kKeyBytes)].push_back(i);
      else
        unkeyed.push_back(i);
    }
  }
};

inline const Catalogue& catalogue() {
  static const Catalogue c;
  return c;
}

// The texts standing for the placeholders, by number; false when the line is
// not of this pattern. A placeholder takes the shortest text after which the
// next literal follows; the last literal closes the line.
inline bool match(const Pattern& p, std::string_view line, std::string_view (&args)[10]) {
  if (!line.starts_with(p.literal[0])) return false;
  size_t pos = p.literal[0].size();
  const size_t n = p.slot.size();
  for (size_t i = 1; i <= n; ++i) {
    const std::string_view lit = p.literal[i];
    size_t end;
    if (i == n) {
      if (line.size() < pos + lit.size() || !line.ends_with(lit)) return false;
      end = line.size() - lit.size();
    } else {
      end = line.find(lit, pos);
      if (end == std::string_view::npos) return false;
    }
    args[p.slot[i - 1]] = line.substr(pos, end - pos);
    pos = end + lit.size();
  }
  return true;
}

inline bool has_cyrillic(std::string_view s) {
  // U+0400..U+04FF lead with bytes D0..D3 in UTF-8.
  return std::any_of(s.begin(), s.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xD0 && b <= 0xD3;
  });
}

struct Translated {
  std::string text;
  bool complete = false;  // no Russian word of it was left untranslated
};

inline constexpr int kMaxDepth = 4;

inline std::optional<Translated> translate_piece(std::string_view text, int lang, int depth);

// A placeholder's text: a phrase of the catalogue (a reason, a column's role),
// a list of them, or a number or name kept as it is.
inline Translated translate_arg(std::string_view arg, int lang, int depth) {
  if (!has_cyrillic(arg)) return {std::string(arg), true};
  if (depth < kMaxDepth) {
    if (auto t = translate_piece(arg, lang, depth + 1); t && t->complete) return *t;
    for (const std::string_view sep : {std::string_view("; "), std::string_view(", ")}) {
      if (arg.find(sep) == std::string_view::npos) continue;
      Translated joined{{}, true};
      size_t start = 0;
      for (;;) {
        const size_t at = arg.find(sep, start);
        const std::string_view item = arg.substr(start, at == std::string_view::npos ? arg.npos : at - start);
        const Translated t = translate_arg(item, lang, depth + 1);
        joined.complete = joined.complete && t.complete;
        joined.text += t.text;
        if (at == std::string_view::npos) break;
        joined.text += sep;
        start = at + sep.size();
      }
      if (joined.complete) return joined;
    }
  }
  return {std::string(arg), false};
}

inline std::optional<Translated> translate_piece(std::string_view text, int lang, int depth) {
  const Catalogue& c = catalogue();
  if (const auto it = c.exact.find(text); it != c.exact.end())
    return Translated{std::string(kLogLines[it->second].tr[lang]), true};

  std::vector<size_t> candidates = c.unkeyed;
  if (text.size() >= kKeyBytes) {
    if (const auto it = c.by_key.find(text.substr(0, kKeyBytes)); it != c.by_key.end())
      candidates.insert(candidates.end(), it->second.begin(), it->second.end());
  }
  std::sort(candidates.begin(), candidates.end());

  // The most particular pattern whose placeholders all come out as phrases,
  // numbers or names; failing that, the most particular one that fits.
  std::optional<Translated> fallback;
  for (const size_t i : candidates) {
    const Pattern& p = c.patterns[i];
    std::string_view args[10];
    if (!match(p, text, args)) continue;
    Translated arg_texts[10];
    bool complete = true;
    for (const int s : p.slot) {
      arg_texts[s] = translate_arg(args[s], lang, depth);
      complete = complete && arg_texts[s].complete;
    }
    const Template& t = c.templates[lang][p.entry];
    Translated out{std::string(t.literal[0]), complete};
    for (size_t k = 0; k < t.slot.size(); ++k) {
      out.text += arg_texts[t.slot[k]].text;
      out.text += t.literal[k + 1];
    }
    if (complete) return out;
    if (!fallback) fallback = std::move(out);
  }
  return fallback;
}

}  // namespace catalogue_reading

// `line` in `lang`; Russian, and a line the catalogue does not know, unchanged.
// A text of several lines is read line by line unless the catalogue holds it whole.
inline std::string translate_line(std::string_view line, Lang lang) {
  using namespace catalogue_reading;
  if (lang == Lang::ru) return std::string(line);
  const int index = static_cast<int>(lang) - 1;
  std::optional<Translated> whole = translate_piece(line, index, 0);
  if (whole && whole->complete) return std::move(whole->text);
  // A text of several lines (a cell's note, an error box with its detail) is
  // its lines, each translated, unless the catalogue knows it as a whole.
  if (line.find('\n') != std::string_view::npos) {
    std::string out;
    size_t start = 0;
    for (;;) {
      const size_t end = line.find('\n', start);
      out += translate_line(line.substr(start, end == std::string_view::npos ? line.npos : end - start), lang);
      if (end == std::string_view::npos) break;
      out += '\n';
      start = end + 1;
    }
    return out;
  }
  if (whole) return std::move(whole->text);
  return std::string(line);
}

}  // namespace veltaro::test
