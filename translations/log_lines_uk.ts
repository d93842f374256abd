<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
<context>
    <name>CellEvidence</name>
    <message>
        <source>Нет записей в окне %1</source>
        <translation>Немає записів у вікні %1</translation>
    </message>
    <message>
        <source>%1…%2 мс × %3…%4 об/мин</source>
        <translation>%1…%2 мс × %3…%4 об/хв</translation>
    </message>
    <message>
        <source>Записей на бензине: %1; на газе: %2</source>
        <translation>Записів на бензині: %1; на газі: %2</translation>
    </message>
    <message>
        <source>Записей: %1</source>
        <translation>Записів: %1</translation>
    </message>
    <message>
        <source>Пар записей: %1</source>
        <translation>Пар записів: %1</translation>
    </message>
    <message>
        <source>%1 (для значения нужно не менее 2)</source>
        <translation>%1 (для значення потрібно щонайменше 2)</translation>
    </message>
    <message>
        <source>Контроллер двигателя не вносил здесь коррекцию (вероятно, разомкнутый контур): значение ничего не доказывает.</source>
        <translation>Контролер двигуна не вносив тут корекцію (імовірно, розімкнений контур): значення нічого не доводить.</translation>
    </message>
    <message>
        <source>Относительно бензина: записей на бензине в ячейке %1</source>
        <translation>Відносно бензину: записів на бензині в комірці %1</translation>
    </message>
    <message>
        <source>Относительно бензина: среднее всех записей на бензине (%1), в ячейке их меньше %2</source>
        <translation>Відносно бензину: середнє всіх записів на бензині (%1), у комірці їх менше %2</translation>
    </message>
