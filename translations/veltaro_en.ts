<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AboutForm</name>
    <message>
        <source>Veltaro - о программе</source>
        <translation>Veltaro - about</translation>
    </message>
    <message>
        <source>Версия: v. 0.4.2 a3</source>
        <translation>Version: v. 0.4.2 a3</translation>
    </message>
    <message>
        <source>Дата сборки: 2020/02/04</source>
        <translation>Build date: 2020/02/04</translation>
    </message>
    <message>
        <source>Основано на макросе для настройки ГБО 4 поколения:</source>
        <translation>Based on a macro for tuning 4th-generation LPG systems:</translation>
    </message>
    <message>
        <source>Записи поездок раскладываются по сетке «время впрыска × обороты»; изменение каждой ячейки карты находится сравнением езды на бензине и на газе или по коррекциям контроллера двигателя.</source>
        <translation>Trip records are binned on an &quot;injection time × rpm&quot; grid; the change of each map cell is found by comparing driving on petrol and on gas, or from the engine ECU&apos;s fuel trims.</translation>
    </message>
    <message>
        <source>Программа предназначена для расчёта карты коэффициентов газовых контроллеров.</source>
        <translation>The program calculates the multiplier map of gas injection controllers.</translation>
    </message>
    <message>
        <source>Более подробная информация об использовании программы в файле readme.txt</source>
        <translation>More on using the program in the file readme.en.txt</translation>
    </message>
