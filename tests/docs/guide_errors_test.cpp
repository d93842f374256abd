// The user guide docs/readme.txt explains every error the program can show or
// log. The texts are collected from the sources, so a new message that the
// guide does not explain fails here:
// - every message of the steps' failures (the table kFailureTexts);
// - every string literal passed to error_box or fail (the printer canvas's
//   failures), directly or through a named constant of the same file;
// - every string literal that begins with "Ошибка".
// A text with a placeholder ("%1" of a Qt message) is looked for up to it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Token {
  enum Kind { Identifier, Literal, Punct } kind;
  std::string text;  // a literal's text with its escapes resolved
};

std::string unescape(std::string_view body) {
  std::string out;
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 == body.size()) {
      out += body[i];
      continue;
    }
    const char c = body[++i];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return out;
}

bool ident_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Just enough of C++ to find calls and their string literals: comments,
// character literals and digit separators are stepped over.
std::vector<Token> tokenize(std::string_view src) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < src.size()) {
    const char c = src[i];
    if (src.substr(i, 2) == "//") {
      i = src.find('\n', i);
      if (i == src.npos) break;
    } else if (src.substr(i, 2) == "/*") {
      i = src.find("*/", i + 2);
      if (i == src.npos) break;
      i += 2;
    } else if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < src.size() && src[j] != c) j += src[j] == '\\' ? 2 : 1;
      if (c == '"') tokens.push_back({Token::Literal, unescape(src.substr(i + 1, j - i - 1))});
      i = j + 1;
    } else if (ident_char(c)) {
      size_t j = i;
      // 1'000 is one number, not the start of a character literal
      while (j < src.size() && (ident_char(src[j]) || (src[j] == '\'' && j > i && ident_char(src[j + 1])))) ++j;
      tokens.push_back({Token::Identifier, std::string(src.substr(i, j - i))});
      i = j;
    } else {
      if (c != ' ' && c != '\n' && c != '\t' && c != '\r') tokens.push_back({Token::Punct, std::string(1, c)});
      ++i;
    }
  }
  return tokens;
}

bool all_caps(const std::string& name) {
  return !name.empty() && (name[0] < '0' || name[0] > '9') &&
         std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9'); });
}

bool starts_with_error(const std::string& text) { return std::string_view(text).starts_with("Ошибка"); }

// The texts one source file can show or log.
void collect(std::string_view source, std::set<std::string>& texts) {
  std::vector<Token> tokens;
  // A message key VT_TR("Context", "text"): its context is no text the user reads.
  for (const Token& t : tokenize(source)) {
    const size_t n = tokens.size();
    if (t.kind == Token::Literal && n >= 2 && tokens[n - 2].text == "VT_TR" && tokens[n - 1].text == "(") continue;
    tokens.push_back(t);
  }
  std::map<std::string, std::string> constants;  // NAME = "text", NAME = VT_TR("Context", "text")
  for (size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].kind != Token::Identifier || !all_caps(tokens[i].text) || tokens[i + 1].text != "=") continue;
    if (tokens[i + 2].kind == Token::Literal) constants[tokens[i].text] = tokens[i + 2].text;
    // VT_TR ( , "text": the context is left out above
    if (tokens[i + 2].text == "VT_TR" && i + 5 < tokens.size() && tokens[i + 5].kind == Token::Literal)
      constants[tokens[i].text] = tokens[i + 5].text;
  }

  // The table of the messages of the steps' failures: every text in its braces.
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != Token::Identifier || tokens[i].text != "kFailureTexts") continue;
    size_t j = i + 1;
    while (j < tokens.size() && tokens[j].text != "{" && tokens[j].text != ";") ++j;
    if (j == tokens.size() || tokens[j].text != "{") continue;
    for (int depth = 0; j < tokens.size(); ++j) {
      if (tokens[j].text == "{") ++depth;
      if (tokens[j].text == "}" && --depth == 0) break;
      if (tokens[j].kind == Token::Literal) texts.insert(tokens[j].text);
    }
  }

  static const std::set<std::string> kReporters = {"error_box", "fail"};
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind == Token::Literal && starts_with_error(tokens[i].text)) texts.insert(tokens[i].text);
    if (tokens[i].kind != Token::Identifier || !kReporters.count(tokens[i].text) || tokens[i + 1].text != "(")
      continue;
    int depth = 0;
    for (size_t j = i + 1; j < tokens.size(); ++j) {
      const Token& t = tokens[j];
      if (t.text == "(" && t.kind == Token::Punct) ++depth;
      if (t.text == ")" && t.kind == Token::Punct && --depth == 0) break;
      if (t.kind == Token::Literal) texts.insert(t.text);
      if (t.kind == Token::Identifier && constants.count(t.text)) texts.insert(constants[t.text]);
    }
  }
}

std::set<std::string> error_texts() {
  std::set<std::string> raw;
  for (const auto& entry : fs::recursive_directory_iterator(VELTARO_SOURCES)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) collect(read_all(entry.path()), raw);
  }
  std::set<std::string> texts;
  for (std::string text : raw) {
    text = text.substr(0, text.find('%'));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty()) texts.insert(text);
  }
  return texts;
}

// Runs of blanks and line ends count as one blank, so the guide may wrap lines.
std::string squeeze(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (blank && !out.empty() && out.back() == ' ') continue;
    out += blank ? ' ' : c;
  }
  return out;
}

bool valid_utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += extra + 1;
  }
  return true;
}

TEST(UserGuide, CollectsTheProgramsErrorTexts) {
  // Guards the collection itself: texts of each kind of source must be found.
  const std::set<std::string> texts = error_texts();
  for (const char* known : {"Недостаточно данных!",                         // the failures' table
                            "Задан некорректный коэффициент \"К\" !",       // escaped quotes
                            "Нет данных для печати!",                       // error_box through a constant
                            "Ошибка загрузки файла настроек!",              // a logged line beginning "Ошибка"
                            "Ошибка исходных данных!",                      // the fill dialog's box
                            "Ошибка принтера:"})                            // a printer failure with a placeholder
    EXPECT_TRUE(texts.count(known)) << known;
  EXPECT_GE(texts.size(), 20u);
}

TEST(UserGuide, ExplainsEveryErrorText) {
  const std::string guide = read_all(VELTARO_GUIDE);
  ASSERT_FALSE(guide.empty()) << VELTARO_GUIDE;
  const std::string text = squeeze(guide);
  for (const std::string& error : error_texts())
    EXPECT_NE(text.find(squeeze(error)), std::string::npos) << "readme.txt does not explain: " << error;
}

TEST(UserGuide, IsPlainUtf8Text) {
  const std::string guide = read_all(VELTARO_GUIDE);
  EXPECT_TRUE(valid_utf8(guide));
  EXPECT_FALSE(guide.starts_with("\xEF\xBB\xBF")) << "no byte-order mark";
  EXPECT_EQ(guide.find('\r'), std::string::npos) << "LF line ends";
  EXPECT_EQ(guide.find('\t'), std::string::npos) << "blanks, not tabs, keep the layout in any viewer";
}

}  // namespace
