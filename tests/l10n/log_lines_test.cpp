// The log-line catalogue: every message in every language with its numbers
// and names kept, messages built of phrases; the tests' reading of finished
// Russian lines against it (support/catalogue_reading.h) as the run writes them.
#include "l10n/wording.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "l10n/log_lines_table.h"
#include "support/catalogue_reading.h"

namespace veltaro {
namespace {

// Russian is left out: it is the source text, held in an entry's ru, while tr holds these three.
constexpr Lang kOthers[] = {Lang::en, Lang::pl, Lang::uk};

// Fills %1..%9 with numbers and names of the kinds the lines carry.
std::string filled(std::string_view text) {
  // Indexed by the placeholder's digit, so slot 0 is a filler: %1 takes "12" and %9 takes "11".
  // The same nine values stand in filled_message() one place earlier; change both together, or the
  // two sides of EveryEntryInEveryLanguage no longer agree.
  static const char* const kValues[] = {"", "12", "3,5", "0.75", "trip 1.csv", "7", "8", "9", "10", "11"};
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // One digit from 1 to 9 makes a placeholder. A '%' at the end of the text, before a blank or
    // before '0' is copied as it stands; the length is tested first so that text[i + 1] stays
    // inside the view. "%12" would give "12" and then a plain '2'.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      // ++i steps onto the digit, the loop's own ++i past it; without the first the digit would be
      // written again after its value.
      out += kValues[text[++i] - '0'];
      continue;
    }
    out += text[i];
  }
  return out;
}

// The message of an entry with the arguments filled() sets in.
Message filled_message(std::string_view source) {
  // No filler here: args[0] is the value of %1. Entries with fewer placeholders get all nine all
  // the same, so the test also expects surplus arguments to leave the wording alone.
  static const char* const kValues[] = {"12", "3,5", "0.75", "trip 1.csv", "7", "8", "9", "10", "11"};
  Message m(MessageKey{"LogLine", source});
  for (const char* v : kValues) m.args.push_back({v, {}, {}});
  return m;
}

TEST(LogLines, EveryEntryInEveryLanguage) {
  // An empty or cut-down table would let the loop pass with little or nothing checked, so the size
  // is tested first.
  ASSERT_GT(kLogLineCount, 150u);
  for (size_t e = 0; e < kLogLineCount; ++e) {
    const LogLineEntry& entry = kLogLines[e];
    const Message m = filled_message(entry.ru);
    // worded() and russian() are two ways to the Russian text; both are held to the test's own
    // substitution rather than to each other.
    EXPECT_EQ(worded(m, Lang::ru), filled(entry.ru));
    EXPECT_EQ(russian(m), filled(entry.ru));
    for (const Lang lang : kOthers) {
      // The enum value less one is the index into tr, which needs Russian at 0 and the other
      // languages in the order of tr's columns. A language put in between without a column of its
      // own would shift the rest.
      const std::string want = filled(entry.tr[static_cast<int>(lang) - 1]);
      EXPECT_EQ(worded(m, lang), want) << entry.ru << " [" << lang_code(lang) << "]";
    }
  }
}