</context>
<context>
    <name>LogLine</name>
    <message>
        <source>Ошибка загрузки файла настроек!</source>
        <translation>Помилка завантаження файлу налаштувань!</translation>
    </message>
    <message>
        <source>Veltaro v. %1 (сборка %2)</source>
        <translation>Veltaro v. %1 (збірка %2)</translation>
    </message>
    <message>
        <source>Начало: %1</source>
        <translation>Початок: %1</translation>
    </message>
    <message>
        <source>Завершение: %1 ( %2 )</source>
        <translation>Завершення: %1 ( %2 )</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Точки времени впрыска: %1</source>
        <translation>Точки часу впорскування: %1</translation>
    </message>
    <message>
        <source>Точки оборотов: %1</source>
        <translation>Точки обертів: %1</translation>
    </message>
    <message>
        <source>Ошибка в данных времени впрыска!</source>
        <translation>Помилка в точках часу впорскування!</translation>
    </message>
    <message>
        <source>Слишком мало точек времени впрыска.</source>
        <translation>Замало точок часу впорскування.</translation>
    </message>
    <message>
        <source>Ошибка настройки оборотов!</source>
        <translation>Помилка налаштування обертів!</translation>
    </message>
    <message>
        <source>Ошибка исходных данных!</source>
        <translation>Помилка вихідних даних!</translation>
    </message>
    <message>
        <source>Дельта впрыска: +%1 -%2</source>
        <translation>Дельта впорскування: +%1 -%2</translation>
    </message>
    <message>
        <source>Дельта оборотов: +%1 -%2</source>
        <translation>Дельта обертів: +%1 -%2</translation>
    </message>
    <message>
        <source>Дельта MAP: +%1 -%2</source>
        <translation>Дельта MAP: +%1 -%2</translation>
    </message>
    <message>
        <source>Расчёт по оригинальному макросу...</source>
        <translation>Розрахунок за оригінальним макросом...</translation>
    </message>
    <message>
        <source>Расчёт по средним значениям МАР...</source>
        <translation>Розрахунок за середніми значеннями MAP...</translation>
    </message>
    <message>
        <source>Расчёт по коррекциям контроллера двигателя...</source>
        <translation>Розрахунок за корекціями контролера двигуна...</translation>
    </message>
    <message>
        <source>Построение таблицы...</source>
        <translation>Побудова таблиці...</translation>
    </message>
    <message>
        <source>Расчёт по данным двух контроллеров...</source>
        <translation>Розрахунок за даними двох контролерів...</translation>
    </message>
    <message>
        <source>Задан некорректный коэффициент &quot;К&quot; !</source>
        <translation>Задано некоректний коефіцієнт &quot;K&quot; !</translation>
    </message>
    <message>
        <source>Подбор коэффициентов синхронизации данных. Подождите...</source>
        <translation>Підбір коефіцієнтів синхронізації даних. Зачекайте...</translation>
    </message>
    <message>
        <source>Коэффициенты: K = %1   B = %2.   Средняя разность оборотов: %3</source>
        <translation>Коефіцієнти: K = %1   B = %2.   Середня різниця обертів: %3</translation>
    </message>
    <message>
        <source>Данные не синхронизированы!</source>
        <translation>Дані не синхронізовано!</translation>
    </message>
    <message>
        <source>Недостаточно данных!</source>
        <translation>Недостатньо даних!</translation>
    </message>
    <message>
        <source>Данные настроены некорректно.</source>
        <translation>Дані налаштовано некоректно.</translation>
    </message>
    <message>
        <source>Проверка файла &quot;%1&quot;...</source>
        <translation>Перевірка файлу &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Нет доступа.</source>
        <translation>Немає доступу.</translation>
    </message>
    <message>
        <source>Заголовок не определён.</source>
        <translation>Заголовок не визначено.</translation>
    </message>
    <message>
        <source>При чтении файла произошла ошибка.</source>
        <translation>Під час читання файлу сталася помилка.</translation>
    </message>
    <message>
        <source>Файл автоматически определён. Проверьте настройки при необходимости.</source>
        <translation>Файл визначено автоматично. За потреби перевірте налаштування.</translation>
    </message>
    <message>
        <source>Файл распознан, но автоматически не определён. Настройте вручную.</source>
        <translation>Файл прочитано, але стовпці не визначено автоматично. Налаштуйте вручну.</translation>
    </message>
    <message>
        <source>Неизвестный формат файла: %1</source>
        <translation>Невідомий формат файлу: %1</translation>
    </message>
    <message>
        <source>Неподходящий тип файла: %1</source>
        <translation>Невідповідний тип файлу: %1</translation>
    </message>
    <message>
        <source>Файл не поддерживается: %1</source>
        <translation>Файл не підтримується: %1</translation>
    </message>
    <message>
        <source>Выбран файл данных газового контроллера: %1</source>
        <translation>Вибрано файл даних газового контролера: %1</translation>
    </message>
    <message>
        <source>Выбран файл данных контроллера двигателя: %1</source>
        <translation>Вибрано файл даних контролера двигуна: %1</translation>
    </message>
    <message>
        <source>Загрузка файла: %1</source>
        <translation>Завантаження файлу: %1</translation>
    </message>
    <message>
        <source>Формат журнала: %1, преобразован</source>
        <translation>Формат журналу: %1, перетворено</translation>
    </message>
    <message>
        <source>Записей движения на бензине: %1</source>
        <translation>Записів руху на бензині: %1</translation>
    </message>
    <message>
        <source>Записей движения на газе: %1</source>
        <translation>Записів руху на газі: %1</translation>
    </message>
    <message>
        <source>Записей данных: %1</source>
        <translation>Записів даних: %1</translation>
    </message>
    <message>
        <source>Не осталось ни одной записи на бензине: все %1 сделаны на холодном двигателе и пропущены. Запишите поездку на бензине после прогрева.</source>
        <translation>Не лишилося жодного запису на бензині: усі %1 зроблено на холодному двигуні й пропущено. Запишіть поїздку на бензині після прогрівання.</translation>
    </message>
    <message>
        <source>Все записи на бензине, кроме %1, сделаны на холодном двигателе и пропущены (%2): запишите поездку на бензине после прогрева.</source>
        <translation>Усі записи на бензині, крім %1, зроблено на холодному двигуні й пропущено (%2): запишіть поїздку на бензині після прогрівання.</translation>
    </message>
    <message>
        <source>Все записи журнала (%1) сделаны при движении на бензине: запишите поездку на газе.</source>
        <translation>Усі записи журналу (%1) зроблено під час руху на бензині: запишіть поїздку на газі.</translation>
    </message>
    <message>
        <source>Записи на бензине сделаны на холодном двигателе (%1 из %2, температура до %3 °C): запишите поездку на бензине после прогрева.</source>
        <translation>Записи на бензині зроблено на холодному двигуні (%1 з %2, температура до %3 °C): запишіть поїздку на бензині після прогрівання.</translation>
    </message>
    <message>
        <source>Нет данных MAP для бензина!</source>
        <translation>Немає даних MAP для бензину!</translation>
    </message>
    <message>
        <source>Нет данных MAP для газа!</source>
        <translation>Немає даних MAP для газу!</translation>
    </message>
    <message>
        <source>Данные MAP нормализованы для %1 из %2 точек.</source>
        <translation>Дані MAP нормалізовано для %1 з %2 точок.</translation>
    </message>
    <message>
        <source>Данные коррекции нормализованы.</source>
        <translation>Дані корекції нормалізовано.</translation>
    </message>
    <message>
        <source>Данные долгосрочной коррекции нормализованы.</source>
        <translation>Дані довгострокової корекції нормалізовано.</translation>
    </message>
    <message>
        <source>Пропущено записей движения на бензине: %1</source>
        <translation>Пропущено записів руху на бензині: %1</translation>
    </message>
    <message>
        <source>Пропущено записей без коррекции (разомкнутый контур): %1</source>
        <translation>Пропущено записів без корекції (розімкнений контур): %1</translation>
    </message>
    <message>
        <source>Записей газового контроллера: %1</source>
        <translation>Записів газового контролера: %1</translation>
    </message>
    <message>
        <source>Записей контроллера двигателя: %1</source>
        <translation>Записів контролера двигуна: %1</translation>
    </message>
    <message>
        <source>Ошибка файла данных газового контроллера!</source>
        <translation>Помилка файлу даних газового контролера!</translation>
    </message>
    <message>
        <source>Ошибка файла данных контроллера двигателя!</source>
        <translation>Помилка файлу даних контролера двигуна!</translation>
    </message>
    <message>
        <source>Коррекции взяты из журнала газового контроллера: каждая запись — своя пара, синхронизация не нужна (K и B не используются).</source>
        <translation>Корекції взято з журналу газового контролера: кожен запис — своя пара, синхронізація не потрібна (K і B не використовуються).</translation>
    </message>
    <message>
        <source>Не найдены столбцы: %1.</source>
        <translation>Не знайдено стовпців: %1.</translation>
    </message>
    <message>
        <source>Не выбран столбец: %1</source>
        <translation>Не вибрано стовпець: %1</translation>
    </message>
    <message>
        <source>В журналах OBD-II времени впрыска обычно нет: метод «данным двух контроллеров» берёт его из журнала газового контроллера.</source>
        <translation>У журналах OBD-II часу впорскування зазвичай немає: метод «дані двох контролерів» бере його з журналу газового контролера.</translation>
    </message>
    <message>
        <source>Один столбец выбран для двух величин.</source>
        <translation>Один стовпець вибрано для двох величин.</translation>
    </message>
    <message>
        <source>В столбце кратковременной коррекции нет чисел.</source>
        <translation>У стовпці короткочасної корекції немає чисел.</translation>
    </message>
    <message>
        <source>Похоже, файл записан в кодировке UTF-8: выберите «UTF8» в списке «Кодировка» на странице «Настройки данных».</source>
        <translation>Схоже, файл записано в кодуванні UTF-8: виберіть «UTF8» у списку «Кодування» на сторінці «Налаштування даних».</translation>
    </message>
    <message>
        <source>Похоже, файл записан в однобайтовой кодировке Windows: выберите «CP1251» (русский, украинский) или «CP1250» (польский) в списке «Кодировка» на странице «Настройки данных».</source>
        <translation>Схоже, файл записано в однобайтовому кодуванні Windows: виберіть «CP1251» (російська, українська) або «CP1250» (польська) у списку «Кодування» на сторінці «Налаштування даних».</translation>
    </message>
    <message>
        <source>Запись осциллографа: %1</source>
        <translation>Запис осцилографа: %1</translation>
    </message>
    <message>
        <source>Запись: начало %1, конец %2 (UTC), отсчётов: %3</source>
        <translation>Запис: початок %1, кінець %2 (UTC), відліків: %3</translation>
    </message>
    <message>
        <source>Журнал ME7 Logger обрывается до строки имён переменных.</source>
        <translation>Журнал ME7 Logger обривається до рядка імен змінних.</translation>
    </message>
    <message>
        <source>В журнале ME7 Logger нет строки имён переменных (TimeStamp, ...).</source>
        <translation>У журналі ME7 Logger немає рядка імен змінних (TimeStamp, ...).</translation>
    </message>
    <message>
        <source>Журнал ME7 Logger обрывается в строках заголовка.</source>
        <translation>Журнал ME7 Logger обривається в рядках заголовка.</translation>
    </message>
    <message>
        <source>В журнале ME7 Logger за строками имён и единиц нет строки псевдонимов в кавычках.</source>
        <translation>У журналі ME7 Logger після рядків імен і одиниць немає рядка псевдонімів у лапках.</translation>
    </message>
    <message>
        <source>Строк без отметки времени пропущено: %1</source>
        <translation>Пропущено рядків без позначки часу: %1</translation>
    </message>
    <message>
        <source>Переменных сверх %1 отброшено: %2</source>
        <translation>Відкинуто змінних понад %1: %2</translation>
    </message>
    <message>
        <source>Файл UTF-16 обрывается на половине символа: нечётное число байтов.</source>
        <translation>Файл UTF-16 обривається на половині символу: непарна кількість байтів.</translation>
    </message>
    <message>
        <source>В файле UTF-16 суррогат без пары (байт %1).</source>
        <translation>У файлі UTF-16 сурогат без пари (байт %1).</translation>
    </message>
    <message>
        <source>Журнал OBD обрывается в строке заголовка.</source>
        <translation>Журнал OBD обривається в рядку заголовка.</translation>
    </message>
    <message>
        <source>Заголовок журнала OBD не &quot;SECONDS&quot;;&quot;PID&quot;;&quot;VALUE&quot;;&quot;UNITS&quot;.</source>
        <translation>Заголовок журналу OBD не &quot;SECONDS&quot;;&quot;PID&quot;;&quot;VALUE&quot;;&quot;UNITS&quot;.</translation>
    </message>
    <message>
        <source>В журнале OBD нет параметра оборотов двигателя.</source>
        <translation>У журналі OBD немає параметра обертів двигуна.</translation>
    </message>
    <message>
        <source>Строк без показания пропущено: %1</source>
        <translation>Пропущено рядків без показання: %1</translation>
    </message>
    <message>
        <source>Параметров сверх %1 отброшено: %2</source>
        <translation>Відкинуто параметрів понад %1: %2</translation>
    </message>
    <message>
        <source>Журнал VCDS обрывается в строках заголовка.</source>
        <translation>Журнал VCDS обривається в рядках заголовка.</translation>
    </message>
    <message>
        <source>В журнале VCDS нет строки с метками столбцов времени.</source>
        <translation>У журналі VCDS немає рядка з позначками стовпців часу.</translation>
    </message>
    <message>
        <source>В заголовке журнала VCDS нет столбцов значений.</source>
        <translation>У заголовку журналу VCDS немає стовпців значень.</translation>
    </message>
    <message>
        <source>Значений сверх %1 отброшено: %2</source>
        <translation>Відкинуто значень понад %1: %2</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation>Помилка введення-виведення</translation>
    </message>
    <message>
        <source>Данные карты изменений от %1</source>
        <translation>Дані карти змін від %1</translation>
    </message>
    <message>
        <source>Впр\Об</source>
        <translation>Впр\Об</translation>
    </message>
    <message>
        <source>Данные сохранены в текстовый файл %1</source>
        <translation>Дані збережено в текстовий файл %1</translation>
    </message>
    <message>
        <source>Нет данных для печати!</source>
        <translation>Немає даних для друку!</translation>
    </message>
    <message>
        <source>Подготовка к печати таблицы...</source>
        <translation>Підготовка таблиці до друку...</translation>
    </message>
    <message>
        <source>Veltaro v. %1 Карта изменений от %2</source>
        <translation>Veltaro v. %1 Карта змін від %2</translation>
    </message>
    <message>
        <source>Впр.\Об.</source>
        <translation>Впр.\Об.</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Друк...</translation>
    </message>
    <message>
        <source>Печать карты изменений в цвете...</source>
        <translation>Друк карти змін у кольорі...</translation>
    </message>
    <message>
        <source>Печать карты изменений ч/б...</source>
        <translation>Друк карти змін ч/б...</translation>
    </message>
    <message>
        <source>Готово.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Карта контроллера: %1</source>
        <translation>Карта контролера: %1</translation>
    </message>
    <message>
        <source>Нет завершённого расчёта: сначала выполните расчёт.</source>
        <translation>Немає завершеного розрахунку: спочатку виконайте розрахунок.</translation>
    </message>
    <message>
        <source>Точки осей расчёта не возрастают строго: перенести изменение нельзя.</source>
        <translation>Точки осей розрахунку не зростають строго: перенести зміну не можна.</translation>
    </message>
    <message>
        <source>Доля изменения должна быть больше 0 и не больше 1.</source>
        <translation>Частка зміни має бути більша за 0 і не більша за 1.</translation>
    </message>
    <message>
        <source>Предел изменения не может быть меньше 0.</source>
        <translation>Межа зміни не може бути меншою за 0.</translation>
    </message>
    <message>
        <source>Минимум записей не может быть меньше 0.</source>
        <translation>Мінімум записів не може бути меншим за 0.</translation>
    </message>
    <message>
        <source>Карта прочитана повёрнутой: обороты в первом поле строк, время впрыска в первой строке; записана в том же виде.</source>
        <translation>Карту прочитано поверненою: оберти в першому полі рядків, час впорскування в першому рядку; записано в тому ж вигляді.</translation>
    </message>
    <message>
        <source>Точек без изменения, %1: %2</source>
        <translation>Точок без зміни, %1: %2</translation>
    </message>
    <message>
        <source>Точек, где изменение ограничено пределом: %1</source>
        <translation>Точок, де зміну обмежено межею: %1</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>В кривой меньше двух точек: нужно от %1 до %2.</source>
        <translation>У кривій менше двох точок: потрібно від %1 до %2.</translation>
    </message>
    <message>
        <source>Ячеек только с нулевой коррекцией (возможно, разомкнутый контур): %1</source>
        <translation>Комірок лише з нульовою корекцією (можливо, розімкнений контур): %1</translation>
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
        <translation>veltaro-cli: %1 (довідка: --help)</translation>
    </message>
    <message>
        <source>veltaro-cli: не удалось записать %1: %2</source>
        <translation>veltaro-cli: не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>veltaro-cli: не удалось прочитать %1: %2</source>
        <translation>veltaro-cli: не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>veltaro-cli: --columns: нет таких столбцов в списках выбора</source>
        <translation>veltaro-cli: --columns: немає таких стовпців у списках вибору</translation>
    </message>
    <message>
        <source>veltaro-cli: --apply-to: расчёт не завершён, карта контроллера не изменена</source>
        <translation>veltaro-cli: --apply-to: розрахунок не завершено, карту контролера не змінено</translation>
    </message>
    <message>
        <source>veltaro-cli: --apply-curve: расчёт не завершён, кривая множителя не изменена</source>
        <translation>veltaro-cli: --apply-curve: розрахунок не завершено, криву множника не змінено</translation>
    </message>
    <message>
        <source>Запаздывание коррекций по журналу: около %1 мс (шаг записи %2 мс); это лишь подсказка.</source>
        <translation>Запізнення корекцій за журналом: близько %1 мс (крок запису %2 мс); це лише підказка.</translation>
    </message>
    <message>
        <source>Запаздывание коррекций по журналу не определено: мало записей подряд.</source>
        <translation>Запізнення корекцій за журналом не визначено: замало записів поспіль.</translation>
    </message>
    <message>
        <source>Запаздывание коррекций %1 мс: пропущено записей без более поздней пары: %2</source>
        <translation>Запізнення корекцій %1 мс: пропущено записів без пізнішої пари: %2</translation>
    </message>
    <message>
        <source>В журнале нет столбца времени!</source>
        <translation>У журналі немає стовпця часу!</translation>
    </message>
    <message>
        <source>Запаздывание коррекций задаётся только для журнала со столбцом времени (TEMPO, Time, Время, SECONDS, TimeStamp).</source>
        <translation>Запізнення корекцій задається лише для журналу зі стовпцем часу (TEMPO, Time, Время, SECONDS, TimeStamp).</translation>
    </message>
    <message>
        <source>Записей на бензине: %1</source>
        <translation>Записів на бензині: %1</translation>
    </message>
    <message>
        <source>Нет ни одной записи на бензине на прогретом двигателе (на холодном пропущено: %1): запишите поездку на бензине после прогрева или снимите «Относительно бензина».</source>
        <translation>Немає жодного запису на бензині на прогрітому двигуні (на холодному пропущено: %1): запишіть поїздку на бензині після прогріву або зніміть «Відносно бензину».</translation>
    </message>
    <message>
        <source>Относительно бензина: записей на бензине %1 (на холодном двигателе пропущено %2), средняя коррекция %3 %</source>
        <translation>Відносно бензину: записів на бензині %1 (на холодному двигуні пропущено %2), середня корекція %3 %</translation>
    </message>
    <message>
        <source>Файл %1: нет раздела %2.</source>
        <translation>Файл %1: немає розділу %2.</translation>
    </message>
    <message>
        <source>Файл %1: раздел %2 встречается дважды.</source>
        <translation>Файл %1: розділ %2 трапляється двічі.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 встречается дважды.</source>
        <translation>Файл %1: ключ %2 трапляється двічі.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 лежит за пределами 20 точек кривой модели.</source>
        <translation>Файл %1: ключ %2 лежить поза межами 20 точок кривої моделі.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 - не целое число от %3 до %4: &quot;%5&quot;.</source>
        <translation>Файл %1: ключ %2 - не ціле число від %3 до %4: &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>Файл %1: в разделе %2 нет ключа %3.</source>
        <translation>Файл %1: у розділі %2 немає ключа %3.</translation>
    </message>
    <message>
        <source>Файл %1: значения ключей %2 не возрастают (ключ %3).</source>
        <translation>Файл %1: значення ключів %2 не зростають (ключ %3).</translation>
    </message>
    <message>
        <source>Файл %1: ни один известный ключ не расшифровывает его в текст с разделами.</source>
        <translation>Файл %1: жоден відомий ключ не розшифровує його в текст із розділами.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 лежит за пределами размеров карты NumeroRighe = %3, NumeroColonne = %4.</source>
        <translation>Файл %1: ключ %2 лежить поза розмірами карти NumeroRighe = %3, NumeroColonne = %4.</translation>
    </message>
    <message>
        <source>Файл %1: ключ %2 - размер карты не от %3 до %4: &quot;%5&quot;.</source>
        <translation>Файл %1: ключ %2 - розмір карти не від %3 до %4: &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>Файл %1: скрытая строка карты не совпадает с последней (ключ %2).</source>
        <translation>Файл %1: прихований рядок карти не збігається з останнім (ключ %2).</translation>
    </message>
    <message>
        <source>Новый файл прочитан не таким, каким должен быть: он не записан.</source>
        <translation>Новий файл прочитано не таким, яким він має бути: його не записано.</translation>
    </message>
    <message>
        <source>Это не файл настроек KME Diego (.ddf) или AEB (.ml8).</source>
        <translation>Це не файл налаштувань KME Diego (.ddf) або AEB (.ml8).</translation>
    </message>
    <message>
        <source>Новый файл заменил бы исходный: исходный файл нужно сохранить, выберите другое имя.</source>
        <translation>Новий файл замінив би вихідний: вихідний файл треба зберегти, виберіть іншу назву.</translation>
    </message>
    <message>
        <source>Не удалось записать файл: %1</source>
        <translation>Не вдалося записати файл: %1</translation>
    </message>
    <message>
        <source>Записанный файл прочитан не таким, каким должен быть: он удалён.</source>
        <translation>Записаний файл прочитано не таким, яким він має бути: його видалено.</translation>
    </message>
    <message>
        <source>Файл настроек %1: меняются значения раздела %2</source>
        <translation>Файл налаштувань %1: змінюються значення розділу %2</translation>
    </message>
    <message>
        <source>Изменено ключей: %1</source>
        <translation>Змінено ключів: %1</translation>
    </message>
    <message>
        <source>Обороты с разделителем тысяч (1.501 = 1501 об/мин) прочитаны как тысячи: %1</source>
        <translation>Оберти з роздільником тисяч (1.501 = 1501 об/хв) прочитано як тисячі: %1</translation>
    </message>
    <message>
        <source>Обороты ниже 300 об/мин в %1 из %2 записей: проверьте столбец оборотов (не в тысячах ли он записан).</source>
        <translation>Оберти нижче 300 об/хв у %1 з %2 записів: перевірте стовпець обертів (чи не записано його в тисячах).</translation>
    </message>
    <message>
        <source>«%1»: %2 — выберите его в списке.</source>
        <translation>«%1»: %2 — виберіть його у списку.</translation>
    </message>
    <message>
        <source>«%1»: %2.</source>
        <translation>«%1»: %2.</translation>
    </message>
    <message>
        <source>Карта контроллера не принята.</source>
        <translation>Карту контролера не прийнято.</translation>
    </message>
    <message>
        <source>Кривая множителя не принята.</source>
        <translation>Криву множника не прийнято.</translation>
    </message>
    <message>
        <source>Файл настроек не принят.</source>
        <translation>Файл налаштувань не прийнято.</translation>
    </message>
