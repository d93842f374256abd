<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru_RU">
<context>
    <name>AboutForm</name>
    <message>
        <source>Veltaro - о программе</source>
        <translation>Veltaro - o programie</translation>
    </message>
    <message>
        <source>Версия: v. 0.4.2 a3</source>
        <translation>Wersja: v. 0.4.2 a3</translation>
    </message>
    <message>
        <source>Дата сборки: 2020/02/04</source>
        <translation>Data kompilacji: 2020/02/04</translation>
    </message>
    <message>
        <source>Основано на макросе для настройки ГБО 4 поколения:</source>
        <translation>Na podstawie makra do strojenia instalacji LPG 4. generacji:</translation>
    </message>
    <message>
        <source>Записи поездок раскладываются по сетке «время впрыска × обороты»; изменение каждой ячейки карты находится сравнением езды на бензине и на газе или по коррекциям контроллера двигателя.</source>
        <translation>Zapisy z jazdy są rozkładane na siatkę „czas wtrysku × obroty”; korektę każdej komórki mapy wyznacza się, porównując jazdę na benzynie i na gazie, albo z korekt sterownika silnika.</translation>
    </message>
    <message>
        <source>Программа предназначена для расчёта карты коэффициентов газовых контроллеров.</source>
        <translation>Program służy do obliczania mapy współczynników sterowników gazowych.</translation>
    </message>
    <message>
        <source>Более подробная информация об использовании программы в файле readme.txt</source>
        <translation>Więcej o korzystaniu z programu w pliku readme.pl.txt</translation>
    </message>
</context>
<context>
    <name>AppliedCurveModel</name>
    <message>
        <source>Изменение %1 %</source>
        <translation>Korekta %1%</translation>
    </message>
    <message>
        <source> (по карте изменений %1 %%2)</source>
        <translation> (wg mapy korekt %1%%2)</translation>
    </message>
    <message>
        <source>, достигнут предел</source>
        <translation>, osiągnięto limit</translation>
    </message>
    <message>
        <source>; записей: %1</source>
        <translation>; rekordów: %1</translation>
    </message>
    <message>
        <source>Без изменения: в строках карты изменений около этого времени впрыска нет значений (&quot;-&quot;)</source>
        <translation>Bez zmian: w wierszach mapy korekt w pobliżu tego czasu wtrysku nie ma wartości („-”)</translation>
    </message>
    <message numerus="yes">
        <source>Без изменения: значения около этого времени впрыска стоят меньше чем на %n записях</source>
        <translation>
            <numerusform>Bez zmian: wartości w pobliżu tego czasu wtrysku opierają się na mniej niż %n rekordzie</numerusform>
            <numerusform>Bez zmian: wartości w pobliżu tego czasu wtrysku opierają się na mniej niż %n rekordach</numerusform>
            <numerusform>Bez zmian: wartości w pobliżu tego czasu wtrysku opierają się na mniej niż %n rekordach</numerusform>
        </translation>
    </message>
    <message>
        <source>Без изменения: время впрыска вне сетки расчёта (до первой или после последней строки)</source>
        <translation>Bez zmian: czas wtrysku poza siatką obliczeń (przed pierwszym lub za ostatnim wierszem)</translation>
    </message>
    <message>
        <source>Время, мс</source>
        <translation>Czas, ms</translation>
    </message>
    <message>
        <source>Было</source>
        <translation>Było</translation>
    </message>
    <message>
        <source>Изменение, %</source>
        <translation>Korekta, %</translation>
    </message>
    <message>
        <source>Стало</source>
        <translation>Jest</translation>
    </message>
    <message>
        <source>Записей</source>
        <translation>Rekordów</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Без изменения: в ближней строке карты изменений нет значений (&quot;-&quot;), а строка со значениями дальше середины между ними</source>
        <translation>Bez zmian: bliższy wiersz mapy korekt nie ma wartości („-”), a wiersz z wartościami leży dalej niż środek między nimi</translation>
    </message>
</context>
<context>
    <name>AppliedMapModel</name>
    <message>
        <source>Изменение %1 %</source>
        <translation>Korekta %1%</translation>
    </message>
    <message>
        <source> (по карте изменений %1 %%2)</source>
        <translation> (wg mapy korekt %1%%2)</translation>
    </message>
    <message>
        <source>, ограничено</source>
        <translation>, ograniczono</translation>
    </message>
    <message>
        <source>
Из ячеек карты изменений:</source>
        <translation>
Z komórek mapy korekt:</translation>
    </message>
    <message>
        <source>
  %1 мс × %2 об/мин: %3 %, вес %4</source>
        <translation>
  %1 ms × %2 obr/min: %3%, waga %4</translation>
    </message>
    <message>
        <source>Без изменения: вне сетки расчёта (дальше допуска за крайней точкой)</source>
        <translation>Bez zmian: poza siatką obliczeń (dalej niż tolerancja za skrajnym punktem)</translation>
    </message>
    <message>
        <source>Без изменения: в ячейках карты изменений вокруг этой точки нет значений (&quot;-&quot;)</source>
        <translation>Bez zmian: w komórkach mapy korekt wokół tego punktu nie ma wartości („-”)</translation>
    </message>
    <message numerus="yes">
        <source>Без изменения: значения вокруг этой точки стоят меньше чем на %n записях</source>
        <translation>
            <numerusform>Bez zmian: wartości wokół tego punktu opierają się na mniej niż %n rekordzie</numerusform>
            <numerusform>Bez zmian: wartości wokół tego punktu opierają się na mniej niż %n rekordach</numerusform>
            <numerusform>Bez zmian: wartości wokół tego punktu opierają się na mniej niż %n rekordach</numerusform>
        </translation>
    </message>
    <message>
        <source>Без изменения: в ячейке не число</source>
        <translation>Bez zmian: w komórce nie ma liczby</translation>
    </message>
