<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>CellEvidence</name>
    <message>
        <source>Нет записей в окне %1</source>
        <translation>No records in the window %1</translation>
    </message>
    <message>
        <source>%1…%2 мс × %3…%4 об/мин</source>
        <translation>%1…%2 ms × %3…%4 rpm</translation>
    </message>
    <message>
        <source>Записей на бензине: %1; на газе: %2</source>
        <translation>Records on petrol: %1; on LPG: %2</translation>
    </message>
    <message>
        <source>Записей: %1</source>
        <translation>Records: %1</translation>
    </message>
    <message>
        <source>Пар записей: %1</source>
        <translation>Record pairs: %1</translation>
    </message>
    <message>
        <source>%1 (для значения нужно не менее 2)</source>
        <translation>%1 (a value needs at least 2)</translation>
    </message>
    <message>
        <source>Контроллер двигателя не вносил здесь коррекцию (вероятно, разомкнутый контур): значение ничего не доказывает.</source>
        <translation>The engine ECU applied no fuel trim here (open loop, probably): the value proves nothing.</translation>
    </message>
    <message>
        <source>Относительно бензина: записей на бензине в ячейке %1</source>
        <translation>Relative to petrol: petrol records in the cell %1</translation>
    </message>
    <message>
        <source>Относительно бензина: среднее всех записей на бензине (%1), в ячейке их меньше %2</source>
        <translation>Relative to petrol: the mean of all petrol records (%1), fewer than %2 in the cell</translation>
    </message>
