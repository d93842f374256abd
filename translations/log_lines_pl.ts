<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="ru_RU">
<context>
    <name>CellEvidence</name>
    <message>
        <source>Нет записей в окне %1</source>
        <translation>Brak rekordów w oknie %1</translation>
    </message>
    <message>
        <source>%1…%2 мс × %3…%4 об/мин</source>
        <translation>%1…%2 ms × %3…%4 obr/min</translation>
    </message>
    <message>
        <source>Записей на бензине: %1; на газе: %2</source>
        <translation>Rekordów na benzynie: %1; na gazie: %2</translation>
    </message>
    <message>
        <source>Записей: %1</source>
        <translation>Rekordów: %1</translation>
    </message>
    <message>
        <source>Пар записей: %1</source>
        <translation>Par rekordów: %1</translation>
    </message>
    <message>
        <source>%1 (для значения нужно не менее 2)</source>
        <translation>%1 (do wartości potrzeba co najmniej 2)</translation>
    </message>
    <message>
        <source>Контроллер двигателя не вносил здесь коррекцию (вероятно, разомкнутый контур): значение ничего не доказывает.</source>
        <translation>Sterownik silnika nie wprowadzał tu korekty (prawdopodobnie pętla otwarta): wartość niczego nie dowodzi.</translation>
    </message>
    <message>
        <source>Относительно бензина: записей на бензине в ячейке %1</source>
        <translation>Względem benzyny: rekordów na benzynie w komórce %1</translation>
    </message>
    <message>
        <source>Относительно бензина: среднее всех записей на бензине (%1), в ячейке их меньше %2</source>
        <translation>Względem benzyny: średnia wszystkich rekordów na benzynie (%1), w komórce mniej niż %2</translation>
    </message>
