/*
 * Turns the command line into an Options value and words the usage text. main first calls
 * requested_lang, a quick scan for --lang alone, so that even an error from parse_options comes
 * out in the chosen language. parse_options then walks the arguments once, sorting each into a
 * file, a flag or an option with a value, and stops at the first mistake with a message in error.
 * It checks form and ranges but opens no file: main tests the paths afterwards, and run_cli
 * applies the values to the fields.
 */
#include "cli/options.h"

#include <charconv>
#include <string_view>

#include "l10n/wording.h"

namespace veltaro::cli {

namespace {

// Must agree with text_field in cli_run.cpp. run_cli writes through the pointer that function
// returns, and it is null for a name it does not know, so a new field has to be added in both
// places.
const char* const kSettableFields[] = {"ob_min",     "ob_max",     "ob_step", "dm_vprysk",
                                       "dp_vprysk",  "dm_oboroty", "dp_oboroty", "dm_map",
                                       "dp_map",     "ds_k_text",  "ds_b_text"};

bool parse_int(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: the first refuses text with no number or one too big for an int, the
  // second refuses leftovers, as in "12x". from_chars takes no leading space or plus sign, so " 5"
  // and "+5" fail as well, while "-5" parses.
  return res.ec == std::errc{} && res.ptr == text.data() + text.size();
}

// Both bounds are included. The number is stored before the range is tested, so value may have
// changed even when the answer is false.
bool parse_small(std::string_view text, int lo, int hi, int& value) {
  return parse_int(text, value) && value >= lo && value <= hi;
}

// Separates two kinds of mistake. Text that is not three or four whole numbers gives false and
// ends the parsing; numbers that no column can have give true with in_range false, which run_cli
// reports when it selects the columns.
bool parse_columns(std::string_view text, LogColumns& c, bool& in_range) {
  // The zeros matter for the optional fourth number: "3,5,7" leaves values[3] at 0, which means no
  // long-term trim column.
  int values[4] = {0, 0, 0, 0};
  int n = 0;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string_view part = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    // The count is tested before values[n] is written, so a fifth part, as in "1,2,3,4,5", is
    // refused and does not land past the array. An empty part fails in parse_int, which refuses
    // "1,,3" and a trailing comma.
    if (n == 4 || !parse_int(part, values[n])) return false;
    ++n;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (n < 3) return false;
  in_range = true;
  // Only the limits of a byte are checked here, as the length of the column lists is not known
  // yet. "300,5,7" makes in_range false, and select_columns later compares the numbers with the
  // real lists.
  for (const int v : values) in_range = in_range && v >= 0 && v <= 255;
  // A plain cast would wrap and turn 257 into column 1, a valid choice nobody made; a number
  // outside the byte becomes 0.
  const auto column = [](int v) { return static_cast<uint8_t>(v >= 0 && v <= 255 ? v : 0); };
  c = LogColumns{};
  c.ob = column(values[0]);
  c.vpr_benz = column(values[1]);
  c.sft = column(values[2]);
  c.lft = column(values[3]);
  return true;
}

}  // namespace

// The whole help is one message, so a translation replaces it as a block. Its ranges, defaults and
// option names are written by hand: a change to a limit in parse_options, such as the 10000 of
// --trim-lag, or a new option has to be repeated here.
Message usage_message() {
  return VT_TR("Usage",
         "Использование: veltaro-cli [ПАРАМЕТРЫ] [ФАЙЛ...]\n"
         "\n"
         "Один расчёт карты без окна: поля как после запуска программы, изменённые\n"
         "параметрами; файлы передаются как командой \"Открыть\"; строки журнала\n"
         "выводятся по мере записи.\n"
         "\n"
         "Параметры (значение - следующий аргумент или после '=': --method=2):\n"
         "  --help, -h                эта справка\n"
         "  --version                 строка версии программы\n"
         "  --lang ru|en|pl|uk        язык справки, сообщений и строк журнала (ru)\n"
         "  --decimal-separator C     десятичный разделитель (иначе из локали)\n"
         "  --settings PATH           применить файл настроек (формат veltaro.bcfg)\n"
         "  --method N                метод расчёта 0..3\n"
         "  --preset N                набор точек времени впрыска 0..3\n"
         "  --points \"P1;P2;...\"      точки времени впрыска, по одной между ';'\n"
         "  --set NAME=TEXT           текст поля (ob_min, ob_max, ob_step, dm_vprysk,\n"
         "                            dp_vprysk, dm_oboroty, dp_oboroty, dm_map, dp_map,\n"
         "                            ds_k_text, ds_b_text); можно повторять\n"
         "  --charset cp1251|utf8|cp1250\n"
         "                            кодировка журналов\n"
         "  --splitter auto|semicolon|tab|comma\n"
         "                            разделитель журнала контроллера двигателя\n"
         "  --columns S,I,T[,L]       столбцы журнала контроллера двигателя (с 1):\n"
         "                            обороты, время впрыска, коррекция, долговременная\n"
         "                            коррекция (0 или нет - отключено)\n"
         "  --drop-cold               не брать записи журналов газового контроллера,\n"
         "                            сделанные на холодном двигателе (причина cold)\n"
         "  --cold-limits R,C         границы холодного двигателя, °C: редуктор R,\n"
         "                            охлаждающая жидкость C (40,70)\n"
         "  --petrol-reference        метод 2: изменение относительно коррекций на бензине\n"
         "                            (прогретые записи на бензине журнала газового\n"
         "                            контроллера и файлов --petrol-log): по ячейке\n"
         "                            ((1 + T газ/100) / (1 + T бензин/100) - 1) * 100,\n"
         "                            при менее 3 записей на бензине в ячейке - среднее\n"
         "                            всех записей на бензине\n"
         "  --petrol-log FILE         журнал контроллера двигателя, записанный на бензине\n"
         "                            (включает --petrol-reference); можно повторять\n"
         "  --trim-lag MS             метод 2 и метод 3 с коррекциями из самого журнала\n"
         "                            газового контроллера: коррекции записи брать из\n"
         "                            первой записи того же файла, сделанной не раньше\n"
         "                            чем через MS мс (0..10000; 0 - как без параметра);\n"
         "                            нужен столбец времени; журнал подсказывает величину\n"
         "  --export PATH             сохранить карту изменений как текст\n"
         "  --tables                  после журнала вывести таблицы g_kor, g_benz, g_gaz\n"
         "  --counts                  после таблиц вывести число записей за каждым\n"
         "                            значением (n_benz, n_gaz для методов 0 и 1, n_kor\n"
         "                            для 2 и 3) и куда попали записи (причина<TAB>число);\n"
         "                            с --petrol-reference затем n_petrol (записей на\n"
         "                            бензине за сравнением) и petrol_reference (cell -\n"
         "                            свои записи ячейки, all - все записи на бензине)\n"
         "  --apply-to PATH           после завершённого расчёта применить карту\n"
         "                            изменений к карте контроллера в файле PATH\n"
         "                            (строка 1: угол и точки оборотов, далее: точка\n"
         "                            времени впрыска и коэффициенты; TAB или ';');\n"
         "                            карта, которую нельзя применить: сообщение в\n"
         "                            поток ошибок, код выхода 1, ничего не записано\n"
         "  --apply-out PATH          куда записать новую карту (иначе - в вывод\n"
         "                            после журнала)\n"
         "  --apply-curve PATH        то же для кривой множителя в файле PATH (по\n"
         "                            строке на точку: время впрыска в мс и множитель;\n"
         "                            TAB, ';' или пробелы; от 2 до 30 точек), запись\n"
         "                            в том же виде; точки без изменения - по строке\n"
         "                            на причину в поток ошибок; не вместе с --apply-to\n"
         "  --apply-fraction F        доля изменения, больше 0 и не больше 1 (1)\n"
         "  --apply-limit L           изменение не больше L процентов по модулю\n"
         "  --apply-min-records N     ячейки меньше чем на N записях не учитывать\n"
         "                            (3; 0 - без минимума)\n"
         "                            Карта с оборотами в первом поле строк и временем\n"
         "                            впрыска в первой строке читается повёрнутой и\n"
         "                            записывается в том же виде; точки дальше допуска\n"
         "                            за краем сетки расчёта не меняются. В поток ошибок:\n"
         "                            строка о повёрнутой карте и по строке на каждую\n"
         "                            причину, по которой точки остались без изменения\n"
         "                            (только причины с числом больше 0)\n"
         "  --list-columns            вместо расчёта вывести столбцы проверенного журнала\n"
         "                            контроллера двигателя (номер<TAB>заголовок, номера\n"
         "                            как в --columns)\n"
         "  --                        дальше только файлы (и те, что начинаются с '-')\n"
         "\n"
         "Каждый ФАЙЛ и файл --settings должны существовать и читаться, иначе - ошибка\n"
         "в параметрах, до расчёта.\n"
         "\n"
         "Код выхода: 0 - расчёт завершён без ошибок, 1 - в журнале есть строка\n"
         "\"Ошибка...\" (расчёт остановлен, файл не проверен, файл настроек повреждён)\n"
         "или файл не записан, 2 - ошибка в параметрах (неизвестный параметр, неверное\n"
         "значение, нечитаемый файл, нет аргументов).\n"
         "\n"
         "Пример:\n"
         "  veltaro-cli --decimal-separator , --method 0 --export map.txt trip1.csv trip2.csv\n");
}

std::string usage_text(Lang lang) { return worded(usage_message(), lang); }

// Never fails: whatever is wrong with --lang is left for parse_options to report. With several
// known codes the last one wins, as it does there.
Lang requested_lang(int argc, char** argv) {
  Lang lang = Lang::ru;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Past "--" there are only file names, even one spelled "--lang".
    if (arg == "--") break;
    std::string_view code;
    // The increment steps over the code so that it is not scanned as an argument itself. A
    // "--lang" at the very end has no value and falls through to the continue.
    if (arg == "--lang" && i + 1 < argc)
      code = argv[++i];
    else if (arg.starts_with("--lang="))
      code = arg.substr(7);
    else
      continue;
    // An unknown code leaves the language found so far, so the complaint about it is still printed
    // in a language the program has.
    if (const auto l = lang_from_code(code)) lang = *l;
  }
  return lang;
}

