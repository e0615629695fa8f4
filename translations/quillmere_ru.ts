<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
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
        <source>, %1 failed</source>
        <translation>, с ошибкой: %1</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, остановлено: %1</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, пропущено: %1</translation>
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