</context>
<context>
    <name>LogLine</name>
    <message>
        <source>Ошибка загрузки файла настроек!</source>
        <translation>Error loading the settings file!</translation>
    </message>
    <message>
        <source>Veltaro v. %1 (сборка %2)</source>
        <translation>Veltaro v. %1 (build %2)</translation>
    </message>
    <message>
        <source>Начало: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Завершение: %1 ( %2 )</source>
        <translation>Finished: %1 ( %2 )</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Точки времени впрыска: %1</source>
        <translation>Injection time points: %1</translation>
    </message>
    <message>
        <source>Точки оборотов: %1</source>
        <translation>RPM points: %1</translation>
    </message>
    <message>
        <source>Ошибка в данных времени впрыска!</source>
        <translation>Error in the injection time points!</translation>
    </message>
    <message>
        <source>Слишком мало точек времени впрыска.</source>
        <translation>Too few injection time points.</translation>
    </message>
    <message>
        <source>Ошибка настройки оборотов!</source>
        <translation>Error in the RPM settings!</translation>
    </message>
    <message>
        <source>Ошибка исходных данных!</source>
        <translation>Error in the input data!</translation>
    </message>
    <message>
        <source>Дельта впрыска: +%1 -%2</source>
        <translation>Injection delta: +%1 -%2</translation>
    </message>
    <message>
        <source>Дельта оборотов: +%1 -%2</source>
        <translation>RPM delta: +%1 -%2</translation>
    </message>
    <message>
        <source>Дельта MAP: +%1 -%2</source>
        <translation>MAP delta: +%1 -%2</translation>
    </message>
    <message>
        <source>Расчёт по оригинальному макросу...</source>
        <translation>Calculating by the original macro...</translation>
    </message>
    <message>
        <source>Расчёт по средним значениям МАР...</source>
        <translation>Calculating by average MAP values...</translation>
    </message>
    <message>
        <source>Расчёт по коррекциям контроллера двигателя...</source>
        <translation>Calculating by the engine ECU&apos;s fuel trims...</translation>
    </message>
    <message>
        <source>Построение таблицы...</source>
        <translation>Building the table...</translation>
    </message>
    <message>
        <source>Расчёт по данным двух контроллеров...</source>
        <translation>Calculating from the data of both controllers...</translation>
    </message>
    <message>
        <source>Задан некорректный коэффициент &quot;К&quot; !</source>
        <translation>Invalid coefficient &quot;K&quot; !</translation>
    </message>
    <message>
        <source>Подбор коэффициентов синхронизации данных. Подождите...</source>
        <translation>Fitting the data synchronisation coefficients. Please wait...</translation>
    </message>
    <message>
        <source>Коэффициенты: K = %1   B = %2.   Средняя разность оборотов: %3</source>
        <translation>Coefficients: K = %1   B = %2.   Mean RPM difference: %3</translation>
    </message>
    <message>
        <source>Данные не синхронизированы!</source>
        <translation>The data are not synchronised!</translation>
    </message>
    <message>
        <source>Недостаточно данных!</source>
        <translation>Not enough data!</translation>
    </message>
    <message>
        <source>Данные настроены некорректно.</source>
        <translation>The data are set up wrongly.</translation>
    </message>
    <message>
        <source>Проверка файла &quot;%1&quot;...</source>
        <translation>Checking file &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Нет доступа.</source>
        <translation>Access denied.</translation>
    </message>
    <message>
        <source>Заголовок не определён.</source>
        <translation>Header not recognised.</translation>
    </message>
    <message>
        <source>При чтении файла произошла ошибка.</source>
        <translation>An error occurred while reading the file.</translation>
    </message>
    <message>
        <source>Файл автоматически определён. Проверьте настройки при необходимости.</source>
        <translation>File recognised automatically. Check the settings if needed.</translation>
    </message>
    <message>
        <source>Файл распознан, но автоматически не определён. Настройте вручную.</source>
        <translation>File read, but its columns were not found automatically. Set them up by hand.</translation>
    </message>
    <message>
        <source>Неизвестный формат файла: %1</source>
        <translation>Unknown file format: %1</translation>
    </message>
    <message>
        <source>Неподходящий тип файла: %1</source>
        <translation>Unsuitable file type: %1</translation>
    </message>
    <message>
        <source>Файл не поддерживается: %1</source>
        <translation>File not supported: %1</translation>
    </message>
    <message>
        <source>Выбран файл данных газового контроллера: %1</source>
        <translation>LPG controller log chosen: %1</translation>
    </message>
    <message>
        <source>Выбран файл данных контроллера двигателя: %1</source>
        <translation>Engine ECU log chosen: %1</translation>
    </message>
    <message>
        <source>Загрузка файла: %1</source>
        <translation>Loading file: %1</translation>
    </message>
    <message>
        <source>Формат журнала: %1, преобразован</source>
        <translation>Log format: %1, converted</translation>
    </message>
    <message>
        <source>Записей движения на бензине: %1</source>
        <translation>Petrol driving records: %1</translation>
    </message>
    <message>
        <source>Записей движения на газе: %1</source>
        <translation>LPG driving records: %1</translation>
    </message>
    <message>
        <source>Записей данных: %1</source>
        <translation>Data records: %1</translation>
    </message>
    <message>
        <source>Не осталось ни одной записи на бензине: все %1 сделаны на холодном двигателе и пропущены. Запишите поездку на бензине после прогрева.</source>
        <translation>No petrol record is left: all %1 were logged on a cold engine and left out. Record a petrol trip with the engine warmed up.</translation>
    </message>
    <message>
        <source>Все записи на бензине, кроме %1, сделаны на холодном двигателе и пропущены (%2): запишите поездку на бензине после прогрева.</source>
        <translation>All petrol records but %1 were logged on a cold engine and left out (%2): record a petrol trip with the engine warmed up.</translation>
    </message>
    <message>
        <source>Все записи журнала (%1) сделаны при движении на бензине: запишите поездку на газе.</source>
        <translation>All the log&apos;s records (%1) were logged driving on petrol: record a trip on gas.</translation>
    </message>
    <message>
        <source>Записи на бензине сделаны на холодном двигателе (%1 из %2, температура до %3 °C): запишите поездку на бензине после прогрева.</source>
        <translation>The petrol records were logged on a cold engine (%1 of %2, temperature up to %3 °C): record a petrol trip with the engine warmed up.</translation>
    </message>
    <message>
        <source>Нет данных MAP для бензина!</source>
        <translation>No MAP data for petrol!</translation>
    </message>
    <message>
        <source>Нет данных MAP для газа!</source>
        <translation>No MAP data for LPG!</translation>
    </message>
    <message>
        <source>Данные MAP нормализованы для %1 из %2 точек.</source>
        <translation>MAP data normalised for %1 of %2 points.</translation>
    </message>
    <message>
        <source>Данные коррекции нормализованы.</source>
        <translation>Fuel trim data normalised.</translation>
    </message>
    <message>
        <source>Данные долгосрочной коррекции нормализованы.</source>
        <translation>Long-term fuel trim data normalised.</translation>
    </message>
    <message>
        <source>Пропущено записей движения на бензине: %1</source>
        <translation>Petrol driving records skipped: %1</translation>
    </message>
    <message>
        <source>Пропущено записей без коррекции (разомкнутый контур): %1</source>
        <translation>Records without a fuel trim skipped (open loop): %1</translation>
    </message>
    <message>
        <source>Записей газового контроллера: %1</source>
        <translation>LPG controller records: %1</translation>
    </message>
    <message>
        <source>Записей контроллера двигателя: %1</source>
        <translation>Engine ECU records: %1</translation>
    </message>
    <message>
        <source>Ошибка файла данных газового контроллера!</source>
        <translation>Error in the LPG controller log!</translation>
    </message>
    <message>
        <source>Ошибка файла данных контроллера двигателя!</source>
        <translation>Error in the engine ECU log!</translation>
    </message>
    <message>
        <source>Коррекции взяты из журнала газового контроллера: каждая запись — своя пара, синхронизация не нужна (K и B не используются).</source>
        <translation>Fuel trims taken from the LPG controller log: each record is its own pair, no synchronisation needed (K and B are not used).</translation>
    </message>
    <message>
        <source>Не найдены столбцы: %1.</source>
        <translation>Columns not found: %1.</translation>
    </message>
    <message>
        <source>Не выбран столбец: %1</source>
        <translation>Column not chosen: %1</translation>
    </message>
    <message>
        <source>В журналах OBD-II времени впрыска обычно нет: метод «данным двух контроллеров» берёт его из журнала газового контроллера.</source>
        <translation>OBD-II logs usually have no injection time: the &quot;data of both controllers&quot; method takes it from the LPG controller log.</translation>
    </message>
    <message>
        <source>Один столбец выбран для двух величин.</source>
        <translation>One column is chosen for two quantities.</translation>
    </message>
    <message>
        <source>В столбце кратковременной коррекции нет чисел.</source>
        <translation>The short-term fuel trim column holds no numbers.</translation>
    </message>
    <message>
        <source>Похоже, файл записан в кодировке UTF-8: выберите «UTF8» в списке «Кодировка» на странице «Настройки данных».</source>
        <translation>The file seems to be in UTF-8: choose &quot;UTF8&quot; in the &quot;Encoding&quot; list on the &quot;Data settings&quot; page.</translation>
    </message>
    <message>
        <source>Похоже, файл записан в однобайтовой кодировке Windows: выберите «CP1251» (русский, украинский) или «CP1250» (польский) в списке «Кодировка» на странице «Настройки данных».</source>
        <translation>The file seems to be in a single-byte Windows encoding: choose &quot;CP1251&quot; (Russian, Ukrainian) or &quot;CP1250&quot; (Polish) in the &quot;Encoding&quot; list on the &quot;Data settings&quot; page.</translation>
    </message>
    <message>
        <source>Запись осциллографа: %1</source>
        <translation>Oscilloscope recording: %1</translation>
    </message>
    <message>
        <source>Запись: начало %1, конец %2 (UTC), отсчётов: %3</source>
        <translation>Recording: start %1, end %2 (UTC), samples: %3</translation>
    </message>
    <message>
        <source>Журнал ME7 Logger обрывается до строки имён переменных.</source>
        <translation>The ME7 Logger log ends before the variable name line.</translation>
    </message>
    <message>
        <source>В журнале ME7 Logger нет строки имён переменных (TimeStamp, ...).</source>
        <translation>The ME7 Logger log has no variable name line (TimeStamp, ...).</translation>
    </message>
    <message>
        <source>Журнал ME7 Logger обрывается в строках заголовка.</source>
        <translation>The ME7 Logger log ends within its header lines.</translation>
    </message>
    <message>
        <source>В журнале ME7 Logger за строками имён и единиц нет строки псевдонимов в кавычках.</source>
        <translation>The ME7 Logger log has no quoted alias line after the name and unit lines.</translation>
    </message>
    <message>
        <source>Строк без отметки времени пропущено: %1</source>
        <translation>Lines without a time stamp skipped: %1</translation>
    </message>
    <message>
        <source>Переменных сверх %1 отброшено: %2</source>
        <translation>Variables beyond %1 dropped: %2</translation>
    </message>
    <message>
        <source>Файл UTF-16 обрывается на половине символа: нечётное число байтов.</source>
        <translation>The UTF-16 file ends in the middle of a character: odd number of bytes.</translation>
    </message>
    <message>
        <source>В файле UTF-16 суррогат без пары (байт %1).</source>
        <translation>Unpaired surrogate in the UTF-16 file (byte %1).</translation>
    </message>
    <message>
        <source>Журнал OBD обрывается в строке заголовка.</source>
        <translation>The OBD log ends within its header line.</translation>
    </message>
    <message>
        <source>Заголовок журнала OBD не &quot;SECONDS&quot;;&quot;PID&quot;;&quot;VALUE&quot;;&quot;UNITS&quot;.</source>
        <translation>The OBD log header is not &quot;SECONDS&quot;;&quot;PID&quot;;&quot;VALUE&quot;;&quot;UNITS&quot;.</translation>
    </message>
    <message>
        <source>В журнале OBD нет параметра оборотов двигателя.</source>
        <translation>The OBD log has no engine RPM parameter.</translation>
    </message>
    <message>
        <source>Строк без показания пропущено: %1</source>
        <translation>Lines without a reading skipped: %1</translation>
    </message>
    <message>
        <source>Параметров сверх %1 отброшено: %2</source>
        <translation>Parameters beyond %1 dropped: %2</translation>
    </message>
    <message>
        <source>Журнал VCDS обрывается в строках заголовка.</source>
        <translation>The VCDS log ends within its header lines.</translation>
    </message>
    <message>
        <source>В журнале VCDS нет строки с метками столбцов времени.</source>
        <translation>The VCDS log has no line marking the time columns.</translation>
    </message>
    <message>
        <source>В заголовке журнала VCDS нет столбцов значений.</source>
        <translation>The VCDS log header has no value columns.</translation>
    </message>
    <message>
        <source>Значений сверх %1 отброшено: %2</source>
        <translation>Values beyond %1 dropped: %2</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Данные карты изменений от %1</source>
        <translation>Change map data of %1</translation>
    </message>
    <message>
        <source>Впр\Об</source>
        <translation>Inj\RPM</translation>
    </message>
    <message>
        <source>Данные сохранены в текстовый файл %1</source>
        <translation>Data saved to the text file %1</translation>
    </message>
    <message>
        <source>Нет данных для печати!</source>
        <translation>Nothing to print!</translation>
    </message>
    <message>
        <source>Подготовка к печати таблицы...</source>
        <translation>Preparing the table for printing...</translation>
    </message>
    <message>
        <source>Veltaro v. %1 Карта изменений от %2</source>
        <translation>Veltaro v. %1 Change map of %2</translation>
    </message>
    <message>
        <source>Впр.\Об.</source>
        <translation>Inj.\RPM</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>Печать карты изменений в цвете...</source>
        <translation>Printing the change map in colour...</translation>
    </message>
    <message>
        <source>Печать карты изменений ч/б...</source>
        <translation>Printing the change map in black and white...</translation>
    </message>
    <message>
        <source>Готово.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>Карта контроллера: %1</source>
        <translation>Controller map: %1</translation>
    </message>
    <message>
        <source>Нет завершённого расчёта: сначала выполните расчёт.</source>
        <translation>No completed calculation: run the calculation first.</translation>
    </message>
    <message>
        <source>Точки осей расчёта не возрастают строго: перенести изменение нельзя.</source>
        <translation>The calculation&apos;s axis points do not strictly increase: the change cannot be carried over.</translation>
    </message>
    <message>
        <source>Доля изменения должна быть больше 0 и не больше 1.</source>
        <translation>The share of the change must be above 0 and at most 1.</translation>
    </message>
    <message>
        <source>Предел изменения не может быть меньше 0.</source>
        <translation>The change limit cannot be below 0.</translation>
    </message>
    <message>
        <source>Минимум записей не может быть меньше 0.</source>
        <translation>The minimum of records cannot be below 0.</translation>
    </message>
    <message>
        <source>Карта прочитана повёрнутой: обороты в первом поле строк, время впрыска в первой строке; записана в том же виде.</source>
        <translation>The map was read transposed: RPM in the first field of the lines, injection time in the first line; written back the same way.</translation>
    </message>
    <message>
        <source>Точек без изменения, %1: %2</source>
        <translation>Points left unchanged, %1: %2</translation>
    </message>
    <message>
        <source>Точек, где изменение ограничено пределом: %1</source>
        <translation>Points where the change was capped by the limit: %1</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>В кривой меньше двух точек: нужно от %1 до %2.</source>
        <translation>The curve has fewer than two points: %1 to %2 are needed.</translation>
    </message>
    <message>
        <source>Ячеек только с нулевой коррекцией (возможно, разомкнутый контур): %1</source>
        <translation>Cells with zero fuel trims only (open loop, perhaps): %1</translation>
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
        <translation>veltaro-cli: %1 (help: --help)</translation>
    </message>
    <message>
        <source>veltaro-cli: не удалось записать %1: %2</source>
        <translation>veltaro-cli: could not write %1: %2</translation>
    </message>
    <message>
        <source>veltaro-cli: не удалось прочитать %1: %2</source>
        <translation>veltaro-cli: could not read %1: %2</translation>
    </message>
    <message>
        <source>veltaro-cli: --columns: нет таких столбцов в списках выбора</source>
        <translation>veltaro-cli: --columns: no such columns in the pick lists</translation>
    </message>
    <message>
        <source>veltaro-cli: --apply-to: расчёт не завершён, карта контроллера не изменена</source>
        <translation>veltaro-cli: --apply-to: the calculation did not complete, the controller map is unchanged</translation>
    </message>
    <message>
        <source>veltaro-cli: --apply-curve: расчёт не завершён, кривая множителя не изменена</source>
        <translation>veltaro-cli: --apply-curve: the calculation did not complete, the multiplier curve is unchanged</translation>
    </message>
    <message>
        <source>Запаздывание коррекций по журналу: около %1 мс (шаг записи %2 мс); это лишь подсказка.</source>
        <translation>Trim lag by the log: about %1 ms (logging interval %2 ms); a suggestion only.</translation>
    </message>
    <message>
        <source>Запаздывание коррекций по журналу не определено: мало записей подряд.</source>
        <translation>Trim lag by the log not found: too few consecutive records.</translation>
    </message>
    <message>
        <source>Запаздывание коррекций %1 мс: пропущено записей без более поздней пары: %2</source>
        <translation>Trim lag %1 ms: records without a later partner skipped: %2</translation>
    </message>
    <message>
        <source>В журнале нет столбца времени!</source>
        <translation>The log has no time column!</translation>
    </message>
    <message>
        <source>Запаздывание коррекций задаётся только для журнала со столбцом времени (TEMPO, Time, Время, SECONDS, TimeStamp).</source>
        <translation>A trim lag can be set only for a log with a time column (TEMPO, Time, Время, SECONDS, TimeStamp).</translation>
    </message>
    <message>
        <source>Записей на бензине: %1</source>
        <translation>Petrol records: %1</translation>
    </message>
    <message>
        <source>Нет ни одной записи на бензине на прогретом двигателе (на холодном пропущено: %1): запишите поездку на бензине после прогрева или снимите «Относительно бензина».</source>
        <translation>Not a single petrol record of a warm engine (cold ones skipped: %1): record a petrol trip with the engine warmed up or clear “Relative to petrol”.</translation>
    </message>
    <message>
        <source>Относительно бензина: записей на бензине %1 (на холодном двигателе пропущено %2), средняя коррекция %3 %</source>
        <translation>Relative to petrol: %1 petrol records (%2 skipped on a cold engine), mean trim %3 %</translation>
    </message>
    <message>
        <source>Файл %1: нет раздела %2.</source>
        <translation>File %1: no section %2.</translation>
    </message>
    <message>
        <source>Файл %1: раздел %2 встречается дважды.</source>
        <translation>File %1: section %2 appears twice.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 встречается дважды.</source>
        <translation>File %1: key %2 appears twice.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 лежит за пределами 20 точек кривой модели.</source>
        <translation>File %1: key %2 lies beyond the 20 points of the model curve.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 - не целое число от %3 до %4: &quot;%5&quot;.</source>
        <translation>File %1: key %2 is not a whole number from %3 to %4: &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>Файл %1: в разделе %2 нет ключа %3.</source>
        <translation>File %1: section %2 has no key %3.</translation>
    </message>
    <message>
        <source>Файл %1: значения ключей %2 не возрастают (ключ %3).</source>
        <translation>File %1: the values of keys %2 do not increase (key %3).</translation>
    </message>
    <message>
        <source>Файл %1: ни один известный ключ не расшифровывает его в текст с разделами.</source>
        <translation>File %1: no known key decodes it into text with sections.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 лежит за пределами размеров карты NumeroRighe = %3, NumeroColonne = %4.</source>
        <translation>File %1: key %2 lies beyond the map size NumeroRighe = %3, NumeroColonne = %4.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 - размер карты не от %3 до %4: &quot;%5&quot;.</source>
        <translation>File %1: key %2 is a map size not from %3 to %4: &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>Файл %1: скрытая строка карты не совпадает с последней (ключ %2).</source>
        <translation>File %1: the map&apos;s hidden row differs from the last row (key %2).</translation>
    </message>
    <message>
        <source>Новый файл прочитан не таким, каким должен быть: он не записан.</source>
        <translation>The new file reads back other than it should: it was not written.</translation>
    </message>
    <message>
        <source>Это не файл настроек KME Diego (.ddf) или AEB (.ml8).</source>
        <translation>This is not a KME Diego (.ddf) or AEB (.ml8) settings file.</translation>
    </message>
    <message>
        <source>Новый файл заменил бы исходный: исходный файл нужно сохранить, выберите другое имя.</source>
        <translation>The new file would replace the original: the original must be kept, choose another name.</translation>
    </message>
    <message>
        <source>Не удалось записать файл: %1</source>
        <translation>Could not write the file: %1</translation>
    </message>
    <message>
        <source>Записанный файл прочитан не таким, каким должен быть: он удалён.</source>
        <translation>The written file reads back other than it should: it was removed.</translation>
    </message>
    <message>
        <source>Файл настроек %1: меняются значения раздела %2</source>
        <translation>Settings file %1: the values of section %2 change</translation>
    </message>
    <message>
        <source>Изменено ключей: %1</source>
        <translation>Keys changed: %1</translation>
    </message>
    <message>
        <source>Обороты с разделителем тысяч (1.501 = 1501 об/мин) прочитаны как тысячи: %1</source>
        <translation>Engine speed written with a thousands mark (1.501 = 1501 rpm) read in thousands: %1</translation>
    </message>
    <message>
        <source>Обороты ниже 300 об/мин в %1 из %2 записей: проверьте столбец оборотов (не в тысячах ли он записан).</source>
        <translation>Engine speed below 300 rpm in %1 of %2 records: check the engine-speed column (is it logged in thousands?).</translation>
    </message>
    <message>
        <source>«%1»: %2 — выберите его в списке.</source>
        <translation>&quot;%1&quot;: %2 — choose it in the list.</translation>
    </message>
    <message>
        <source>«%1»: %2.</source>
        <translation>&quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Карта контроллера не принята.</source>
        <translation>The controller map was not accepted.</translation>
    </message>
    <message>
        <source>Кривая множителя не принята.</source>
        <translation>The multiplier curve was not accepted.</translation>
    </message>
    <message>
        <source>Файл настроек не принят.</source>
        <translation>The settings file was not accepted.</translation>
    </message>