// On false, out may be partly filled and must not be used. An option given twice keeps its last
// value, while files, --set and --petrol-log add up in the order given.
bool parse_options(int argc, char** argv, Options& out, Message& error) {
  bool only_files = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A lone "-" is a file name like any other; so is everything after "--".
    if (only_files || arg.size() < 2 || arg[0] != '-') {
      out.files.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      only_files = true;
      continue;
    }
    if (arg == "-h") {
      out.help = true;
      continue;
    }
    // Reading arg[1] relies on the size test above. "-h" is the sole short option, so "-x" and
    // "-help" both end here.
    if (arg[1] != '-') {
      error = msg(VT_TR("LogPhrase", "неизвестный параметр: %1"), arg);
      return false;
    }
    // "--name=value" gives the value in the same argument.
    const size_t eq = arg.find('=');
    // Without '=' eq is npos and the name is the whole argument. Only the first '=' cuts:
    // "--set=ob_min=800" gives the name "--set" and the value "ob_min=800".
    const std::string_view name = arg.substr(0, eq);
    const bool inline_value = eq != std::string_view::npos;
    static const std::string_view kFlags[] = {"--help",   "--version", "--list-columns",
                                              "--tables", "--counts",  "--drop-cold",
                                              "--petrol-reference"};
    bool flag = false;
    for (auto f : kFlags) flag = flag || name == f;
    if (flag) {
      // Even an empty value is refused, so "--tables=" is an error and does not count as
      // "--tables".
      if (inline_value) {
        error = msg(VT_TR("LogPhrase", "параметр %1 не принимает значения"), name);
        return false;
      }
      if (name == "--help") out.help = true;
      if (name == "--version") out.version = true;
      if (name == "--list-columns") out.list_columns = true;
      if (name == "--tables") out.tables = true;
      if (name == "--counts") out.counts = true;
      if (name == "--drop-cold") out.drop_cold = true;
      if (name == "--petrol-reference") out.petrol_reference = true;
      continue;
    }
    // Each name here needs its own branch in the chain below. The chain has no final else, so a
    // name without a branch would have its value taken and dropped without a message.
    static const std::string_view kWithValue[] = {"--decimal-separator", "--settings", "--method",
                                                  "--preset",  "--points",  "--set",
                                                  "--charset", "--splitter", "--columns",
                                                  "--export", "--cold-limits", "--lang",
                                                  "--petrol-log", "--trim-lag"};
    // The names come from three places: apply_cli knows its own options, the table has the general
    // ones, and --apply-curve is added by itself because parse_apply_option does not handle it.
    bool known = is_apply_option(name);
    for (auto n : kWithValue) known = known || name == n;
    known = known || name == "--apply-curve";
    if (!known) {
      error = msg(VT_TR("LogPhrase", "неизвестный параметр: %1"), name);
      return false;
    }
    if (!inline_value && i + 1 >= argc) {
      error = msg(VT_TR("LogPhrase", "нет значения параметра %1"), name);
      return false;
    }
    // The next argument is taken as it is, even when it starts with '-', which lets "--cold-limits
    // -10,70" work. The increment keeps it from being read again as an option or a file.
    const std::string_view value = inline_value ? arg.substr(eq + 1) : std::string_view(argv[++i]);
    // Returns false so that a branch can set the message and leave parse_options in one statement.
    const auto bad_value = [&] {
      error = msg(VT_TR("LogPhrase", "неверное значение параметра %1: %2"), name, value);
      return false;
    };
    int n = 0;
    if (name == "--decimal-separator") {
      // Exactly one byte: an empty value is refused, and so is a character that takes several
      // bytes in UTF-8.
      if (value.size() != 1) return bad_value();
      out.decimal_separator = value[0];
    } else if (name == "--settings") {
      out.settings = std::string(value);
    } else if (name == "--method") {
      // The number is used directly as the index of the method list, so the range has to follow
      // that list; --preset below works the same way.
      if (!parse_small(value, 0, 3, n)) return bad_value();
      out.method = n;
    } else if (name == "--preset") {
      if (!parse_small(value, 0, 3, n)) return bad_value();
      out.preset = n;
    } else if (name == "--points") {
      // Kept whole here; run_cli cuts it at each ';'. "2;3;4" becomes three lines, and an empty
      // text one empty line.
      out.points = std::string(value);
    } else if (name == "--set") {
      const size_t field_eq = value.find('=');
      // The field name ends at the value's own first '=', so "ob_min=800" splits into "ob_min" and
      // "800". "ob_min=" is accepted and empties the field; a value with no '=' at all is refused.
      if (field_eq == std::string_view::npos) return bad_value();
      const std::string_view field = value.substr(0, field_eq);
      bool settable = false;
      for (auto f : kSettableFields) settable = settable || field == f;
      if (!settable) return bad_value();
      out.sets.emplace_back(std::string(field), std::string(value.substr(field_eq + 1)));
    } else if (name == "--charset") {
      // The numbers are positions in the program's charset list, which run_cli selects by index,
      // so they must follow the order of that list. The splitter codes below depend on their list
      // in the same way.
      if (value == "cp1251") out.charset = 0;
      else if (value == "utf8") out.charset = 1;
      else if (value == "cp1250") out.charset = 2;
      else return bad_value();
    } else if (name == "--splitter") {
      if (value == "auto") out.splitter = 0;
      else if (value == "semicolon") out.splitter = 1;
      else if (value == "tab") out.splitter = 2;
      else if (value == "comma") out.splitter = 3;
      else return bad_value();
    } else if (name == "--columns") {
      LogColumns c;
      // Numbers out of range still pass, with columns_in_range false. run_cli looks at that after
      // --list-columns, so a listing is printed even when --columns is wrong.
      if (!parse_columns(value, c, out.columns_in_range)) return bad_value();
      out.columns = c;
    } else if (name == "--export") {
      out.export_path = std::string(value);
    } else if (name == "--cold-limits") {
      const size_t comma = value.find(',');
      if (comma == std::string_view::npos) return bad_value();
      int reducer = 0, coolant = 0;
      // Splitting at the first comma is enough: "40,70" gives reducer 40 and coolant 70, while in
      // "40,70,80" the second part is "70,80", which parse_small refuses.
      if (!parse_small(value.substr(0, comma), -50, 150, reducer) ||
          !parse_small(value.substr(comma + 1), -50, 150, coolant))
        return bad_value();
      out.cold_limits = {reducer, coolant};
    } else if (name == "--lang") {
      const auto lang = lang_from_code(value);
      if (!lang) return bad_value();
      out.lang = *lang;
    } else if (name == "--petrol-log") {
      if (value.empty()) return bad_value();
      out.petrol_logs.emplace_back(value);
      // A petrol log has a use only in the comparison with petrol, so naming one switches that on
      // without the separate flag.
      out.petrol_reference = true;
    } else if (name == "--trim-lag") {
      if (!parse_small(value, 0, 10000, n)) return bad_value();
      // A 0 is stored and not treated as absent: run_cli uses no lag then, but the option being
      // present still asks for the lag to be estimated.
      out.trim_lag_ms = n;
    } else if (name == "--apply-curve") {
      if (value.empty()) return bad_value();
      out.apply_curve = std::string(value);
    } else if (is_apply_option(name)) {
      // The ranges of these options are checked in parse_apply_option; its false gets the same
      // message as any other bad value.
      if (!parse_apply_option(name, value, out.apply)) return bad_value();
    }
  }
  // One change map goes to one kind of controller map per run.
  if (out.apply.to && out.apply_curve) {
    // Checked after the loop because the two options may come in either order, with others between
    // them.
    error = VT_TR("LogPhrase", "параметры --apply-to и --apply-curve нельзя задавать вместе");
    return false;
  }
  return true;
}

}  // namespace veltaro::cli
