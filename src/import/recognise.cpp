#include "import/recognise.h"

#include <memory>
#include <string>

#include "core/text.h"
#include "import/log_file.h"
#include "import/log_source.h"
#include "import/vocabulary.h"

namespace veltaro {

namespace {

constexpr size_t kHeaderLines = 16;
// A '#' preamble may be longer than the lines examined; the header line
// number is 8-bit, so no header is looked for past line 255.
constexpr size_t kPreambleLines = 255;

enum class Preamble : bool { counted, skipped };

struct Scan {
  LogKind kind = LogKind::unknown;
  LogColumns cols;
  uint8_t head_line = 0;
  char splitter = 0;
  LogColumns nearest;  // the undecided line and separator with the most roles
  int nearest_roles = 0;
  LogColumns gas_trims;
  TimeColumn time{};
  LogColumns temperatures{};
};

int roles_in(const LogColumns& c) {
  return (c.ob != 0) + (c.vpr_benz != 0) + (c.vpr_gas != 0) + (c.map != 0) + (c.sft != 0) + (c.lft != 0);
}

bool comment_line(std::string_view line) {
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  return line.starts_with('#');
}

// The first 16 examined lines, each split by TAB, ';' and ',' in turn: the
// first line and separator whose roles decide a kind. The column vocabulary
// alone decides as it always has; the roles it left empty on the deciding
// line are then looked for in the second table.
Scan scan_header(std::string_view text, Charset charset, Vocabulary vocabulary, Preamble preamble) {
  Scan s;
  TextLines reader(text);
  std::string_view line;
  size_t examined = 0;
  for (size_t number = 1; examined < kHeaderLines && number <= kPreambleLines && reader.next(line); ++number) {
    if (preamble == Preamble::skipped && comment_line(line)) continue;
    ++examined;
    for (const char separator : {'\t', ';', ','}) {
      const LineFields fields = split_line(line, separator);
      if (fields.count < 3) continue;
      LogColumns cols = classify_header(fields, charset, vocabulary);
      const LogKind kind = kind_of(cols);
      if (kind == LogKind::unknown) {
        if (roles_in(cols) > s.nearest_roles) {
          s.nearest_roles = roles_in(cols);
          s.nearest = cols;
        }
        continue;
      }
      // The roles the deciding pass left empty, by the kind now known
      // (a gas-controller log's temperatures among them).
      fill_from_second_table(fields, charset, kind, cols);
      // Both injection times found beside the trims: a gas-controller log
      // with the engine controller's trims (its temperatures looked for too).
      LogKind decided = kind;
      if (kind == LogKind::ecu && kind_of(cols) == LogKind::gas) {
        decided = LogKind::gas;
        fill_from_second_table(fields, charset, decided, cols);
      }
      mark_percent_captions(fields, charset, cols);
      if (decided == LogKind::gas) s.gas_trims = gas_log_trims(fields, charset, cols);
      s.time = time_column(fields, charset);
      s.temperatures = decided == LogKind::gas ? cols : temperature_columns(fields, charset, cols);
      s.kind = decided;
      s.cols = cols;
      s.head_line = static_cast<uint8_t>(number);
      s.splitter = separator;
      return s;
    }
  }
  return s;
}

// Every way of reading the header, the column vocabulary on the lines as they
// are first: what it recognises stays as it always was.
Scan scan_all(std::string_view text, Charset charset, bool preamble_read) {
  Scan nearest;
  for (const Vocabulary vocabulary : {Vocabulary::column, Vocabulary::with_second}) {
    for (const Preamble preamble : {Preamble::counted, Preamble::skipped}) {
      if (preamble == Preamble::skipped && !preamble_read) continue;
      Scan s = scan_header(text, charset, vocabulary, preamble);
      if (s.kind != LogKind::unknown) return s;
      if (s.nearest_roles > nearest.nearest_roles) nearest = s;
    }
  }
  return nearest;
}

void take(const Scan& s, Recognition& r) {
  r.layout.file_kind = s.kind;
  r.layout.cols = s.kind == LogKind::unknown ? LogColumns{} : s.cols;
  r.layout.head_line = s.head_line;
  r.layout.splitter = s.splitter;
  r.nearest = s.nearest;
  r.gas_trims = s.gas_trims;
  r.time = s.time;
  r.temperatures = s.temperatures;
}

CharsetHint charset_hint(std::string_view head, Charset charset) {
  const bool utf8 = is_utf8(head);
  // In well-formed UTF-8 these bytes only lead a character (U+0400..U+047F).
  const bool cyrillic = utf8 && head.find_first_of("\xD0\xD1") != std::string_view::npos;
  if (charset != Charset::utf8 && utf8 && cyrillic) return CharsetHint::utf8;
  if (charset == Charset::utf8 && !utf8) {
    for (const char c : head)
      if (static_cast<unsigned char>(c) >= 0xC0) return CharsetHint::cp1251;
  }
  return CharsetHint::none;
}

}  // namespace

Recognition recognise_text(std::string_view text, Charset charset) {
  Recognition r;
  take(scan_all(text, charset, true), r);
  return r;
}

Recognition recognise_log(std::string_view path, Charset charset) {
  Recognition r;
  r.layout.cur_file = std::string(path);
  FileBytes head;
  if (!file_exists(path) || !read_log_file(path, head, kHeaderLines)) return r;
  r.read = true;
  r.empty = head.text().empty();

  // The file as it is, by the column vocabulary: what it recognises stays.
  const Scan plain = scan_header(head.text(), charset, Vocabulary::column, Preamble::counted);
  if (plain.kind != LogKind::unknown) {
    take(plain, r);
    return r;
  }
  // A log recorded in another shape is read as the wide table made of it.
  r.conversion = convert_log_file(path, charset);
  if (r.conversion.kind == FormatOutcome::Kind::converted) {
    // The loaders read the lines of this table: the log is converted once.
    r.layout.converted = std::make_shared<const WideTable>(std::move(r.conversion.table));
    take(scan_all(r.layout.converted->text, Charset::utf8, true), r);
    return r;
  }
  if (r.conversion.kind == FormatOutcome::Kind::refused) return r;

  FileBytes preamble;
  if (!read_log_file(path, preamble, kPreambleLines)) return r;
  take(scan_all(preamble.text(), charset, true), r);
  if (r.layout.file_kind == LogKind::unknown) r.hint = charset_hint(head.text(), charset);
  return r;
}

Message missing_roles_line(const LogColumns& nearest, LogKind wanted) {
  std::vector<Message> missing;
  const auto add = [&missing](bool found, MessageKey role) {
    if (found) return;
    missing.emplace_back(role);
  };
  add(nearest.ob != 0, VT_TR("LogPhrase", "обороты"));
  if (wanted == LogKind::gas) {
    add(nearest.vpr_benz != 0, VT_TR("LogPhrase", "время впрыска бензина"));
    add(nearest.vpr_gas != 0, VT_TR("LogPhrase", "время впрыска газа"));
  } else {
    add(nearest.sft != 0, VT_TR("LogPhrase", "кратковременная коррекция"));
  }
  if (missing.empty()) return {};
  return msg(VT_TR("LogLine", "Не найдены столбцы: %1."), phrase_list(std::move(missing), ", "));
}

Message charset_hint_line(CharsetHint hint) {
  switch (hint) {
    case CharsetHint::utf8:
      return VT_TR("LogLine", "Похоже, файл записан в кодировке UTF-8: выберите «UTF8» в списке «Кодировка» на "
                              "странице «Настройки данных».");
    case CharsetHint::cp1251:
      return VT_TR("LogLine", "Похоже, файл записан в однобайтовой кодировке Windows: выберите «CP1251» (русский, "
                              "украинский) или «CP1250» (польский) в списке «Кодировка» на странице «Настройки "
                              "данных».");
    case CharsetHint::none:
      break;
  }
  return {};
}

std::vector<Message> refusal_lines(const Recognition& r, LogKind wanted) {
  std::vector<Message> lines;
  if (!r.read || r.empty) return lines;
  if (r.conversion.kind == FormatOutcome::Kind::refused) {
    lines.push_back(r.conversion.reason);
  } else {
    if (r.conversion.kind == FormatOutcome::Kind::converted)
      lines.push_back(format_lines(*r.layout.converted).front());
    Message missing = wanted == LogKind::unknown ? Message() : missing_roles_line(r.nearest, wanted);
    if (!missing.empty()) lines.push_back(std::move(missing));
  }
  Message hint = charset_hint_line(r.hint);
  if (!hint.empty()) lines.push_back(std::move(hint));
  return lines;
}

}  // namespace veltaro