</context>
<context>
    <name>LogLine</name>
    <message>
        <source>Ошибка загрузки файла настроек!</source>
        <translation>Błąd wczytywania pliku ustawień!</translation>
    </message>
    <message>
        <source>Veltaro v. %1 (сборка %2)</source>
        <translation>Veltaro v. %1 (kompilacja %2)</translation>
    </message>
    <message>
        <source>Начало: %1</source>
        <translation>Początek: %1</translation>
    </message>
    <message>
        <source>Завершение: %1 ( %2 )</source>
        <translation>Zakończenie: %1 ( %2 )</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Точки времени впрыска: %1</source>
        <translation>Punkty czasu wtrysku: %1</translation>
    </message>
    <message>
        <source>Точки оборотов: %1</source>
        <translation>Punkty obrotów: %1</translation>
    </message>
    <message>
        <source>Ошибка в данных времени впрыска!</source>
        <translation>Błąd w punktach czasu wtrysku!</translation>
    </message>
    <message>
        <source>Слишком мало точек времени впрыска.</source>
        <translation>Za mało punktów czasu wtrysku.</translation>
    </message>
    <message>
        <source>Ошибка настройки оборотов!</source>
        <translation>Błąd ustawień obrotów!</translation>
    </message>
    <message>
        <source>Ошибка исходных данных!</source>
        <translation>Błąd danych wejściowych!</translation>
    </message>
    <message>
        <source>Дельта впрыска: +%1 -%2</source>
        <translation>Delta wtrysku: +%1 -%2</translation>
    </message>
    <message>
        <source>Дельта оборотов: +%1 -%2</source>
        <translation>Delta obrotów: +%1 -%2</translation>
    </message>
    <message>
        <source>Дельта MAP: +%1 -%2</source>
        <translation>Delta MAP: +%1 -%2</translation>
    </message>
    <message>
        <source>Расчёт по оригинальному макросу...</source>
        <translation>Obliczanie według oryginalnego makra...</translation>
    </message>
    <message>
        <source>Расчёт по средним значениям МАР...</source>
        <translation>Obliczanie według średnich wartości MAP...</translation>
    </message>
    <message>
        <source>Расчёт по коррекциям контроллера двигателя...</source>
        <translation>Obliczanie według korekt sterownika silnika...</translation>
    </message>
    <message>
        <source>Построение таблицы...</source>
        <translation>Budowanie tabeli...</translation>
    </message>
    <message>
        <source>Расчёт по данным двух контроллеров...</source>
        <translation>Obliczanie z danych obu sterowników...</translation>
    </message>
    <message>
        <source>Задан некорректный коэффициент &quot;К&quot; !</source>
        <translation>Nieprawidłowy współczynnik &quot;K&quot; !</translation>
    </message>
    <message>
        <source>Подбор коэффициентов синхронизации данных. Подождите...</source>
        <translation>Dobieranie współczynników synchronizacji danych. Proszę czekać...</translation>
    </message>
    <message>
        <source>Коэффициенты: K = %1   B = %2.   Средняя разность оборотов: %3</source>
        <translation>Współczynniki: K = %1   B = %2.   Średnia różnica obrotów: %3</translation>
    </message>
    <message>
        <source>Данные не синхронизированы!</source>
        <translation>Dane nie są zsynchronizowane!</translation>
    </message>
    <message>
        <source>Недостаточно данных!</source>
        <translation>Za mało danych!</translation>
    </message>
    <message>
        <source>Данные настроены некорректно.</source>
        <translation>Dane są ustawione nieprawidłowo.</translation>
    </message>
    <message>
        <source>Проверка файла &quot;%1&quot;...</source>
        <translation>Sprawdzanie pliku &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Нет доступа.</source>
        <translation>Brak dostępu.</translation>
    </message>
    <message>
        <source>Заголовок не определён.</source>
        <translation>Nie rozpoznano nagłówka.</translation>
    </message>
    <message>
        <source>При чтении файла произошла ошибка.</source>
        <translation>Podczas odczytu pliku wystąpił błąd.</translation>
    </message>
    <message>
        <source>Файл автоматически определён. Проверьте настройки при необходимости.</source>
        <translation>Plik rozpoznany automatycznie. W razie potrzeby sprawdź ustawienia.</translation>
    </message>
    <message>
        <source>Файл распознан, но автоматически не определён. Настройте вручную.</source>
        <translation>Plik odczytany, ale kolumn nie rozpoznano automatycznie. Ustaw je ręcznie.</translation>
    </message>
    <message>
        <source>Неизвестный формат файла: %1</source>
        <translation>Nieznany format pliku: %1</translation>
    </message>
    <message>
        <source>Неподходящий тип файла: %1</source>
        <translation>Nieodpowiedni typ pliku: %1</translation>
    </message>
    <message>
        <source>Файл не поддерживается: %1</source>
        <translation>Plik nieobsługiwany: %1</translation>
    </message>
    <message>
        <source>Выбран файл данных газового контроллера: %1</source>
        <translation>Wybrano plik danych sterownika gazu: %1</translation>
    </message>
    <message>
        <source>Выбран файл данных контроллера двигателя: %1</source>
        <translation>Wybrano plik danych sterownika silnika: %1</translation>
    </message>
    <message>
        <source>Загрузка файла: %1</source>
        <translation>Wczytywanie pliku: %1</translation>
    </message>
    <message>
        <source>Формат журнала: %1, преобразован</source>
        <translation>Format logu: %1, przekonwertowany</translation>
    </message>
    <message>
        <source>Записей движения на бензине: %1</source>
        <translation>Rekordów jazdy na benzynie: %1</translation>
    </message>
    <message>
        <source>Записей движения на газе: %1</source>
        <translation>Rekordów jazdy na gazie: %1</translation>
    </message>
    <message>
        <source>Записей данных: %1</source>
        <translation>Rekordów danych: %1</translation>
    </message>
    <message>
        <source>Не осталось ни одной записи на бензине: все %1 сделаны на холодном двигателе и пропущены. Запишите поездку на бензине после прогрева.</source>
        <translation>Nie został żaden zapis jazdy na benzynie: wszystkie %1 wykonano na zimnym silniku i pominięto. Zapisz jazdę na benzynie po rozgrzaniu silnika.</translation>
    </message>
    <message>
        <source>Все записи на бензине, кроме %1, сделаны на холодном двигателе и пропущены (%2): запишите поездку на бензине после прогрева.</source>
        <translation>Wszystkie rekordy na benzynie oprócz %1 zapisano na zimnym silniku i pominięto (%2): nagraj jazdę na benzynie po rozgrzaniu silnika.</translation>
    </message>
    <message>
        <source>Все записи журнала (%1) сделаны при движении на бензине: запишите поездку на газе.</source>
        <translation>Wszystkie rekordy dziennika (%1) zapisano podczas jazdy na benzynie: nagraj jazdę na gazie.</translation>
    </message>
    <message>
        <source>Записи на бензине сделаны на холодном двигателе (%1 из %2, температура до %3 °C): запишите поездку на бензине после прогрева.</source>
        <translation>Rekordy na benzynie zapisano na zimnym silniku (%1 z %2, temperatura do %3 °C): nagraj jazdę na benzynie po rozgrzaniu silnika.</translation>
    </message>
    <message>
        <source>Нет данных MAP для бензина!</source>
        <translation>Brak danych MAP dla benzyny!</translation>
    </message>
    <message>
        <source>Нет данных MAP для газа!</source>
        <translation>Brak danych MAP dla gazu!</translation>
    </message>
    <message>
        <source>Данные MAP нормализованы для %1 из %2 точек.</source>
        <translation>Dane MAP znormalizowano dla %1 z %2 punktów.</translation>
    </message>
    <message>
        <source>Данные коррекции нормализованы.</source>
        <translation>Dane korekty znormalizowano.</translation>
    </message>
    <message>
        <source>Данные долгосрочной коррекции нормализованы.</source>
        <translation>Dane korekty długoterminowej znormalizowano.</translation>
    </message>
    <message>
        <source>Пропущено записей движения на бензине: %1</source>
        <translation>Pominięto rekordów jazdy na benzynie: %1</translation>
    </message>
    <message>
        <source>Пропущено записей без коррекции (разомкнутый контур): %1</source>
        <translation>Pominięto rekordów bez korekty (pętla otwarta): %1</translation>
    </message>
    <message>
        <source>Записей газового контроллера: %1</source>
        <translation>Rekordów sterownika gazu: %1</translation>
    </message>
    <message>
        <source>Записей контроллера двигателя: %1</source>
        <translation>Rekordów sterownika silnika: %1</translation>
    </message>
    <message>
        <source>Ошибка файла данных газового контроллера!</source>
        <translation>Błąd pliku danych sterownika gazu!</translation>
    </message>
    <message>
        <source>Ошибка файла данных контроллера двигателя!</source>
        <translation>Błąd pliku danych sterownika silnika!</translation>
    </message>
    <message>
        <source>Коррекции взяты из журнала газового контроллера: каждая запись — своя пара, синхронизация не нужна (K и B не используются).</source>
        <translation>Korekty wzięte z logu sterownika gazu: każdy rekord to osobna para, synchronizacja niepotrzebna (K i B nie są używane).</translation>
    </message>
    <message>
        <source>Не найдены столбцы: %1.</source>
        <translation>Nie znaleziono kolumn: %1.</translation>
    </message>
    <message>
        <source>Не выбран столбец: %1</source>
        <translation>Nie wybrano kolumny: %1</translation>
    </message>
    <message>
        <source>В журналах OBD-II времени впрыска обычно нет: метод «данным двух контроллеров» берёт его из журнала газового контроллера.</source>
        <translation>Logi OBD-II zwykle nie mają czasu wtrysku: metoda „dane obu sterowników” bierze go z logu sterownika gazu.</translation>
    </message>
    <message>
        <source>Один столбец выбран для двух величин.</source>
        <translation>Jedna kolumna wybrana dla dwóch wielkości.</translation>
    </message>
    <message>
        <source>В столбце кратковременной коррекции нет чисел.</source>
        <translation>W kolumnie korekty krótkoterminowej nie ma liczb.</translation>
    </message>
    <message>
        <source>Похоже, файл записан в кодировке UTF-8: выберите «UTF8» в списке «Кодировка» на странице «Настройки данных».</source>
        <translation>Plik wygląda na zapisany w UTF-8: wybierz „UTF8” na liście „Kodowanie” na stronie „Ustawienia danych”.</translation>
    </message>
    <message>
        <source>Похоже, файл записан в однобайтовой кодировке Windows: выберите «CP1251» (русский, украинский) или «CP1250» (польский) в списке «Кодировка» на странице «Настройки данных».</source>
        <translation>Plik wygląda na zapisany w jednobajtowym kodowaniu Windows: wybierz „CP1251” (rosyjski, ukraiński) lub „CP1250” (polski) na liście „Kodowanie” na stronie „Ustawienia danych”.</translation>
    </message>
    <message>
        <source>Запись осциллографа: %1</source>
        <translation>Zapis oscyloskopu: %1</translation>
    </message>
    <message>
        <source>Запись: начало %1, конец %2 (UTC), отсчётов: %3</source>
        <translation>Zapis: początek %1, koniec %2 (UTC), próbek: %3</translation>
    </message>
    <message>
        <source>Журнал ME7 Logger обрывается до строки имён переменных.</source>
        <translation>Log ME7 Logger kończy się przed wierszem nazw zmiennych.</translation>
    </message>
    <message>
        <source>В журнале ME7 Logger нет строки имён переменных (TimeStamp, ...).</source>
        <translation>W logu ME7 Logger brak wiersza nazw zmiennych (TimeStamp, ...).</translation>
    </message>
    <message>
        <source>Журнал ME7 Logger обрывается в строках заголовка.</source>
        <translation>Log ME7 Logger kończy się w wierszach nagłówka.</translation>
    </message>
    <message>
        <source>В журнале ME7 Logger за строками имён и единиц нет строки псевдонимов в кавычках.</source>
        <translation>W logu ME7 Logger po wierszach nazw i jednostek brak wiersza aliasów w cudzysłowach.</translation>
    </message>
    <message>
        <source>Строк без отметки времени пропущено: %1</source>
        <translation>Pominięto wierszy bez znacznika czasu: %1</translation>
    </message>
    <message>
        <source>Переменных сверх %1 отброшено: %2</source>
        <translation>Odrzucono zmiennych ponad %1: %2</translation>
    </message>
    <message>
        <source>Файл UTF-16 обрывается на половине символа: нечётное число байтов.</source>
        <translation>Plik UTF-16 kończy się w połowie znaku: nieparzysta liczba bajtów.</translation>
    </message>
    <message>
        <source>В файле UTF-16 суррогат без пары (байт %1).</source>
        <translation>W pliku UTF-16 surogat bez pary (bajt %1).</translation>
    </message>
    <message>
        <source>Журнал OBD обрывается в строке заголовка.</source>
        <translation>Log OBD kończy się w wierszu nagłówka.</translation>
    </message>
    <message>
        <source>Заголовок журнала OBD не &quot;SECONDS&quot;;&quot;PID&quot;;&quot;VALUE&quot;;&quot;UNITS&quot;.</source>
        <translation>Nagłówek logu OBD to nie &quot;SECONDS&quot;;&quot;PID&quot;;&quot;VALUE&quot;;&quot;UNITS&quot;.</translation>
    </message>
    <message>
        <source>В журнале OBD нет параметра оборотов двигателя.</source>
        <translation>W logu OBD brak parametru obrotów silnika.</translation>
    </message>
    <message>
        <source>Строк без показания пропущено: %1</source>
        <translation>Pominięto wierszy bez odczytu: %1</translation>
    </message>
    <message>
        <source>Параметров сверх %1 отброшено: %2</source>
        <translation>Odrzucono parametrów ponad %1: %2</translation>
    </message>
    <message>
        <source>Журнал VCDS обрывается в строках заголовка.</source>
        <translation>Log VCDS kończy się w wierszach nagłówka.</translation>
    </message>
    <message>
        <source>В журнале VCDS нет строки с метками столбцов времени.</source>
        <translation>W logu VCDS brak wiersza z oznaczeniami kolumn czasu.</translation>
    </message>
    <message>
        <source>В заголовке журнала VCDS нет столбцов значений.</source>
        <translation>W nagłówku logu VCDS brak kolumn wartości.</translation>
    </message>
    <message>
        <source>Значений сверх %1 отброшено: %2</source>
        <translation>Odrzucono wartości ponad %1: %2</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation>Błąd wejścia-wyjścia</translation>
    </message>
    <message>
        <source>Данные карты изменений от %1</source>
        <translation>Dane mapy zmian z %1</translation>
    </message>
    <message>
        <source>Впр\Об</source>
        <translation>Wtr\Obr</translation>
    </message>
    <message>
        <source>Данные сохранены в текстовый файл %1</source>
        <translation>Dane zapisano do pliku tekstowego %1</translation>
    </message>
    <message>
        <source>Нет данных для печати!</source>
        <translation>Brak danych do wydruku!</translation>
    </message>
    <message>
        <source>Подготовка к печати таблицы...</source>
        <translation>Przygotowanie tabeli do wydruku...</translation>
    </message>
    <message>
        <source>Veltaro v. %1 Карта изменений от %2</source>
        <translation>Veltaro v. %1 Mapa zmian z %2</translation>
    </message>
    <message>
        <source>Впр.\Об.</source>
        <translation>Wtr.\Obr.</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Печать карты изменений в цвете...</source>
        <translation>Drukowanie mapy zmian w kolorze...</translation>
    </message>
    <message>
        <source>Печать карты изменений ч/б...</source>
        <translation>Drukowanie mapy zmian cz/b...</translation>
    </message>
    <message>
        <source>Готово.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Карта контроллера: %1</source>
        <translation>Mapa sterownika: %1</translation>
    </message>
    <message>
        <source>Нет завершённого расчёта: сначала выполните расчёт.</source>
        <translation>Brak zakończonego obliczenia: najpierw wykonaj obliczenie.</translation>
    </message>
    <message>
        <source>Точки осей расчёта не возрастают строго: перенести изменение нельзя.</source>
        <translation>Punkty osi obliczenia nie rosną ściśle: nie można przenieść zmiany.</translation>
    </message>
    <message>
        <source>Доля изменения должна быть больше 0 и не больше 1.</source>
        <translation>Udział zmiany musi być większy od 0 i nie większy niż 1.</translation>
    </message>
    <message>
        <source>Предел изменения не может быть меньше 0.</source>
        <translation>Limit zmiany nie może być mniejszy od 0.</translation>
    </message>
    <message>
        <source>Минимум записей не может быть меньше 0.</source>
        <translation>Minimum rekordów nie może być mniejsze od 0.</translation>
    </message>
    <message>
        <source>Карта прочитана повёрнутой: обороты в первом поле строк, время впрыска в первой строке; записана в том же виде.</source>
        <translation>Mapę odczytano jako obróconą: obroty w pierwszym polu wierszy, czas wtrysku w pierwszym wierszu; zapisano w tej samej postaci.</translation>
    </message>
    <message>
        <source>Точек без изменения, %1: %2</source>
        <translation>Punkty bez zmiany, %1: %2</translation>
    </message>
    <message>
        <source>Точек, где изменение ограничено пределом: %1</source>
        <translation>Punkty, w których zmianę ograniczył limit: %1</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>В кривой меньше двух точек: нужно от %1 до %2.</source>
        <translation>Krzywa ma mniej niż dwa punkty: potrzeba od %1 do %2.</translation>
    </message>
    <message>
        <source>Ячеек только с нулевой коррекцией (возможно, разомкнутый контур): %1</source>
        <translation>Komórek tylko z zerową korektą (możliwa pętla otwarta): %1</translation>
    </message>
    <message>
        <source>veltaro-cli: %1</source>
        <translation>veltaro-cli: %1</translation>
    </message>
    <message>
        <source>veltaro-cli: %1: %2</source>
        <translation>veltaro-cli: %1: %2</translation>
    </message>
    <message>
        <source>veltaro-cli: %1 (справка: --help)</source>
        <translation>veltaro-cli: %1 (pomoc: --help)</translation>
    </message>
    <message>
        <source>veltaro-cli: не удалось записать %1: %2</source>
        <translation>veltaro-cli: nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>veltaro-cli: не удалось прочитать %1: %2</source>
        <translation>veltaro-cli: nie udało się odczytać %1: %2</translation>
    </message>
    <message>
        <source>veltaro-cli: --columns: нет таких столбцов в списках выбора</source>
        <translation>veltaro-cli: --columns: brak takich kolumn na listach wyboru</translation>
    </message>
    <message>
        <source>veltaro-cli: --apply-to: расчёт не завершён, карта контроллера не изменена</source>
        <translation>veltaro-cli: --apply-to: obliczenie nie zostało zakończone, mapa sterownika bez zmian</translation>
    </message>
    <message>
        <source>veltaro-cli: --apply-curve: расчёт не завершён, кривая множителя не изменена</source>
        <translation>veltaro-cli: --apply-curve: obliczenie nie zostało zakończone, krzywa mnożnika bez zmian</translation>
    </message>
    <message>
        <source>Запаздывание коррекций по журналу: около %1 мс (шаг записи %2 мс); это лишь подсказка.</source>
        <translation>Opóźnienie korekt według logu: około %1 ms (krok zapisu %2 ms); to tylko podpowiedź.</translation>
    </message>
    <message>
        <source>Запаздывание коррекций по журналу не определено: мало записей подряд.</source>
        <translation>Opóźnienia korekt według logu nie ustalono: za mało kolejnych rekordów.</translation>
    </message>
    <message>
        <source>Запаздывание коррекций %1 мс: пропущено записей без более поздней пары: %2</source>
        <translation>Opóźnienie korekt %1 ms: pominięto rekordów bez późniejszej pary: %2</translation>
    </message>
    <message>
        <source>В журнале нет столбца времени!</source>
        <translation>Log nie ma kolumny czasu!</translation>
    </message>
    <message>
        <source>Запаздывание коррекций задаётся только для журнала со столбцом времени (TEMPO, Time, Время, SECONDS, TimeStamp).</source>
        <translation>Opóźnienie korekt można ustawić tylko dla logu z kolumną czasu (TEMPO, Time, Время, SECONDS, TimeStamp).</translation>
    </message>
    <message>
        <source>Записей на бензине: %1</source>
        <translation>Rekordów na benzynie: %1</translation>
    </message>
    <message>
        <source>Нет ни одной записи на бензине на прогретом двигателе (на холодном пропущено: %1): запишите поездку на бензине после прогрева или снимите «Относительно бензина».</source>
        <translation>Brak rekordów na benzynie na rozgrzanym silniku (zimnych pominięto: %1): nagraj jazdę na benzynie po rozgrzaniu albo odznacz „Względem benzyny”.</translation>
    </message>
    <message>
        <source>Относительно бензина: записей на бензине %1 (на холодном двигателе пропущено %2), средняя коррекция %3 %</source>
        <translation>Względem benzyny: rekordów na benzynie %1 (na zimnym silniku pominięto %2), średnia korekta %3 %</translation>
    </message>
    <message>
        <source>Файл %1: нет раздела %2.</source>
        <translation>Plik %1: brak sekcji %2.</translation>
    </message>
    <message>
        <source>Файл %1: раздел %2 встречается дважды.</source>
        <translation>Plik %1: sekcja %2 występuje dwukrotnie.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 встречается дважды.</source>
        <translation>Plik %1: klucz %2 występuje dwukrotnie.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 лежит за пределами 20 точек кривой модели.</source>
        <translation>Plik %1: klucz %2 wykracza poza 20 punktów krzywej modelu.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 - не целое число от %3 до %4: &quot;%5&quot;.</source>
        <translation>Plik %1: klucz %2 nie jest liczbą całkowitą od %3 do %4: &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>Файл %1: в разделе %2 нет ключа %3.</source>
        <translation>Plik %1: w sekcji %2 brak klucza %3.</translation>
    </message>
    <message>
        <source>Файл %1: значения ключей %2 не возрастают (ключ %3).</source>
        <translation>Plik %1: wartości kluczy %2 nie rosną (klucz %3).</translation>
    </message>
    <message>
        <source>Файл %1: ни один известный ключ не расшифровывает его в текст с разделами.</source>
        <translation>Plik %1: żaden znany klucz nie odszyfrowuje go do tekstu z sekcjami.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 лежит за пределами размеров карты NumeroRighe = %3, NumeroColonne = %4.</source>
        <translation>Plik %1: klucz %2 wykracza poza rozmiar mapy NumeroRighe = %3, NumeroColonne = %4.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 - размер карты не от %3 до %4: &quot;%5&quot;.</source>
        <translation>Plik %1: klucz %2 - rozmiar mapy nie od %3 do %4: &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>Файл %1: скрытая строка карты не совпадает с последней (ключ %2).</source>
        <translation>Plik %1: ukryty wiersz mapy różni się od ostatniego (klucz %2).</translation>
    </message>
    <message>
        <source>Новый файл прочитан не таким, каким должен быть: он не записан.</source>
        <translation>Nowy plik odczytuje się inaczej, niż powinien: nie został zapisany.</translation>
    </message>
    <message>
        <source>Это не файл настроек KME Diego (.ddf) или AEB (.ml8).</source>
        <translation>To nie jest plik ustawień KME Diego (.ddf) ani AEB (.ml8).</translation>
    </message>
    <message>
        <source>Новый файл заменил бы исходный: исходный файл нужно сохранить, выберите другое имя.</source>
        <translation>Nowy plik zastąpiłby oryginał: oryginał trzeba zachować, wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Не удалось записать файл: %1</source>
        <translation>Nie udało się zapisać pliku: %1</translation>
    </message>
    <message>
        <source>Записанный файл прочитан не таким, каким должен быть: он удалён.</source>
        <translation>Zapisany plik odczytuje się inaczej, niż powinien: został usunięty.</translation>
    </message>
    <message>
        <source>Файл настроек %1: меняются значения раздела %2</source>
        <translation>Plik ustawień %1: zmieniają się wartości sekcji %2</translation>
    </message>
    <message>
        <source>Изменено ключей: %1</source>
        <translation>Zmienione klucze: %1</translation>
    </message>
    <message>
        <source>Обороты с разделителем тысяч (1.501 = 1501 об/мин) прочитаны как тысячи: %1</source>
        <translation>Obroty zapisane z separatorem tysięcy (1.501 = 1501 obr/min) odczytane jako tysiące: %1</translation>
    </message>
    <message>
        <source>Обороты ниже 300 об/мин в %1 из %2 записей: проверьте столбец оборотов (не в тысячах ли он записан).</source>
        <translation>Obroty poniżej 300 obr/min w %1 z %2 rekordów: sprawdź kolumnę obrotów (czy nie jest zapisana w tysiącach).</translation>
    </message>
    <message>
        <source>«%1»: %2 — выберите его в списке.</source>
        <translation>„%1”: %2 — wybierz ją z listy.</translation>
    </message>
    <message>
        <source>«%1»: %2.</source>
        <translation>„%1”: %2.</translation>
    </message>
    <message>
        <source>Карта контроллера не принята.</source>
        <translation>Mapa sterownika nie została przyjęta.</translation>
    </message>
    <message>
        <source>Кривая множителя не принята.</source>
        <translation>Krzywa mnożnika nie została przyjęta.</translation>
    </message>
    <message>
        <source>Файл настроек не принят.</source>
        <translation>Plik ustawień nie został przyjęty.</translation>
    </message>
