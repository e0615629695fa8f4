<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation type="unfinished"></translation>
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
        <source>The encoder was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished">Остановлено</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1; незавершённый результат удалён</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation type="unfinished">Утилита завершилась с ошибкой: код выхода %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation type="unfinished"></translation>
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
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>Не так, как вы просили:</translation>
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
        <source>The Qt Project</source>
        <translation>Проект Qt</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>Сообщество Debian</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchModel</name>
    <message>
        <source>%1
→ %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">Файл</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished">Состояние</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished">Ожидание</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished">Преобразование</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation type="unfinished">Преобразование %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation type="unfinished">Готово (с потерями)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished">Ошибка</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished">Остановлено</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished">Пропущено</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Ожидает вашего ответа</translation>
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
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Остановить все</translation>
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
        <source>%1 of %2 files done</source>
        <translation>Готово файлов: %1 из %2</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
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
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Введите ответ для утилиты и нажмите Enter</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Нет для всех</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Да для всех</translation>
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
        <source>This encoder cannot write self-extracting files (its help lists no -e)</source>
        <translation>Этот кодировщик не умеет создавать самораспаковывающиеся файлы (в его справке нет -e)</translation>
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
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>384 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>448 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>512 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossy Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Joint Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Restore File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self Extracting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel Conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize DOS Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Source Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Output Directory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Encoder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Decoder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select New Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WavUnPack</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Точечные рисунки</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Точечный рисунок повреждён</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Значок повреждён</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Расширенные метафайлы</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Метафайл повреждён</translation>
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
        <source>PNG image is not valid</source>
        <translation>Изображение PNG повреждено</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Изображения JPEG</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>Изображение JPEG повреждено</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Изображения GIF</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>Изображение GIF повреждено</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Изображения SVG</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>Изображение SVG повреждено</translation>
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
