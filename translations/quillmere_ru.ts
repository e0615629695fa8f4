<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Неизвестное расширение файла изображения (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Точечный рисунок повреждён</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Значок повреждён</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Метафайл повреждён</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>Изображение PNG повреждено</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>Изображение JPEG повреждено</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>Изображение GIF повреждено</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>Изображение SVG повреждено</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>Настройки не могут быть сохранены: ни XDG_CONFIG_HOME, ни HOME не указывают папку. Изменения, сделанные сейчас, будут потеряны при завершении Quillmere.</translation>
    </message>
</context>
<context>
    <name>GainText</name>
    <message>
        <source>%1 s</source>
        <comment>seconds a file or batch took</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>теги</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>cue-файл</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>обложка</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>без потерь</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>с потерями</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · на %3 % меньше · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · на %3 % больше · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>записано %1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a file&apos;s figures, then what it carried: tags, cue sheet, cover</comment>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% smaller · %4</source>
        <comment>files, size before, size after, share saved, time</comment>
        <translation>
            <numerusform>%n файл · %1 → %2 · на %3 % меньше · %4</numerusform>
            <numerusform>%n файла · %1 → %2 · на %3 % меньше · %4</numerusform>
            <numerusform>%n файлов · %1 → %2 · на %3 % меньше · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n файл · %1 → %2 · на %3 % больше · %4</numerusform>
            <numerusform>%n файла · %1 → %2 · на %3 % больше · %4</numerusform>
            <numerusform>%n файлов · %1 → %2 · на %3 % больше · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n файл · записано %1 · %2</numerusform>
            <numerusform>%n файла · записано %1 · %2</numerusform>
            <numerusform>%n файлов · записано %1 · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>Уже файл WavPack: повторное сжатие может только ухудшить качество</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>Файл отсутствует</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>Не обычный файл (папка, FIFO, устройство или сокет)</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>Кодировщик не найден</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>Декодировщик не найден</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>Отменено до начала</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>Остановлено; незавершённый выходной файл удалён</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>Утилита завершилась с ошибкой: прервана сигналом %1; незавершённый выходной файл удалён</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>Утилита завершилась с ошибкой: прервана сигналом %1</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>Утилита завершилась с ошибкой: код выхода %1; незавершённый выходной файл удалён</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Утилита завершилась с ошибкой: код выхода %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>Утилита завершилась, не записав %1; незавершённый выходной файл удалён</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>Утилита завершилась, не записав %1</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>Не удаётся создать папку</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>Восстановлено без файла коррекции (.wvc), поэтому не без потерь: исходный файл сохранён</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>Не удалось переместить %1 в корзину: %2
Файл оставлен на месте.</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>Сжатие не удалось!</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>Восстановление не удалось!</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n файл с ошибкой:</numerusform>
            <numerusform>%n файла с ошибкой:</numerusform>
            <numerusform>%n файлов с ошибкой:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>Не удалось добавить теги: библиотека тегов не распознаёт %1 как файл WavPack; выходной файл удалён</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>Не удалось добавить теги: библиотека тегов не распознаёт %1 как файл WavPack</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>Не удалось записать теги в %1; выходной файл удалён</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>Не удалось записать теги в %1</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>Файл не прошёл проверку после записи тегов: код завершения %1; выходной файл удалён</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>Файл не прошёл проверку после записи тегов: код завершения %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>Теги источника не добавлены: собственные теги файла содержат элементы, которые были бы потеряны</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>Cue-файл не записан: %1 уже существует и сохранён</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>Не удалось записать cue-файл %1: %2</translation>
    </message>
    <message>
        <source>An unfinished output of an earlier run, not a source</source>
        <translation>Незавершённый результат прежнего запуска, а не исходный файл</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>Результат уже существует: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1; незавершённый результат удалён</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>Результат %1 заменил бы собственный исходный файл</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>Результат %1 заменил бы файл коррекции исходного файла</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>Готовому результату не удалось дать имя %1: %2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>Восстановлено без файла коррекции (.wvc), поэтому не без потерь</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>Не так, как вы просили:</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>не найдено в PATH</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>Не удаётся загрузить библиотеку корзины рабочего стола</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>ReplayGain не записан: %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>ReplayGain не записан: wvgain прерван сигналом %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>ReplayGain не записан: код выхода wvgain %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>ReplayGain не записан: wvgain отказался от альбома на файле %1: %2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>Только усиление трека: усиление альбома не записано</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>Только усиление трека: усиление альбома не записано: %1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>Нет усиления альбома: у файла нет тега Album, а у других файлов в его папке есть</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>Файл не прошёл проверку после записи ReplayGain: код завершения %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>Не файл WavPack</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>Создано без самораспаковки: этот кодировщик её не поддерживает</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>в его файловой системе нет доступной корзины</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>Теги не прочитаны: библиотека тегов отвергает данные %1 исходного файла</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>Cue-файл %1 не перенесён: это не текст</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>Исходный файл изменился во время преобразования: он сохранён</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>Для файлов FLAC нужен декодер flac: установите пакет flac</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>MD5, записанный в .wv, не совпадает с MD5 файла FLAC; результат удалён</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>MD5, записанный в .wv, не совпадает с MD5 файла FLAC</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>В .wv не столько сэмплов, сколько в FLAC; результат удалён</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>В .wv не столько сэмплов, сколько в FLAC</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>Не удалось сравнить .wv с FLAC; результат удалён</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>Не удалось сравнить .wv с FLAC</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>в источнике нет MD5</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>Quillmere не сжимает и не восстанавливает файлы такого вида</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>Проверка: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n файл проверен</numerusform>
            <numerusform>%n файла проверены</numerusform>
            <numerusform>%n файлов проверено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
            <numerusform>%n с ошибкой</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain: %1, %2.</source>
        <comment>the files given ReplayGain, then the failed ones</comment>
        <translation>ReplayGain: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>ReplayGain добавлен в %n файл</numerusform>
            <numerusform>ReplayGain добавлен в %n файла</numerusform>
            <numerusform>ReplayGain добавлен в %n файлов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplayGainText</name>
    <message>
        <source>%1 dB</source>
        <comment>a ReplayGain in decibels, its sign before it</comment>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <source>%1, peak %2</source>
        <comment>a track&apos;s ReplayGain and its peak</comment>
        <translation>%1, пик %2</translation>
    </message>
    <message>
        <source>album %1, peak %2</source>
        <comment>the album&apos;s ReplayGain and its peak</comment>
        <translation>альбом %1, пик %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a track&apos;s ReplayGain, then its album&apos;s</comment>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>quillmere::AboutBox</name>
    <message>
        <source>About Quillmere</source>
        <translation>О программе Quillmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>разработчики</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>Сайт WavPack</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>Создано на Qt</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>Сообщество Debian</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Значок Quillmere</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Открывает %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Лицензия: %1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>Теги записывает TagLib</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>%n файл преобразован после закрытия</numerusform>
            <numerusform>%n файла преобразованы после закрытия</numerusform>
            <numerusform>%n файлов преобразовано после закрытия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n не удался</numerusform>
            <numerusform>%n не удались</numerusform>
            <numerusform>%n не удалось</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n не был начат</numerusform>
            <numerusform>%n не были начаты</numerusform>
            <numerusform>%n не было начато</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>%n файл проверен после закрытия</numerusform>
            <numerusform>%n файла проверены после закрытия</numerusform>
            <numerusform>%n файлов проверено после закрытия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>ReplayGain добавлен в %n файл после закрытия</numerusform>
            <numerusform>ReplayGain добавлен в %n файла после закрытия</numerusform>
            <numerusform>ReplayGain добавлен в %n файлов после закрытия</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchModel</name>
    <message>
        <source>%1
→ %2</source>
        <translation>%1
→ %2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Преобразование %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>Готово (с потерями)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Ждёт вашего ответа</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a file&apos;s figures, then what else happened to it</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>a file&apos;s figures, then its ReplayGain</comment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>Добавление ReplayGain</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Исправен</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Повреждён: %1</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message>
        <source>Conversion finished</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>Преобразование завершено с ошибками</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n файл преобразован</numerusform>
            <numerusform>%n файла преобразовано</numerusform>
            <numerusform>%n файлов преобразовано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n файл с ошибкой</numerusform>
            <numerusform>%n файла с ошибкой</numerusform>
            <numerusform>%n файлов с ошибкой</numerusform>
        </translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>Проверка завершена</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>Проверка завершена с ошибками</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n файл проверен</numerusform>
            <numerusform>%n файла проверены</numerusform>
            <numerusform>%n файлов проверено</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>ReplayGain добавлен</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>ReplayGain добавлен с ошибками</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>ReplayGain добавлен в %n файл</numerusform>
            <numerusform>ReplayGain добавлен в %n файла</numerusform>
            <numerusform>ReplayGain добавлен в %n файлов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>Осталось около %1 мин</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Осталось около %1 с</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – преобразование</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – завершено</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>Готовые на данный момент файлы</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Общий ход</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>Каждый файл пакета и его состояние; готовый файл можно перетащить наружу</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>Останавливает выбранный файл</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>Останавливает все незавершённые файлы</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – Ждёт вашего ответа</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>созданы без самораспаковки: этот кодировщик её не поддерживает</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>Остановить &amp;все</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>Завершено: %1 из %n</numerusform>
            <numerusform>Завершено: %1 из %n</numerusform>
            <numerusform>Завершено: %1 из %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>ошибок: %n</numerusform>
            <numerusform>ошибок: %n</numerusform>
            <numerusform>ошибок: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>остановлено: %n</numerusform>
            <numerusform>остановлено: %n</numerusform>
            <numerusform>остановлено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>пропущено: %n</numerusform>
            <numerusform>пропущено: %n</numerusform>
            <numerusform>пропущено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>Просмотр файлов… пока найдено: %n, завершено: %1</numerusform>
            <numerusform>Просмотр файлов… пока найдено: %n, завершено: %1</numerusform>
            <numerusform>Просмотр файлов… пока найдено: %n, завершено: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>Показать подробности</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Сжимает файлы WAV с помощью wavpack и восстанавливает файлы .wv с помощью wvunpack.
Указанные здесь файлы передаются уже запущенному Quillmere, если он есть.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файлы</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>Аудиофайлы или папки для преобразования.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[ФАЙЛ|ПАПКА...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Попробуйте &apos;quillmere --help&apos;.</translation>
    </message>
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>Проверяет указанные файлы .wv и файлы в указанных папках вместе с их файлами .wvc полным декодированием с помощью wvunpack (и по MD5, если она сохранена), без окна и не изменяя ни одного файла. Выводит по строке на файл и итог; код выхода 0, если все файлы целы, 1, если какой-то нет.</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>С --check: только контрольные суммы блоков (wvunpack -vv), гораздо быстрее.</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick используется вместе с --check.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Введите ответ для утилиты и нажмите Enter</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>Командная строка инструмента выбранного файла</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Вывод инструмента</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>Ход выбранного файла</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>Ответ инструменту</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>Состояние выбранного файла</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>В&amp;се</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для в&amp;сех</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>Укажите папку</translation>
    </message>
</context>
<context>
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>цел</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>завершён сигналом %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>код выхода %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>повреждён: %1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check нужен файл или папка.</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>не файл WavPack (.wv)</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>не найден в PATH (его устанавливает пакет Debian wavpack)</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>не проверен: не удаётся запустить %1: %2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>Проверено: %1, с ошибками: %2</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Область перетаскивания Quillmere</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>Перетащите сюда файлы WAV, чтобы сжать их, или файлы WavPack, чтобы восстановить их. Клавиша Menu открывает меню.</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Меню Quillmere</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Аудиофайлы (%1);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>Бросьте сюда</translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation>Отключить параметр
«Удалять исходные файлы»
перед продолжением?</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>Предупреждение - исходные файлы будут удалены</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>Кодировщик WavPack не найден. Используйте: 
Параметры/Программы/Задать кодировщик...
чтобы указать расположение wavpack</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>Кодировщик недоступен</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>Декодировщик WavPack не найден. Используйте: 
Параметры/Программы/Задать декодировщик...
чтобы указать расположение wvunpack</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>Декодировщик недоступен</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>WavUnPack</source>
        <translation>WavUnPack</translation>
    </message>
    <message>
        <source>Drop window picture</source>
        <translation>Картинка окна для перетаскивания</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>Пока&amp;зать окно пакета</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Добавить файлы...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>Режимы &amp;без потерь</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>Режимы &amp;с потерями</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Высокое</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Быстрое</translation>
    </message>
    <message>
        <source>&amp;256 kbps</source>
        <translation>&amp;256 кбит/с</translation>
    </message>
    <message>
        <source>&amp;320 kbps</source>
        <translation>&amp;320 кбит/с</translation>
    </message>
    <message>
        <source>3&amp;84 kbps</source>
        <translation>3&amp;84 кбит/с</translation>
    </message>
    <message>
        <source>&amp;448 kbps</source>
        <translation>&amp;448 кбит/с</translation>
    </message>
    <message>
        <source>&amp;512 kbps</source>
        <translation>&amp;512 кбит/с</translation>
    </message>
    <message>
        <source>&amp;Disable Joint Stereo</source>
        <translation>&amp;Отключить joint stereo</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>&amp;Создавать файл коррекции</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>&amp;Самораспаковывающийся</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>&amp;Параллельное преобразование</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>Сохранять &amp;контрольную сумму MD5</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>&amp;Дополнительная обработка</translation>
    </message>
    <message>
        <source>&amp;ReplayGain</source>
        <translation>&amp;ReplayGain</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Режим</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Вывод</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>Про&amp;граммы</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Изображение</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Выкл.</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>&amp;4 (very slow)</source>
        <translation>&amp;4 (очень медленно)</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 (очень медленно)</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 (очень медленно)</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>&amp;Трек</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>Трек и &amp;альбом</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>&amp;Поверх всех окон</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>&amp;Сворачивать окно DOS</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>&amp;Удалять исходные файлы</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>&amp;Задать папку вывода...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>&amp;Использовать папку по умолчанию</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>Задать &amp;кодировщик...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>Задать &amp;декодировщик...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>&amp;Выбрать новое изображение...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>&amp;Использовать изображение по умолчанию</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>Проверить &amp;файлы...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>Проверить п&amp;апку...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>Добавить Replay&amp;Gain...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>Добавить ReplayGain в пап&amp;ку...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>&amp;Быстрая проверка</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Проверить файлы</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>Добавить ReplayGain</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>Файлы WavPack (*.wv);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Точечные рисунки</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Расширенные метафайлы</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Метафайлы</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Изображения PNG</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Изображения JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Изображения GIF</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Изображения SVG</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>Все поддерживаемые</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>Выполняется; ввод закрыт</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>Утилита завершила работу</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Утилита завершилась с ошибкой: код выхода %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>Утилита остановлена сигналом %1 (%2)</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>Только для типа MAIL</translation>
    </message>
</context>
</TS>