</context>
<context>
    <name>AppliedCurveModel</name>
    <message>
        <source>Изменение %1 %</source>
        <translation>Change %1%</translation>
    </message>
    <message>
        <source> (по карте изменений %1 %%2)</source>
        <translation> (change map says %1%%2)</translation>
    </message>
    <message>
        <source>, достигнут предел</source>
        <translation>, limit reached</translation>
    </message>
    <message>
        <source>; записей: %1</source>
        <translation>; records: %1</translation>
    </message>
    <message>
        <source>Без изменения: в строках карты изменений около этого времени впрыска нет значений (&quot;-&quot;)</source>
        <translation>Unchanged: the change map rows near this injection time hold no values (&quot;-&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>Без изменения: значения около этого времени впрыска стоят меньше чем на %n записях</source>
        <translation>
            <numerusform>Unchanged: the values near this injection time rest on fewer than %n record</numerusform>
            <numerusform>Unchanged: the values near this injection time rest on fewer than %n records</numerusform>
        </translation>
    </message>
    <message>
        <source>Без изменения: время впрыска вне сетки расчёта (до первой или после последней строки)</source>
        <translation>Unchanged: injection time outside the calculation grid (before the first or after the last row)</translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation>Time, ms</translation>
    </message>
    <message>
        <source>Было</source>
        <translation>Old</translation>
    </message>
    <message>
        <source>Изменение, %</source>
        <translation>Change, %</translation>
    </message>
    <message>
        <source>Стало</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Записей</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Без изменения: в ближней строке карты изменений нет значений (&quot;-&quot;), а строка со значениями дальше середины между ними</source>
        <translation>Unchanged: the nearer row of the change map has no values (&quot;-&quot;), and the row with values lies beyond the midpoint between them</translation>
    </message>
</context>
<context>
    <name>AppliedMapModel</name>
    <message>
        <source>Изменение %1 %</source>
        <translation>Change %1%</translation>
    </message>
    <message>
        <source> (по карте изменений %1 %%2)</source>
        <translation> (change map says %1%%2)</translation>
    </message>
    <message>
        <source>, ограничено</source>
        <translation>, limited</translation>
    </message>
    <message>
        <source>
Из ячеек карты изменений:</source>
        <translation>
From change map cells:</translation>
    </message>
    <message>
        <source>
  %1 мс × %2 об/мин: %3 %, вес %4</source>
        <translation>
  %1 ms × %2 rpm: %3%, weight %4</translation>
    </message>
    <message>
        <source>Без изменения: вне сетки расчёта (дальше допуска за крайней точкой)</source>
        <translation>Unchanged: outside the calculation grid (beyond the tolerance past the last point)</translation>
    </message>
    <message>
        <source>Без изменения: в ячейках карты изменений вокруг этой точки нет значений (&quot;-&quot;)</source>
        <translation>Unchanged: the change map cells around this point hold no values (&quot;-&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>Без изменения: значения вокруг этой точки стоят меньше чем на %n записях</source>
        <translation>
            <numerusform>Unchanged: the values around this point rest on fewer than %n record</numerusform>
            <numerusform>Unchanged: the values around this point rest on fewer than %n records</numerusform>
        </translation>
    </message>
    <message>
        <source>Без изменения: в ячейке не число</source>
        <translation>Unchanged: the cell holds no number</translation>
    </message>
</context>
<context>
    <name>ApplyCurvePanel</name>
    <message>
        <source>Открыть кривую множителя</source>
        <translation>Open multiplier curve</translation>
    </message>
    <message>
        <source>Сохранить новую кривую множителя</source>
        <translation>Save new multiplier curve</translation>
    </message>
    <message>
        <source>Кривая множителя: в каждой строке время впрыска бензина в мс и множитель, от 2 до 30 точек. Поля разделены табуляцией, &apos;;&apos; или пробелами, дробная часть - через &apos;,&apos; или &apos;.&apos;.</source>
        <translation>Multiplier curve: each line holds a petrol injection time in ms and a multiplier, 2 to 30 points. Fields separated by tabs, &apos;;&apos; or spaces; decimals with &apos;,&apos; or &apos;.&apos;.</translation>
    </message>
    <message>
        <source>Скопируйте кривую в программе газового контроллера и вставьте её сюда (Ctrl+V) или наберите</source>
        <translation>Copy the curve in the gas controller software and paste it here (Ctrl+V), or type it</translation>
    </message>
    <message>
        <source>Кривая множителя</source>
        <translation>Multiplier curve</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Заменить кривую текстом из буфера обмена</source>
        <translation>Replace the curve with the clipboard text</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Загрузить кривую из текстового файла</source>
        <translation>Load the curve from a text file</translation>
    </message>
    <message>
        <source>Доля изменения</source>
        <translation>Share of the change</translation>
    </message>
    <message>
        <source>Какую часть рассчитанного изменения перенести в множители: 1 - всё, 0,7 - 70 %</source>
        <translation>How much of the calculated change goes into the multipliers: 1 = all of it, 0.7 = 70%</translation>
    </message>
    <message>
        <source>Предел, %:</source>
        <translation>Limit, %:</translation>
    </message>
    <message>
        <source>Менять множитель в точке не больше чем на столько процентов в плюс и в минус</source>
        <translation>Change a point&apos;s multiplier by at most this many percent up or down</translation>
    </message>
    <message>
        <source>Предел, %</source>
        <translation>Limit, %</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Минимум записей</source>
        <translation>Minimum records</translation>
    </message>
    <message>
        <source>Ячейки карты изменений, за которыми меньше записей, не учитываются: на паре записей поправка случайна; &quot;нет&quot; - учитываются все</source>
        <translation>Change map cells resting on fewer records are left out: a correction from a couple of records is chance; &quot;none&quot; takes them all</translation>
    </message>
    <message>
        <source>Доля изменения:</source>
        <translation>Share of change:</translation>
    </message>
    <message>
        <source>Минимум записей:</source>
        <translation>Min. records:</translation>
    </message>
    <message>
        <source>Первым шагом обычно переносят 60–80 % рассчитанного изменения (доля 0,6–0,8), затем проверяют новой поездкой.</source>
        <translation>As a first step, tuners usually apply 60–80% of the calculated change (share 0.6–0.8), then check with a new drive.</translation>
    </message>
    <message>
        <source>Точки кривой: было и стало</source>
        <translation>Curve points: old and new</translation>
    </message>
    <message>
        <source>Старый и новый множитель в каждой точке кривой; почему точка не изменена - в подсказке её строки</source>
        <translation>Old and new multiplier at each curve point; why a point is unchanged is in its row&apos;s tooltip</translation>
    </message>
    <message>
        <source>Изменение: + обогатить (больше газа), − обеднить</source>
        <translation>Change: + richer (more gas), − leaner</translation>
    </message>
    <message>
        <source>Старая и новая кривая множителя</source>
        <translation>Old and new multiplier curve</translation>
    </message>
    <message>
        <source>Серая линия - кривая, как была, оранжевая - новая; голубым отмечены времена впрыска, где есть данные расчёта</source>
        <translation>Grey line: the curve as it was; orange: the new one; light blue marks injection times with calculated data</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Новая кривая в буфер обмена в том же виде, в каком она была вставлена, - вставьте её обратно в программу ГБО</source>
        <translation>The new curve to the clipboard in the form it was pasted in - paste it back into the LPG software</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Записать новую кривую в текстовый файл</source>
        <translation>Write the new curve to a text file</translation>
    </message>
    <message>
        <source>Вставьте кривую множителя (Ctrl+V или &quot;Вставить&quot;) или откройте её из файла.</source>
        <translation>Paste the multiplier curve (Ctrl+V or &quot;Paste&quot;) or open it from a file.</translation>
    </message>
    <message>
        <source>Изменено точек: %1 из %2.</source>
        <translation>Points changed: %1 of %2.</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста.</source>
        <translation>The clipboard holds no text.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл </source>
        <translation>Could not read the file </translation>
    </message>
    <message>
        <source>Открыт файл </source>
        <translation>Opened the file </translation>
    </message>
    <message>
        <source>Новая кривая скопирована в буфер обмена (точек: %1).</source>
        <translation>The new curve is on the clipboard (points: %1).</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Could not write the file </translation>
    </message>
    <message>
        <source>Новая кривая сохранена в файл </source>
        <translation>The new curve was saved to the file </translation>
    </message>
    <message>
        <source>Кривые множителя (*.txt *.csv *.ddf *.ml8);;Все файлы (*)</source>
        <translation>Multiplier curves (*.txt *.csv *.ddf *.ml8);;All files (*)</translation>
    </message>
    <message>
        <source>Кривые множителя (*.txt *.csv)</source>
        <translation>Multiplier curves (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Кривая из программы ГБО: в строке время впрыска бензина, мс, и множитель. Вставьте (Ctrl+V), наберите или перетащите сюда файл - пересчёт через мгновение после последней правки. Tab - к следующему полю, табуляцию пишет Ctrl+Tab</source>
        <translation>The curve from the LPG software: each line a petrol injection time, ms, and a multiplier. Paste (Ctrl+V), type or drop a file here - recalculated a moment after the last edit. Tab moves to the next field; Ctrl+Tab types a tab</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>-новая</source>
        <translation>-new</translation>
    </message>
    <message>
        <source>кривая</source>
        <translation>curve</translation>
    </message>
    <message>
        <source>Закрыть окно (Esc)</source>
        <translation>Close the window (Esc)</translation>
    </message>
</context>
<context>
    <name>ApplyDialogs</name>
    <message>
        <source>Сохранение данных</source>
        <translation>Saving data</translation>
    </message>
    <message>
        <source>Файл существует. Переписать?</source>
        <translation>The file exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ApplyMapWindow</name>
    <message>
        <source>Открыть карту контроллера</source>
        <translation>Open controller map</translation>
    </message>
    <message>
        <source>Сохранить новую карту контроллера</source>
        <translation>Save new controller map</translation>
    </message>
    <message>
        <source>Изменено точек: %1 из %2.</source>
        <translation>Points changed: %1 of %2.</translation>
    </message>
    <message>
        <source> Без изменения: </source>
        <translation> Unchanged: </translation>
    </message>
    <message>
        <source> Ограничено пределом: %1.</source>
        <translation> Held at the limit: %1.</translation>
    </message>
    <message>
        <source>Применить к карте контроллера</source>
        <translation>Apply to the controller map</translation>
    </message>
    <message>
        <source>Карта контроллера: в первой строке угол и точки оборотов, в каждой следующей - точка времени впрыска и коэффициенты (или наоборот: оси узнаются по значениям). Поля разделены табуляцией или &apos;;&apos;.</source>
        <translation>Controller map: the first line holds the corner and the rpm points, each next line an injection time point and the multipliers (or the other way round: the axes are told by their values). Fields separated by tabs or &apos;;&apos;.</translation>
    </message>
    <message>
        <source>Скопируйте карту в программе газового контроллера и вставьте её сюда (Ctrl+V)</source>
        <translation>Copy the map in the gas controller software and paste it here (Ctrl+V)</translation>
    </message>
    <message>
        <source>Карта контроллера</source>
        <translation>Controller map</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Доля изменения</source>
        <translation>Share of the change</translation>
    </message>
    <message>
        <source>Какую часть изменения перенести в карту: 1 - всё, 0,5 - половину</source>
        <translation>How much of the change goes into the map: 1 = all of it, 0.5 = half</translation>
    </message>
    <message>
        <source>Предел, %:</source>
        <translation>Limit, %:</translation>
    </message>
    <message>
        <source>Предел, %</source>
        <translation>Limit, %</translation>
    </message>
    <message>
        <source>Ограничить изменение в точке этим числом процентов в плюс и в минус</source>
        <translation>Limit the change at a point to this many percent up or down</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Минимум записей</source>
        <translation>Minimum records</translation>
    </message>
    <message>
        <source>Ячейки карты изменений, за которыми меньше записей, не учитываются; &quot;нет&quot; - учитываются все</source>
        <translation>Change map cells resting on fewer records are left out; &quot;none&quot; takes them all</translation>
    </message>
    <message>
        <source>Доля изменения:</source>
        <translation>Share of change:</translation>
    </message>
    <message>
        <source>Минимум записей:</source>
        <translation>Min. records:</translation>
    </message>
    <message>
        <source>Старая карта</source>
        <translation>Old map</translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation>New map</translation>
    </message>
    <message>
        <source>Изменение, %</source>
        <translation>Change, %</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Новая карта в буфер обмена, в том же виде, в каком она была вставлена</source>
        <translation>The new map to the clipboard, in the form it was pasted in</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Кривая множителя</source>
        <translation>Multiplier curve</translation>
    </message>
    <message>
        <source>Вставьте карту контроллера (Ctrl+V) или откройте её из файла.</source>
        <translation>Paste the controller map (Ctrl+V) or open it from a file.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл </source>
        <translation>Could not read the file </translation>
    </message>
    <message>
        <source>Файл карты пуст: </source>
        <translation>The map file is empty: </translation>
    </message>
    <message>
        <source>Новая карта скопирована в буфер обмена.</source>
        <translation>The new map is on the clipboard.</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Could not write the file </translation>
    </message>
    <message>
        <source>Новая карта сохранена: </source>
        <translation>The new map was saved: </translation>
    </message>
    <message>
        <source>Карты контроллера (*.txt *.csv *.ml8 *.ddf);;Все файлы (*)</source>
        <translation>Controller maps (*.txt *.csv *.ml8 *.ddf);;All files (*)</translation>
    </message>
    <message>
        <source>Карты контроллера (*.txt *.csv)</source>
        <translation>Controller maps (*.txt *.csv)</translation>
    </message>
    <message>
        <source>-новая</source>
        <translation>-new</translation>
    </message>
    <message>
        <source>карта</source>
        <translation>map</translation>
    </message>
</context>
<context>
    <name>ColourLegend</name>
    <message>
        <source>Цвета карты изменений: голубой - обеднить (меньше газа), оранжевый - обогатить (больше газа); шкала выбирается в меню [Меню]</source>
        <translation>Colours of the change map: azure - leaner (less gas), orange - richer (more gas); the scale is chosen in the [Menu] menu</translation>
    </message>
    <message>
        <source>Шкала цвета карты изменений</source>
        <translation>Colour scale of the change map</translation>
    </message>
</context>
<context>
    <name>ColourScaleMenu</name>
    <message>
        <source>Шкала цвета</source>
        <translation>Colour scale</translation>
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
        <translation>Change map output menu</translation>
    </message>
</context>
<context>
    <name>CoveragePlot</name>
    <message>
        <source>мс \ об/мин</source>
        <translation>ms \ rpm</translation>
    </message>
</context>
<context>
    <name>CoverageWindow</name>
    <message>
        <source>Бензин</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Газ</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Пары записей</source>
        <translation>Record pairs</translation>
    </message>
    <message>
        <source>Контроллер двигателя</source>
        <translation>Engine ECU</translation>
    </message>
    <message>
        <source>Нет данных: выполните расчёт.</source>
        <translation>No data: run a calculation.</translation>
    </message>
    <message numerus="yes">
        <source>записей %n, в ячейки карты попали %1.</source>
        <translation>
            <numerusform>%n record, %1 reached map cells.</numerusform>
            <numerusform>%n records, %1 reached map cells.</numerusform>
        </translation>
    </message>
    <message>
        <source>время впрыска ниже первого окна — %1, выше последнего — %2, между окнами — %3</source>
        <translation>injection time below the first window — %1, above the last — %2, between windows — %3</translation>
    </message>
    <message>
        <source>обороты ниже первого окна — %1, выше последнего — %2, между окнами — %3</source>
        <translation>rpm below the first window — %1, above the last — %2, between windows — %3</translation>
    </message>
    <message>
        <source>нет ячейки бензина с таким давлением — %1</source>
        <translation>no petrol cell with that pressure — %1</translation>
    </message>
    <message>
        <source>без времени впрыска бензина — %1</source>
        <translation>no petrol injection time — %1</translation>
    </message>
    <message>
        <source> Мимо ячеек: </source>
        <translation> Missed the cells: </translation>
    </message>
    <message>
        <source>разомкнутый контур (контроллер не корректировал)</source>
        <translation>open loop (the ECU was not trimming)</translation>
    </message>
    <message>
        <source>поле без числа</source>
        <translation>field without a number</translation>
    </message>
    <message>
        <source>переключение бензин/газ</source>
        <translation>petrol/gas switchover</translation>
    </message>
    <message>
        <source>холодный двигатель</source>
        <translation>cold engine</translation>
    </message>
    <message>
        <source> Не взяты при загрузке: </source>
        <translation> Left out when loading: </translation>
    </message>
    <message>
        <source>Покрытие данных</source>
        <translation>Data coverage</translation>
    </message>
</context>
<context>
    <name>CurvePlot</name>
    <message>
        <source>Здесь будут старая и новая кривая</source>
        <translation>The old and the new curve will be shown here</translation>
    </message>
    <message>
        <source>время впрыска бензина, мс</source>
        <translation>petrol injection time, ms</translation>
    </message>
    <message>
        <source>множитель</source>
        <translation>multiplier</translation>
    </message>
    <message>
        <source>стало</source>
        <translation>new</translation>
    </message>
    <message>
        <source>было</source>
        <translation>old</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Настройка данных в файле контроллера двигателя</source>
        <translation>Data settings for the engine ECU file</translation>
    </message>
    <message>
        <source>Обороты двигателя (1/мин)</source>
        <translation>Engine speed (rpm)</translation>
    </message>
    <message>
        <source>Время впрыска (мс)</source>
        <translation>Injection time (ms)</translation>
    </message>
    <message>
        <source>Коррекция топливоподачи (%)</source>
        <translation>Short-term fuel trim (%)</translation>
    </message>
    <message>
        <source>Долговременная коррекция (%)</source>
        <translation>Long-term fuel trim (%)</translation>
    </message>
    <message>
        <source>Кодировка</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Разделитель</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Без холодного пуска</source>
        <translation>Skip cold start</translation>
    </message>
    <message>
        <source>Не брать записи холодного двигателя</source>
        <translation>Leave out records of a cold engine</translation>
    </message>
    <message>
        <source>Методы 0 и 1: не брать записи журналов газового контроллера, сделанные на холодном двигателе
(редуктор ниже 40 °C или охлаждающая жидкость ниже 70 °C): бензин после холодного пуска - не образец для газовой карты</source>
        <translation>Methods 0 and 1: leave out gas controller log records made with a cold engine
(reducer below 40 °C or coolant below 70 °C): petrol after a cold start is no model for the gas map</translation>
    </message>
    <message>
        <source>Столбец журнала сканера с оборотами двигателя</source>
        <translation>Scanner log column with the engine speed</translation>
    </message>
    <message>
        <source>Столбец журнала сканера со временем впрыска бензина</source>
        <translation>Scanner log column with the petrol injection time</translation>
    </message>
    <message>
        <source>Столбец с краткосрочной коррекцией топливоподачи (STFT)</source>
        <translation>Column with the short-term fuel trim (STFT)</translation>
    </message>
    <message>
        <source>Столбец с долговременной коррекцией (LTFT); &quot;Отключено&quot; - без неё</source>
        <translation>Column with the long-term fuel trim (LTFT); &quot;Off&quot; - without it</translation>
    </message>
    <message>
        <source>Кодировка текста журнала: если заголовки столбцов нечитаемы, выберите другую</source>
        <translation>Text encoding of the log: if the column headings are unreadable, choose another</translation>
    </message>
    <message>
        <source>Чем разделены поля в журнале сканера; &quot;Автоматически&quot; - определить по журналу</source>
        <translation>What separates the fields of the scanner log; &quot;Automatic&quot; - detect it from the log</translation>
    </message>
    <message>
        <source>Журналы на бензине</source>
        <translation>Petrol logs</translation>
    </message>
    <message>
        <source>Журналы (*.csv *.txt);;Все файлы (*)</source>
        <translation>Logs (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Относительно бензина</source>
        <translation>Relative to petrol</translation>
    </message>
    <message>
        <source>Метод 2: изменение ячейки относительно коррекций на бензине - собственная ошибка газовой карты,
а не уход двигателя, который виден и на бензине. Записи на бензине - из журнала газового контроллера
и из списка журналов на бензине; записи холодного двигателя не берутся</source>
        <translation>Method 2: the cell&apos;s change against the trims on petrol - the gas map&apos;s own error,
not the engine&apos;s drift that shows on petrol too. Petrol records come from the LPG controller log
and from the list of petrol logs; records of a cold engine are not taken</translation>
    </message>
    <message>
        <source>Запаздывание коррекций, мс</source>
        <translation>Trim lag, ms</translation>
    </message>
    <message>
        <source>Метод 2 и метод 3 с коррекциями из самого журнала газового контроллера: коррекции записи брать
из записи, сделанной на столько позже (0 - из той же записи); нужен столбец времени;
журнал расчёта подсказывает величину</source>
        <translation>Method 2, and method 3 with the trims from the LPG controller log itself: take a record&apos;s trims
from the record logged this much later (0 - from the same record); needs a time column;
the run log suggests the value</translation>
    </message>
    <message>
        <source>Журналы сканера контроллера двигателя, записанные на бензине</source>
        <translation>Engine ECU scanner logs recorded on petrol</translation>
    </message>
    <message>
        <source>Добавить...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Добавить журналы сканера, записанные на бензине</source>
        <translation>Add scanner logs recorded on petrol</translation>
    </message>
    <message>
        <source>Убрать выбранные журналы из списка</source>
        <translation>Remove the selected logs from the list</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Все файлы данных (*.txt; *.csv)</source>
        <translation>All data files (*.txt; *.csv)</translation>
    </message>
    <message>
        <source>Файлы газовых данных (*.txt)</source>
        <translation>Gas controller data files (*.txt)</translation>
    </message>
    <message>
        <source>Файлы данных контроллера двигателя (*.csv)</source>
        <translation>Engine ECU data files (*.csv)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Записи осциллографа AC STAG (*.osc)</source>
        <translation>AC STAG oscilloscope recordings (*.osc)</translation>
    </message>
    <message>
        <source>Добавить файлы поездок</source>
        <translation>Add trip logs</translation>
    </message>
    <message>
        <source>Экспорт данных в текстовый файл</source>
        <translation>Export data to a text file</translation>
    </message>
    <message>
        <source>Сохранение данных</source>
        <translation>Saving data</translation>
    </message>
    <message>
        <source>Файл существует. Переписать?</source>
        <translation>The file exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FillForm</name>
    <message>
        <source>Время впрыска</source>
        <translation>Injection time</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Время впрыска: Минимум</source>
        <translation>Injection time: Minimum</translation>
    </message>
    <message>
        <source>Время впрыска: Максимум</source>
        <translation>Injection time: Maximum</translation>
    </message>
    <message>
        <source>Время впрыска: Шаг</source>
        <translation>Injection time: Step</translation>
    </message>
    <message>
        <source>Заполнить</source>
        <translation>Fill in</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LogPane</name>
    <message>
        <source>Журнал расчёта</source>
        <translation>Calculation log</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Настройка карты ГБО 4 поколения</source>
        <translation>4th-generation LPG map tuning</translation>
    </message>
    <message>
        <source>Карта изменений</source>
        <translation>Change map</translation>
    </message>
    <message>
        <source>Карта бензина</source>
        <translation>Petrol map</translation>
    </message>
    <message>
        <source>Карта газа</source>
        <translation>Gas map</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Настройки данных</source>
        <translation>Data settings</translation>
    </message>
    <message>
        <source>Выбранный метод расчёта карту бензина не заполняет: изменение - на странице &quot;Карта изменений&quot;.</source>
        <translation>The chosen method does not fill the petrol map: the change is on the &quot;Change map&quot; page.</translation>
    </message>
    <message>
        <source>Выбранный метод расчёта карту газа не заполняет: изменение - на странице &quot;Карта изменений&quot;.</source>
        <translation>The chosen method does not fill the gas map: the change is on the &quot;Change map&quot; page.</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Не брать эти записи и пересчитать</source>
        <translation>Leave these records out and recalculate</translation>
    </message>
    <message>
        <source>Папка, а не файл поездки: %1</source>
        <translation>A folder, not a trip log: %1</translation>
    </message>
    <message>
        <source>Файл не найден: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Файл не читается: %1</source>
        <translation>File cannot be read: %1</translation>
    </message>
    <message>
        <source>Руководство пользователя (readme.txt) не найдено рядом с программой.</source>
        <translation>The user guide (readme.txt) was not found beside the program.</translation>
    </message>
    <message>
        <source>&quot;Без холодного пуска&quot; остаётся включённым (страница &quot;Настройки данных&quot;): запишите поездку на бензине после прогрева или снимите его, чтобы считать по холодным записям.</source>
        <translation>&quot;Skip cold start&quot; stays on (the &quot;Data settings&quot; page): record a petrol trip with the engine warmed up, or clear it to calculate from the cold records.</translation>
    </message>
</context>
<context>
    <name>OutputMenu</name>
    <message>
        <source>Бледные ячейки</source>
        <translation>Faded cells</translation>
    </message>
    <message>
        <source>Бледными показывать значения, за которыми меньше записей, чем:</source>
        <translation>Show faded the values resting on fewer records than:</translation>
    </message>
    <message>
        <source>Сохранить как текст</source>
        <translation>Save as text</translation>
    </message>
    <message>
        <source>Печать ч/б</source>
        <translation>Print b/w</translation>
    </message>
    <message>
        <source>Печать в цвете</source>
        <translation>Print in colour</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Покрытие данных</source>
        <translation>Data coverage</translation>
    </message>
    <message>
        <source>Бледные ячейки при малом числе записей</source>
        <translation>Fade cells with few records</translation>
    </message>
    <message>
        <source>Применить к карте контроллера…</source>
        <translation>Apply to the controller map…</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Порог числа записей: %1…</source>
        <translation>Record count threshold: %1…</translation>
    </message>
</context>
<context>
    <name>PasteArea</name>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>QtWindowPort</name>
    <message>
        <source>Файл: %1</source>
        <translation>File: %1</translation>
    </message>
</context>
<context>
    <name>RecentLogs</name>
    <message>
        <source>Последних журналов нет</source>
        <translation>No recent logs</translation>
    </message>
</context>
<context>
    <name>SaveNames</name>
    <message>
        <source>Текстовые файлы (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>SettingsFileApply</name>
    <message>
        <source>Файлы KME Diego (*.ddf);;Все файлы (*)</source>
        <translation>KME Diego files (*.ddf);;All files (*)</translation>
    </message>
    <message>
        <source>Файлы AEB (*.ml8);;Все файлы (*)</source>
        <translation>AEB files (*.ml8);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранить новый файл настроек</source>
        <translation>Save the new settings file</translation>
    </message>
    <message>
        <source>Сохранение данных</source>
        <translation>Saving data</translation>
    </message>
    <message>
        <source>Записать новый файл поверх исходного? Исходный файл лучше сохранить: без него не вернуть прежнюю настройку.</source>
        <translation>Write the new file over the original? Better keep the original: without it the old set-up cannot be restored.</translation>
    </message>
    <message>
        <source>Новый файл сохранён: %1. Загрузите его в программу контроллера и посмотрите карту, прежде чем записывать её в контроллер.</source>
        <translation>New file saved: %1. Load it in the controller&apos;s program and look at the map before writing it to the controller.</translation>
    </message>
    <message>
        <source>Файл настроек KME Diego (.ddf) «%1»: при сохранении изменится только раздел [Model] - время газа точек кривой модели (M2YPn) и Offset вместе с точкой 0.</source>
        <translation>KME Diego settings file (.ddf) «%1»: saving changes only section [Model] - the gas time of the model curve points (M2YPn), and Offset with point 0.</translation>
    </message>
    <message>
        <source>Файл настроек AEB (.ml8) «%1»: при сохранении изменится только раздел [MappaCoefficientiK] - коэффициенты карты (MappaKr_c) и скрытая строка вслед за последней.</source>
        <translation>AEB settings file (.ml8) «%1»: saving changes only section [MappaCoefficientiK] - the map&apos;s coefficients (MappaKr_c), and the hidden row after the last one.</translation>
    </message>
    <message>
        <source>Изменится ключей: %1.</source>
        <translation>Keys to change: %1.</translation>
    </message>
    <message>
        <source>Оставлено точек, которые вышли бы за пределы допустимых значений: %1.</source>
        <translation>Points kept that would leave the allowed values: %1.</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Время впрыска</source>
        <translation>Injection time</translation>
    </message>
    <message>
        <source>Обороты</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>МАР</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>Расчёт по</source>
        <translation>Calculate by</translation>
    </message>
    <message>
        <source>Δ минус</source>
        <translation>Δ minus</translation>
    </message>
    <message>
        <source>Δ плюс</source>
        <translation>Δ plus</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>СТАРТ</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Данные для расчёта</source>
        <translation>Calculation tolerances</translation>
    </message>
    <message>
        <source>Графики оборотов двигателя</source>
        <translation>Engine speed charts</translation>
    </message>
    <message>
        <source>Время впрыска: точки</source>
        <translation>Injection time: points</translation>
    </message>
    <message>
        <source>Обороты: Минимум</source>
        <translation>RPM: Minimum</translation>
    </message>
    <message>
        <source>Обороты: Максимум</source>
        <translation>RPM: Maximum</translation>
    </message>
    <message>
        <source>Обороты: Шаг</source>
        <translation>RPM: Step</translation>
    </message>
    <message>
        <source>Время впрыска: Δ минус</source>
        <translation>Injection time: Δ minus</translation>
    </message>
    <message>
        <source>Время впрыска: Δ плюс</source>
        <translation>Injection time: Δ plus</translation>
    </message>
    <message>
        <source>Обороты: Δ минус</source>
        <translation>RPM: Δ minus</translation>
    </message>
    <message>
        <source>Обороты: Δ плюс</source>
        <translation>RPM: Δ plus</translation>
    </message>
    <message>
        <source>МАР: Δ минус</source>
        <translation>MAP: Δ minus</translation>
    </message>
    <message>
        <source>МАР: Δ плюс</source>
        <translation>MAP: Δ plus</translation>
    </message>
    <message>
        <source>По чему считать изменение карты: по среднему времени впрыска, по МАР,
по коррекциям контроллера двигателя или по журналам двух контроллеров</source>
        <translation>What the map change is calculated from: the average injection time, MAP,
the engine ECU&apos;s fuel trims, or the logs of both controllers</translation>
    </message>
    <message>
        <source>Журналы поездок газового контроллера (на бензине и на газе).
Ins - добавить, Del - убрать выбранный; правая кнопка - меню</source>
        <translation>Gas controller trip logs (on petrol and on gas).
Ins - add, Del - remove the selected one; right button - menu</translation>
    </message>
    <message>
        <source>Журнал контроллера двигателя (сканера), по которому идёт расчёт</source>
        <translation>The engine ECU (scanner) log the calculation uses</translation>
    </message>
    <message>
        <source>Журнал газового контроллера той же поездки - для сравнения с журналом сканера</source>
        <translation>The gas controller log of the same trip - compared with the scanner log</translation>
    </message>
    <message>
        <source>Выбрать журналы поездок; можно несколько сразу.
Правая кнопка - последние открытые журналы</source>
        <translation>Choose trip logs; several at once is fine.
Right button - the recently opened logs</translation>
    </message>
    <message>
        <source>Убрать все журналы из списка (K и B - к исходным); посчитанные карты остаются</source>
        <translation>Remove all logs from the list (K and B back to start values); calculated maps stay</translation>
    </message>
    <message>
        <source>Готовый набор точек времени впрыска - строк карты</source>
        <translation>A ready set of injection time points - the map rows</translation>
    </message>
    <message>
        <source>Точки времени впрыска, мс - строки карты, по одной в строке</source>
        <translation>Injection time points, ms - the map rows, one per line</translation>
    </message>
    <message>
        <source>Первая точка оборотов - первый столбец карты, об/мин</source>
        <translation>The first rpm point - the first map column, rpm</translation>
    </message>
    <message>
        <source>Последняя точка оборотов не больше этого числа, об/мин</source>
        <translation>The last rpm point is no higher than this, rpm</translation>
    </message>
    <message>
        <source>Шаг между точками оборотов - столбцами карты, об/мин</source>
        <translation>The step between rpm points - the map columns, rpm</translation>
    </message>
    <message>
        <source>Насколько меньше точки времени впрыска запись ещё попадает в её строку, мс</source>
        <translation>How far below an injection time point a record still falls into its row, ms</translation>
    </message>
    <message>
        <source>Насколько больше точки времени впрыска запись ещё попадает в её строку, мс</source>
        <translation>How far above an injection time point a record still falls into its row, ms</translation>
    </message>
    <message>
        <source>Насколько ниже точки оборотов запись ещё попадает в её столбец, об/мин</source>
        <translation>How far below an rpm point a record still falls into its column, rpm</translation>
    </message>
    <message>
        <source>Насколько выше точки оборотов запись ещё попадает в её столбец, об/мин</source>
        <translation>How far above an rpm point a record still falls into its column, rpm</translation>
    </message>
    <message>
        <source>Насколько ниже давления ячейки запись на газе ещё сравнивается с ней, бар
(только для расчёта по МАР)</source>
        <translation>How far below a cell&apos;s pressure a gas record is still compared with it, bar
(MAP method only)</translation>
    </message>
    <message>
        <source>Насколько выше давления ячейки запись на газе ещё сравнивается с ней, бар
(только для расчёта по МАР)</source>
        <translation>How far above a cell&apos;s pressure a gas record is still compared with it, bar
(MAP method only)</translation>
    </message>
    <message>
        <source>Посчитать карты по выбранным журналам и настройкам</source>
        <translation>Calculate the maps from the chosen logs and settings</translation>
    </message>
    <message>
        <source>Во сколько раз время в журнале сканера идёт медленнее, чем в журнале газового
контроллера; подбирается при расчёте</source>
        <translation>How many times slower time runs in the scanner log than in the gas
controller log; found during the calculation</translation>
    </message>
    <message>
        <source>Сдвиг журнала сканера относительно газового, в записях; подбирается при расчёте</source>
        <translation>Offset of the scanner log against the gas log, in records; found during the calculation</translation>
    </message>
    <message>
        <source>Обороты двигателя по обоим журналам после совмещения: кривые должны лечь друг на друга</source>
        <translation>Engine speed from both logs after aligning them: the curves should lie on each other</translation>
    </message>
</context>
<context>
    <name>SparseMapNote</name>
    <message>
        <source>±%1 мс, ±%2 об/мин</source>
        <translation>±%1 ms, ±%2 rpm</translation>
    </message>
    <message>
        <source>Значения есть в %1 из %2 ячеек: только в них есть записи и на бензине, и на газе.</source>
        <translation>Values in %1 of %2 cells: only these have records on both petrol and gas.</translation>
    </message>
    <message>
        <source>Значения есть в %1 из %2 ячеек: только в них есть записи.</source>
        <translation>Values in %1 of %2 cells: only these have records.</translation>
    </message>
    <message>
        <source>Записи, не попавшие в окна допусков (%1) вокруг точек, не учитываются; где они легли - в &quot;Покрытие данных&quot; меню [Меню].</source>
        <translation>Records outside the tolerance windows (%1) around the points are not counted; where they fell - see &quot;Data coverage&quot; in the [Menu] menu.</translation>
    </message>
</context>
<context>
    <name>SpeedChart</name>
    <message>
        <source>Графики оборотов двигателя</source>
        <translation>Engine speed charts</translation>
    </message>
    <message>
        <source>Контроллер двигателя</source>
        <translation>Engine ECU</translation>
    </message>
    <message>
        <source>Газовый контроллер</source>
        <translation>Gas controller</translation>
    </message>
</context>
<context>
    <name>WorkingFields</name>
    <message>
        <source>среднему времени впрыска (оригинальный макрос)</source>
        <translation>average injection time (original macro)</translation>
    </message>
    <message>
        <source>среднему значению MAP</source>
        <translation>average MAP</translation>
    </message>
    <message>
        <source>данным коррекции контроллера двигателя</source>
        <translation>engine ECU fuel trim data</translation>
    </message>
    <message>
        <source>данным двух контроллеров</source>
        <translation>logs of both controllers</translation>
    </message>
    <message>
        <source>Вручную</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>2-10 шаг 0,5</source>
        <translation>2-10, step 0.5</translation>
    </message>
    <message>
        <source>2-18 шаг 0,5</source>
        <translation>2-18, step 0.5</translation>
    </message>
    <message>
        <source>Автоматически</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Точка с запятой</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Табуляция</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Отключено</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Файл данных газового контроллера не открыт</source>
        <translation>No gas controller data file open</translation>
    </message>
    <message>
        <source>Файл данных контроллера двигателя не открыт</source>
        <translation>No engine ECU data file open</translation>
    </message>
    <message>
        <source>Файл не загружен.</source>
        <translation>File not loaded.</translation>
    </message>
    <message>
        <source>[Меню]</source>
        <translation>[Menu]</translation>
    </message>
</context>
</TS>