</context>
<context>
    <name>LogPhrase</name>
    <message>
        <source>журнал OBD, одно значение в строке</source>
        <translation>log OBD, jedna wartość w wierszu</translation>
    </message>
    <message>
        <source>ME7 Logger</source>
        <translation>ME7 Logger</translation>
    </message>
    <message>
        <source>VCDS, измерительные блоки</source>
        <translation>VCDS, bloki pomiarowe</translation>
    </message>
    <message>
        <source>текст UTF-16</source>
        <translation>tekst UTF-16</translation>
    </message>
    <message>
        <source>запись осциллографа AC STAG</source>
        <translation>zapis oscyloskopu AC STAG</translation>
    </message>
    <message>
        <source>таблица</source>
        <translation>tabela</translation>
    </message>
    <message>
        <source>%1 (!максимум!)</source>
        <translation>%1 (!maksimum!)</translation>
    </message>
    <message>
        <source>обороты</source>
        <translation>obroty</translation>
    </message>
    <message>
        <source>время впрыска</source>
        <translation>czas wtrysku</translation>
    </message>
    <message>
        <source>время впрыска бензина</source>
        <translation>czas wtrysku benzyny</translation>
    </message>
    <message>
        <source>время впрыска газа</source>
        <translation>czas wtrysku gazu</translation>
    </message>
    <message>
        <source>кратковременная коррекция</source>
        <translation>korekta krótkoterminowa</translation>
    </message>
    <message>
        <source>таблица каналов не найдена.</source>
        <translation>nie znaleziono tabeli kanałów.</translation>
    </message>
    <message>
        <source>нет канала оборотов двигателя.</source>
        <translation>brak kanału obrotów silnika.</translation>
    </message>
    <message>
        <source>нет каналов времени впрыска бензина и газа одного цилиндра.</source>
        <translation>brak kanałów czasu wtrysku benzyny i gazu jednego cylindra.</translation>
    </message>
    <message>
        <source>файл обрывается после таблицы каналов.</source>
        <translation>plik kończy się po tabeli kanałów.</translation>
    </message>
    <message>
        <source>длина данных %1 байт не кратна длине отсчёта %2 байт.</source>
        <translation>długość danych %1 bajtów nie jest wielokrotnością długości próbki %2 bajtów.</translation>
    </message>
    <message>
        <source>данные (%1 байт) выходят за конец файла.</source>
        <translation>dane (%1 bajtów) wychodzą poza koniec pliku.</translation>
    </message>
    <message>
        <source>файл обрывается после данных, нет времени начала и конца записи.</source>
        <translation>plik kończy się po danych, brak czasu początku i końca zapisu.</translation>
    </message>
    <message>
        <source>после данных не найдены начало и конец записи с числом отсчётов %1.</source>
        <translation>po danych nie znaleziono początku i końca zapisu z liczbą próbek %1.</translation>
    </message>
    <message>
        <source>точка оборотов в поле %1 первой строки - не число: &quot;%2&quot;.</source>
        <translation>punkt obrotów w polu %1 pierwszego wiersza nie jest liczbą: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>точка времени впрыска в строке %1 - не число: &quot;%2&quot;.</source>
        <translation>punkt czasu wtrysku w wierszu %1 nie jest liczbą: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>в первой строке меньше двух точек оборотов.</source>
        <translation>w pierwszym wierszu mniej niż dwa punkty obrotów.</translation>
    </message>
    <message>
        <source>точки оборотов не возрастают (поле %1 первой строки).</source>
        <translation>punkty obrotów nie rosną (pole %1 pierwszego wiersza).</translation>
    </message>
    <message>
        <source>меньше двух строк с точками времени впрыска.</source>
        <translation>mniej niż dwa wiersze z punktami czasu wtrysku.</translation>
    </message>
    <message>
        <source>в строке %1 полей %2, а в первой строке %3.</source>
        <translation>w wierszu %1 liczba pól: %2, a w pierwszym wierszu: %3.</translation>
    </message>
    <message>
        <source>точки времени впрыска не возрастают (строка %1).</source>
        <translation>punkty czasu wtrysku nie rosną (wiersz %1).</translation>
    </message>
    <message>
        <source>не понять, где обороты, а где время впрыска: в первой строке %1, в первом поле строк %2. Нужны обороты (целые числа до 20000, последняя точка от 100) по одной оси и время впрыска (от 0 до 50 мс) по другой.</source>
        <translation>nie wiadomo, gdzie są obroty, a gdzie czas wtrysku: w pierwszym wierszu %1, w pierwszym polu wierszy %2. Potrzebne są obroty (liczby całkowite do 20000, ostatni punkt od 100) na jednej osi i czas wtrysku (od 0 do 50 ms) na drugiej.</translation>
    </message>
    <message>
        <source>точки от %1 до %2 - ни обороты, ни время впрыска</source>
        <translation>punkty od %1 do %2 - ani obroty, ani czas wtrysku</translation>
    </message>
    <message>
        <source>нет значений вокруг</source>
        <translation>brak wartości wokół</translation>
    </message>
    <message>
        <source>нет значений</source>
        <translation>brak wartości</translation>
    </message>
    <message>
        <source>мало записей</source>
        <translation>za mało rekordów</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>nie liczba</translation>
    </message>
    <message>
        <source>вне сетки расчёта</source>
        <translation>poza siatką obliczenia</translation>
    </message>
    <message>
        <source>%1 (меньше %2)</source>
        <translation>%1 (mniej niż %2)</translation>
    </message>
    <message>
        <source>не число (%1)</source>
        <translation>nie liczba (%1)</translation>
    </message>
    <message>
        <source>строка %1, поле %2</source>
        <translation>wiersz %1, pole %2</translation>
    </message>
    <message>
        <source>строка %1, поле %2 и ещё %3</source>
        <translation>wiersz %1, pole %2 i jeszcze %3</translation>
    </message>
    <message>
        <source>достигнут предел</source>
        <translation>osiągnięto limit</translation>
    </message>
    <message>
        <source>изменён</source>
        <translation>zmieniony</translation>
    </message>
    <message>
        <source>пустая строка внутри кривой.</source>
        <translation>pusty wiersz wewnątrz krzywej.</translation>
    </message>
    <message>
        <source>в кривой больше %1 точек.</source>
        <translation>krzywa ma więcej niż %1 punktów.</translation>
    </message>
    <message>
        <source>полей %1, а нужно 2: время впрыска и множитель.</source>
        <translation>pól jest %1, a potrzeba 2: czas wtrysku i mnożnik.</translation>
    </message>
    <message>
        <source>время впрыска - не число: &quot;%1&quot;.</source>
        <translation>czas wtrysku nie jest liczbą: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>множитель - не число: &quot;%1&quot;.</source>
        <translation>mnożnik nie jest liczbą: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>время впрыска не возрастает.</source>
        <translation>czas wtrysku nie rośnie.</translation>
    </message>
    <message>
        <source>неизвестный параметр: %1</source>
        <translation>nieznana opcja: %1</translation>
    </message>
    <message>
        <source>параметр %1 не принимает значения</source>
        <translation>opcja %1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>нет значения параметра %1</source>
        <translation>brak wartości opcji %1</translation>
    </message>
    <message>
        <source>неверное значение параметра %1: %2</source>
        <translation>nieprawidłowa wartość opcji %1: %2</translation>
    </message>
    <message>
        <source>параметры --apply-to и --apply-curve нельзя задавать вместе</source>
        <translation>opcji --apply-to i --apply-curve nie można podać razem</translation>
    </message>
    <message>
        <source>выходит за пределы %1…%2</source>
        <translation>poza zakresem %1…%2</translation>
    </message>
    <message>
        <source>не известное название оборотов</source>
        <translation>nieznana nazwa obrotów</translation>
    </message>
    <message>
        <source>не известное название времени впрыска</source>
        <translation>nieznana nazwa czasu wtrysku</translation>
    </message>
    <message>
        <source>не известное название кратковременной коррекции</source>
        <translation>nieznana nazwa krótkoterminowej korekty</translation>
    </message>
    <message>
        <source>скважность в процентах, а не время впрыска в мс</source>
        <translation>wypełnienie w procentach, a nie czas wtrysku w ms</translation>
    </message>
    <message>
        <source>долговременная коррекция, а не кратковременная</source>
        <translation>korekta długoterminowa, a nie krótkoterminowa</translation>
    </message>
    <message>
        <source>не коррекция топливоподачи (датчик кислорода, состав смеси или зажигание)</source>
        <translation>to nie korekta paliwa (sonda lambda, skład mieszanki lub zapłon)</translation>
    </message>
    <message>
        <source>столбец оборотов</source>
        <translation>kolumna obrotów</translation>
    </message>
    <message>
        <source>столбец времени впрыска</source>
        <translation>kolumna czasu wtrysku</translation>
    </message>
    <message>
        <source>столбец кратковременной коррекции</source>
        <translation>kolumna krótkoterminowej korekty</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>Использование: veltaro-cli [ПАРАМЕТРЫ] [ФАЙЛ...]

