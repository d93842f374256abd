<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
<context>
    <name>AboutForm</name>
    <message>
        <source>Veltaro - о программе</source>
        <translation>Veltaro - про програму</translation>
    </message>
    <message>
        <source>Версия: v. 0.4.2 a3</source>
        <translation>Версія: v. 0.4.2 a3</translation>
    </message>
    <message>
        <source>Дата сборки: 2020/02/04</source>
        <translation>Дата збирання: 2020/02/04</translation>
    </message>
    <message>
        <source>Основано на макросе для настройки ГБО 4 поколения:</source>
        <translation>Засновано на макросі для налаштування ГБО 4-го покоління:</translation>
    </message>
    <message>
        <source>Записи поездок раскладываются по сетке «время впрыска × обороты»; изменение каждой ячейки карты находится сравнением езды на бензине и на газе или по коррекциям контроллера двигателя.</source>
        <translation>Записи поїздок розкладаються по сітці «час впорскування × оберти»; зміну кожної комірки карти знаходять порівнянням їзди на бензині й на газі або за корекціями ЕБК двигуна.</translation>
    </message>
    <message>
        <source>Программа предназначена для расчёта карты коэффициентов газовых контроллеров.</source>
        <translation>Програма призначена для розрахунку карти коефіцієнтів газових контролерів.</translation>
    </message>
    <message>
        <source>Более подробная информация об использовании программы в файле readme.txt</source>
        <translation>Докладніше про користування програмою у файлі readme.uk.txt</translation>
    </message>