</context>
<context>
    <name>LogPhrase</name>
    <message>
        <source>журнал OBD, одно значение в строке</source>
        <translation>OBD log, one value per line</translation>
    </message>
    <message>
        <source>ME7 Logger</source>
        <translation>ME7 Logger</translation>
    </message>
    <message>
        <source>VCDS, измерительные блоки</source>
        <translation>VCDS, measuring blocks</translation>
    </message>
    <message>
        <source>текст UTF-16</source>
        <translation>UTF-16 text</translation>
    </message>
    <message>
        <source>запись осциллографа AC STAG</source>
        <translation>AC STAG oscilloscope recording</translation>
    </message>
    <message>
        <source>таблица</source>
        <translation>table</translation>
    </message>
    <message>
        <source>%1 (!максимум!)</source>
        <translation>%1 (!maximum!)</translation>
    </message>
    <message>
        <source>обороты</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>время впрыска</source>
        <translation>injection time</translation>
    </message>
    <message>
        <source>время впрыска бензина</source>
        <translation>petrol injection time</translation>
    </message>
    <message>
        <source>время впрыска газа</source>
        <translation>LPG injection time</translation>
    </message>
    <message>
        <source>кратковременная коррекция</source>
        <translation>short-term fuel trim</translation>
    </message>
    <message>
        <source>таблица каналов не найдена.</source>
        <translation>channel table not found.</translation>
    </message>
    <message>
        <source>нет канала оборотов двигателя.</source>
        <translation>no engine RPM channel.</translation>
    </message>
    <message>
        <source>нет каналов времени впрыска бензина и газа одного цилиндра.</source>
        <translation>no petrol and LPG injection time channels of one cylinder.</translation>
    </message>
    <message>
        <source>файл обрывается после таблицы каналов.</source>
        <translation>the file ends after the channel table.</translation>
    </message>
    <message>
        <source>длина данных %1 байт не кратна длине отсчёта %2 байт.</source>
        <translation>data length %1 bytes is not a multiple of the sample length %2 bytes.</translation>
    </message>
    <message>
        <source>данные (%1 байт) выходят за конец файла.</source>
        <translation>the data (%1 bytes) run past the end of the file.</translation>
    </message>
    <message>
        <source>файл обрывается после данных, нет времени начала и конца записи.</source>
        <translation>the file ends after the data, with no start and end time of the recording.</translation>
    </message>
    <message>
        <source>после данных не найдены начало и конец записи с числом отсчётов %1.</source>
        <translation>no recording start and end with the sample count %1 found after the data.</translation>
    </message>
    <message>
        <source>точка оборотов в поле %1 первой строки - не число: &quot;%2&quot;.</source>
        <translation>RPM point in field %1 of the first line is not a number: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>точка времени впрыска в строке %1 - не число: &quot;%2&quot;.</source>
        <translation>injection time point in line %1 is not a number: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>в первой строке меньше двух точек оборотов.</source>
        <translation>fewer than two RPM points in the first line.</translation>
    </message>
    <message>
        <source>точки оборотов не возрастают (поле %1 первой строки).</source>
        <translation>RPM points do not increase (field %1 of the first line).</translation>
    </message>
    <message>
        <source>меньше двух строк с точками времени впрыска.</source>
        <translation>fewer than two lines with injection time points.</translation>
    </message>
    <message>
        <source>в строке %1 полей %2, а в первой строке %3.</source>
        <translation>line %1 has %2 fields, the first line %3.</translation>
    </message>
    <message>
        <source>точки времени впрыска не возрастают (строка %1).</source>
        <translation>injection time points do not increase (line %1).</translation>
    </message>
    <message>
        <source>не понять, где обороты, а где время впрыска: в первой строке %1, в первом поле строк %2. Нужны обороты (целые числа до 20000, последняя точка от 100) по одной оси и время впрыска (от 0 до 50 мс) по другой.</source>
        <translation>cannot tell RPM from injection time: the first line holds %1, the first field of the lines %2. One axis must be RPM (whole numbers up to 20000, the last point from 100) and the other injection time (0 to 50 ms).</translation>
    </message>
    <message>
        <source>точки от %1 до %2 - ни обороты, ни время впрыска</source>
        <translation>points from %1 to %2 - neither RPM nor injection time</translation>
    </message>
    <message>
        <source>нет значений вокруг</source>
        <translation>no values around</translation>
    </message>
    <message>
        <source>нет значений</source>
        <translation>no values</translation>
    </message>
    <message>
        <source>мало записей</source>
        <translation>too few records</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>вне сетки расчёта</source>
        <translation>outside the calculation grid</translation>
    </message>
    <message>
        <source>%1 (меньше %2)</source>
        <translation>%1 (below %2)</translation>
    </message>
    <message>
        <source>не число (%1)</source>
        <translation>not a number (%1)</translation>
    </message>
    <message>
        <source>строка %1, поле %2</source>
        <translation>line %1, field %2</translation>
    </message>
    <message>
        <source>строка %1, поле %2 и ещё %3</source>
        <translation>line %1, field %2 and %3 more</translation>
    </message>
    <message>
        <source>достигнут предел</source>
        <translation>limit reached</translation>
    </message>
    <message>
        <source>изменён</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>пустая строка внутри кривой.</source>
        <translation>empty line inside the curve.</translation>
    </message>
    <message>
        <source>в кривой больше %1 точек.</source>
        <translation>the curve has more than %1 points.</translation>
    </message>
    <message>
        <source>полей %1, а нужно 2: время впрыска и множитель.</source>
        <translation>%1 fields where 2 are needed: injection time and multiplier.</translation>
    </message>
    <message>
        <source>время впрыска - не число: &quot;%1&quot;.</source>
        <translation>injection time is not a number: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>множитель - не число: &quot;%1&quot;.</source>
        <translation>multiplier is not a number: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>время впрыска не возрастает.</source>
        <translation>injection time does not increase.</translation>
    </message>
    <message>
        <source>неизвестный параметр: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>параметр %1 не принимает значения</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>нет значения параметра %1</source>
        <translation>option %1 has no value</translation>
    </message>
    <message>
        <source>неверное значение параметра %1: %2</source>
        <translation>bad value of option %1: %2</translation>
    </message>
    <message>
        <source>параметры --apply-to и --apply-curve нельзя задавать вместе</source>
        <translation>--apply-to and --apply-curve cannot be given together</translation>
    </message>
    <message>
        <source>выходит за пределы %1…%2</source>
        <translation>outside %1…%2</translation>
    </message>
    <message>
        <source>не известное название оборотов</source>
        <translation>not a known engine-speed caption</translation>
    </message>
    <message>
        <source>не известное название времени впрыска</source>
        <translation>not a known injection-time caption</translation>
    </message>
    <message>
        <source>не известное название кратковременной коррекции</source>
        <translation>not a known short-term trim caption</translation>
    </message>
    <message>
        <source>скважность в процентах, а не время впрыска в мс</source>
        <translation>a duty cycle in percent, not an injection time in ms</translation>
    </message>
    <message>
        <source>долговременная коррекция, а не кратковременная</source>
        <translation>a long-term trim, not a short-term one</translation>
    </message>
    <message>
        <source>не коррекция топливоподачи (датчик кислорода, состав смеси или зажигание)</source>
        <translation>not a fuel trim (oxygen sensor, mixture ratio or ignition)</translation>
    </message>
    <message>
        <source>столбец оборотов</source>
        <translation>the engine-speed column</translation>
    </message>
    <message>
        <source>столбец времени впрыска</source>
        <translation>the injection-time column</translation>
    </message>
    <message>
        <source>столбец кратковременной коррекции</source>
        <translation>the short-term trim column</translation>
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
        <translation>Usage: veltaro-cli [OPTIONS] [FILE...]

