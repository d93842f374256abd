#include "cli/options.h"

#include <charconv>
#include <string_view>

namespace veltaro::cli {

namespace {

const char* const kSettableFields[] = {"ob_min",     "ob_max",     "ob_step", "dm_vprysk",
                                       "dp_vprysk",  "dm_oboroty", "dp_oboroty", "dm_map",
                                       "dp_map",     "ds_k_text",  "ds_b_text"};

bool parse_int(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  return res.ec == std::errc{} && res.ptr == text.data() + text.size();
}

bool parse_small(std::string_view text, int lo, int hi, int& value) {
  return parse_int(text, value) && value >= lo && value <= hi;
}

bool parse_columns(std::string_view text, Columns& c) {
  int values[4] = {0, 0, 0, 0};
  int n = 0;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string_view part = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    if (n == 4 || !parse_int(part, values[n])) return false;
    ++n;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (n < 3) return false;
  c = {values[0], values[1], values[2], values[3]};
  return true;
}

}  // namespace

const char* usage_text() {
  return "Использование: veltaro-cli [ПАРАМЕТРЫ] [ФАЙЛ...]\n"
         "\n"
         "Один расчёт карты без окна: поля как после запуска программы, изменённые\n"
         "параметрами; файлы передаются как командой \"Открыть\"; строки журнала\n"
         "выводятся по мере записи.\n"
         "\n"
         "Параметры (значение - следующий аргумент):\n"
         "  --help, -h                эта справка\n"
         "  --version                 строка версии программы\n"
         "  --decimal-separator C     десятичный разделитель (иначе из локали)\n"
         "  --settings PATH           применить файл настроек (формат veltaro.bcfg)\n"
         "  --method N                метод расчёта 0..3\n"
         "  --preset N                набор точек времени впрыска 0..3\n"
         "  --points \"P1;P2;...\"      точки времени впрыска, по одной между ';'\n"
         "  --set NAME=TEXT           текст поля (ob_min, ob_max, ob_step, dm_vprysk,\n"
         "                            dp_vprysk, dm_oboroty, dp_oboroty, dm_map, dp_map,\n"
         "                            ds_k_text, ds_b_text); можно повторять\n"
         "  --charset cp1251|utf8     кодировка журналов\n"
         "  --splitter auto|semicolon|tab|comma\n"
         "                            разделитель журнала контроллера двигателя\n"
         "  --columns S,I,T[,L]       столбцы журнала контроллера двигателя (с 1):\n"
         "                            обороты, время впрыска, коррекция, долговременная\n"
         "                            коррекция (0 или нет - отключено)\n"
         "  --export PATH             сохранить карту изменений как текст\n"
         "  --tables                  после журнала вывести таблицы g_kor, g_benz, g_gaz\n"
         "  --counts                  после таблиц вывести число записей за каждым\n"
         "                            значением (n_benz, n_gaz для методов 0 и 1, n_kor\n"
         "                            для 2 и 3) и куда попали записи (причина<TAB>число)\n"
         "  --apply-to PATH           после завершённого расчёта применить карту\n"
         "                            изменений к карте контроллера в файле PATH\n"
         "                            (строка 1: угол и точки оборотов, далее: точка\n"
         "                            времени впрыска и коэффициенты; TAB или ';');\n"
         "                            карта, которую нельзя применить: сообщение в\n"
         "                            поток ошибок, код выхода 1, ничего не записано\n"
         "  --apply-out PATH          куда записать новую карту (иначе - в вывод\n"
         "                            после журнала)\n"
         "  --apply-fraction F        доля изменения, больше 0 и не больше 1 (1)\n"
         "  --apply-limit L           изменение не больше L процентов по модулю\n"
         "  --apply-min-records N     ячейки меньше чем на N записях не учитывать\n"
         "  --list-columns            вместо расчёта вывести столбцы проверенного журнала\n"
         "                            контроллера двигателя (номер<TAB>заголовок, номера\n"
         "                            как в --columns)\n"
         "\n"
         "Код выхода: 0 - расчёт завершён без ошибок, 1 - в журнале есть строка\n"
         "\"Ошибка...\" (расчёт остановлен, файл не проверен, файл настроек повреждён)\n"
         "или файл не записан, 2 - ошибка в параметрах.\n"
         "\n"
         "Пример:\n"
         "  veltaro-cli --decimal-separator , --method 0 --export map.txt trip1.csv trip2.csv\n";
}

bool parse_options(int argc, char** argv, Options& out, std::string& error) {
  bool only_files = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (only_files || (arg != "-h" && (arg.size() < 2 || arg.substr(0, 2) != "--"))) {
      out.files.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      only_files = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      out.help = true;
      continue;
    }
    if (arg == "--version") {
      out.version = true;
      continue;
    }
    if (arg == "--list-columns") {
      out.list_columns = true;
      continue;
    }
    if (arg == "--tables") {
      out.tables = true;
      continue;
    }
    if (arg == "--counts") {
      out.counts = true;
      continue;
    }
    static const std::string_view kWithValue[] = {"--decimal-separator", "--settings", "--method",
                                                  "--preset",  "--points",  "--set",
                                                  "--charset", "--splitter", "--columns",
                                                  "--export"};
    bool known = is_apply_option(arg);
    for (auto name : kWithValue) known = known || arg == name;
    if (!known) {
      error = "неизвестный параметр: " + std::string(arg);
      return false;
    }
    if (i + 1 >= argc) {
      error = "нет значения параметра " + std::string(arg);
      return false;
    }
    const std::string_view value = argv[++i];
    const auto bad_value = [&] {
      error = "неверное значение параметра " + std::string(arg) + ": " + std::string(value);
      return false;
    };
    int n = 0;
    if (arg == "--decimal-separator") {
      if (value.size() != 1) return bad_value();
      out.decimal_separator = value[0];
    } else if (arg == "--settings") {
      out.settings = std::string(value);
    } else if (arg == "--method") {
      if (!parse_small(value, 0, 3, n)) return bad_value();
      out.method = n;
    } else if (arg == "--preset") {
      if (!parse_small(value, 0, 3, n)) return bad_value();
      out.preset = n;
    } else if (arg == "--points") {
      out.points = std::string(value);
    } else if (arg == "--set") {
      const size_t eq = value.find('=');
      if (eq == std::string_view::npos) return bad_value();
      const std::string_view name = value.substr(0, eq);
      bool settable = false;
      for (auto f : kSettableFields) settable = settable || name == f;
      if (!settable) return bad_value();
      out.sets.emplace_back(std::string(name), std::string(value.substr(eq + 1)));
    } else if (arg == "--charset") {
      if (value == "cp1251") out.charset = 0;
      else if (value == "utf8") out.charset = 1;
      else return bad_value();
    } else if (arg == "--splitter") {
      if (value == "auto") out.splitter = 0;
      else if (value == "semicolon") out.splitter = 1;
      else if (value == "tab") out.splitter = 2;
      else if (value == "comma") out.splitter = 3;
      else return bad_value();
    } else if (arg == "--columns") {
      Columns c;
      if (!parse_columns(value, c)) return bad_value();
      out.columns = c;
    } else if (arg == "--export") {
      out.export_path = std::string(value);
    } else if (is_apply_option(arg)) {
      if (!parse_apply_option(arg, value, out.apply)) return bad_value();
    }
  }
  return true;
}

}  // namespace veltaro::cli