</context>
<context>
    <name>AppliedCurveModel</name>
    <message>
        <source>Изменение %1 %</source>
        <translation>Зміна %1 %</translation>
    </message>
    <message>
        <source> (по карте изменений %1 %%2)</source>
        <translation> (за картою змін %1 %%2)</translation>
    </message>
    <message>
        <source>, достигнут предел</source>
        <translation>, досягнуто межі</translation>
    </message>
    <message>
        <source>; записей: %1</source>
        <translation>; записів: %1</translation>
    </message>
    <message>
        <source>Без изменения: в строках карты изменений около этого времени впрыска нет значений (&quot;-&quot;)</source>
        <translation>Без зміни: у рядках карти змін біля цього часу впорскування немає значень (&quot;-&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>Без изменения: значения около этого времени впрыска стоят меньше чем на %n записях</source>
        <translation>
            <numerusform>Без зміни: значення біля цього часу впорскування спираються менше ніж на %n запис</numerusform>
            <numerusform>Без зміни: значення біля цього часу впорскування спираються менше ніж на %n записи</numerusform>
            <numerusform>Без зміни: значення біля цього часу впорскування спираються менше ніж на %n записів</numerusform>
        </translation>
    </message>
    <message>
        <source>Без изменения: время впрыска вне сетки расчёта (до первой или после последней строки)</source>
        <translation>Без зміни: час впорскування поза сіткою розрахунку (до першого або після останнього рядка)</translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation>Час, мс</translation>
    </message>
    <message>
        <source>Было</source>
        <translation>Було</translation>
    </message>
    <message>
        <source>Изменение, %</source>
        <translation>Зміна, %</translation>
    </message>
    <message>
        <source>Стало</source>
        <translation>Стало</translation>
    </message>
    <message>
        <source>Записей</source>
        <translation>Записів</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>Без изменения: в ближней строке карты изменений нет значений (&quot;-&quot;), а строка со значениями дальше середины между ними</source>
        <translation>Без зміни: у ближчому рядку карти змін немає значень (&quot;-&quot;), а рядок зі значеннями далі за середину між ними</translation>
    </message>
</context>
<context>
    <name>AppliedMapModel</name>
    <message>
        <source>Изменение %1 %</source>
        <translation>Зміна %1 %</translation>
    </message>
    <message>
        <source> (по карте изменений %1 %%2)</source>
        <translation> (за картою змін %1 %%2)</translation>
    </message>
    <message>
        <source>, ограничено</source>
        <translation>, обмежено</translation>
    </message>
    <message>
        <source>
Из ячеек карты изменений:</source>
        <translation>
З комірок карти змін:</translation>
    </message>
    <message>
        <source>
  %1 мс × %2 об/мин: %3 %, вес %4</source>
        <translation>
  %1 мс × %2 об/хв: %3 %, вага %4</translation>
    </message>
    <message>
        <source>Без изменения: вне сетки расчёта (дальше допуска за крайней точкой)</source>
        <translation>Без зміни: поза сіткою розрахунку (далі допуску за крайньою точкою)</translation>
    </message>
    <message>
        <source>Без изменения: в ячейках карты изменений вокруг этой точки нет значений (&quot;-&quot;)</source>
        <translation>Без зміни: у комірках карти змін навколо цієї точки немає значень (&quot;-&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>Без изменения: значения вокруг этой точки стоят меньше чем на %n записях</source>
        <translation>
            <numerusform>Без зміни: значення навколо цієї точки спираються менше ніж на %n запис</numerusform>
            <numerusform>Без зміни: значення навколо цієї точки спираються менше ніж на %n записи</numerusform>
            <numerusform>Без зміни: значення навколо цієї точки спираються менше ніж на %n записів</numerusform>
        </translation>
    </message>
    <message>
        <source>Без изменения: в ячейке не число</source>
        <translation>Без зміни: у комірці не число</translation>
    </message>
</context>
<context>
    <name>ApplyCurvePanel</name>
    <message>
        <source>Открыть кривую множителя</source>
        <translation>Відкрити криву множника</translation>
    </message>
    <message>
        <source>Сохранить новую кривую множителя</source>
        <translation>Зберегти нову криву множника</translation>
    </message>
    <message>
        <source>Кривая множителя: в каждой строке время впрыска бензина в мс и множитель, от 2 до 30 точек. Поля разделены табуляцией, &apos;;&apos; или пробелами, дробная часть - через &apos;,&apos; или &apos;.&apos;.</source>
        <translation>Крива множника: у кожному рядку час впорскування бензину в мс і множник, від 2 до 30 точок. Поля розділені табуляцією, &apos;;&apos; або пробілами, дробова частина - через &apos;,&apos; або &apos;.&apos;.</translation>
    </message>
    <message>
        <source>Скопируйте кривую в программе газового контроллера и вставьте её сюда (Ctrl+V) или наберите</source>
        <translation>Скопіюйте криву в програмі газового контролера й вставте її сюди (Ctrl+V) або наберіть</translation>
    </message>
    <message>
        <source>Кривая множителя</source>
        <translation>Крива множника</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Заменить кривую текстом из буфера обмена</source>
        <translation>Замінити криву текстом із буфера обміну</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Відкрити…</translation>
    </message>
    <message>
        <source>Загрузить кривую из текстового файла</source>
        <translation>Завантажити криву з текстового файлу</translation>
    </message>
    <message>
        <source>Доля изменения</source>
        <translation>Частка зміни</translation>
    </message>
    <message>
        <source>Какую часть рассчитанного изменения перенести в множители: 1 - всё, 0,7 - 70 %</source>
        <translation>Яку частину розрахованої зміни перенести в множники: 1 - усе, 0,7 - 70 %</translation>
    </message>
    <message>
        <source>Предел, %:</source>
        <translation>Межа, %:</translation>
    </message>
    <message>
        <source>Менять множитель в точке не больше чем на столько процентов в плюс и в минус</source>
        <translation>Змінювати множник у точці не більше ніж на стільки відсотків у плюс і в мінус</translation>
    </message>
    <message>
        <source>Предел, %</source>
        <translation>Межа, %</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Минимум записей</source>
        <translation>Мінімум записів</translation>
    </message>
    <message>
        <source>Ячейки карты изменений, за которыми меньше записей, не учитываются: на паре записей поправка случайна; &quot;нет&quot; - учитываются все</source>
        <translation>Комірки карти змін, за якими менше записів, не враховуються: поправка з пари записів випадкова; &quot;немає&quot; - враховуються всі</translation>
    </message>
    <message>
        <source>Доля изменения:</source>
        <translation>Частка зміни:</translation>
    </message>
    <message>
        <source>Минимум записей:</source>
        <translation>Мін. записів:</translation>
    </message>
    <message>
        <source>Первым шагом обычно переносят 60–80 % рассчитанного изменения (доля 0,6–0,8), затем проверяют новой поездкой.</source>
        <translation>Першим кроком зазвичай переносять 60–80 % розрахованої зміни (частка 0,6–0,8), потім перевіряють новою поїздкою.</translation>
    </message>
    <message>
        <source>Точки кривой: было и стало</source>
        <translation>Точки кривої: було і стало</translation>
    </message>
    <message>
        <source>Старый и новый множитель в каждой точке кривой; почему точка не изменена - в подсказке её строки</source>
        <translation>Старий і новий множник у кожній точці кривої; чому точку не змінено - у підказці її рядка</translation>
    </message>
    <message>
        <source>Изменение: + обогатить (больше газа), − обеднить</source>
        <translation>Зміна: + збагатити (більше газу), − збіднити</translation>
    </message>
    <message>
        <source>Старая и новая кривая множителя</source>
        <translation>Стара й нова крива множника</translation>
    </message>
    <message>
        <source>Серая линия - кривая, как была, оранжевая - новая; голубым отмечены времена впрыска, где есть данные расчёта</source>
        <translation>Сіра лінія - крива, як була, помаранчева - нова; блакитним позначено часи впорскування, де є дані розрахунку</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Новая кривая в буфер обмена в том же виде, в каком она была вставлена, - вставьте её обратно в программу ГБО</source>
        <translation>Нова крива в буфер обміну в тому ж вигляді, у якому її вставили, - вставте її назад у програму ГБО</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Зберегти…</translation>
    </message>
    <message>
        <source>Записать новую кривую в текстовый файл</source>
        <translation>Записати нову криву в текстовий файл</translation>
    </message>
    <message>
        <source>Вставьте кривую множителя (Ctrl+V или &quot;Вставить&quot;) или откройте её из файла.</source>
        <translation>Вставте криву множника (Ctrl+V або &quot;Вставити&quot;) або відкрийте її з файлу.</translation>
    </message>
    <message>
        <source>Изменено точек: %1 из %2.</source>
        <translation>Змінено точок: %1 з %2.</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста.</source>
        <translation>У буфері обміну немає тексту.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл </source>
        <translation>Не вдалося прочитати файл </translation>
    </message>
    <message>
        <source>Открыт файл </source>
        <translation>Відкрито файл </translation>
    </message>
    <message>
        <source>Новая кривая скопирована в буфер обмена (точек: %1).</source>
        <translation>Нову криву скопійовано в буфер обміну (точок: %1).</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Не вдалося записати файл </translation>
    </message>
    <message>
        <source>Новая кривая сохранена в файл </source>
        <translation>Нову криву збережено у файл </translation>
    </message>
    <message>
        <source>Кривые множителя (*.txt *.csv *.ddf *.ml8);;Все файлы (*)</source>
        <translation>Криві множника (*.txt *.csv *.ddf *.ml8);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Кривые множителя (*.txt *.csv)</source>
        <translation>Криві множника (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Кривая из программы ГБО: в строке время впрыска бензина, мс, и множитель. Вставьте (Ctrl+V), наберите или перетащите сюда файл - пересчёт через мгновение после последней правки. Tab - к следующему полю, табуляцию пишет Ctrl+Tab</source>
        <translation>Крива з програми ГБО: у рядку час впорскування бензину, мс, і множник. Вставте (Ctrl+V), наберіть або перетягніть сюди файл - перерахунок за мить після останньої правки. Tab - до наступного поля, табуляцію пише Ctrl+Tab</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>-новая</source>
        <translation>-нова</translation>
    </message>
    <message>
        <source>кривая</source>
        <translation>крива</translation>
    </message>
    <message>
        <source>Закрыть окно (Esc)</source>
        <translation>Закрити вікно (Esc)</translation>
    </message>
</context>
<context>
    <name>ApplyDialogs</name>
    <message>
        <source>Сохранение данных</source>
        <translation>Збереження даних</translation>
    </message>
    <message>
        <source>Файл существует. Переписать?</source>
        <translation>Файл існує. Перезаписати?</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>ApplyMapWindow</name>
    <message>
        <source>Открыть карту контроллера</source>
        <translation>Відкрити карту контролера</translation>
    </message>
    <message>
        <source>Сохранить новую карту контроллера</source>
        <translation>Зберегти нову карту контролера</translation>
    </message>
    <message>
        <source>Изменено точек: %1 из %2.</source>
        <translation>Змінено точок: %1 з %2.</translation>
    </message>
    <message>
        <source> Без изменения: </source>
        <translation> Без зміни: </translation>
    </message>
    <message>
        <source> Ограничено пределом: %1.</source>
        <translation> Обмежено межею: %1.</translation>
    </message>
    <message>
        <source>Применить к карте контроллера</source>
        <translation>Застосувати до карти контролера</translation>
    </message>
    <message>
        <source>Карта контроллера: в первой строке угол и точки оборотов, в каждой следующей - точка времени впрыска и коэффициенты (или наоборот: оси узнаются по значениям). Поля разделены табуляцией или &apos;;&apos;.</source>
        <translation>Карта контролера: у першому рядку кут і точки обертів, у кожному наступному - точка часу впорскування й коефіцієнти (або навпаки: осі впізнаються за значеннями). Поля розділені табуляцією або &apos;;&apos;.</translation>
    </message>
    <message>
        <source>Скопируйте карту в программе газового контроллера и вставьте её сюда (Ctrl+V)</source>
        <translation>Скопіюйте карту в програмі газового контролера й вставте її сюди (Ctrl+V)</translation>
    </message>
    <message>
        <source>Карта контроллера</source>
        <translation>Карта контролера</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Відкрити…</translation>
    </message>
    <message>
        <source>Доля изменения</source>
        <translation>Частка зміни</translation>
    </message>
    <message>
        <source>Какую часть изменения перенести в карту: 1 - всё, 0,5 - половину</source>
        <translation>Яку частину зміни перенести в карту: 1 - усе, 0,5 - половину</translation>
    </message>
    <message>
        <source>Предел, %:</source>
        <translation>Межа, %:</translation>
    </message>
    <message>
        <source>Предел, %</source>
        <translation>Межа, %</translation>
    </message>
    <message>
        <source>Ограничить изменение в точке этим числом процентов в плюс и в минус</source>
        <translation>Обмежити зміну в точці цим числом відсотків у плюс і в мінус</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Минимум записей</source>
        <translation>Мінімум записів</translation>
    </message>
    <message>
        <source>Ячейки карты изменений, за которыми меньше записей, не учитываются; &quot;нет&quot; - учитываются все</source>
        <translation>Комірки карти змін, за якими менше записів, не враховуються; &quot;немає&quot; - враховуються всі</translation>
    </message>
    <message>
        <source>Доля изменения:</source>
        <translation>Частка зміни:</translation>
    </message>
    <message>
        <source>Минимум записей:</source>
        <translation>Мін. записів:</translation>
    </message>
    <message>
        <source>Старая карта</source>
        <translation>Стара карта</translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation>Нова карта</translation>
    </message>
    <message>
        <source>Изменение, %</source>
        <translation>Зміна, %</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Новая карта в буфер обмена, в том же виде, в каком она была вставлена</source>
        <translation>Нова карта в буфер обміну, у тому ж вигляді, у якому її вставили</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Зберегти…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Кривая множителя</source>
        <translation>Крива множника</translation>
    </message>
    <message>
        <source>Вставьте карту контроллера (Ctrl+V) или откройте её из файла.</source>
        <translation>Вставте карту контролера (Ctrl+V) або відкрийте її з файлу.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл </source>
        <translation>Не вдалося прочитати файл </translation>
    </message>
    <message>
        <source>Файл карты пуст: </source>
        <translation>Файл карти порожній: </translation>
    </message>
    <message>
        <source>Новая карта скопирована в буфер обмена.</source>
        <translation>Нову карту скопійовано в буфер обміну.</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Не вдалося записати файл </translation>
    </message>
    <message>
        <source>Новая карта сохранена: </source>
        <translation>Нову карту збережено: </translation>
    </message>
    <message>
        <source>Карты контроллера (*.txt *.csv *.ml8 *.ddf);;Все файлы (*)</source>
        <translation>Карти контролера (*.txt *.csv *.ml8 *.ddf);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Карты контроллера (*.txt *.csv)</source>
        <translation>Карти контролера (*.txt *.csv)</translation>
    </message>
    <message>
        <source>-новая</source>
        <translation>-нова</translation>
    </message>
    <message>
        <source>карта</source>
        <translation>карта</translation>
    </message>
</context>
<context>
    <name>ColourLegend</name>
    <message>
        <source>Цвета карты изменений: голубой - обеднить (меньше газа), оранжевый - обогатить (больше газа); шкала выбирается в меню [Меню]</source>
        <translation>Кольори карти змін: блакитний - збіднити (менше газу), помаранчевий - збагатити (більше газу); шкала обирається в меню [Меню]</translation>
    </message>
    <message>
        <source>Шкала цвета карты изменений</source>
        <translation>Шкала кольору карти змін</translation>
    </message>
</context>
<context>
    <name>ColourScaleMenu</name>
    <message>
        <source>Шкала цвета</source>
        <translation>Шкала кольору</translation>
    </message>
    <message>
        <source>±%1 %</source>
        <translation>±%1 %</translation>
    </message>
</context>
<context>
    <name>CornerCell</name>
    <message>
        <source>Меню вывода карты изменений</source>
        <translation>Меню виведення карти змін</translation>
    </message>
</context>
<context>
    <name>CoveragePlot</name>
    <message>
        <source>мс \ об/мин</source>
        <translation>мс \ об/хв</translation>
    </message>
</context>
<context>
    <name>CoverageWindow</name>
    <message>
        <source>Бензин</source>
        <translation>Бензин</translation>
    </message>
    <message>
        <source>Газ</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>Пары записей</source>
        <translation>Пари записів</translation>
    </message>
    <message>
        <source>Контроллер двигателя</source>
        <translation>ЕБК двигуна</translation>
    </message>
    <message>
        <source>Нет данных: выполните расчёт.</source>
        <translation>Немає даних: виконайте розрахунок.</translation>
    </message>
    <message numerus="yes">
        <source>записей %n, в ячейки карты попали %1.</source>
        <translation>
            <numerusform>%n запис, у комірки карти потрапило %1.</numerusform>
            <numerusform>%n записи, у комірки карти потрапило %1.</numerusform>
            <numerusform>%n записів, у комірки карти потрапило %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>время впрыска ниже первого окна — %1, выше последнего — %2, между окнами — %3</source>
        <translation>час впорскування нижче першого вікна — %1, вище останнього — %2, між вікнами — %3</translation>
    </message>
    <message>
        <source>обороты ниже первого окна — %1, выше последнего — %2, между окнами — %3</source>
        <translation>оберти нижче першого вікна — %1, вище останнього — %2, між вікнами — %3</translation>
    </message>
    <message>
        <source>нет ячейки бензина с таким давлением — %1</source>
        <translation>немає комірки бензину з таким тиском — %1</translation>
    </message>
    <message>
        <source>без времени впрыска бензина — %1</source>
        <translation>без часу впорскування бензину — %1</translation>
    </message>
    <message>
        <source> Мимо ячеек: </source>
        <translation> Повз комірки: </translation>
    </message>
    <message>
        <source>разомкнутый контур (контроллер не корректировал)</source>
        <translation>розімкнений контур (контролер не коригував)</translation>
    </message>
    <message>
        <source>поле без числа</source>
        <translation>поле без числа</translation>
    </message>
    <message>
        <source>переключение бензин/газ</source>
        <translation>перемикання бензин/газ</translation>
    </message>
    <message>
        <source>холодный двигатель</source>
        <translation>холодний двигун</translation>
    </message>
    <message>
        <source> Не взяты при загрузке: </source>
        <translation> Не взято під час завантаження: </translation>
    </message>
    <message>
        <source>Покрытие данных</source>
        <translation>Покриття даних</translation>
    </message>
</context>
<context>
    <name>CurvePlot</name>
    <message>
        <source>Здесь будут старая и новая кривая</source>
        <translation>Тут будуть стара й нова крива</translation>
    </message>
    <message>
        <source>время впрыска бензина, мс</source>
        <translation>час впорскування бензину, мс</translation>
    </message>
    <message>
        <source>множитель</source>
        <translation>множник</translation>
    </message>
    <message>
        <source>стало</source>
        <translation>стало</translation>
    </message>
    <message>
        <source>было</source>
        <translation>було</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Настройка данных в файле контроллера двигателя</source>
        <translation>Налаштування даних у файлі ЕБК двигуна</translation>
    </message>
    <message>
        <source>Обороты двигателя (1/мин)</source>
        <translation>Оберти двигуна (об/хв)</translation>
    </message>
    <message>
        <source>Время впрыска (мс)</source>
        <translation>Час впорскування (мс)</translation>
    </message>
    <message>
        <source>Коррекция топливоподачи (%)</source>
        <translation>Корекція паливоподачі (%)</translation>
    </message>
    <message>
        <source>Долговременная коррекция (%)</source>
        <translation>Довгострокова корекція (%)</translation>
    </message>
    <message>
        <source>Кодировка</source>
        <translation>Кодування</translation>
    </message>
    <message>
        <source>Разделитель</source>
        <translation>Роздільник</translation>
    </message>
    <message>
        <source>Без холодного пуска</source>
        <translation>Без холодного пуску</translation>
    </message>
    <message>
        <source>Не брать записи холодного двигателя</source>
        <translation>Не брати записи холодного двигуна</translation>
    </message>
    <message>
        <source>Методы 0 и 1: не брать записи журналов газового контроллера, сделанные на холодном двигателе
(редуктор ниже 40 °C или охлаждающая жидкость ниже 70 °C): бензин после холодного пуска - не образец для газовой карты</source>
        <translation>Методи 0 і 1: не брати записи журналів газового контролера, зроблені на холодному двигуні
(редуктор нижче 40 °C або охолоджувальна рідина нижче 70 °C): бензин після холодного пуску - не зразок для газової карти</translation>
    </message>
    <message>
        <source>Столбец журнала сканера с оборотами двигателя</source>
        <translation>Стовпець журналу сканера з обертами двигуна</translation>
    </message>
    <message>
        <source>Столбец журнала сканера со временем впрыска бензина</source>
        <translation>Стовпець журналу сканера з часом впорскування бензину</translation>
    </message>
    <message>
        <source>Столбец с краткосрочной коррекцией топливоподачи (STFT)</source>
        <translation>Стовпець із короткостроковою корекцією паливоподачі (STFT)</translation>
    </message>
    <message>
        <source>Столбец с долговременной коррекцией (LTFT); &quot;Отключено&quot; - без неё</source>
        <translation>Стовпець із довгостроковою корекцією (LTFT); &quot;Вимкнено&quot; - без неї</translation>
    </message>
    <message>
        <source>Кодировка текста журнала: если заголовки столбцов нечитаемы, выберите другую</source>
        <translation>Кодування тексту журналу: якщо заголовки стовпців нечитабельні, виберіть інше</translation>
    </message>
    <message>
        <source>Чем разделены поля в журнале сканера; &quot;Автоматически&quot; - определить по журналу</source>
        <translation>Чим розділено поля в журналі сканера; &quot;Автоматично&quot; - визначити за журналом</translation>
    </message>
    <message>
        <source>Журналы на бензине</source>
        <translation>Журнали на бензині</translation>
    </message>
    <message>
        <source>Журналы (*.csv *.txt);;Все файлы (*)</source>
        <translation>Журнали (*.csv *.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Относительно бензина</source>
        <translation>Відносно бензину</translation>
    </message>
    <message>
        <source>Метод 2: изменение ячейки относительно коррекций на бензине - собственная ошибка газовой карты,
а не уход двигателя, который виден и на бензине. Записи на бензине - из журнала газового контроллера
и из списка журналов на бензине; записи холодного двигателя не берутся</source>
        <translation>Метод 2: зміна комірки відносно корекцій на бензині - власна помилка газової карти,
а не відхід двигуна, який видно і на бензині. Записи на бензині - з журналу газового контролера
і зі списку журналів на бензині; записи холодного двигуна не беруться</translation>
    </message>
    <message>
        <source>Запаздывание коррекций, мс</source>
        <translation>Запізнення корекцій, мс</translation>
    </message>
    <message>
        <source>Метод 2 и метод 3 с коррекциями из самого журнала газового контроллера: коррекции записи брать
из записи, сделанной на столько позже (0 - из той же записи); нужен столбец времени;
журнал расчёта подсказывает величину</source>
        <translation>Метод 2 і метод 3 з корекціями із самого журналу газового контролера: корекції запису брати
із запису, зробленого на стільки пізніше (0 - з того самого запису); потрібен стовпець часу;
журнал розрахунку підказує величину</translation>
    </message>
    <message>
        <source>Журналы сканера контроллера двигателя, записанные на бензине</source>
        <translation>Журнали сканера контролера двигуна, записані на бензині</translation>
    </message>
    <message>
        <source>Добавить...</source>
        <translation>Додати...</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Добавить журналы сканера, записанные на бензине</source>
        <translation>Додати журнали сканера, записані на бензині</translation>
    </message>
    <message>
        <source>Убрать выбранные журналы из списка</source>
        <translation>Прибрати вибрані журнали зі списку</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Все файлы данных (*.txt; *.csv)</source>
        <translation>Усі файли даних (*.txt; *.csv)</translation>
    </message>
    <message>
        <source>Файлы газовых данных (*.txt)</source>
        <translation>Файли газових даних (*.txt)</translation>
    </message>
    <message>
        <source>Файлы данных контроллера двигателя (*.csv)</source>
        <translation>Файли даних ЕБК двигуна (*.csv)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Записи осциллографа AC STAG (*.osc)</source>
        <translation>Записи осцилографа AC STAG (*.osc)</translation>
    </message>
    <message>
        <source>Добавить файлы поездок</source>
        <translation>Додати файли поїздок</translation>
    </message>
    <message>
        <source>Экспорт данных в текстовый файл</source>
        <translation>Експорт даних у текстовий файл</translation>
    </message>
    <message>
        <source>Сохранение данных</source>
        <translation>Збереження даних</translation>
    </message>
    <message>
        <source>Файл существует. Переписать?</source>
        <translation>Файл існує. Перезаписати?</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>FillForm</name>
    <message>
        <source>Время впрыска</source>
        <translation>Час впорскування</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Мінімум</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Время впрыска: Минимум</source>
        <translation>Час впорскування: Мінімум</translation>
    </message>
    <message>
        <source>Время впрыска: Максимум</source>
        <translation>Час впорскування: Максимум</translation>
    </message>
    <message>
        <source>Время впрыска: Шаг</source>
        <translation>Час впорскування: Крок</translation>
    </message>
    <message>
        <source>Заполнить</source>
        <translation>Заповнити</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>LogPane</name>
    <message>
        <source>Журнал расчёта</source>
        <translation>Журнал розрахунку</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Настройка карты ГБО 4 поколения</source>
        <translation>Налаштування карти ГБО 4-го покоління</translation>
    </message>
    <message>
        <source>Карта изменений</source>
        <translation>Карта змін</translation>
    </message>
    <message>
        <source>Карта бензина</source>
        <translation>Карта бензину</translation>
    </message>
    <message>
        <source>Карта газа</source>
        <translation>Карта газу</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Настройки данных</source>
        <translation>Налаштування даних</translation>
    </message>
    <message>
        <source>Выбранный метод расчёта карту бензина не заполняет: изменение - на странице &quot;Карта изменений&quot;.</source>
        <translation>Вибраний метод розрахунку карту бензину не заповнює: зміна - на сторінці &quot;Карта змін&quot;.</translation>
    </message>
    <message>
        <source>Выбранный метод расчёта карту газа не заполняет: изменение - на странице &quot;Карта изменений&quot;.</source>
        <translation>Вибраний метод розрахунку карту газу не заповнює: зміна - на сторінці &quot;Карта змін&quot;.</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Не брать эти записи и пересчитать</source>
        <translation>Не брати ці записи й перерахувати</translation>
    </message>
    <message>
        <source>Папка, а не файл поездки: %1</source>
        <translation>Тека, а не файл поїздки: %1</translation>
    </message>
    <message>
        <source>Файл не найден: %1</source>
        <translation>Файл не знайдено: %1</translation>
    </message>
    <message>
        <source>Файл не читается: %1</source>
        <translation>Файл не читається: %1</translation>
    </message>
    <message>
        <source>Руководство пользователя (readme.txt) не найдено рядом с программой.</source>
        <translation>Посібник користувача (readme.txt) не знайдено поруч із програмою.</translation>
    </message>
    <message>
        <source>&quot;Без холодного пуска&quot; остаётся включённым (страница &quot;Настройки данных&quot;): запишите поездку на бензине после прогрева или снимите его, чтобы считать по холодным записям.</source>
        <translation>&quot;Без холодного пуску&quot; лишається увімкненим (сторінка &quot;Налаштування даних&quot;): запишіть поїздку на бензині після прогрівання або зніміть його, щоб рахувати за холодними записами.</translation>
    </message>
</context>
<context>
    <name>OutputMenu</name>
    <message>
        <source>Бледные ячейки</source>
        <translation>Бліді комірки</translation>
    </message>
    <message>
        <source>Бледными показывать значения, за которыми меньше записей, чем:</source>
        <translation>Показувати блідими значення, за якими менше записів, ніж:</translation>
    </message>
    <message>
        <source>Сохранить как текст</source>
        <translation>Зберегти як текст</translation>
    </message>
    <message>
        <source>Печать ч/б</source>
        <translation>Друк ч/б</translation>
    </message>
    <message>
        <source>Печать в цвете</source>
        <translation>Друк у кольорі</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Покрытие данных</source>
        <translation>Покриття даних</translation>
    </message>
    <message>
        <source>Бледные ячейки при малом числе записей</source>
        <translation>Бліді комірки за малої кількості записів</translation>
    </message>
    <message>
        <source>Применить к карте контроллера…</source>
        <translation>Застосувати до карти контролера…</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Порог числа записей: %1…</source>
        <translation>Поріг кількості записів: %1…</translation>
    </message>
</context>
<context>
    <name>PasteArea</name>
    <message>
        <source>Вставить</source>
        <translation>Вставити</translation>
    </message>
</context>
<context>
    <name>QtWindowPort</name>
    <message>
        <source>Файл: %1</source>
        <translation>Файл: %1</translation>
    </message>
</context>
<context>
    <name>RecentLogs</name>
    <message>
        <source>Последних журналов нет</source>
        <translation>Останніх журналів немає</translation>
    </message>
</context>
<context>
    <name>SaveNames</name>
    <message>
        <source>Текстовые файлы (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>SettingsFileApply</name>
    <message>
        <source>Файлы KME Diego (*.ddf);;Все файлы (*)</source>
        <translation>Файли KME Diego (*.ddf);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Файлы AEB (*.ml8);;Все файлы (*)</source>
        <translation>Файли AEB (*.ml8);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Сохранить новый файл настроек</source>
        <translation>Зберегти новий файл налаштувань</translation>
    </message>
    <message>
        <source>Сохранение данных</source>
        <translation>Збереження даних</translation>
    </message>
    <message>
        <source>Записать новый файл поверх исходного? Исходный файл лучше сохранить: без него не вернуть прежнюю настройку.</source>
        <translation>Записати новий файл поверх вихідного? Вихідний файл краще зберегти: без нього не повернути попереднє налаштування.</translation>
    </message>
    <message>
        <source>Новый файл сохранён: %1. Загрузите его в программу контроллера и посмотрите карту, прежде чем записывать её в контроллер.</source>
        <translation>Новий файл збережено: %1. Завантажте його в програму контролера й подивіться карту, перш ніж записувати її в контролер.</translation>
    </message>
    <message>
        <source>Файл настроек KME Diego (.ddf) «%1»: при сохранении изменится только раздел [Model] - время газа точек кривой модели (M2YPn) и Offset вместе с точкой 0.</source>
        <translation>Файл налаштувань KME Diego (.ddf) «%1»: під час збереження зміниться лише розділ [Model] - час газу точок кривої моделі (M2YPn) і Offset разом із точкою 0.</translation>
    </message>
    <message>
        <source>Файл настроек AEB (.ml8) «%1»: при сохранении изменится только раздел [MappaCoefficientiK] - коэффициенты карты (MappaKr_c) и скрытая строка вслед за последней.</source>
        <translation>Файл налаштувань AEB (.ml8) «%1»: під час збереження зміниться лише розділ [MappaCoefficientiK] - коефіцієнти карти (MappaKr_c) і прихований рядок услід за останнім.</translation>
    </message>
    <message>
        <source>Изменится ключей: %1.</source>
        <translation>Зміниться ключів: %1.</translation>
    </message>
    <message>
        <source>Оставлено точек, которые вышли бы за пределы допустимых значений: %1.</source>
        <translation>Залишено точок, що вийшли б за межі допустимих значень: %1.</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Исходные данные</source>
        <translation>Вихідні дані</translation>
    </message>
    <message>
        <source>Время впрыска</source>
        <translation>Час впорскування</translation>
    </message>
    <message>
        <source>Обороты</source>
        <translation>Оберти</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Мінімум</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>МАР</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>Расчёт по</source>
        <translation>Розрахунок за</translation>
    </message>
    <message>
        <source>Δ минус</source>
        <translation>Δ мінус</translation>
    </message>
    <message>
        <source>Δ плюс</source>
        <translation>Δ плюс</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>СТАРТ</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Данные для расчёта</source>
        <translation>Дані для розрахунку</translation>
    </message>
    <message>
        <source>Графики оборотов двигателя</source>
        <translation>Графіки обертів двигуна</translation>
    </message>
    <message>
        <source>Время впрыска: точки</source>
        <translation>Час впорскування: точки</translation>
    </message>
    <message>
        <source>Обороты: Минимум</source>
        <translation>Оберти: Мінімум</translation>
    </message>
    <message>
        <source>Обороты: Максимум</source>
        <translation>Оберти: Максимум</translation>
    </message>
    <message>
        <source>Обороты: Шаг</source>
        <translation>Оберти: Крок</translation>
    </message>
    <message>
        <source>Время впрыска: Δ минус</source>
        <translation>Час впорскування: Δ мінус</translation>
    </message>
    <message>
        <source>Время впрыска: Δ плюс</source>
        <translation>Час впорскування: Δ плюс</translation>
    </message>
    <message>
        <source>Обороты: Δ минус</source>
        <translation>Оберти: Δ мінус</translation>
    </message>
    <message>
        <source>Обороты: Δ плюс</source>
        <translation>Оберти: Δ плюс</translation>
    </message>
    <message>
        <source>МАР: Δ минус</source>
        <translation>MAP: Δ мінус</translation>
    </message>
    <message>
        <source>МАР: Δ плюс</source>
        <translation>MAP: Δ плюс</translation>
    </message>
    <message>
        <source>По чему считать изменение карты: по среднему времени впрыска, по МАР,
по коррекциям контроллера двигателя или по журналам двух контроллеров</source>
        <translation>За чим рахувати зміну карти: за середнім часом впорскування, за MAP,
за корекціями ЕБК двигуна або за журналами двох контролерів</translation>
    </message>
    <message>
        <source>Журналы поездок газового контроллера (на бензине и на газе).
Ins - добавить, Del - убрать выбранный; правая кнопка - меню</source>
        <translation>Журнали поїздок газового контролера (на бензині й на газі).
Ins - додати, Del - прибрати вибраний; права кнопка - меню</translation>
    </message>
    <message>
        <source>Журнал контроллера двигателя (сканера), по которому идёт расчёт</source>
        <translation>Журнал ЕБК двигуна (сканера), за яким іде розрахунок</translation>
    </message>
    <message>
        <source>Журнал газового контроллера той же поездки - для сравнения с журналом сканера</source>
        <translation>Журнал газового контролера тієї ж поїздки - для порівняння з журналом сканера</translation>
    </message>
    <message>
        <source>Выбрать журналы поездок; можно несколько сразу.
Правая кнопка - последние открытые журналы</source>
        <translation>Вибрати журнали поїздок; можна кілька одразу.
Права кнопка - останні відкриті журнали</translation>
    </message>
    <message>
        <source>Убрать все журналы из списка (K и B - к исходным); посчитанные карты остаются</source>
        <translation>Прибрати всі журнали зі списку (K і B - до початкових); пораховані карти лишаються</translation>
    </message>
    <message>
        <source>Готовый набор точек времени впрыска - строк карты</source>
        <translation>Готовий набір точок часу впорскування - рядків карти</translation>
    </message>
    <message>
        <source>Точки времени впрыска, мс - строки карты, по одной в строке</source>
        <translation>Точки часу впорскування, мс - рядки карти, по одній у рядку</translation>
    </message>
    <message>
        <source>Первая точка оборотов - первый столбец карты, об/мин</source>
        <translation>Перша точка обертів - перший стовпець карти, об/хв</translation>
    </message>
    <message>
        <source>Последняя точка оборотов не больше этого числа, об/мин</source>
        <translation>Остання точка обертів не більша за це число, об/хв</translation>
    </message>
    <message>
        <source>Шаг между точками оборотов - столбцами карты, об/мин</source>
        <translation>Крок між точками обертів - стовпцями карти, об/хв</translation>
    </message>
    <message>
        <source>Насколько меньше точки времени впрыска запись ещё попадает в её строку, мс</source>
        <translation>Наскільки менше за точку часу впорскування запис ще потрапляє в її рядок, мс</translation>
    </message>
    <message>
        <source>Насколько больше точки времени впрыска запись ещё попадает в её строку, мс</source>
        <translation>Наскільки більше за точку часу впорскування запис ще потрапляє в її рядок, мс</translation>
    </message>
    <message>
        <source>Насколько ниже точки оборотов запись ещё попадает в её столбец, об/мин</source>
        <translation>Наскільки нижче за точку обертів запис ще потрапляє в її стовпець, об/хв</translation>
    </message>
    <message>
        <source>Насколько выше точки оборотов запись ещё попадает в её столбец, об/мин</source>
        <translation>Наскільки вище за точку обертів запис ще потрапляє в її стовпець, об/хв</translation>
    </message>
    <message>
        <source>Насколько ниже давления ячейки запись на газе ещё сравнивается с ней, бар
(только для расчёта по МАР)</source>
        <translation>Наскільки нижче за тиск комірки запис на газі ще порівнюється з нею, бар
(лише для розрахунку за MAP)</translation>
    </message>
    <message>
        <source>Насколько выше давления ячейки запись на газе ещё сравнивается с ней, бар
(только для расчёта по МАР)</source>
        <translation>Наскільки вище за тиск комірки запис на газі ще порівнюється з нею, бар
(лише для розрахунку за MAP)</translation>
    </message>
    <message>
        <source>Посчитать карты по выбранным журналам и настройкам</source>
        <translation>Порахувати карти за вибраними журналами й налаштуваннями</translation>
    </message>
    <message>
        <source>Во сколько раз время в журнале сканера идёт медленнее, чем в журнале газового
контроллера; подбирается при расчёте</source>
        <translation>У скільки разів час у журналі сканера йде повільніше, ніж у журналі газового
контролера; підбирається під час розрахунку</translation>
    </message>
    <message>
        <source>Сдвиг журнала сканера относительно газового, в записях; подбирается при расчёте</source>
        <translation>Зсув журналу сканера відносно газового, у записах; підбирається під час розрахунку</translation>
    </message>
    <message>
        <source>Обороты двигателя по обоим журналам после совмещения: кривые должны лечь друг на друга</source>
        <translation>Оберти двигуна за обома журналами після суміщення: криві мають лягти одна на одну</translation>
    </message>
</context>
<context>
    <name>SparseMapNote</name>
    <message>
        <source>±%1 мс, ±%2 об/мин</source>
        <translation>±%1 мс, ±%2 об/хв</translation>
    </message>
    <message>
        <source>Значения есть в %1 из %2 ячеек: только в них есть записи и на бензине, и на газе.</source>
        <translation>Значення є в %1 з %2 клітинок: лише в них є записи і на бензині, і на газі.</translation>
    </message>
    <message>
        <source>Значения есть в %1 из %2 ячеек: только в них есть записи.</source>
        <translation>Значення є в %1 з %2 клітинок: лише в них є записи.</translation>
    </message>
    <message>
        <source>Записи, не попавшие в окна допусков (%1) вокруг точек, не учитываются; где они легли - в &quot;Покрытие данных&quot; меню [Меню].</source>
        <translation>Записи, що не потрапили у вікна допусків (%1) навколо точок, не враховуються; де вони лягли - у &quot;Покриття даних&quot; меню [Меню].</translation>
    </message>
</context>
<context>
    <name>SpeedChart</name>
    <message>
        <source>Графики оборотов двигателя</source>
        <translation>Графіки обертів двигуна</translation>
    </message>
    <message>
        <source>Контроллер двигателя</source>
        <translation>ЕБК двигуна</translation>
    </message>
    <message>
        <source>Газовый контроллер</source>
        <translation>Газовий контролер</translation>
    </message>
</context>
<context>
    <name>WorkingFields</name>
    <message>
        <source>среднему времени впрыска (оригинальный макрос)</source>
        <translation>середнім часом впорскування (оригінальний макрос)</translation>
    </message>
    <message>
        <source>среднему значению MAP</source>
        <translation>середнім значенням MAP</translation>
    </message>
    <message>
        <source>данным коррекции контроллера двигателя</source>
        <translation>даними корекції ЕБК двигуна</translation>
    </message>
    <message>
        <source>данным двух контроллеров</source>
        <translation>даними двох контролерів</translation>
    </message>
    <message>
        <source>Вручную</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>2-10 шаг 0,5</source>
        <translation>2-10 крок 0,5</translation>
    </message>
    <message>
        <source>2-18 шаг 0,5</source>
        <translation>2-18 крок 0,5</translation>
    </message>
    <message>
        <source>Автоматически</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Точка с запятой</source>
        <translation>Крапка з комою</translation>
    </message>
    <message>
        <source>Табуляция</source>
        <translation>Табуляція</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Кома</translation>
    </message>
    <message>
        <source>Отключено</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Файл данных газового контроллера не открыт</source>
        <translation>Файл даних газового контролера не відкрито</translation>
    </message>
    <message>
        <source>Файл данных контроллера двигателя не открыт</source>
        <translation>Файл даних ЕБК двигуна не відкрито</translation>
    </message>
    <message>
        <source>Файл не загружен.</source>
        <translation>Файл не завантажено.</translation>
    </message>
    <message>
        <source>[Меню]</source>
        <translation>[Меню]</translation>
    </message>
</context>
</TS>
