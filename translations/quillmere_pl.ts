<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Niedokończony wynik wcześniejszego przebiegu, nie plik źródłowy</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>Plik wynikowy już istnieje: %1</translation>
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
        <translation type="unfinished">Zatrzymano</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1; niedokończony plik wynikowy usunięto</translation>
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
        <translation type="unfinished">Narzędzie zakończyło się błędem: kod wyjścia %1</translation>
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
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>Plik wynikowy %1 zastąpiłby własny plik źródłowy</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>Plik wynikowy %1 zastąpiłby plik korekcyjny źródła</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Nie można zapisywać w %1: %2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>Nie można nadać gotowemu plikowi wynikowemu nazwy %1: %2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>Przywrócono bez pliku korekcyjnego (.wvc), więc nie bezstratnie</translation>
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
        <translation>Nie tak, jak prosiłeś:</translation>
    </message>
</context>
<context>
    <name>quillmere::AboutBox</name>
    <message>
        <source>About Quillmere</source>
        <translation>O programie Quillmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>twórcy</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>Strona WavPack</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>Zbudowano z Qt</translation>
    </message>
    <message>
        <source>The Qt Project</source>
        <translation>Projekt Qt</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>Społeczność Debiana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation type="unfinished">Plik</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished">Stan</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished">Oczekuje</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished">Konwertowanie</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation type="unfinished">Konwertowanie %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation type="unfinished">Gotowe (stratnie)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Gotowe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished">Błąd</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished">Zatrzymano</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished">Pominięto</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Czeka na twoją odpowiedź</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message>
        <source>Conversion finished</source>
        <translation>Konwersja zakończona</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>Konwersja zakończona z błędami</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n plik przekonwertowany</numerusform>
            <numerusform>%n pliki przekonwertowane</numerusform>
            <numerusform>%n plików przekonwertowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n plik z błędem</numerusform>
            <numerusform>%n pliki z błędem</numerusform>
            <numerusform>%n plików z błędem</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>Zostało około %1 min</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Zostało około %1 s</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Zatrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – konwertowanie</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – zakończono</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <translation>Gotowe pliki: %1 z %2</translation>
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
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Kompresuje pliki WAV programem wavpack i przywraca pliki .wv programem wvunpack.
Podane tu pliki są przekazywane do działającego programu Quillmere, jeśli taki jest.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>pliki</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>Pliki dźwiękowe lub foldery do konwersji.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[PLIK|FOLDER...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Spróbuj &apos;quillmere --help&apos;.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Wpisz odpowiedź dla narzędzia i naciśnij Enter</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nie dla wszystkich</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tak dla wszystkich</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>Wskaż folder</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Obszar upuszczania Quillmere</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>Upuść tutaj pliki WAV, aby je skompresować, lub pliki WavPack, aby je przywrócić. Klawisz Menu otwiera menu.</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Menu Quillmere</translation>
    </message>
    <message>
        <source>This encoder cannot write self-extracting files (its help lists no -e)</source>
        <translation>Ten koder nie potrafi zapisywać plików samorozpakowujących (jego pomoc nie wymienia -e)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Pliki dźwiękowe (%1);;Wszystkie pliki (*)</translation>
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
        <translation>Mapy bitowe</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz mapy bitowej jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Ikona jest nieprawidłowa</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Rozszerzone metapliki</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Metaplik jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metapliki</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Obrazy PNG</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>Obraz PNG jest nieprawidłowy</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>Obraz JPEG jest nieprawidłowy</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Obrazy GIF</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>Obraz GIF jest nieprawidłowy</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Obrazy SVG</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>Obraz SVG jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Nieznane rozszerzenie pliku obrazu (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>Wszystkie obsługiwane</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>Działa; jego wejście jest zamknięte</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>Narzędzie zakończyło pracę</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Narzędzie zakończyło się błędem: kod wyjścia %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>Narzędzie zostało zatrzymane sygnałem %1 (%2)</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>Tylko dla typu MAIL</translation>
    </message>
</context>
</TS>