</context>
<context>
    <name>ApplyCurvePanel</name>
    <message>
        <source>Открыть кривую множителя</source>
        <translation>Otwórz krzywą mnożnika</translation>
    </message>
    <message>
        <source>Сохранить новую кривую множителя</source>
        <translation>Zapisz nową krzywą mnożnika</translation>
    </message>
    <message>
        <source>Кривая множителя: в каждой строке время впрыска бензина в мс и множитель, от 2 до 30 точек. Поля разделены табуляцией, &apos;;&apos; или пробелами, дробная часть - через &apos;,&apos; или &apos;.&apos;.</source>
        <translation>Krzywa mnożnika: w każdym wierszu czas wtrysku benzyny w ms i mnożnik, od 2 do 30 punktów. Pola rozdzielone tabulatorem, &apos;;&apos; lub spacjami, część dziesiętna po &apos;,&apos; lub &apos;.&apos;.</translation>
    </message>
    <message>
        <source>Скопируйте кривую в программе газового контроллера и вставьте её сюда (Ctrl+V) или наберите</source>
        <translation>Skopiuj krzywą w programie sterownika gazowego i wklej ją tutaj (Ctrl+V) albo wpisz</translation>
    </message>
    <message>
        <source>Кривая множителя</source>
        <translation>Krzywa mnożnika</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Заменить кривую текстом из буфера обмена</source>
        <translation>Zastąp krzywą tekstem ze schowka</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Загрузить кривую из текстового файла</source>
        <translation>Wczytaj krzywą z pliku tekstowego</translation>
    </message>
    <message>
        <source>Доля изменения</source>
        <translation>Część korekty</translation>
    </message>
    <message>
        <source>Какую часть рассчитанного изменения перенести в множители: 1 - всё, 0,7 - 70 %</source>
        <translation>Jaką część obliczonej korekty przenieść do mnożników: 1 - całość, 0,7 - 70%</translation>
    </message>
    <message>
        <source>Предел, %:</source>
        <translation>Limit, %:</translation>
    </message>
    <message>
        <source>Менять множитель в точке не больше чем на столько процентов в плюс и в минус</source>
        <translation>Zmieniaj mnożnik w punkcie najwyżej o tyle procent w górę i w dół</translation>
    </message>
    <message>
        <source>Предел, %</source>
        <translation>Limit, %</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Минимум записей</source>
        <translation>Minimum rekordów</translation>
    </message>
    <message>
        <source>Ячейки карты изменений, за которыми меньше записей, не учитываются: на паре записей поправка случайна; &quot;нет&quot; - учитываются все</source>
        <translation>Komórki mapy korekt z mniejszą liczbą rekordów są pomijane: korekta z kilku rekordów jest przypadkowa; „brak” - uwzględniane są wszystkie</translation>
    </message>
    <message>
        <source>Доля изменения:</source>
        <translation>Część korekty:</translation>
    </message>
    <message>
        <source>Минимум записей:</source>
        <translation>Min. rekordów:</translation>
    </message>
    <message>
        <source>Первым шагом обычно переносят 60–80 % рассчитанного изменения (доля 0,6–0,8), затем проверяют новой поездкой.</source>
        <translation>Na początek zwykle przenosi się 60–80% obliczonej korekty (część 0,6–0,8), potem sprawdza się to nową jazdą.</translation>
    </message>
    <message>
        <source>Точки кривой: было и стало</source>
        <translation>Punkty krzywej: było i jest</translation>
    </message>
    <message>
        <source>Старый и новый множитель в каждой точке кривой; почему точка не изменена - в подсказке её строки</source>
        <translation>Stary i nowy mnożnik w każdym punkcie krzywej; dlaczego punkt się nie zmienił - w podpowiedzi jego wiersza</translation>
    </message>
    <message>
        <source>Изменение: + обогатить (больше газа), − обеднить</source>
        <translation>Korekta: + wzbogacić (więcej gazu), − zubożyć</translation>
    </message>
    <message>
        <source>Старая и новая кривая множителя</source>
        <translation>Stara i nowa krzywa mnożnika</translation>
    </message>
    <message>
        <source>Серая линия - кривая, как была, оранжевая - новая; голубым отмечены времена впрыска, где есть данные расчёта</source>
        <translation>Szara linia - krzywa, jaka była, pomarańczowa - nowa; na niebiesko czasy wtrysku, dla których są dane z obliczeń</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Новая кривая в буфер обмена в том же виде, в каком она была вставлена, - вставьте её обратно в программу ГБО</source>
        <translation>Nowa krzywa do schowka w takiej postaci, w jakiej została wklejona - wklej ją z powrotem do programu instalacji LPG</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>Записать новую кривую в текстовый файл</source>
        <translation>Zapisz nową krzywą do pliku tekstowego</translation>
    </message>
    <message>
        <source>Вставьте кривую множителя (Ctrl+V или &quot;Вставить&quot;) или откройте её из файла.</source>
        <translation>Wklej krzywą mnożnika (Ctrl+V lub „Wklej”) albo otwórz ją z pliku.</translation>
    </message>
    <message>
        <source>Изменено точек: %1 из %2.</source>
        <translation>Zmienione punkty: %1 z %2.</translation>
    </message>
    <message>
        <source>В буфере обмена нет текста.</source>
        <translation>W schowku nie ma tekstu.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл </source>
        <translation>Nie udało się odczytać pliku </translation>
    </message>
    <message>
        <source>Открыт файл </source>
        <translation>Otwarto plik </translation>
    </message>
    <message>
        <source>Новая кривая скопирована в буфер обмена (точек: %1).</source>
        <translation>Nowa krzywa skopiowana do schowka (punktów: %1).</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Nie udało się zapisać pliku </translation>
    </message>
    <message>
        <source>Новая кривая сохранена в файл </source>
        <translation>Nową krzywą zapisano do pliku </translation>
    </message>
    <message>
        <source>Кривые множителя (*.txt *.csv *.ddf *.ml8);;Все файлы (*)</source>
        <translation>Krzywe mnożnika (*.txt *.csv *.ddf *.ml8);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Кривые множителя (*.txt *.csv)</source>
        <translation>Krzywe mnożnika (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Кривая из программы ГБО: в строке время впрыска бензина, мс, и множитель. Вставьте (Ctrl+V), наберите или перетащите сюда файл - пересчёт через мгновение после последней правки. Tab - к следующему полю, табуляцию пишет Ctrl+Tab</source>
        <translation>Krzywa z programu LPG: w każdym wierszu czas wtrysku benzyny, ms, i mnożnik. Wklej (Ctrl+V), wpisz lub przeciągnij tu plik - przeliczenie chwilę po ostatniej zmianie. Tab - do następnego pola, tabulator wpisuje Ctrl+Tab</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>-новая</source>
        <translation>-nowa</translation>
    </message>
    <message>
        <source>кривая</source>
        <translation>krzywa</translation>
    </message>
    <message>
        <source>Закрыть окно (Esc)</source>
        <translation>Zamknij okno (Esc)</translation>
    </message>
</context>
<context>
    <name>ApplyDialogs</name>
    <message>
        <source>Сохранение данных</source>
        <translation>Zapis danych</translation>
    </message>
    <message>
        <source>Файл существует. Переписать?</source>
        <translation>Plik istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>ApplyMapWindow</name>
    <message>
        <source>Открыть карту контроллера</source>
        <translation>Otwórz mapę sterownika</translation>
    </message>
    <message>
        <source>Сохранить новую карту контроллера</source>
        <translation>Zapisz nową mapę sterownika</translation>
    </message>
    <message>
        <source>Изменено точек: %1 из %2.</source>
        <translation>Zmienione punkty: %1 z %2.</translation>
    </message>
    <message>
        <source> Без изменения: </source>
        <translation> Bez zmian: </translation>
    </message>
    <message>
        <source> Ограничено пределом: %1.</source>
        <translation> Ograniczone limitem: %1.</translation>
    </message>
    <message>
        <source>Применить к карте контроллера</source>
        <translation>Zastosuj do mapy sterownika</translation>
    </message>
    <message>
        <source>Карта контроллера: в первой строке угол и точки оборотов, в каждой следующей - точка времени впрыска и коэффициенты (или наоборот: оси узнаются по значениям). Поля разделены табуляцией или &apos;;&apos;.</source>
        <translation>Mapa sterownika: w pierwszym wierszu narożnik i punkty obrotów, w każdym następnym punkt czasu wtrysku i współczynniki (albo odwrotnie: osie rozpoznaje się po wartościach). Pola rozdzielone tabulatorem lub &apos;;&apos;.</translation>
    </message>
    <message>
        <source>Скопируйте карту в программе газового контроллера и вставьте её сюда (Ctrl+V)</source>
        <translation>Skopiuj mapę w programie sterownika gazowego i wklej ją tutaj (Ctrl+V)</translation>
    </message>
    <message>
        <source>Карта контроллера</source>
        <translation>Mapa sterownika</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Доля изменения</source>
        <translation>Część korekty</translation>
    </message>
    <message>
        <source>Какую часть изменения перенести в карту: 1 - всё, 0,5 - половину</source>
        <translation>Jaką część korekty przenieść do mapy: 1 - całość, 0,5 - połowę</translation>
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
        <translation>Ogranicz korektę w punkcie do tylu procent w górę i w dół</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Минимум записей</source>
        <translation>Minimum rekordów</translation>
    </message>
    <message>
        <source>Ячейки карты изменений, за которыми меньше записей, не учитываются; &quot;нет&quot; - учитываются все</source>
        <translation>Komórki mapy korekt z mniejszą liczbą rekordów są pomijane; „brak” - uwzględniane są wszystkie</translation>
    </message>
    <message>
        <source>Доля изменения:</source>
        <translation>Część korekty:</translation>
    </message>
    <message>
        <source>Минимум записей:</source>
        <translation>Min. rekordów:</translation>
    </message>
    <message>
        <source>Старая карта</source>
        <translation>Stara mapa</translation>
    </message>
    <message>
        <source>Новая карта</source>
        <translation>Nowa mapa</translation>
    </message>
    <message>
        <source>Изменение, %</source>
        <translation>Korekta, %</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Новая карта в буфер обмена, в том же виде, в каком она была вставлена</source>
        <translation>Nowa mapa do schowka, w takiej postaci, w jakiej została wklejona</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Кривая множителя</source>
        <translation>Krzywa mnożnika</translation>
    </message>
    <message>
        <source>Вставьте карту контроллера (Ctrl+V) или откройте её из файла.</source>
        <translation>Wklej mapę sterownika (Ctrl+V) albo otwórz ją z pliku.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл </source>
        <translation>Nie udało się odczytać pliku </translation>
    </message>
    <message>
        <source>Файл карты пуст: </source>
        <translation>Plik mapy jest pusty: </translation>
    </message>
    <message>
        <source>Новая карта скопирована в буфер обмена.</source>
        <translation>Nowa mapa skopiowana do schowka.</translation>
    </message>
    <message>
        <source>Не удалось записать файл </source>
        <translation>Nie udało się zapisać pliku </translation>
    </message>
    <message>
        <source>Новая карта сохранена: </source>
        <translation>Nowa mapa zapisana: </translation>
    </message>
    <message>
        <source>Карты контроллера (*.txt *.csv *.ml8 *.ddf);;Все файлы (*)</source>
        <translation>Mapy sterownika (*.txt *.csv *.ml8 *.ddf);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Карты контроллера (*.txt *.csv)</source>
        <translation>Mapy sterownika (*.txt *.csv)</translation>
    </message>
    <message>
        <source>-новая</source>
        <translation>-nowa</translation>
    </message>
    <message>
        <source>карта</source>
        <translation>mapa</translation>
    </message>
</context>
<context>
    <name>ColourLegend</name>
    <message>
        <source>Цвета карты изменений: голубой - обеднить (меньше газа), оранжевый - обогатить (больше газа); шкала выбирается в меню [Меню]</source>
        <translation>Kolory mapy korekt: błękitny - zubożyć (mniej gazu), pomarańczowy - wzbogacić (więcej gazu); skalę wybiera się w menu [Menu]</translation>
    </message>
    <message>
        <source>Шкала цвета карты изменений</source>
        <translation>Skala kolorów mapy korekt</translation>
    </message>
</context>
<context>
    <name>ColourScaleMenu</name>
    <message>
        <source>Шкала цвета</source>
        <translation>Skala kolorów</translation>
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
        <translation>Menu wydruku i zapisu mapy korekt</translation>
    </message>
</context>
<context>
    <name>CoveragePlot</name>
    <message>
        <source>мс \ об/мин</source>
        <translation>ms \ obr/min</translation>
    </message>
</context>
<context>
    <name>CoverageWindow</name>
    <message>
        <source>Бензин</source>
        <translation>Benzyna</translation>
    </message>
    <message>
        <source>Газ</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Пары записей</source>
        <translation>Pary rekordów</translation>
    </message>
    <message>
        <source>Контроллер двигателя</source>
        <translation>Sterownik silnika</translation>
    </message>
    <message>
        <source>Нет данных: выполните расчёт.</source>
        <translation>Brak danych: wykonaj obliczenie.</translation>
    </message>
    <message numerus="yes">
        <source>записей %n, в ячейки карты попали %1.</source>
        <translation>
            <numerusform>%n rekord, do komórek mapy trafiło %1.</numerusform>
            <numerusform>%n rekordy, do komórek mapy trafiło %1.</numerusform>
            <numerusform>%n rekordów, do komórek mapy trafiło %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>время впрыска ниже первого окна — %1, выше последнего — %2, между окнами — %3</source>
        <translation>czas wtrysku poniżej pierwszego okna — %1, powyżej ostatniego — %2, między oknami — %3</translation>
    </message>
    <message>
        <source>обороты ниже первого окна — %1, выше последнего — %2, между окнами — %3</source>
        <translation>obroty poniżej pierwszego okna — %1, powyżej ostatniego — %2, między oknami — %3</translation>
    </message>
    <message>
        <source>нет ячейки бензина с таким давлением — %1</source>
        <translation>brak komórki benzyny o takim ciśnieniu — %1</translation>
    </message>
    <message>
        <source>без времени впрыска бензина — %1</source>
        <translation>bez czasu wtrysku benzyny — %1</translation>
    </message>
    <message>
        <source> Мимо ячеек: </source>
        <translation> Poza komórkami: </translation>
    </message>
    <message>
        <source>разомкнутый контур (контроллер не корректировал)</source>
        <translation>pętla otwarta (sterownik nie korygował)</translation>
    </message>
    <message>
        <source>поле без числа</source>
        <translation>pole bez liczby</translation>
    </message>
    <message>
        <source>переключение бензин/газ</source>
        <translation>przełączenie benzyna/gaz</translation>
    </message>
    <message>
        <source>холодный двигатель</source>
        <translation>zimny silnik</translation>
    </message>
    <message>
        <source> Не взяты при загрузке: </source>
        <translation> Pominięte przy wczytywaniu: </translation>
    </message>
    <message>
        <source>Покрытие данных</source>
        <translation>Pokrycie danymi</translation>
    </message>
</context>
<context>
    <name>CurvePlot</name>
    <message>
        <source>Здесь будут старая и новая кривая</source>
        <translation>Tutaj pojawi się stara i nowa krzywa</translation>
    </message>
    <message>
        <source>время впрыска бензина, мс</source>
        <translation>czas wtrysku benzyny, ms</translation>
    </message>
    <message>
        <source>множитель</source>
        <translation>mnożnik</translation>
    </message>
    <message>
        <source>стало</source>
        <translation>jest</translation>
    </message>
    <message>
        <source>было</source>
        <translation>było</translation>
    </message>
</context>
<context>
    <name>DataSettingsPage</name>
    <message>
        <source>Настройка данных в файле контроллера двигателя</source>
        <translation>Ustawienia danych w pliku sterownika silnika</translation>
    </message>
    <message>
        <source>Обороты двигателя (1/мин)</source>
        <translation>Obroty silnika (obr/min)</translation>
    </message>
    <message>
        <source>Время впрыска (мс)</source>
        <translation>Czas wtrysku (ms)</translation>
    </message>
    <message>
        <source>Коррекция топливоподачи (%)</source>
        <translation>Korekta krótkoterminowa (%)</translation>
    </message>
    <message>
        <source>Долговременная коррекция (%)</source>
        <translation>Korekta długoterminowa (%)</translation>
    </message>
    <message>
        <source>Кодировка</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Разделитель</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Без холодного пуска</source>
        <translation>Bez zimnego startu</translation>
    </message>
    <message>
        <source>Не брать записи холодного двигателя</source>
        <translation>Pomiń rekordy zimnego silnika</translation>
    </message>
    <message>
        <source>Методы 0 и 1: не брать записи журналов газового контроллера, сделанные на холодном двигателе
(редуктор ниже 40 °C или охлаждающая жидкость ниже 70 °C): бензин после холодного пуска - не образец для газовой карты</source>
        <translation>Metody 0 i 1: pomiń rekordy z logów sterownika gazowego zapisane na zimnym silniku
(reduktor poniżej 40 °C lub płyn chłodzący poniżej 70 °C): benzyna po zimnym starcie nie jest wzorem dla mapy gazu</translation>
    </message>
    <message>
        <source>Столбец журнала сканера с оборотами двигателя</source>
        <translation>Kolumna logu skanera z obrotami silnika</translation>
    </message>
    <message>
        <source>Столбец журнала сканера со временем впрыска бензина</source>
        <translation>Kolumna logu skanera z czasem wtrysku benzyny</translation>
    </message>
    <message>
        <source>Столбец с краткосрочной коррекцией топливоподачи (STFT)</source>
        <translation>Kolumna z korektą krótkoterminową (STFT)</translation>
    </message>
    <message>
        <source>Столбец с долговременной коррекцией (LTFT); &quot;Отключено&quot; - без неё</source>
        <translation>Kolumna z korektą długoterminową (LTFT); „Wyłączone” - bez niej</translation>
    </message>
    <message>
        <source>Кодировка текста журнала: если заголовки столбцов нечитаемы, выберите другую</source>
        <translation>Kodowanie tekstu logu: jeśli nagłówki kolumn są nieczytelne, wybierz inne</translation>
    </message>
    <message>
        <source>Чем разделены поля в журнале сканера; &quot;Автоматически&quot; - определить по журналу</source>
        <translation>Czym rozdzielone są pola w logu skanera; „Automatycznie” - wykryj z logu</translation>
    </message>
    <message>
        <source>Журналы на бензине</source>
        <translation>Logi na benzynie</translation>
    </message>
    <message>
        <source>Журналы (*.csv *.txt);;Все файлы (*)</source>
        <translation>Logi (*.csv *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Относительно бензина</source>
        <translation>Względem benzyny</translation>
    </message>
    <message>
        <source>Метод 2: изменение ячейки относительно коррекций на бензине - собственная ошибка газовой карты,
а не уход двигателя, который виден и на бензине. Записи на бензине - из журнала газового контроллера
и из списка журналов на бензине; записи холодного двигателя не берутся</source>
        <translation>Metoda 2: zmiana komórki względem korekt na benzynie - własny błąd mapy gazu,
nie odchyłka silnika widoczna także na benzynie. Rekordy na benzynie pochodzą z logu sterownika gazu
i z listy logów na benzynie; rekordy zimnego silnika nie są brane</translation>
    </message>
    <message>
        <source>Запаздывание коррекций, мс</source>
        <translation>Opóźnienie korekt, ms</translation>
    </message>
    <message>
        <source>Метод 2 и метод 3 с коррекциями из самого журнала газового контроллера: коррекции записи брать
из записи, сделанной на столько позже (0 - из той же записи); нужен столбец времени;
журнал расчёта подсказывает величину</source>
        <translation>Metoda 2 oraz metoda 3 z korektami z samego logu sterownika gazowego: korekty rekordu brać
z rekordu zapisanego o tyle później (0 - z tego samego rekordu); wymaga kolumny czasu;
log obliczenia podpowiada wartość</translation>
    </message>
    <message>
        <source>Журналы сканера контроллера двигателя, записанные на бензине</source>
        <translation>Logi skanera sterownika silnika nagrane na benzynie</translation>
    </message>
    <message>
        <source>Добавить...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Добавить журналы сканера, записанные на бензине</source>
        <translation>Dodaj logi skanera nagrane na benzynie</translation>
    </message>
    <message>
        <source>Убрать выбранные журналы из списка</source>
        <translation>Usuń zaznaczone logi z listy</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Все файлы данных (*.txt; *.csv)</source>
        <translation>Wszystkie pliki danych (*.txt; *.csv)</translation>
    </message>
    <message>
        <source>Файлы газовых данных (*.txt)</source>
        <translation>Pliki danych sterownika gazowego (*.txt)</translation>
    </message>
    <message>
        <source>Файлы данных контроллера двигателя (*.csv)</source>
        <translation>Pliki danych sterownika silnika (*.csv)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Записи осциллографа AC STAG (*.osc)</source>
        <translation>Zapisy oscyloskopu AC STAG (*.osc)</translation>
    </message>
    <message>
        <source>Добавить файлы поездок</source>
        <translation>Dodaj logi z jazdy</translation>
    </message>
    <message>
        <source>Экспорт данных в текстовый файл</source>
        <translation>Eksport danych do pliku tekstowego</translation>
    </message>
    <message>
        <source>Сохранение данных</source>
        <translation>Zapis danych</translation>
    </message>
    <message>
        <source>Файл существует. Переписать?</source>
        <translation>Plik istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>FillForm</name>
    <message>
        <source>Время впрыска</source>
        <translation>Czas wtrysku</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Время впрыска: Минимум</source>
        <translation>Czas wtrysku: Minimum</translation>
    </message>
    <message>
        <source>Время впрыска: Максимум</source>
        <translation>Czas wtrysku: Maksimum</translation>
    </message>
    <message>
        <source>Время впрыска: Шаг</source>
        <translation>Czas wtrysku: Krok</translation>
    </message>
    <message>
        <source>Заполнить</source>
        <translation>Wypełnij</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LogPane</name>
    <message>
        <source>Журнал расчёта</source>
        <translation>Dziennik obliczeń</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Настройка карты ГБО 4 поколения</source>
        <translation>Strojenie mapy LPG 4. generacji</translation>
    </message>
    <message>
        <source>Карта изменений</source>
        <translation>Mapa korekt</translation>
    </message>
    <message>
        <source>Карта бензина</source>
        <translation>Mapa benzyny</translation>
    </message>
    <message>
        <source>Карта газа</source>
        <translation>Mapa gazu</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Настройки данных</source>
        <translation>Ustawienia danych</translation>
    </message>
    <message>
        <source>Выбранный метод расчёта карту бензина не заполняет: изменение - на странице &quot;Карта изменений&quot;.</source>
        <translation>Wybrana metoda nie wypełnia mapy benzyny: korekta jest na stronie „Mapa korekt”.</translation>
    </message>
    <message>
        <source>Выбранный метод расчёта карту газа не заполняет: изменение - на странице &quot;Карта изменений&quot;.</source>
        <translation>Wybrana metoda nie wypełnia mapy gazu: korekta jest na stronie „Mapa korekt”.</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Не брать эти записи и пересчитать</source>
        <translation>Pomiń te rekordy i przelicz</translation>
    </message>
    <message>
        <source>Папка, а не файл поездки: %1</source>
        <translation>Folder, a nie log z jazdy: %1</translation>
    </message>
    <message>
        <source>Файл не найден: %1</source>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
    <message>
        <source>Файл не читается: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>Руководство пользователя (readme.txt) не найдено рядом с программой.</source>
        <translation>Nie znaleziono instrukcji obsługi (readme.txt) obok programu.</translation>
    </message>
    <message>
        <source>&quot;Без холодного пуска&quot; остаётся включённым (страница &quot;Настройки данных&quot;): запишите поездку на бензине после прогрева или снимите его, чтобы считать по холодным записям.</source>
        <translation>&quot;Bez zimnego startu&quot; pozostaje włączone (strona &quot;Ustawienia danych&quot;): zapisz jazdę na benzynie po rozgrzaniu silnika albo odznacz tę opcję, aby liczyć z zimnych zapisów.</translation>
    </message>
</context>
<context>
    <name>OutputMenu</name>
    <message>
        <source>Бледные ячейки</source>
        <translation>Blade komórki</translation>
    </message>
    <message>
        <source>Бледными показывать значения, за которыми меньше записей, чем:</source>
        <translation>Pokazuj blado wartości oparte na mniejszej liczbie rekordów niż:</translation>
    </message>
    <message>
        <source>Сохранить как текст</source>
        <translation>Zapisz jako tekst</translation>
    </message>
    <message>
        <source>Печать ч/б</source>
        <translation>Drukuj cz/b</translation>
    </message>
    <message>
        <source>Печать в цвете</source>
        <translation>Drukuj w kolorze</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Покрытие данных</source>
        <translation>Pokrycie danymi</translation>
    </message>
    <message>
        <source>Бледные ячейки при малом числе записей</source>
        <translation>Blade komórki przy małej liczbie rekordów</translation>
    </message>
    <message>
        <source>Применить к карте контроллера…</source>
        <translation>Zastosuj do mapy sterownika…</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Порог числа записей: %1…</source>
        <translation>Próg liczby rekordów: %1…</translation>
    </message>
</context>
<context>
    <name>PasteArea</name>
    <message>
        <source>Вставить</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>QtWindowPort</name>
    <message>
        <source>Файл: %1</source>
        <translation>Plik: %1</translation>
    </message>
</context>
<context>
    <name>RecentLogs</name>
    <message>
        <source>Последних журналов нет</source>
        <translation>Brak ostatnich logów</translation>
    </message>
</context>
<context>
    <name>SaveNames</name>
    <message>
        <source>Текстовые файлы (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>SettingsFileApply</name>
    <message>
        <source>Файлы KME Diego (*.ddf);;Все файлы (*)</source>
        <translation>Pliki KME Diego (*.ddf);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Файлы AEB (*.ml8);;Все файлы (*)</source>
        <translation>Pliki AEB (*.ml8);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Сохранить новый файл настроек</source>
        <translation>Zapisz nowy plik ustawień</translation>
    </message>
    <message>
        <source>Сохранение данных</source>
        <translation>Zapis danych</translation>
    </message>
    <message>
        <source>Записать новый файл поверх исходного? Исходный файл лучше сохранить: без него не вернуть прежнюю настройку.</source>
        <translation>Zapisać nowy plik w miejsce oryginału? Lepiej zachować oryginał: bez niego nie da się przywrócić dawnych ustawień.</translation>
    </message>
    <message>
        <source>Новый файл сохранён: %1. Загрузите его в программу контроллера и посмотрите карту, прежде чем записывать её в контроллер.</source>
        <translation>Nowy plik zapisany: %1. Wczytaj go w programie sterownika i obejrzyj mapę, zanim zapiszesz ją do sterownika.</translation>
    </message>
    <message>
        <source>Файл настроек KME Diego (.ddf) «%1»: при сохранении изменится только раздел [Model] - время газа точек кривой модели (M2YPn) и Offset вместе с точкой 0.</source>
        <translation>Plik ustawień KME Diego (.ddf) «%1»: zapis zmieni tylko sekcję [Model] - czas gazu punktów krzywej modelu (M2YPn) i Offset razem z punktem 0.</translation>
    </message>
    <message>
        <source>Файл настроек AEB (.ml8) «%1»: при сохранении изменится только раздел [MappaCoefficientiK] - коэффициенты карты (MappaKr_c) и скрытая строка вслед за последней.</source>
        <translation>Plik ustawień AEB (.ml8) «%1»: zapis zmieni tylko sekcję [MappaCoefficientiK] - współczynniki mapy (MappaKr_c) i ukryty wiersz za ostatnim.</translation>
    </message>
    <message>
        <source>Изменится ключей: %1.</source>
        <translation>Klucze do zmiany: %1.</translation>
    </message>
    <message>
        <source>Оставлено точек, которые вышли бы за пределы допустимых значений: %1.</source>
        <translation>Pozostawione punkty, które wyszłyby poza dopuszczalne wartości: %1.</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Исходные данные</source>
        <translation>Dane wejściowe</translation>
    </message>
    <message>
        <source>Время впрыска</source>
        <translation>Czas wtrysku</translation>
    </message>
    <message>
        <source>Обороты</source>
        <translation>Obroty</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>МАР</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>Расчёт по</source>
        <translation>Obliczenie według</translation>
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
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>СТАРТ</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Данные для расчёта</source>
        <translation>Dane do obliczeń</translation>
    </message>
    <message>
        <source>Графики оборотов двигателя</source>
        <translation>Wykresy obrotów silnika</translation>
    </message>
    <message>
        <source>Время впрыска: точки</source>
        <translation>Czas wtrysku: punkty</translation>
    </message>
    <message>
        <source>Обороты: Минимум</source>
        <translation>Obroty: Minimum</translation>
    </message>
    <message>
        <source>Обороты: Максимум</source>
        <translation>Obroty: Maksimum</translation>
    </message>
    <message>
        <source>Обороты: Шаг</source>
        <translation>Obroty: Krok</translation>
    </message>
    <message>
        <source>Время впрыска: Δ минус</source>
        <translation>Czas wtrysku: Δ minus</translation>
    </message>
    <message>
        <source>Время впрыска: Δ плюс</source>
        <translation>Czas wtrysku: Δ plus</translation>
    </message>
    <message>
        <source>Обороты: Δ минус</source>
        <translation>Obroty: Δ minus</translation>
    </message>
    <message>
        <source>Обороты: Δ плюс</source>
        <translation>Obroty: Δ plus</translation>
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
        <translation>Na podstawie czego liczyć korektę mapy: średniego czasu wtrysku, MAP,
korekt sterownika silnika albo logów obu sterowników</translation>
    </message>
    <message>
        <source>Журналы поездок газового контроллера (на бензине и на газе).
Ins - добавить, Del - убрать выбранный; правая кнопка - меню</source>
        <translation>Logi jazdy ze sterownika gazowego (na benzynie i na gazie).
Ins - dodaj, Del - usuń zaznaczony; prawy przycisk - menu</translation>
    </message>
    <message>
        <source>Журнал контроллера двигателя (сканера), по которому идёт расчёт</source>
        <translation>Log sterownika silnika (skanera), z którego liczone są korekty</translation>
    </message>
    <message>
        <source>Журнал газового контроллера той же поездки - для сравнения с журналом сканера</source>
        <translation>Log sterownika gazowego z tej samej jazdy - do porównania z logiem skanera</translation>
    </message>
    <message>
        <source>Выбрать журналы поездок; можно несколько сразу.
Правая кнопка - последние открытые журналы</source>
        <translation>Wybierz logi z jazdy; można kilka naraz.
Prawy przycisk - ostatnio otwarte logi</translation>
    </message>
    <message>
        <source>Убрать все журналы из списка (K и B - к исходным); посчитанные карты остаются</source>
        <translation>Usuń wszystkie logi z listy (K i B - do wartości początkowych); obliczone mapy zostają</translation>
    </message>
    <message>
        <source>Готовый набор точек времени впрыска - строк карты</source>
        <translation>Gotowy zestaw punktów czasu wtrysku - wierszy mapy</translation>
    </message>
    <message>
        <source>Точки времени впрыска, мс - строки карты, по одной в строке</source>
        <translation>Punkty czasu wtrysku, ms - wiersze mapy, po jednym w wierszu</translation>
    </message>
    <message>
        <source>Первая точка оборотов - первый столбец карты, об/мин</source>
        <translation>Pierwszy punkt obrotów - pierwsza kolumna mapy, obr/min</translation>
    </message>
    <message>
        <source>Последняя точка оборотов не больше этого числа, об/мин</source>
        <translation>Ostatni punkt obrotów nie większy niż ta liczba, obr/min</translation>
    </message>
    <message>
        <source>Шаг между точками оборотов - столбцами карты, об/мин</source>
        <translation>Krok między punktami obrotów - kolumnami mapy, obr/min</translation>
    </message>
    <message>
        <source>Насколько меньше точки времени впрыска запись ещё попадает в её строку, мс</source>
        <translation>O ile mniej niż punkt czasu wtrysku rekord wciąż trafia do jego wiersza, ms</translation>
    </message>
    <message>
        <source>Насколько больше точки времени впрыска запись ещё попадает в её строку, мс</source>
        <translation>O ile więcej niż punkt czasu wtrysku rekord wciąż trafia do jego wiersza, ms</translation>
    </message>
    <message>
        <source>Насколько ниже точки оборотов запись ещё попадает в её столбец, об/мин</source>
        <translation>O ile niżej niż punkt obrotów rekord wciąż trafia do jego kolumny, obr/min</translation>
    </message>
    <message>
        <source>Насколько выше точки оборотов запись ещё попадает в её столбец, об/мин</source>
        <translation>O ile wyżej niż punkt obrotów rekord wciąż trafia do jego kolumny, obr/min</translation>
    </message>
    <message>
        <source>Насколько ниже давления ячейки запись на газе ещё сравнивается с ней, бар
(только для расчёта по МАР)</source>
        <translation>O ile niżej niż ciśnienie komórki rekord na gazie wciąż jest z nią porównywany, bar
(tylko dla obliczeń wg MAP)</translation>
    </message>
    <message>
        <source>Насколько выше давления ячейки запись на газе ещё сравнивается с ней, бар
(только для расчёта по МАР)</source>
        <translation>O ile wyżej niż ciśnienie komórki rekord na gazie wciąż jest z nią porównywany, bar
(tylko dla obliczeń wg MAP)</translation>
    </message>
    <message>
        <source>Посчитать карты по выбранным журналам и настройкам</source>
        <translation>Oblicz mapy z wybranych logów i ustawień</translation>
    </message>
    <message>
        <source>Во сколько раз время в журнале сканера идёт медленнее, чем в журнале газового
контроллера; подбирается при расчёте</source>
        <translation>Ile razy wolniej płynie czas w logu skanera niż w logu sterownika
gazowego; dobierane podczas obliczeń</translation>
    </message>
    <message>
        <source>Сдвиг журнала сканера относительно газового, в записях; подбирается при расчёте</source>
        <translation>Przesunięcie logu skanera względem logu gazowego, w rekordach; dobierane podczas obliczeń</translation>
    </message>
    <message>
        <source>Обороты двигателя по обоим журналам после совмещения: кривые должны лечь друг на друга</source>
        <translation>Obroty silnika z obu logów po dopasowaniu: krzywe powinny się pokryć</translation>
    </message>
</context>
<context>
    <name>SparseMapNote</name>
    <message>
        <source>±%1 мс, ±%2 об/мин</source>
        <translation>±%1 ms, ±%2 obr/min</translation>
    </message>
    <message>
        <source>Значения есть в %1 из %2 ячеек: только в них есть записи и на бензине, и на газе.</source>
        <translation>Wartości są w %1 z %2 komórek: tylko w nich są zapisy i na benzynie, i na gazie.</translation>
    </message>
    <message>
        <source>Значения есть в %1 из %2 ячеек: только в них есть записи.</source>
        <translation>Wartości są w %1 z %2 komórek: tylko w nich są zapisy.</translation>
    </message>
    <message>
        <source>Записи, не попавшие в окна допусков (%1) вокруг точек, не учитываются; где они легли - в &quot;Покрытие данных&quot; меню [Меню].</source>
        <translation>Zapisy spoza okien tolerancji (%1) wokół punktów nie są liczone; gdzie trafiły - w &quot;Pokrycie danymi&quot; w menu [Menu].</translation>
    </message>
</context>
<context>
    <name>SpeedChart</name>
    <message>
        <source>Графики оборотов двигателя</source>
        <translation>Wykresy obrotów silnika</translation>
    </message>
    <message>
        <source>Контроллер двигателя</source>
        <translation>Sterownik silnika</translation>
    </message>
    <message>
        <source>Газовый контроллер</source>
        <translation>Sterownik gazowy</translation>
    </message>
</context>
<context>
    <name>WorkingFields</name>
    <message>
        <source>среднему времени впрыска (оригинальный макрос)</source>
        <translation>średniego czasu wtrysku (oryginalne makro)</translation>
    </message>
    <message>
        <source>среднему значению MAP</source>
        <translation>średniej wartości MAP</translation>
    </message>
    <message>
        <source>данным коррекции контроллера двигателя</source>
        <translation>danych korekt sterownika silnika</translation>
    </message>
    <message>
        <source>данным двух контроллеров</source>
        <translation>danych z dwóch sterowników</translation>
    </message>
    <message>
        <source>Вручную</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>2-10 шаг 0,5</source>
        <translation>2-10 krok 0,5</translation>
    </message>
    <message>
        <source>2-18 шаг 0,5</source>
        <translation>2-18 krok 0,5</translation>
    </message>
    <message>
        <source>Автоматически</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Точка с запятой</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Табуляция</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Отключено</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Файл данных газового контроллера не открыт</source>
        <translation>Nie otwarto pliku danych sterownika gazowego</translation>
    </message>
    <message>
        <source>Файл данных контроллера двигателя не открыт</source>
        <translation>Nie otwarto pliku danych sterownika silnika</translation>
    </message>
    <message>
        <source>Файл не загружен.</source>
        <translation>Plik nie jest wczytany.</translation>
    </message>
    <message>
        <source>[Меню]</source>
        <translation>[Menu]</translation>
    </message>
</context>
</TS>