One map calculation without a window: the fields as after the program
starts, changed by the options; files are handed over as by the &quot;Open&quot;
command; log lines are printed as they are written.

Options (the value is the next argument or follows &apos;=&apos;: --method=2):
  --help, -h                this help
  --version                 the program&apos;s version line
  --lang ru|en|pl|uk        language of the help, messages and log lines (ru)
  --decimal-separator C     decimal separator (otherwise from the locale)
  --settings PATH           apply a settings file (veltaro.bcfg format)
  --method N                calculation method 0..3
  --preset N                injection time point set 0..3
  --points &quot;P1;P2;...&quot;      injection time points, one between each &apos;;&apos;
  --set NAME=TEXT           text of a field (ob_min, ob_max, ob_step, dm_vprysk,
                            dp_vprysk, dm_oboroty, dp_oboroty, dm_map, dp_map,
                            ds_k_text, ds_b_text); may be repeated
  --charset cp1251|utf8|cp1250
                            encoding of the logs
  --splitter auto|semicolon|tab|comma
                            separator of the engine ECU log
  --columns S,I,T[,L]       engine ECU log columns (from 1): RPM, injection
                            time, short-term trim, long-term trim (0 or
                            absent - off)
  --drop-cold               leave out LPG controller log records logged on
                            a cold engine (reason cold)
  --cold-limits R,C         cold engine limits, °C: reducer R, coolant C
                            (40,70)
  --petrol-reference        method 2: the change against the trims on petrol
                            (warm petrol records of the LPG controller log
                            and of the --petrol-log files): per cell
                            ((1 + T gas/100) / (1 + T petrol/100) - 1) * 100,
                            with fewer than 3 petrol records in the cell -
                            the mean of all petrol records
  --petrol-log FILE         an engine ECU log recorded on petrol (switches
                            on --petrol-reference); may be repeated
  --trim-lag MS             method 2, and method 3 with the trims from the
                            LPG controller log itself: take a record&apos;s trims
                            from the first record of the same file logged at
                            least MS ms later (0..10000; 0 - as without the
                            option); needs a time column; the log suggests
                            the value
  --export PATH             save the change map as text
  --tables                  after the log, print the tables g_kor, g_benz, g_gaz
  --counts                  after the tables, print the number of records
                            behind each value (n_benz, n_gaz for methods 0
                            and 1, n_kor for 2 and 3) and where the records
                            went (reason&lt;TAB&gt;number); with
                            --petrol-reference then n_petrol (petrol records
                            behind the reference) and petrol_reference (cell -
                            the cell&apos;s own records, all - all petrol records)
  --apply-to PATH           after a completed calculation, apply the change
                            map to the controller map in the file PATH
                            (line 1: corner and RPM points, then: injection
                            time point and coefficients; TAB or &apos;;&apos;);
                            a map that cannot be applied: a message on
                            standard error, exit status 1, nothing written
  --apply-out PATH          where to write the new map (otherwise to the
                            output after the log)
  --apply-curve PATH        the same for a multiplier curve in the file PATH
                            (one line per point: injection time in ms and
                            multiplier; TAB, &apos;;&apos; or blanks; 2 to 30 points),
                            written in the same form; points left unchanged -
                            one line per reason on standard error; not
                            together with --apply-to
  --apply-fraction F        share of the change, above 0 and at most 1 (1)
  --apply-limit L           change at most L percent either way
  --apply-min-records N     leave out cells with fewer than N records
                            (3; 0 - no minimum)
                            A map with RPM in the first field of the lines
                            and injection time in the first line is read
                            transposed and written back the same way; points
                            further than the tolerance beyond the edge of the
                            calculation grid are not changed. On standard
                            error: a line about a transposed map and one line
                            per reason why points were left unchanged (only
                            reasons with a number above 0)
  --list-columns            instead of a calculation, print the columns of the
                            examined engine ECU log (number&lt;TAB&gt;caption,
                            numbered as in --columns)
  --                        only files from here on (also those beginning
                            with &apos;-&apos;)

Every FILE and the --settings file must exist and be readable, otherwise it
is an error in the options, before the calculation.

Exit status: 0 - calculation completed without errors, 1 - the log has an
error line (&quot;Error: ...&quot;: calculation stopped, file not examined, settings
file damaged) or a file was not written, 2 - error in the options (unknown
option, bad value, unreadable file, no arguments).

Example:
  veltaro-cli --decimal-separator , --method 0 --export map.txt trip1.csv trip2.csv
</translation>
    </message>
</context>
</TS>