// Phrases are worded with their line, a list of them joined as given; names
// and numbers, a "%1" among them too, and a verbatim text stand as they are.
TEST(LogLines, MessagesWithPhrasesNamesAndVerbatimText) {
  struct Case {
    Message m;
    const char* ru;
    const char* en;
  };
  // The third and fourth rows carry the same Russian words: as a catalogue message inside a line
  // they are translated, as verbatim text they stay Russian even in English. The file name holds a
  // "%1" of its own, which would be filled a second time if arguments were searched for
  // placeholders after being set in. A default-made Message words to an empty string.
  const Case cases[] = {
      {msg(VT_TR("LogLine", "Не найдены столбцы: %1."),
           phrase_list({VT_TR("LogPhrase", "обороты"), VT_TR("LogPhrase", "время впрыска газа")}, ", ")),
       "Не найдены столбцы: обороты, время впрыска газа.", "Columns not found: RPM, LPG injection time."},
      {msg(VT_TR("LogLine", "Загрузка файла: %1"), "100%1 поездка.csv"), "Загрузка файла: 100%1 поездка.csv",
       "Loading file: 100%1 поездка.csv"},
      {msg(VT_TR("LogLine", "Ошибка: %1"), VT_TR("LogLine", "Недостаточно данных!")), "Ошибка: Недостаточно данных!",
       "Error: Not enough data!"},
      {Message::verbatim("Недостаточно данных!"), "Недостаточно данных!", "Недостаточно данных!"},
      {Message(), "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(worded(c.m, Lang::ru), c.ru);
    EXPECT_EQ(worded(c.m, Lang::en), c.en) << c.ru;
  }
}

// The input is a finished Russian line with its values already set in, not a Message, so
// translate_line has to recognise the entry behind it and carry the values over.
TEST(LogLines, LinesAsTheRunWritesThem) {
  struct Case {
    const char* ru;
    const char* en;
    const char* pl;
    const char* uk;
  };
  // What the rows pin down: decimal marks and a trailing blank stay as written; Cyrillic file
  // names are kept, while a phrase set into a line, such as "обороты", is translated; a
  // "veltaro-cli: " prefix with a file name stays in front of a translated message; text of
  // several lines is taken line by line, so a known line is translated next to an unknown one.
  // "Недостаточно данных" without its '!' comes back untouched, since part of an entry is no
  // match.
  const Case cases[] = {
      {"Точки времени впрыска: 2,0 2,5 3,0 ", "Injection time points: 2,0 2,5 3,0 ",
       "Punkty czasu wtrysku: 2,0 2,5 3,0 ", "Точки часу впорскування: 2,0 2,5 3,0 "},
      {"Точки времени впрыска: 2.0 2.5 ", "Injection time points: 2.0 2.5 ", "Punkty czasu wtrysku: 2.0 2.5 ",
       "Точки часу впорскування: 2.0 2.5 "},
      {"Дельта впрыска: +0,500 -0,250", "Injection delta: +0,500 -0,250", "Delta wtrysku: +0,500 -0,250",
       "Дельта впорскування: +0,500 -0,250"},
      {"Коэффициенты: K = 1.05   B = -3.   Средняя разность оборотов: 41.20",
       "Coefficients: K = 1.05   B = -3.   Mean RPM difference: 41.20",
       "Współczynniki: K = 1.05   B = -3.   Średnia różnica obrotów: 41.20",
       "Коефіцієнти: K = 1.05   B = -3.   Середня різниця обертів: 41.20"},
      {"Загрузка файла: поездка.csv ( SC 1 2 3 )", "Loading file: поездка.csv ( SC 1 2 3 )",
       "Wczytywanie pliku: поездка.csv ( SC 1 2 3 )", "Завантаження файлу: поездка.csv ( SC 1 2 3 )"},
      {"Проверка файла \"/tmp/логи/ecu.csv\"...", "Checking file \"/tmp/логи/ecu.csv\"...",
       "Sprawdzanie pliku \"/tmp/логи/ecu.csv\"...", "Перевірка файлу \"/tmp/логи/ecu.csv\"..."},
      {"Записей движения на бензине: 65535 (!максимум!)", "Petrol driving records: 65535 (!maximum!)",
       "Rekordów jazdy na benzynie: 65535 (!maksimum!)", "Записів руху на бензині: 65535 (!максимум!)"},
      {"Ошибка: Недостаточно данных!", "Error: Not enough data!", "Błąd: Za mało danych!",
       "Помилка: Недостатньо даних!"},
      {"Не найдены столбцы: обороты, время впрыска газа.", "Columns not found: RPM, LPG injection time.",
       "Nie znaleziono kolumn: obroty, czas wtrysku gazu.", "Не знайдено стовпців: оберти, час впорскування газу."},
      {"Формат журнала: ME7 Logger, преобразован", "Log format: ME7 Logger, converted",
       "Format logu: ME7 Logger, przekonwertowany", "Формат журналу: ME7 Logger, перетворено"},
      {"Формат журнала: текст UTF-16, преобразован", "Log format: UTF-16 text, converted",
       "Format logu: tekst UTF-16, przekonwertowany", "Формат журналу: текст UTF-16, перетворено"},
      {"Запись осциллографа: длина данных 100 байт не кратна длине отсчёта 12 байт.",
       "Oscilloscope recording: data length 100 bytes is not a multiple of the sample length 12 bytes.",
       "Zapis oscyloskopu: długość danych 100 bajtów nie jest wielokrotnością długości próbki 12 bajtów.",
       "Запис осцилографа: довжина даних 100 байт не кратна довжині відліку 12 байт."},
      {"Точек без изменения, мало записей (меньше 3): 4", "Points left unchanged, too few records (below 3): 4",
       "Punkty bez zmiany, za mało rekordów (mniej niż 3): 4", "Точок без зміни, замало записів (менше 3): 4"},
      {"Точек без изменения, выходит за пределы 1…255: 1", "Points left unchanged, outside 1…255: 1",
       "Punkty bez zmiany, poza zakresem 1…255: 1", "Точок без зміни, виходить за межі 1…255: 1"},
      {"veltaro-cli: /a/b.ml8: Файл .ml8: ключ MappaK0_0 - не целое число от 1 до 255: \"0\".",
       "veltaro-cli: /a/b.ml8: File .ml8: key MappaK0_0 is not a whole number from 1 to 255: \"0\".",
       "veltaro-cli: /a/b.ml8: Plik .ml8: klucz MappaK0_0 nie jest liczbą całkowitą od 1 do 255: \"0\".",
       "veltaro-cli: /a/b.ml8: Файл .ml8: ключ MappaK0_0 - не ціле число від 1 до 255: \"0\"."},
      {"Точек без изменения, не число (строка 2, поле 3; строка 4, поле 5 и ещё 2): 4",
       "Points left unchanged, not a number (line 2, field 3; line 4, field 5 and 2 more): 4",
       "Punkty bez zmiany, nie liczba (wiersz 2, pole 3; wiersz 4, pole 5 i jeszcze 2): 4",
       "Точок без зміни, не число (рядок 2, поле 3; рядок 4, поле 5 і ще 2): 4"},
      {"veltaro-cli: карта.txt: Строка 3: множитель - не число: \"x,y\".",
       "veltaro-cli: карта.txt: Line 3: multiplier is not a number: \"x,y\".",
       "veltaro-cli: карта.txt: Wiersz 3: mnożnik nie jest liczbą: \"x,y\".",
       "veltaro-cli: карта.txt: Рядок 3: множник - не число: \"x,y\"."},
      {"veltaro-cli: Точки осей расчёта не возрастают строго: перенести изменение нельзя.",
       "veltaro-cli: The calculation's axis points do not strictly increase: the change cannot be carried over.",
       "veltaro-cli: Punkty osi obliczenia nie rosną ściśle: nie można przenieść zmiany.",
       "veltaro-cli: Точки осей розрахунку не зростають строго: перенести зміну не можна."},
      {"veltaro-cli: map.txt: Карта контроллера: в строке 4 полей 3, а в первой строке 5.",
       "veltaro-cli: map.txt: Controller map: line 4 has 3 fields, the first line 5.",
       "veltaro-cli: map.txt: Mapa sterownika: w wierszu 4 liczba pól: 3, a w pierwszym wierszu: 5.",
       "veltaro-cli: map.txt: Карта контролера: у рядку 4 полів 3, а в першому рядку 5."},
      {"veltaro-cli: неверное значение параметра --method: 7 (справка: --help)",
       "veltaro-cli: bad value of option --method: 7 (help: --help)",
       "veltaro-cli: nieprawidłowa wartość opcji --method: 7 (pomoc: --help)",
       "veltaro-cli: неправильне значення параметра --method: 7 (довідка: --help)"},
      {"Veltaro v. 0.4.2 a3 (сборка 2020/02/04)", "Veltaro v. 0.4.2 a3 (build 2020/02/04)",
       "Veltaro v. 0.4.2 a3 (kompilacja 2020/02/04)", "Veltaro v. 0.4.2 a3 (збірка 2020/02/04)"},
      // A cell's note: its lines one by one.
      {"Записей: 5\nКонтроллер двигателя не вносил здесь коррекцию (вероятно, разомкнутый контур): значение ничего не "
       "доказывает.",
       "Records: 5\nThe engine ECU applied no fuel trim here (open loop, probably): the value proves nothing.",
       "Rekordów: 5\nSterownik silnika nie wprowadzał tu korekty (prawdopodobnie pętla otwarta): wartość niczego nie "
       "dowodzi.",
       "Записів: 5\nКонтролер двигуна не вносив тут корекцію (імовірно, розімкнений контур): значення нічого не доводить."},
      {"Пар записей: 1 (для значения нужно не менее 2)", "Record pairs: 1 (a value needs at least 2)",
       "Par rekordów: 1 (do wartości potrzeba co najmniej 2)", "Пар записів: 1 (для значення потрібно щонайменше 2)"},
      {"Нет записей в окне 1,95…2,05 мс × 900…1100 об/мин", "No records in the window 1,95…2,05 ms × 900…1100 rpm",
       "Brak rekordów w oknie 1,95…2,05 ms × 900…1100 obr/min", "Немає записів у вікні 1,95…2,05 мс × 900…1100 об/хв"},
      {"Недостаточно данных!\nНеизвестная строка", "Not enough data!\nНеизвестная строка",
       "Za mało danych!\nНеизвестная строка", "Недостатньо даних!\nНеизвестная строка"},
      // Not the catalogue's: back as they came.
      {"Какая-то строка, которой нет.", "Какая-то строка, которой нет.", "Какая-то строка, которой нет.",
       "Какая-то строка, которой нет."},
      {"", "", "", ""},
      {"g_kor", "g_kor", "g_kor", "g_kor"},
      {"Недостаточно данных", "Недостаточно данных", "Недостаточно данных", "Недостаточно данных"},
  };
  for (const Case& c : cases) {
    // Russian to Russian must give back the same bytes, for known and unknown lines alike.
    EXPECT_EQ(test::translate_line(c.ru, Lang::ru), c.ru);
    EXPECT_EQ(test::translate_line(c.ru, Lang::en), c.en);
    EXPECT_EQ(test::translate_line(c.ru, Lang::pl), c.pl);
    EXPECT_EQ(test::translate_line(c.ru, Lang::uk), c.uk);
  }
}

TEST(LogLines, LanguageCodes) {
  struct Case {
    const char* code;
    std::optional<Lang> lang;
  };
  // Codes are matched exactly and in lower case. "uk" is the language code for Ukrainian; "ua",
  // the country code, is refused, and so is an empty code.
  const Case cases[] = {{"ru", Lang::ru}, {"en", Lang::en}, {"pl", Lang::pl}, {"uk", Lang::uk},
                        {"ua", std::nullopt}, {"EN", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(lang_from_code(c.code), c.lang) << c.code;
    // The way back is tested for known codes alone: an empty optional has no language to read.
    if (c.lang) {
      EXPECT_EQ(lang_code(*c.lang), c.code);
    }
  }
}

TEST(LogLines, ThousandsOfLinesQuickly) {
  // Built once outside the loop, so that the 20000 rounds repeat the wording and not the making of
  // the message.
  const Message line = msg(VT_TR("LogLine", "Записей движения на газе: %1"), 1234);
  size_t total = 0;
  for (int i = 0; i < 20000; ++i) total += worded(line, Lang::pl).size();
  // size() counts bytes: the Polish line is 30 of them, 'ó' taking two in UTF-8, so the total is
  // 600000. A single wording of another length would change it.
  EXPECT_EQ(total, 20000 * std::string("Rekordów jazdy na gazie: 1234").size());
}

}  // namespace
}  // namespace veltaro