Один расчёт карты без окна: поля как после запуска программы, изменённые
параметрами; файлы передаются как командой &quot;Открыть&quot;; строки журнала
выводятся по мере записи.

Параметры (значение - следующий аргумент или после &apos;=&apos;: --method=2):
  --help, -h                эта справка
  --version                 строка версии программы
  --lang ru|en|pl|uk        язык справки, сообщений и строк журнала (ru)
  --decimal-separator C     десятичный разделитель (иначе из локали)
  --settings PATH           применить файл настроек (формат veltaro.bcfg)
  --method N                метод расчёта 0..3
  --preset N                набор точек времени впрыска 0..3
  --points &quot;P1;P2;...&quot;      точки времени впрыска, по одной между &apos;;&apos;
  --set NAME=TEXT           текст поля (ob_min, ob_max, ob_step, dm_vprysk,
                            dp_vprysk, dm_oboroty, dp_oboroty, dm_map, dp_map,
                            ds_k_text, ds_b_text); можно повторять
  --charset cp1251|utf8|cp1250
                            кодировка журналов
  --splitter auto|semicolon|tab|comma
                            разделитель журнала контроллера двигателя
  --columns S,I,T[,L]       столбцы журнала контроллера двигателя (с 1):
                            обороты, время впрыска, коррекция, долговременная
                            коррекция (0 или нет - отключено)
  --drop-cold               не брать записи журналов газового контроллера,
                            сделанные на холодном двигателе (причина cold)
  --cold-limits R,C         границы холодного двигателя, °C: редуктор R,
                            охлаждающая жидкость C (40,70)
  --petrol-reference        метод 2: изменение относительно коррекций на бензине
                            (прогретые записи на бензине журнала газового
                            контроллера и файлов --petrol-log): по ячейке
                            ((1 + T газ/100) / (1 + T бензин/100) - 1) * 100,
                            при менее 3 записей на бензине в ячейке - среднее
                            всех записей на бензине
  --petrol-log FILE         журнал контроллера двигателя, записанный на бензине
                            (включает --petrol-reference); можно повторять
  --trim-lag MS             метод 2 и метод 3 с коррекциями из самого журнала
                            газового контроллера: коррекции записи брать из
                            первой записи того же файла, сделанной не раньше
                            чем через MS мс (0..10000; 0 - как без параметра);
                            нужен столбец времени; журнал подсказывает величину
  --export PATH             сохранить карту изменений как текст
  --tables                  после журнала вывести таблицы g_kor, g_benz, g_gaz
  --counts                  после таблиц вывести число записей за каждым
                            значением (n_benz, n_gaz для методов 0 и 1, n_kor
                            для 2 и 3) и куда попали записи (причина&lt;TAB&gt;число);
                            с --petrol-reference затем n_petrol (записей на
                            бензине за сравнением) и petrol_reference (cell -
                            свои записи ячейки, all - все записи на бензине)
  --apply-to PATH           после завершённого расчёта применить карту
                            изменений к карте контроллера в файле PATH
                            (строка 1: угол и точки оборотов, далее: точка
                            времени впрыска и коэффициенты; TAB или &apos;;&apos;);
                            карта, которую нельзя применить: сообщение в
                            поток ошибок, код выхода 1, ничего не записано
  --apply-out PATH          куда записать новую карту (иначе - в вывод
                            после журнала)
  --apply-curve PATH        то же для кривой множителя в файле PATH (по
                            строке на точку: время впрыска в мс и множитель;
                            TAB, &apos;;&apos; или пробелы; от 2 до 30 точек), запись
                            в том же виде; точки без изменения - по строке
                            на причину в поток ошибок; не вместе с --apply-to
  --apply-fraction F        доля изменения, больше 0 и не больше 1 (1)
  --apply-limit L           изменение не больше L процентов по модулю
  --apply-min-records N     ячейки меньше чем на N записях не учитывать
                            (3; 0 - без минимума)
                            Карта с оборотами в первом поле строк и временем
                            впрыска в первой строке читается повёрнутой и
                            записывается в том же виде; точки дальше допуска
                            за краем сетки расчёта не меняются. В поток ошибок:
                            строка о повёрнутой карте и по строке на каждую
                            причину, по которой точки остались без изменения
                            (только причины с числом больше 0)
  --list-columns            вместо расчёта вывести столбцы проверенного журнала
                            контроллера двигателя (номер&lt;TAB&gt;заголовок, номера
                            как в --columns)
  --                        дальше только файлы (и те, что начинаются с &apos;-&apos;)