</context>
<context>
    <name>LogPhrase</name>
    <message>
        <source>журнал OBD, одно значение в строке</source>
        <translation>журнал OBD, одне значення в рядку</translation>
    </message>
    <message>
        <source>ME7 Logger</source>
        <translation>ME7 Logger</translation>
    </message>
    <message>
        <source>VCDS, измерительные блоки</source>
        <translation>VCDS, вимірювальні блоки</translation>
    </message>
    <message>
        <source>текст UTF-16</source>
        <translation>текст UTF-16</translation>
    </message>
    <message>
        <source>запись осциллографа AC STAG</source>
        <translation>запис осцилографа AC STAG</translation>
    </message>
    <message>
        <source>таблица</source>
        <translation>таблиця</translation>
    </message>
    <message>
        <source>%1 (!максимум!)</source>
        <translation>%1 (!максимум!)</translation>
    </message>
    <message>
        <source>обороты</source>
        <translation>оберти</translation>
    </message>
    <message>
        <source>время впрыска</source>
        <translation>час впорскування</translation>
    </message>
    <message>
        <source>время впрыска бензина</source>
        <translation>час впорскування бензину</translation>
    </message>
    <message>
        <source>время впрыска газа</source>
        <translation>час впорскування газу</translation>
    </message>
    <message>
        <source>кратковременная коррекция</source>
        <translation>короткочасна корекція</translation>
    </message>
    <message>
        <source>таблица каналов не найдена.</source>
        <translation>таблицю каналів не знайдено.</translation>
    </message>
    <message>
        <source>нет канала оборотов двигателя.</source>
        <translation>немає каналу обертів двигуна.</translation>
    </message>
    <message>
        <source>нет каналов времени впрыска бензина и газа одного цилиндра.</source>
        <translation>немає каналів часу впорскування бензину й газу одного циліндра.</translation>
    </message>
    <message>
        <source>файл обрывается после таблицы каналов.</source>
        <translation>файл обривається після таблиці каналів.</translation>
    </message>
    <message>
        <source>длина данных %1 байт не кратна длине отсчёта %2 байт.</source>
        <translation>довжина даних %1 байт не кратна довжині відліку %2 байт.</translation>
    </message>
    <message>
        <source>данные (%1 байт) выходят за конец файла.</source>
        <translation>дані (%1 байт) виходять за кінець файлу.</translation>
    </message>
    <message>
        <source>файл обрывается после данных, нет времени начала и конца записи.</source>
        <translation>файл обривається після даних, немає часу початку й кінця запису.</translation>
    </message>
    <message>
        <source>после данных не найдены начало и конец записи с числом отсчётов %1.</source>
        <translation>після даних не знайдено початку й кінця запису з кількістю відліків %1.</translation>
    </message>
    <message>
        <source>точка оборотов в поле %1 первой строки - не число: &quot;%2&quot;.</source>
        <translation>точка обертів у полі %1 першого рядка - не число: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>точка времени впрыска в строке %1 - не число: &quot;%2&quot;.</source>
        <translation>точка часу впорскування в рядку %1 - не число: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>в первой строке меньше двух точек оборотов.</source>
        <translation>у першому рядку менше двох точок обертів.</translation>
    </message>
    <message>
        <source>точки оборотов не возрастают (поле %1 первой строки).</source>
        <translation>точки обертів не зростають (поле %1 першого рядка).</translation>
    </message>
    <message>
        <source>меньше двух строк с точками времени впрыска.</source>
        <translation>менше двох рядків із точками часу впорскування.</translation>
    </message>
    <message>
        <source>в строке %1 полей %2, а в первой строке %3.</source>
        <translation>у рядку %1 полів %2, а в першому рядку %3.</translation>
    </message>
    <message>
        <source>точки времени впрыска не возрастают (строка %1).</source>
        <translation>точки часу впорскування не зростають (рядок %1).</translation>
    </message>
    <message>
        <source>не понять, где обороты, а где время впрыска: в первой строке %1, в первом поле строк %2. Нужны обороты (целые числа до 20000, последняя точка от 100) по одной оси и время впрыска (от 0 до 50 мс) по другой.</source>
        <translation>не зрозуміло, де оберти, а де час впорскування: у першому рядку %1, у першому полі рядків %2. Потрібні оберти (цілі числа до 20000, остання точка від 100) по одній осі й час впорскування (від 0 до 50 мс) по іншій.</translation>
    </message>
    <message>
        <source>точки от %1 до %2 - ни обороты, ни время впрыска</source>
        <translation>точки від %1 до %2 - ні оберти, ні час впорскування</translation>
    </message>
    <message>
        <source>нет значений вокруг</source>
        <translation>немає значень навколо</translation>
    </message>
    <message>
        <source>нет значений</source>
        <translation>немає значень</translation>
    </message>
    <message>
        <source>мало записей</source>
        <translation>замало записів</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>не число</translation>
    </message>
    <message>
        <source>вне сетки расчёта</source>
        <translation>поза сіткою розрахунку</translation>
    </message>
    <message>
        <source>%1 (меньше %2)</source>
        <translation>%1 (менше %2)</translation>
    </message>
    <message>
        <source>не число (%1)</source>
        <translation>не число (%1)</translation>
    </message>
    <message>
        <source>строка %1, поле %2</source>
        <translation>рядок %1, поле %2</translation>
    </message>
    <message>
        <source>строка %1, поле %2 и ещё %3</source>
        <translation>рядок %1, поле %2 і ще %3</translation>
    </message>
    <message>
        <source>достигнут предел</source>
        <translation>досягнуто межі</translation>
    </message>
    <message>
        <source>изменён</source>
        <translation>змінено</translation>
    </message>
    <message>
        <source>пустая строка внутри кривой.</source>
        <translation>порожній рядок усередині кривої.</translation>
    </message>
    <message>
        <source>в кривой больше %1 точек.</source>
        <translation>у кривій більше %1 точок.</translation>
    </message>
    <message>
        <source>полей %1, а нужно 2: время впрыска и множитель.</source>
        <translation>полів %1, а потрібно 2: час впорскування й множник.</translation>
    </message>
    <message>
        <source>время впрыска - не число: &quot;%1&quot;.</source>
        <translation>час впорскування - не число: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>множитель - не число: &quot;%1&quot;.</source>
        <translation>множник - не число: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>время впрыска не возрастает.</source>
        <translation>час впорскування не зростає.</translation>
    </message>
    <message>
        <source>неизвестный параметр: %1</source>
        <translation>невідомий параметр: %1</translation>
    </message>
    <message>
        <source>параметр %1 не принимает значения</source>
        <translation>параметр %1 не приймає значення</translation>
    </message>
    <message>
        <source>нет значения параметра %1</source>
        <translation>немає значення параметра %1</translation>
    </message>
    <message>
        <source>неверное значение параметра %1: %2</source>
        <translation>неправильне значення параметра %1: %2</translation>
    </message>
    <message>
        <source>параметры --apply-to и --apply-curve нельзя задавать вместе</source>
        <translation>параметри --apply-to і --apply-curve не можна задавати разом</translation>
    </message>
    <message>
        <source>выходит за пределы %1…%2</source>
        <translation>виходить за межі %1…%2</translation>
    </message>
    <message>
        <source>не известное название оборотов</source>
        <translation>невідома назва обертів</translation>
    </message>
    <message>
        <source>не известное название времени впрыска</source>
        <translation>невідома назва часу впорскування</translation>
    </message>
    <message>
        <source>не известное название кратковременной коррекции</source>
        <translation>невідома назва короткочасної корекції</translation>
    </message>
    <message>
        <source>скважность в процентах, а не время впрыска в мс</source>
        <translation>шпаруватість у відсотках, а не час впорскування в мс</translation>
    </message>
    <message>
        <source>долговременная коррекция, а не кратковременная</source>
        <translation>довготривала корекція, а не короткочасна</translation>
    </message>
    <message>
        <source>не коррекция топливоподачи (датчик кислорода, состав смеси или зажигание)</source>
        <translation>не корекція паливоподачі (датчик кисню, склад суміші або запалювання)</translation>
    </message>
    <message>
        <source>столбец оборотов</source>
        <translation>стовпець обертів</translation>
    </message>
    <message>
        <source>столбец времени впрыска</source>
        <translation>стовпець часу впорскування</translation>
    </message>
    <message>
        <source>столбец кратковременной коррекции</source>
        <translation>стовпець короткочасної корекції</translation>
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
        <translation>Використання: veltaro-cli [ПАРАМЕТРИ] [ФАЙЛ...]

