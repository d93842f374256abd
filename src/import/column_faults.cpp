// Why a column choice of an engine-controller log cannot be loaded. A role
// the log seems to lack is often there under a caption the vocabulary does
// not know: the user is pointed at that column and told why it was not taken.
#include <string>
#include <string_view>
#include <vector>

#include "core/message.h"
#include "core/text.h"
#include "import/charset.h"
#include "import/ecu_loader.h"
#include "import/vocabulary.h"

namespace veltaro {

namespace {

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

template <size_t N>
bool has_any(std::string_view text, const std::string_view (&parts)[N]) {
  for (const std::string_view p : parts)
    if (has(text, p)) return true;
  return false;
}

// What looks like each role in a caption (upper case), and what rules it out.
constexpr std::string_view kSpeedLooks[] = {"SPEED", "REV", "DREHZAHL", "OBROT", "ОБОРОТ", "ОБЕРТ", "ЧАСТОТА ВРАЩ",
                                            "/MIN", "ОБ/МИН"};
constexpr std::string_view kNotEngineSpeed[] = {"VEHICLE", "ROAD", "WHEEL", "GPS", "KM/H", "КМ/Ч", "MPH", "FAN",
                                                "VSS", "СКОРОСТ", "PRĘDKOŚ", "ВЕНТИЛ", "ТУРБ", "TURBO"};
constexpr std::string_view kTimeLooks[] = {"INJ", "IPW", "PULSE", "WTRYSK", "ВПРЫСК", "ВПОРСК", "EINSPRITZ",
                                           "(MS)", "[MS]", " MS ", "(МС)", " МС "};
// Gas times, and injection quantities, angles and dosing that are no time.
constexpr std::string_view kNotPetrolTime[] = {"GAS", "GAZ", "LPG", "ГАЗ", "QUANT", "MENGE", "REDUC", "UREA",
                                               "ADBLUE", "ANGLE", "WINKEL", "TIMING", "BEGIN", "START", "КОЛИЧ",
                                               "УГОЛ", "ILOŚ", "KĄT"};
// Units a time in ms or µs may be written with (a caption without a unit may be one too).
constexpr std::string_view kTimeUnits[] = {"MS", "US", "\xCE\x9CS", "МС", "МКС", "MSEC", "USEC"};

// The unit in brackets at the end of a caption (upper case), or nothing.
std::string_view bracket_unit(std::string_view upper) {
  while (!upper.empty() && upper.back() == ' ') upper.remove_suffix(1);
  if (upper.empty() || (upper.back() != ')' && upper.back() != ']')) return {};
  const size_t open = upper.find_last_of(upper.back() == ')' ? '(' : '[');
  if (open == std::string_view::npos) return {};
  std::string_view unit = upper.substr(open + 1, upper.size() - open - 2);
  while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
  while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
  return unit.empty() ? std::string_view(" ") : unit;
}

bool time_unit_or_none(std::string_view upper) {
  const std::string_view unit = bracket_unit(upper);
  if (unit.empty()) return true;
  for (const std::string_view u : kTimeUnits)
    if (unit == u) return true;
  return false;
}
constexpr std::string_view kTrimLooks[] = {"TRIM", "КОРРЕКЦ", "KOREKT", "KORREKT", "CORR", "LAMBDA", "ЛЯМБДА",
                                           "STFT", "SFT"};

enum class Advice : uint8_t { choose, explain };

struct Candidate {
  int column = 0;  // 1-based; 0 for none
  MessageKey why;
  Advice advice = Advice::choose;
};

std::string shown(std::string_view caption) {
  while (!caption.empty() && caption.back() == ' ') caption.remove_suffix(1);
  return std::string(caption);
}

// The first caption that looks like `role` although the vocabulary gave it
// no role, and why it was not taken.
Candidate candidate_for(uint8_t LogColumns::*role, const std::vector<std::string>& captions,
                        const LogColumns& known, const LogColumns& chosen) {
  const auto taken = [&](int column) {
    for (const LogColumns* c : {&known, &chosen})
      for (const uint8_t used : {c->ob, c->vpr_benz, c->vpr_gas, c->map, c->sft, c->lft, c->status})
        if (used == column) return true;
    return false;
  };
  for (size_t k = 0; k < captions.size() && k < 255; ++k) {
    const int column = static_cast<int>(k) + 1;
    if (taken(column)) continue;
    const std::string upper = " " + utf8_simple_upper(captions[k]) + " ";
    if (role == &LogColumns::ob) {
      if (has_any(upper, kSpeedLooks) && !has_any(upper, kNotEngineSpeed))
        return {column, VT_TR("LogPhrase", "не известное название оборотов"), Advice::choose};
    } else if (role == &LogColumns::vpr_benz) {
      if (!has_any(upper, kTimeLooks) || has_any(upper, kNotPetrolTime)) continue;
      if (has(upper, "%") || has(upper, "DUTY"))
        return {column, VT_TR("LogPhrase", "скважность в процентах, а не время впрыска в мс"), Advice::explain};
      if (!time_unit_or_none(upper)) continue;
      return {column, VT_TR("LogPhrase", "не известное название времени впрыска"), Advice::choose};
    } else if (role == &LogColumns::sft) {
      if (!has_any(upper, kTrimLooks)) continue;
      const TrimMarks marks = trim_marks_of(captions[k]);
      if (marks.long_term) return {column, VT_TR("LogPhrase", "долговременная коррекция, а не кратковременная"), Advice::explain};
      if (marks.not_trim)
        return {column, VT_TR("LogPhrase", "не коррекция топливоподачи (датчик кислорода, состав смеси или зажигание)"),
                Advice::explain};
      return {column, VT_TR("LogPhrase", "не известное название кратковременной коррекции"), Advice::choose};
    }
  }
  return {};
}

}  // namespace

std::vector<Message> column_choice_faults(const LogColumns& c, const std::vector<std::string>& captions) {
  std::vector<Message> lines;
  std::vector<Message> missing;
  std::vector<Message> why;
  const LogColumns known = captions.empty() ? LogColumns{} : roles_of_captions(captions);
  bool time_candidate = false;
  // In a log the examination recognised, the vocabulary's columns were
  // chosen for the user: one not chosen was undone by hand, and is named as
  // ever. In one it did not, they are there to choose: the role is no longer
  // named as missing, its column is.
  const bool recognised = kind_of(known) != LogKind::unknown;
  const auto add = [&](uint8_t LogColumns::*role, MessageKey name, MessageKey column) {
    if (c.*role != 0) return;
    if (known.*role != 0 && !recognised) {
      why.push_back(msg(VT_TR("LogLine", "«%1»: %2 — выберите его в списке."),
                        shown(captions[static_cast<size_t>(known.*role - 1)]), column));
      time_candidate = time_candidate || role == &LogColumns::vpr_benz;
      return;
    }
    missing.emplace_back(name);
    if (known.*role != 0) return;
    const Candidate found = candidate_for(role, captions, known, c);
    if (found.column == 0) return;
    time_candidate = time_candidate || role == &LogColumns::vpr_benz;
    const std::string caption = shown(captions[static_cast<size_t>(found.column - 1)]);
    why.push_back(found.advice == Advice::choose ? msg(VT_TR("LogLine", "«%1»: %2 — выберите его в списке."), caption, found.why)
                                                 : msg(VT_TR("LogLine", "«%1»: %2."), caption, found.why));
  };
  add(&LogColumns::ob, VT_TR("LogPhrase", "обороты"), VT_TR("LogPhrase", "столбец оборотов"));
  add(&LogColumns::vpr_benz, VT_TR("LogPhrase", "время впрыска"), VT_TR("LogPhrase", "столбец времени впрыска"));
  add(&LogColumns::sft, VT_TR("LogPhrase", "кратковременная коррекция"),
      VT_TR("LogPhrase", "столбец кратковременной коррекции"));
  if (!missing.empty() || !why.empty()) {
    if (!missing.empty()) lines.push_back(msg(VT_TR("LogLine", "Не выбран столбец: %1"), phrase_list(std::move(missing), ", ")));
    for (Message& line : why) lines.push_back(std::move(line));
    if (c.ob != 0 && c.sft != 0 && c.vpr_benz == 0 && !time_candidate)
      lines.emplace_back(VT_TR("LogLine", "В журналах OBD-II времени впрыска обычно нет: метод «данным двух контроллеров» берёт "
                                          "его из журнала газового контроллера."));
  } else if (c.lft == c.sft || c.ob == c.vpr_benz || c.vpr_benz == c.sft || c.sft == c.ob) {
    lines.emplace_back(VT_TR("LogLine", "Один столбец выбран для двух величин."));
  }
  return lines;
}

}  // namespace veltaro