Каждый ФАЙЛ и файл --settings должны существовать и читаться, иначе - ошибка
в параметрах, до расчёта.

Код выхода: 0 - расчёт завершён без ошибок, 1 - в журнале есть строка
&quot;Ошибка...&quot; (расчёт остановлен, файл не проверен, файл настроек повреждён)
или файл не записан, 2 - ошибка в параметрах (неизвестный параметр, неверное
значение, нечитаемый файл, нет аргументов).

Пример:
  veltaro-cli --decimal-separator , --method 0 --export map.txt trip1.csv trip2.csv
</source>
        <translation>Użycie: veltaro-cli [OPCJE] [PLIK...]

Jedno obliczenie mapy bez okna: pola jak po uruchomieniu programu, zmienione
opcjami; pliki są przekazywane jak poleceniem &quot;Otwórz&quot;; wiersze
logu są wypisywane na bieżąco.

Opcje (wartość - następny argument albo po &apos;=&apos;: --method=2):
  --help, -h                ta pomoc
  --version                 wiersz wersji programu
  --lang ru|en|pl|uk        język pomocy, komunikatów i wierszy logu (ru)
  --decimal-separator C     separator dziesiętny (inaczej z ustawień regionalnych)
  --settings PATH           zastosuj plik ustawień (format veltaro.bcfg)
  --method N                metoda obliczenia 0..3
  --preset N                zestaw punktów czasu wtrysku 0..3
  --points &quot;P1;P2;...&quot;      punkty czasu wtrysku, po jednym między &apos;;&apos;
  --set NAME=TEXT           tekst pola (ob_min, ob_max, ob_step, dm_vprysk,
                            dp_vprysk, dm_oboroty, dp_oboroty, dm_map, dp_map,
                            ds_k_text, ds_b_text); można powtarzać
  --charset cp1251|utf8|cp1250
                            kodowanie logów
  --splitter auto|semicolon|tab|comma
                            separator logu sterownika silnika
  --columns S,I,T[,L]       kolumny logu sterownika silnika (od 1): obroty,
                            czas wtrysku, korekta krótkoterminowa, korekta
                            długoterminowa (0 lub brak - wyłączona)
  --drop-cold               pomiń rekordy logów sterownika gazu zapisane na
                            zimnym silniku (przyczyna cold)
  --cold-limits R,C         granice zimnego silnika, °C: reduktor R, płyn
                            chłodzący C (40,70)
  --petrol-reference        metoda 2: zmiana względem korekt na benzynie
                            (rekordy na benzynie rozgrzanego silnika z logu
                            sterownika gazu i z plików --petrol-log): dla
                            komórki ((1 + T gaz/100) / (1 + T benzyna/100)
                            - 1) * 100, przy mniej niż 3 rekordach na
                            benzynie w komórce - średnia wszystkich
  --petrol-log FILE         log sterownika silnika nagrany na benzynie
                            (włącza --petrol-reference); można powtarzać
  --trim-lag MS             metoda 2 oraz metoda 3 z korektami z samego logu
                            sterownika gazowego: korekty rekordu brać
                            z pierwszego rekordu tego samego pliku zapisanego
                            co najmniej MS ms później (0..10000; 0 - jak bez
                            opcji); wymaga kolumny czasu; log podpowiada
                            wartość
  --export PATH             zapisz mapę zmian jako tekst
  --tables                  po logu wypisz tabele g_kor, g_benz, g_gaz
  --counts                  po tabelach wypisz liczbę rekordów za każdą
                            wartością (n_benz, n_gaz dla metod 0 i 1, n_kor
                            dla 2 i 3) i gdzie trafiły rekordy
                            (przyczyna&lt;TAB&gt;liczba); z --petrol-reference
                            potem n_petrol (rekordy na benzynie za
                            odniesieniem) i petrol_reference (cell - własne
                            rekordy komórki, all - wszystkie na benzynie)
  --apply-to PATH           po zakończonym obliczeniu zastosuj mapę zmian do
                            mapy sterownika w pliku PATH (wiersz 1: narożnik
                            i punkty obrotów, dalej: punkt czasu wtrysku
                            i współczynniki; TAB lub &apos;;&apos;); mapa, której nie
                            da się zastosować: komunikat na wyjście błędów,
                            kod wyjścia 1, nic nie zapisano
  --apply-out PATH          gdzie zapisać nową mapę (inaczej - na wyjście
                            po logu)
  --apply-curve PATH        to samo dla krzywej mnożnika w pliku PATH (po
                            wierszu na punkt: czas wtrysku w ms i mnożnik;
                            TAB, &apos;;&apos; lub spacje; od 2 do 30 punktów), zapis
                            w tej samej postaci; punkty bez zmiany - po
                            wierszu na przyczynę na wyjście błędów; nie razem
                            z --apply-to
  --apply-fraction F        udział zmiany, większy od 0 i nie większy niż 1 (1)
  --apply-limit L           zmiana nie większa niż L procent w każdą stronę
  --apply-min-records N     pomiń komórki z mniej niż N rekordami
                            (3; 0 - bez minimum)
                            Mapa z obrotami w pierwszym polu wierszy i czasem
                            wtrysku w pierwszym wierszu jest czytana jako
                            obrócona i zapisywana w tej samej postaci; punkty
                            dalej niż tolerancja za krawędzią siatki
                            obliczenia się nie zmieniają. Na wyjście błędów:
                            wiersz o obróconej mapie i po wierszu na każdą
                            przyczynę, dla której punkty zostały bez zmiany
                            (tylko przyczyny z liczbą większą od 0)
  --list-columns            zamiast obliczenia wypisz kolumny sprawdzonego
                            logu sterownika silnika (numer&lt;TAB&gt;nagłówek,
                            numery jak w --columns)
  --                        dalej tylko pliki (także zaczynające się od &apos;-&apos;)

Każdy PLIK i plik --settings musi istnieć i dać się odczytać, inaczej jest to
błąd w opcjach, przed obliczeniem.

Kod wyjścia: 0 - obliczenie zakończone bez błędów, 1 - w logu jest wiersz
błędu (&quot;Błąd: ...&quot;: obliczenie przerwane, plik niesprawdzony, plik ustawień
uszkodzony) albo plik nie został zapisany, 2 - błąd w opcjach (nieznana
opcja, nieprawidłowa wartość, nieczytelny plik, brak argumentów).

Przykład:
  veltaro-cli --decimal-separator , --method 0 --export map.txt trip1.csv trip2.csv
</translation>
    </message>
</context>
</TS>
