#pragma once
// The log-line catalogue's source: translations/log_lines_{en,pl,uk}.ts, Qt
// Linguist files, read without Qt and written out as the C++ table that
// veltaro and veltaro-cli carry (src/l10n/log_lines_table.cpp). Shared by the
// generator (scripts/gen/log_lines.cpp) and the test that holds the committed
// table to the .ts files.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace veltaro::gen {

struct TsMessage {
  std::string context;
  std::string source;
  std::string translation;
  bool finished = true;  // no type="unfinished"/"obsolete"/"vanished" on the translation
};

inline std::string ts_unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    const size_t semi = s.find(';', i);
    const std::string_view name = s.substr(i + 1, semi - i - 1);
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (!name.empty() && name[0] == '#') {
      const unsigned long cp = name.size() > 1 && name[1] == 'x' ? std::stoul(std::string(name.substr(2)), nullptr, 16)
                                                                 : std::stoul(std::string(name.substr(1)));
      if (cp < 0x80) {
        out += static_cast<char>(cp);
      } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
      }
    }
    i = semi;
  }
  return out;
}

// The text of the element `tag` at or after `from` within [from, end); the
// opening tag's attributes go to `attributes`. False when there is none.
inline bool ts_element(std::string_view xml, std::string_view tag, size_t from, size_t end, std::string& text,
                       std::string* attributes = nullptr) {
  const std::string open = "<" + std::string(tag);
  size_t at = xml.find(open, from);
  while (at != xml.npos && at < end && xml[at + open.size()] != '>' && xml[at + open.size()] != ' ' &&
         xml[at + open.size()] != '/')
    at = xml.find(open, at + 1);
  if (at == xml.npos || at >= end) return false;
  const size_t close_of_open = xml.find('>', at);
  if (attributes) *attributes = std::string(xml.substr(at + open.size(), close_of_open - at - open.size()));
  if (xml[close_of_open - 1] == '/') {  // <translation type="unfinished"/>
    text.clear();
    return true;
  }
  const size_t close = xml.find("</" + std::string(tag) + ">", close_of_open);
  if (close == xml.npos || close > end) return false;
  text = ts_unescape(xml.substr(close_of_open + 1, close - close_of_open - 1));
  return true;
}

inline std::vector<TsMessage> read_ts(std::string_view xml) {
  std::vector<TsMessage> out;
  size_t context_at = xml.find("<context>");
  while (context_at != xml.npos) {
    const size_t context_end = std::min(xml.find("</context>", context_at), xml.size());
    std::string name;
    ts_element(xml, "name", context_at, context_end, name);
    size_t message_at = xml.find("<message", context_at);
    while (message_at != xml.npos && message_at < context_end) {
      const size_t message_end = xml.find("</message>", message_at);
      TsMessage m;
      m.context = name;
      std::string attributes;
      ts_element(xml, "source", message_at, message_end, m.source);
      if (!ts_element(xml, "translation", message_at, message_end, m.translation, &attributes) ||
          attributes.find("type=") != std::string::npos || m.translation.empty())
        m.finished = false;
      out.push_back(std::move(m));
      message_at = xml.find("<message", message_end);
    }
    context_at = xml.find("<context>", context_end);
  }
  return out;
}

inline std::string read_text_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each message of the first file with its translations in every file, in the
// first file's order; `problems` names what keeps the catalogue from being
// complete (a message missing from a file, unfinished, or whose placeholders
// differ from its source's).
struct CatalogueEntry {
  std::string context;
  std::string source;
  std::vector<std::string> translations;
};

inline std::vector<int> placeholders(std::string_view text) {
  std::vector<int> numbers;
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') numbers.push_back(text[i + 1] - '0');
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

inline std::vector<CatalogueEntry> join_catalogue(const std::vector<std::vector<TsMessage>>& files,
                                                  std::vector<std::string>& problems) {
  std::vector<CatalogueEntry> out;
  if (files.empty()) return out;
  std::vector<std::map<std::string, const TsMessage*>> by_key(files.size());
  for (size_t f = 0; f < files.size(); ++f)
    for (const TsMessage& m : files[f]) by_key[f][m.context + '\n' + m.source] = &m;
  for (const TsMessage& m : files[0]) {
    CatalogueEntry e{m.context, m.source, {}};
    for (size_t f = 0; f < files.size(); ++f) {
      const auto it = by_key[f].find(m.context + '\n' + m.source);
      if (it == by_key[f].end()) {
        problems.push_back("file " + std::to_string(f) + " lacks: " + m.source);
        e.translations.push_back(m.source);
        continue;
      }
      if (!it->second->finished) problems.push_back("file " + std::to_string(f) + " unfinished: " + m.source);
      if (placeholders(it->second->translation) != placeholders(m.source))
        problems.push_back("file " + std::to_string(f) + " placeholders differ: " + m.source);
      e.translations.push_back(it->second->translation);
    }
    const std::string_view s = m.source;
    for (size_t i = 0; i + 3 < s.size(); ++i)
      if (s[i] == '%' && s[i + 1] >= '1' && s[i + 1] <= '9' && s[i + 2] == '%')
        problems.push_back("two placeholders side by side cannot be told apart: " + m.source);
    out.push_back(std::move(e));
  }
  for (size_t f = 1; f < files.size(); ++f)
    if (files[f].size() != files[0].size()) problems.push_back("file " + std::to_string(f) + " has other messages");
  return out;
}

inline std::string cpp_literal(std::string_view s) {
  std::string out = "\"";
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += i + 1 < s.size() ? "\\n\"\n     \"" : "\\n";
      continue;
    }
    if (c == '\t') {
      out += "\\t";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

// The C++ source of the table, translations in the order en, pl, uk.
inline std::string catalogue_source(const std::vector<CatalogueEntry>& entries) {
  std::string out =
      "// Generated by scripts/gen/log_lines.cpp from translations/log_lines_{en,pl,uk}.ts; do not edit.\n"
      "#include \"l10n/log_lines_table.h\"\n\nnamespace veltaro {\n\n"
      "const LogLineEntry kLogLines[] = {\n";
  std::string context;
  for (const CatalogueEntry& e : entries) {
    if (e.context != context) {
      context = e.context;
      out += "    // " + context + "\n";
    }
    out += "    {" + cpp_literal(e.source) + ",\n     {";
    for (size_t i = 0; i < e.translations.size(); ++i) {
      if (i > 0) out += ",\n      ";
      out += cpp_literal(e.translations[i]);
    }
    out += "}},\n";
  }
  out += "};\n\nconst size_t kLogLineCount = sizeof kLogLines / sizeof kLogLines[0];\n\n}  // namespace veltaro\n";
  return out;
}

// The table made from the three .ts files under `translations`.
inline std::string generate_log_lines(const std::string& translations, std::vector<std::string>& problems) {
  std::vector<std::vector<TsMessage>> files;
  for (const char* code : {"en", "pl", "uk"})
    files.push_back(read_ts(read_text_file(translations + "/log_lines_" + code + ".ts")));
  return catalogue_source(join_catalogue(files, problems));
}

}  // namespace veltaro::gen
