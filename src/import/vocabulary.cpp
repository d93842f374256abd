#include "import/vocabulary.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "import/charset.h"

namespace veltaro {

namespace {

bool has(std::string_view field, std::string_view text) { return field.find(text) != std::string_view::npos; }

template <size_t N>
bool has_any(std::string_view field, const std::array<std::string_view, N>& texts) {
  for (const std::string_view t : texts)
    if (has(field, t)) return true;
  return false;
}

// Captions that name a learned or long-term trim: never the short-term trim.
constexpr std::array<std::string_view, 13> kLongTermMarks = {
    "ДОЛГОВРЕМ", "ДОЛГОСРОЧ", "ДЛИННАЯ", "DŁUGO", "LONG", "LEARN", "ADAPT",
    "_LOW",      "_MID",      "_HIGH",   "_INUSE", "МУЛЬТИПЛИКАТИВН", "FRA_W"};
// Captions of things that are no fuel trim although they say "correction":
// oxygen sensors, mixture ratios, ignition timing.
constexpr std::array<std::string_view, 12> kNotTrimMarks = {
    "ДАТЧИК КИСЛОРОДА", "СООТНОШЕН", "ЛЯМБДА", "LAMBDA", "AFR",   "O2S",
    "EQUIV",            "УОЗ",       "ОПЕРЕЖЕН", "IGN",  "TIMING", "SPARK"};
// Captions that name the short-term trim itself.
constexpr std::array<std::string_view, 5> kShortTermMarks = {"КРАТКОВРЕМ", "КРАТКОСРОЧ", "КОРОТК", "SHORT",
                                                             "KRÓTK"};

struct Marks {
  bool long_term = false;
  bool not_trim = false;
  bool short_named = false;
};

Marks marks_of(std::string_view field) {
  return {has_any(field, kLongTermMarks), has_any(field, kNotTrimMarks), has_any(field, kShortTermMarks)};
}

// Names that take a role only while it is free; a field whose role is taken
// is tried against the names after it.
struct FreeRoleName {
  std::string_view text;
  uint8_t LogColumns::*role;
  bool bare_correction;  // "correction" alone: a trim only by the looks of it
};
constexpr FreeRoleName kFreeRoleNames[] = {
    {"REALPCOL", &LogColumns::map, false},
    {"RPM", &LogColumns::ob, false},
    {"ОБОРОТЫ", &LogColumns::ob, false},
    {"REALAVGTG", &LogColumns::vpr_gas, false},
    {"REALAVGTB", &LogColumns::vpr_benz, false},
    {"ДЛИТЕЛЬНОСТЬ ВПРЫСКА", &LogColumns::vpr_benz, false},
    {"МУЛЬТИПЛИКАТИВНАЯ СОСТАВЛЯЮЩАЯ КОРРЕКЦИИ", &LogColumns::lft, false},
    {"КОРРЕКЦИЯ", &LogColumns::sft, true},
    {"КОЭФФИЦИЕНТ КОРРЕКЦИИ", &LogColumns::sft, true},
};

// Working state of one header line under the column vocabulary.
struct ColumnPass {
  LogColumns cols;
  bool sft_bare = false;  // the short-term trim was taken by a bare "correction"
};

// A trim role for this field, or none: a field that names a long-term trim is
// never the short-term one, an oxygen sensor or ignition caption no trim at
// all, and a field that names the short-term trim replaces a bare "correction".
bool may_take_trim(uint8_t LogColumns::*role, const Marks& m) {
  if (m.not_trim) return false;
  return !(role == &LogColumns::sft && m.long_term);
}

// Classifies one upper-case header field by the column vocabulary.
void classify(std::string_view field, int number, ColumnPass& pass) {
  LogColumns& c = pass.cols;
  const auto n = static_cast<uint8_t>(number);  // column numbers are 8-bit
  // Exact names always take the role, replacing an earlier column.
  if (field == "MAP") {
    c.map = n;
    return;
  }
  if (field == "GIRI") {
    c.ob = n;
    return;
  }
  if (field == "GAS" || field == "INJ." || field == "INJ,") {
    c.vpr_gas = n;
    return;
  }
  if (field == "BENZ" || field == "INJ.BNZ" || field == "INJ,BNZ") {
    c.vpr_benz = n;
    return;
  }
  const Marks m = marks_of(field);
  const auto is_trim = [](uint8_t LogColumns::*role) { return role == &LogColumns::sft || role == &LogColumns::lft; };
  for (const FreeRoleName& name : kFreeRoleNames) {
    if (!has(field, name.text)) continue;
    if (is_trim(name.role) && !may_take_trim(name.role, m)) continue;
    if (name.role == &LogColumns::sft && c.sft != 0 && pass.sft_bare && m.short_named) {
      c.sft = n;
      pass.sft_bare = false;
      return;
    }
    if (c.*name.role == 0) {
      c.*name.role = n;
      if (name.role == &LogColumns::sft) pass.sft_bare = name.bare_correction && !m.short_named;
      return;
    }
  }
  // Scanner names: a match decides the field even when its role is taken.
  const auto take = [&](uint8_t LogColumns::*role) {
    if (role == &LogColumns::sft && c.sft != 0 && pass.sft_bare && m.short_named) {
      c.sft = n;
      pass.sft_bare = false;
    } else if (c.*role == 0) {
      c.*role = n;
    }
  };
  const bool fuel = has(field, "FUEL");
  if (fuel && (has(field, "PW") || has(field, "POW"))) return take(&LogColumns::vpr_benz);
  if (has(field, "TIME CORR")) return take(&LogColumns::vpr_benz);
  const bool ft_or_trim = has(field, "FT") || has(field, "TRIM");
  if (has(field, "LONG") && ft_or_trim && may_take_trim(&LogColumns::lft, m)) return take(&LogColumns::lft);
  if ((has(field, "SHRT") || fuel || has(field, "SHORT")) && ft_or_trim && may_take_trim(&LogColumns::sft, m))
    return take(&LogColumns::sft);
  if ((has(field, "LFT") || has(field, "LTFT")) && may_take_trim(&LogColumns::lft, m))
    return take(&LogColumns::lft);
  if ((has(field, "SFT") || has(field, "STFT")) && may_take_trim(&LogColumns::sft, m))
    return take(&LogColumns::sft);
}

// ---- The second table ------------------------------------------------------

// A caption as words: runs of letters and digits (any byte above 127 counts
// as a letter, so Cyrillic and Polish words stay whole); a unit in brackets
// at the end is left out.
struct Words {
  std::array<std::string_view, 24> word{};
  int count = 0;
};

Words words_of(std::string_view caption) {
  // "Obroty [obr/min]", "Gaz (ms)": the unit is no part of the name.
  while (!caption.empty() && (caption.back() == ' ' || caption.back() == '"')) caption.remove_suffix(1);
  if (!caption.empty() && (caption.back() == ')' || caption.back() == ']')) {
    const size_t open = caption.find_last_of(caption.back() == ')' ? '(' : '[');
    if (open != std::string_view::npos && open > 0) caption = caption.substr(0, open);
  }
  Words w;
  size_t i = 0;
  while (i < caption.size() && w.count < static_cast<int>(w.word.size())) {
    const auto letter = [](char ch) {
      const auto u = static_cast<unsigned char>(ch);
      return u >= 128 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    };
    while (i < caption.size() && !letter(caption[i])) ++i;
    const size_t start = i;
    while (i < caption.size() && letter(caption[i])) ++i;
    if (i > start) w.word[w.count++] = caption.substr(start, i - start);
  }
  return w;
}

// A name of the second table: words separated by blanks; a word ending in '*'
// matches any word it begins; a name starting with '=' must be the whole
// caption, otherwise its words may stand anywhere in it, in a row.
bool name_matches(std::string_view name, const Words& caption) {
  const bool whole = !name.empty() && name.front() == '=';
  if (whole) name.remove_prefix(1);
  std::array<std::string_view, 8> wanted{};
  std::array<bool, 8> prefix{};
  int count = 0;
  for (size_t i = 0; i < name.size() && count < static_cast<int>(wanted.size());) {
    size_t end = name.find(' ', i);
    if (end == std::string_view::npos) end = name.size();
    std::string_view word = name.substr(i, end - i);
    prefix[count] = !word.empty() && word.back() == '*';
    if (prefix[count]) word.remove_suffix(1);
    if (!word.empty()) wanted[count++] = word;
    i = end + 1;
  }
  if (count == 0 || (whole && count != caption.count)) return false;
  for (int start = 0; start + count <= caption.count; ++start) {
    bool all = true;
    for (int k = 0; k < count && all; ++k) {
      const std::string_view word = caption.word[start + k];
      all = prefix[k] ? word.starts_with(wanted[k]) : word == wanted[k];
    }
    if (all) return true;
    if (whole) break;
  }
  return false;
}

struct SecondName {
  std::string_view name;
  uint8_t LogColumns::*role;
};

// Gas-controller programs' captions (Polish, English, Russian). Gas times come
// before petrol times so that "время впрыска газа" is never a petrol time.
// "MAP" itself is the column vocabulary's, written exactly: a " MAP" with a
// blank before it stays no pressure column.
constexpr SecondName kGasNames[] = {
    {"=GAZ", &LogColumns::vpr_gas},
    {"=GAS", &LogColumns::vpr_gas},
    {"=LPG", &LogColumns::vpr_gas},
    {"=ГАЗ", &LogColumns::vpr_gas},
    {"CZAS WTRYSKU GAZU", &LogColumns::vpr_gas},
    {"WTRYSK GAZU", &LogColumns::vpr_gas},
    {"LPG INJ TIME", &LogColumns::vpr_gas},
    {"GAS INJ TIME", &LogColumns::vpr_gas},
    {"GAS INJECTION TIME", &LogColumns::vpr_gas},
    {"ВРЕМЯ ВПРЫСКА ГАЗА", &LogColumns::vpr_gas},
    {"=BENZYNA", &LogColumns::vpr_benz},
    {"=GASOLINE", &LogColumns::vpr_benz},
    {"=PETROL", &LogColumns::vpr_benz},
    {"=БЕНЗИН", &LogColumns::vpr_benz},
    {"CZAS WTRYSKU BENZYNY", &LogColumns::vpr_benz},
    {"WTRYSK BENZYNY", &LogColumns::vpr_benz},
    {"PET INJ TIME", &LogColumns::vpr_benz},
    {"PETROL INJ TIME", &LogColumns::vpr_benz},
    {"PETROL INJECTION TIME", &LogColumns::vpr_benz},
    {"ВРЕМЯ ВПРЫСКА БЕНЗИНА", &LogColumns::vpr_benz},
    {"PODCIŚNIENIE", &LogColumns::map},
    {"PODCISNIENIE", &LogColumns::map},
    {"MANIFOLD", &LogColumns::map},
    {"ДАВЛЕНИЕ ВО ВПУСКНОМ КОЛЛЕКТОРЕ", &LogColumns::map},
    {"ДАВЛЕНИЕ ВО ВПУСКНОМ", &LogColumns::map},
    {"РАЗРЕЖЕНИЕ", &LogColumns::map},
};

// Temperatures a gas-controller log may carry: of the reducer and of the
// engine's coolant.
constexpr SecondName kGasTemperatureNames[] = {
    {"T RID", &LogColumns::temp_reducer},
    {"REDUCER T*", &LogColumns::temp_reducer},
    {"TEMP REDUKTORA", &LogColumns::temp_reducer},
    {"TEMPERATURA REDUKTORA", &LogColumns::temp_reducer},
    {"T REDUKTORA", &LogColumns::temp_reducer},
    {"ТЕМПЕРАТУРА РЕДУКТОРА", &LogColumns::temp_reducer},
    {"ТЕМП РЕДУКТОРА", &LogColumns::temp_reducer},
    {"ТЕМПЕРАТУРА ИСПАРИТЕЛЯ", &LogColumns::temp_reducer},
    {"=ECT", &LogColumns::temp_coolant},
    {"COOLANT*", &LogColumns::temp_coolant},
    {"ENGINE TEMP*", &LogColumns::temp_coolant},
    {"ТЕМПЕРАТУРА ОЖ", &LogColumns::temp_coolant},
    {"ТЕМП ОЖ", &LogColumns::temp_coolant},
    {"ТЕМПЕРАТУРА ОХЛАЖДАЮЩЕЙ*", &LogColumns::temp_coolant},
    {"ТЕМПЕРАТУРА ДВИГАТЕЛЯ", &LogColumns::temp_coolant},
    {"TEMPERATURA SILNIKA", &LogColumns::temp_coolant},
    {"TEMP SILNIKA", &LogColumns::temp_coolant},
};

// Engine speed, in either kind of log; never a vehicle speed.
constexpr SecondName kSpeedNames[] = {
    {"ENGINE SPEED", &LogColumns::ob},      {"ENGINESPEED", &LogColumns::ob},
    {"=NMOT", &LogColumns::ob},             {"NMOT W", &LogColumns::ob},
    {"NMOT", &LogColumns::ob},              {"MOTORDREHZAHL", &LogColumns::ob},
    {"ЧАСТОТА ВРАЩЕНИЯ", &LogColumns::ob},  {"ОБЕРТИ", &LogColumns::ob},
    {"OBROTY SILNIKA", &LogColumns::ob},    {"=OBROTY", &LogColumns::ob},
    {"ENGINE RPM", &LogColumns::ob},        {"=ОБОРОТЫ ДВИГАТЕЛЯ", &LogColumns::ob},
};

// Scanner captions (OBD apps, ME7 logger, VCDS, EvoScan, SSM loggers, Russian,
// Ukrainian and Polish tools). Bank 1 before bank 2 is the caller's part.
constexpr SecondName kScannerNames[] = {
    {"IPW", &LogColumns::vpr_benz},
    {"INJECTOR PW", &LogColumns::vpr_benz},
    {"INJECTOR PULSE WIDTH", &LogColumns::vpr_benz},
    {"INJECTOR PULSEWIDTH", &LogColumns::vpr_benz},
    {"INJPULSEWIDTH", &LogColumns::vpr_benz},
    {"INJ PW", &LogColumns::vpr_benz},
    {"INJ ON TIME", &LogColumns::vpr_benz},
    {"INJ TIME", &LogColumns::vpr_benz},
    {"INJECTION TIME", &LogColumns::vpr_benz},
    {"FUELINJECTORONTIME", &LogColumns::vpr_benz},
    {"TI B1", &LogColumns::vpr_benz},
    {"ВРЕМЯ ВПРЫСКА", &LogColumns::vpr_benz},
    {"ДЛИТЕЛЬНОСТЬ ИМПУЛЬСА ВПРЫСКА", &LogColumns::vpr_benz},
    {"=ВПРЫСК", &LogColumns::vpr_benz},
    {"EINSPRITZZEIT", &LogColumns::vpr_benz},
    {"CZAS WTRYSKU", &LogColumns::vpr_benz},
    {"ЧАС ВПОРСКУВАННЯ", &LogColumns::vpr_benz},
    {"LAMBDACONTROL", &LogColumns::sft},
    {"=LAMBDA CONTROL", &LogColumns::sft},
    {"FR W", &LogColumns::sft},
    {"O2FEEDBACKTRIM", &LogColumns::sft},
    {"A F CORRECTION", &LogColumns::sft},
    {"F AFR C", &LogColumns::sft},
    {"FUEL CORRECT*", &LogColumns::sft},
    {"КРАТКОВРЕМ*", &LogColumns::sft},
    {"КРАТКОСРОЧ*", &LogColumns::sft},
    {"КОРОТК*", &LogColumns::sft},
    {"KOREKTA PALIWA KRÓTKO*", &LogColumns::sft},
    {"KRÓTKOTERMIN*", &LogColumns::sft},
    {"КОРОТКОЧАС*", &LogColumns::sft},
    {"ADAPTATIONPARTIAL", &LogColumns::lft},
    {"FRA W", &LogColumns::lft},
    {"FUELTRIM INUSE", &LogColumns::lft},
    {"A F LEARNING", &LogColumns::lft},
    {"F AFR L", &LogColumns::lft},
    {"FUEL LEARN*", &LogColumns::lft},
    {"ДОЛГОВРЕМ*", &LogColumns::lft},
    {"ДОЛГОСРОЧ*", &LogColumns::lft},
    {"ДЛИННАЯ КОРРЕКЦ*", &LogColumns::lft},
    {"KOREKTA PALIWA DŁUGO*", &LogColumns::lft},
    {"DŁUGOTERMIN*", &LogColumns::lft},
    {"ДОВГОСТРОК*", &LogColumns::lft},
    {"FUEL SYSTEM STATUS", &LogColumns::status},
    {"FUEL SYSTEM 1 STATUS", &LogColumns::status},
    {"FUEL SYSTEM STATE", &LogColumns::status},
    {"FUEL SYS STATUS", &LogColumns::status},
    {"FUEL SYS1", &LogColumns::status},
    {"FUEL STATUS", &LogColumns::status},
    {"=FUEL SYSTEM", &LogColumns::status},
    {"FUELSYS*", &LogColumns::status},
    {"СОСТОЯНИЕ ТОПЛИВНОЙ СИСТЕМЫ", &LogColumns::status},
    {"СТАТУС ТОПЛИВНОЙ СИСТЕМЫ", &LogColumns::status},
    {"СОСТОЯНИЕ СИСТЕМЫ ТОПЛИВОПОДАЧИ", &LogColumns::status},
    {"=CL OL", &LogColumns::status},
    {"=OL CL", &LogColumns::status},
    {"=B LR", &LogColumns::status},
    {"LOOP STATUS", &LogColumns::status},
    {"CLOSED LOOP", &LogColumns::status},
};

// The engine controller's trims as gas-controller programs log them beside
// their own columns (bank 1; "FAST2", "SLOW2" are bank 2).
constexpr SecondName kGasLogTrimNames[] = {
    {"=FAST", &LogColumns::sft},
    {"=SLOW", &LogColumns::lft},
};

// What a caption must not be for a role of the second table.
bool excluded(uint8_t LogColumns::*role, std::string_view upper, const Words& w) {
  const bool temperature = has(upper, "TEMP") || has(upper, "ТЕМП") || (w.count > 0 && w.word[0] == "T");
  const bool pressure = has(upper, "PRESS") || has(upper, "ДАВЛЕН") || has(upper, "CIŚNIEN") ||
                        has(upper, "CISNIEN");
  if (role == &LogColumns::vpr_benz || role == &LogColumns::vpr_gas) {
    // A duty cycle in percent is no injection time, nor a temperature or a pressure.
    if (temperature || pressure || has(upper, "%") || has(upper, "DUTY")) return true;
    for (int k = 0; k < w.count; ++k)
      if (w.word[k] == "DC") return true;
    // A petrol time never comes from a gas column.
    if (role == &LogColumns::vpr_benz &&
        (has(upper, "ГАЗ") || has(upper, "GAZU") || has(upper, "LPG") ||
         (upper.find("GAS") != std::string_view::npos && !has(upper, "GASOLINE"))))
      return true;
    return false;
  }
  if (role == &LogColumns::map) return temperature || has(upper, "ГАЗА") || has(upper, "GAS");
  if (role == &LogColumns::sft) return marks_of(upper).long_term;
  return false;
}

// A caption that names the second bank (or cylinder row) of a V engine.
bool bank_two(std::string_view upper, const Words& w) {
  if (has(upper, "#2")) return true;
  for (int k = 0; k < w.count; ++k) {
    const std::string_view word = w.word[k];
    if (word == "B2" || word == "BANK2" || word == "BLOK2") return true;
    if (word == "2" && k > 0) {
      const std::string_view before = w.word[k - 1];
      if (before == "BANK" || before == "БЛОК" || before == "БАНК" || before == "BLOK" || before == "BANCO" ||
          before == "RZĄD")
        return true;
    }
  }
  return false;
}

struct Caption {
  std::string upper;
  Words words;
  bool bank_two = false;
};

enum class Roles : bool { all, times_only };

template <size_t N>
void fill_roles(const SecondName (&names)[N], const std::vector<Caption>& captions, std::vector<bool>& claimed,
                LogColumns& cols, Roles roles = Roles::all) {
  for (const SecondName& name : names) {
    if (cols.*name.role != 0) continue;
    if (roles == Roles::times_only && name.role != &LogColumns::vpr_benz && name.role != &LogColumns::vpr_gas)
      continue;
    // Bank 1 (or no bank) first; the second bank only when the first has none.
    for (const bool second_bank : {false, true}) {
      for (size_t f = 0; f < captions.size() && f < 255; ++f) {
        const Caption& c = captions[f];
        if (claimed[f] || c.bank_two != second_bank) continue;
        if (!name_matches(name.name, c.words) || excluded(name.role, c.upper, c.words)) continue;
        cols.*name.role = static_cast<uint8_t>(f + 1);
        claimed[f] = true;
        break;
      }
      if (cols.*name.role != 0) break;
    }
  }
}

std::string upper_field(std::string_view raw, Charset charset) {
  return charset == Charset::utf8 ? utf8_simple_upper(raw) : utf8_simple_upper(to_utf8(raw, charset));
}

// The captions of a header line as the second table reads them, and which
// fields the roles already in `cols` hold.
void prepare_captions(const LineFields& fields, Charset charset, const LogColumns& cols, std::vector<Caption>& captions,
                      std::vector<bool>& claimed) {
  const int count = std::min<int>(fields.count, 255);
  captions.assign(static_cast<size_t>(count), Caption{});
  claimed.assign(static_cast<size_t>(count), false);
  for (int f = 1; f <= count; ++f) {
    Caption& c = captions[f - 1];
    c.upper = upper_field(fields.field[f], charset);
    c.words = words_of(c.upper);
    c.bank_two = bank_two(c.upper, c.words);
  }
  for (const uint8_t taken : {cols.ob, cols.vpr_benz, cols.vpr_gas, cols.map, cols.sft, cols.lft, cols.status,
                              cols.temp_reducer, cols.temp_coolant})
    if (taken != 0 && taken <= count) claimed[taken - 1] = true;
}

// Which trim a caption names by itself, by the column vocabulary or the
// second table: what a bank's pair can be made of.
enum class TrimRole : uint8_t { none, sft, lft };

TrimRole trim_role_of(const Caption& c) {
  ColumnPass alone;
  classify(c.upper, 1, alone);
  if (alone.cols.sft == 1) return TrimRole::sft;
  if (alone.cols.lft == 1) return TrimRole::lft;
  const auto named = [&c](const auto& names) {
    for (const SecondName& n : names) {
      if (n.role != &LogColumns::sft && n.role != &LogColumns::lft) continue;
      if (name_matches(n.name, c.words) && !excluded(n.role, c.upper, c.words))
        return n.role == &LogColumns::sft ? TrimRole::sft : TrimRole::lft;
    }
    return TrimRole::none;
  };
  if (const TrimRole r = named(kScannerNames); r != TrimRole::none) return r;
  return named(kGasLogTrimNames);
}

// The short- and long-term trims come from one bank, bank 1 first: the
// engine controller corrects each bank by its own pair, and a short-term trim
// of one bank over the other's learned trim is neither bank's correction. A
// long-term trim of the other bank only is no long-term trim.
void pair_trim_banks(const std::vector<Caption>& captions, LogColumns& cols) {
  const size_t count = captions.size();
  if (cols.sft == 0 || cols.sft > count) return;
  const auto other_role = [&cols](size_t column) {
    for (const uint8_t taken : {cols.ob, cols.vpr_benz, cols.vpr_gas, cols.map, cols.status, cols.temp_reducer,
                                cols.temp_coolant})
      if (taken == column) return true;
    return false;
  };
  const auto first = [&](TrimRole role, bool second_bank) -> uint8_t {
    for (size_t f = 0; f < count && f < 255; ++f) {
      const Caption& c = captions[f];
      if (c.bank_two != second_bank || other_role(f + 1) || trim_role_of(c) != role) continue;
      return static_cast<uint8_t>(f + 1);
    }
    return 0;
  };
  bool bank = captions[cols.sft - 1].bank_two;
  if (bank) {
    if (const uint8_t bank_one = first(TrimRole::sft, false); bank_one != 0) {
      cols.sft = bank_one;
      bank = false;
    }
  }
  if (cols.lft != 0 && cols.lft <= count && captions[cols.lft - 1].bank_two != bank)
    cols.lft = first(TrimRole::lft, bank);
}

}  // namespace

LogKind kind_of(const LogColumns& cols) {
  if (cols.ob == 0) return LogKind::unknown;
  if (cols.vpr_benz != 0 && cols.vpr_gas != 0) return LogKind::gas;
  if (cols.sft != 0) return LogKind::ecu;
  return LogKind::unknown;
}

void fill_from_second_table(const LineFields& fields, Charset charset, LogKind kind, LogColumns& cols) {
  std::vector<Caption> captions;
  std::vector<bool> claimed;
  prepare_captions(fields, charset, cols, captions, claimed);
  const int count = static_cast<int>(captions.size());
  fill_roles(kSpeedNames, captions, claimed, cols);
  if (kind != LogKind::ecu) fill_roles(kGasNames, captions, claimed, cols);
  if (kind == LogKind::gas) fill_roles(kGasTemperatureNames, captions, claimed, cols);
  if (kind != LogKind::gas) fill_roles(kScannerNames, captions, claimed, cols);
  // A gas-controller program's log that carries the engine controller's trims
  // looks like a scanner's to the column vocabulary: its petrol (and gas)
  // time columns are in the gas-controller names.
  if (kind == LogKind::ecu) fill_roles(kGasNames, captions, claimed, cols, Roles::times_only);
  pair_trim_banks(captions, cols);
  if (cols.status != 0 && cols.status <= count) {
    const std::string& c = captions[cols.status - 1].upper;
    cols.status_flag = has(c, "B_LR") || has(c, "B LR") || has(c, "CLOSED LOOP") || has(c, "LAMBDA CONTROL ACTIVE");
  }
}

void mark_percent_captions(const LineFields& fields, Charset charset, LogColumns& cols) {
  const auto percent = [&](uint8_t col) {
    return col != 0 && col <= fields.count && fields.field[col].find('%') != std::string_view::npos;
  };
  cols.sft_percent = percent(cols.sft);
  cols.lft_percent = percent(cols.lft);
  cols.vpr_benz_us = cols.vpr_benz != 0 && cols.vpr_benz <= fields.count &&
                     caption_in_microseconds(charset == Charset::utf8 ? std::string(fields.field[cols.vpr_benz])
                                                                      : to_utf8(fields.field[cols.vpr_benz], charset));
}

bool caption_in_microseconds(std::string_view caption) {
  const std::string upper = utf8_simple_upper(caption);
  std::string_view unit = upper;
  while (!unit.empty() && (unit.back() == ' ' || unit.back() == '"')) unit.remove_suffix(1);
  if (!unit.empty() && (unit.back() == ')' || unit.back() == ']')) {
    // "(µs)", "[us]": the unit in brackets at the end.
    const size_t open = unit.find_last_of(unit.back() == ')' ? '(' : '[');
    if (open == std::string_view::npos) return false;
    unit = unit.substr(open + 1, unit.size() - open - 2);
  } else {
    // "IPW_us", "Время впрыска, мкс": the last word.
    const Words w = words_of(unit);
    if (w.count < 2) return false;
    unit = w.word[w.count - 1];
  }
  while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
  while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
  // The micro sign and the Greek mu both upper-case to the Greek capital mu.
  for (const std::string_view us : {"US", "\xCE\x9CS", "МКС", "USEC", "\xCE\x9CSEC", "MICROSECONDS"})
    if (unit == us) return true;
  return false;
}

LogColumns roles_of_captions(const std::vector<std::string>& captions) {
  LineFields fields;
  fields.count = static_cast<int32_t>(std::min<size_t>(captions.size(), MAX_FIELDS));
  for (int32_t f = 1; f <= fields.count; ++f) {
    std::string_view c = captions[static_cast<size_t>(f - 1)];
    while (!c.empty() && c.back() == ' ') c.remove_suffix(1);
    fields.field[f] = c;
  }
  return classify_header(fields, Charset::utf8, Vocabulary::with_second);
}

TrimMarks trim_marks_of(std::string_view caption) {
  const Marks m = marks_of(utf8_simple_upper(caption));
  return {m.long_term, m.not_trim};
}

LogColumns gas_log_trims(const LineFields& fields, Charset charset, const LogColumns& cols) {
  std::vector<Caption> captions;
  std::vector<bool> claimed;
  prepare_captions(fields, charset, cols, captions, claimed);
  LogColumns found = cols;
  fill_roles(kGasLogTrimNames, captions, claimed, found);
  fill_roles(kScannerNames, captions, claimed, found);
  pair_trim_banks(captions, found);
  LogColumns trims;
  trims.sft = found.sft;
  trims.lft = found.lft;
  mark_percent_captions(fields, charset, trims);
  return trims;
}

LogColumns temperature_columns(const LineFields& fields, Charset charset, const LogColumns& cols) {
  std::vector<Caption> captions;
  std::vector<bool> claimed;
  prepare_captions(fields, charset, cols, captions, claimed);
  LogColumns found = cols;
  fill_roles(kGasTemperatureNames, captions, claimed, found);
  LogColumns temps;
  temps.temp_reducer = found.temp_reducer;
  temps.temp_coolant = found.temp_coolant;
  return temps;
}

TimeColumn time_column(const LineFields& fields, Charset charset) {
  struct TimeName {
    std::string_view name;
    double ms_per_unit;
  };
  static constexpr TimeName kNames[] = {{"TEMPO", 1},       {"TIME", 1000},      {"ВРЕМЯ", 1000},
                                        {"SECONDS", 1000},  {"TIMESTAMP", 1000}, {"TIME STAMP", 1000},
                                        {"CZAS", 1000},     {"ЧАС", 1000}};
  const auto trimmed = [](std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '"')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '"')) t.remove_suffix(1);
    return t;
  };
  const int count = std::min<int>(fields.count, 255);
  for (int f = 1; f <= count; ++f) {
    const std::string upper = upper_field(fields.field[f], charset);
    std::string_view caption = trimmed(upper);
    std::string_view unit;
    const size_t bracket = caption.find_first_of("([");
    if (bracket != std::string_view::npos) {
      const size_t close = caption.find_first_of(")]", bracket);
      unit = trimmed(caption.substr(bracket + 1, close == std::string_view::npos ? caption.npos : close - bracket - 1));
      caption = trimmed(caption.substr(0, bracket));
    }
    for (const TimeName& n : kNames) {
      if (caption != n.name) continue;
      double ms = n.ms_per_unit;
      if (unit == "MS" || unit == "МС" || unit == "MSEC") ms = 1;
      else if (unit == "S" || unit == "С" || unit == "SEC" || unit == "СЕК") ms = 1000;
      else if (!unit.empty()) break;  // minutes, a clock format: no time this loader reads
      return TimeColumn{static_cast<uint8_t>(f), ms};
    }
  }
  return {};
}

LogColumns classify_header(const LineFields& fields, Charset charset, Vocabulary vocabulary) {
  ColumnPass pass;
  std::string upper;
  for (int32_t f = 1; f <= fields.count; ++f) {
    upper = upper_field(fields.field[f], charset);
    classify(upper, f, pass);
  }
  LogColumns cols = pass.cols;
  if (vocabulary == Vocabulary::with_second) {
    fill_from_second_table(fields, charset, LogKind::unknown, cols);
  } else if (cols.sft != 0) {
    std::vector<Caption> captions;
    std::vector<bool> claimed;
    prepare_captions(fields, charset, cols, captions, claimed);
    pair_trim_banks(captions, cols);
  }
  mark_percent_captions(fields, charset, cols);
  return cols;
}

}  // namespace veltaro