Один розрахунок карти без вікна: поля як після запуску програми, змінені
параметрами; файли передаються як командою &quot;Відкрити&quot;; рядки
журналу виводяться в міру запису.

Параметри (значення - наступний аргумент або після &apos;=&apos;: --method=2):
  --help, -h                ця довідка
  --version                 рядок версії програми
  --lang ru|en|pl|uk        мова довідки, повідомлень і рядків журналу (ru)
  --decimal-separator C     десятковий роздільник (інакше з локалі)
  --settings PATH           застосувати файл налаштувань (формат veltaro.bcfg)
  --method N                метод розрахунку 0..3
  --preset N                набір точок часу впорскування 0..3
  --points &quot;P1;P2;...&quot;      точки часу впорскування, по одній між &apos;;&apos;
  --set NAME=TEXT           текст поля (ob_min, ob_max, ob_step, dm_vprysk,
                            dp_vprysk, dm_oboroty, dp_oboroty, dm_map, dp_map,
                            ds_k_text, ds_b_text); можна повторювати
  --charset cp1251|utf8|cp1250
                            кодування журналів
  --splitter auto|semicolon|tab|comma
                            роздільник журналу контролера двигуна
  --columns S,I,T[,L]       стовпці журналу контролера двигуна (з 1):
                            оберти, час впорскування, корекція, довгострокова
                            корекція (0 або немає - вимкнено)
  --drop-cold               не брати записи журналів газового контролера,
                            зроблені на холодному двигуні (причина cold)
  --cold-limits R,C         межі холодного двигуна, °C: редуктор R,
                            охолоджувальна рідина C (40,70)
  --petrol-reference        метод 2: зміна відносно корекцій на бензині
                            (прогріті записи на бензині журналу газового
                            контролера і файлів --petrol-log): для комірки
                            ((1 + T газ/100) / (1 + T бензин/100) - 1) * 100,
                            якщо в комірці менше 3 записів на бензині -
                            середнє всіх записів на бензині
  --petrol-log FILE         журнал контролера двигуна, записаний на бензині
                            (вмикає --petrol-reference); можна повторювати
  --trim-lag MS             метод 2 і метод 3 з корекціями із самого журналу
                            газового контролера: корекції запису брати
                            з першого запису того ж файлу, зробленого
                            не раніше ніж через MS мс (0..10000; 0 - як без
                            параметра); потрібен стовпець часу; журнал
                            підказує величину
  --export PATH             зберегти карту змін як текст
  --tables                  після журналу вивести таблиці g_kor, g_benz, g_gaz
  --counts                  після таблиць вивести кількість записів за кожним
                            значенням (n_benz, n_gaz для методів 0 і 1, n_kor
                            для 2 і 3) і куди потрапили записи
                            (причина&lt;TAB&gt;кількість); з --petrol-reference
                            потім n_petrol (записів на бензині за
                            порівнянням) і petrol_reference (cell - власні
                            записи комірки, all - усі записи на бензині)
  --apply-to PATH           після завершеного розрахунку застосувати карту
                            змін до карти контролера у файлі PATH
                            (рядок 1: кут і точки обертів, далі: точка
                            часу впорскування й коефіцієнти; TAB або &apos;;&apos;);
                            карта, яку не можна застосувати: повідомлення в
                            потік помилок, код виходу 1, нічого не записано
  --apply-out PATH          куди записати нову карту (інакше - у вивід
                            після журналу)
  --apply-curve PATH        те саме для кривої множника у файлі PATH (по
                            рядку на точку: час впорскування в мс і множник;
                            TAB, &apos;;&apos; або пробіли; від 2 до 30 точок), запис
                            у тому ж вигляді; точки без зміни - по рядку
                            на причину в потік помилок; не разом з --apply-to
  --apply-fraction F        частка зміни, більша за 0 і не більша за 1 (1)
  --apply-limit L           зміна не більша за L відсотків за модулем
  --apply-min-records N     комірки з менш ніж N записами не враховувати
                            (3; 0 - без мінімуму)
                            Карта з обертами в першому полі рядків і часом
                            впорскування в першому рядку читається повернутою
                            і записується в тому ж вигляді; точки далі допуску
                            за краєм сітки розрахунку не змінюються. У потік
                            помилок: рядок про повернуту карту й по рядку на
                            кожну причину, через яку точки залишилися без
                            зміни (лише причини з кількістю більше 0)
  --list-columns            замість розрахунку вивести стовпці перевіреного
                            журналу контролера двигуна (номер&lt;TAB&gt;заголовок,
                            номери як у --columns)
  --                        далі лише файли (і ті, що починаються з &apos;-&apos;)

Кожен ФАЙЛ і файл --settings мають існувати й читатися, інакше - помилка
в параметрах, до розрахунку.

Код виходу: 0 - розрахунок завершено без помилок, 1 - у журналі є рядок
помилки (&quot;Помилка: ...&quot;: розрахунок зупинено, файл не перевірено, файл
налаштувань пошкоджено) або файл не записано, 2 - помилка в параметрах
(невідомий параметр, неправильне значення, нечитабельний файл, немає
аргументів).

Приклад:
  veltaro-cli --decimal-separator , --method 0 --export map.txt trip1.csv trip2.csv
</translation>
    </message>
</context>
</TS>
