<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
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
        <source>Bitmap image is not valid</source>
        <translation>Obraz mapy bitowej jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Ikona jest nieprawidłowa</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Metaplik jest nieprawidłowy</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>Obraz PNG jest nieprawidłowy</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>Obraz JPEG jest nieprawidłowy</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>Obraz GIF jest nieprawidłowy</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>Obraz SVG jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>Nie można zachować ustawień: ani XDG_CONFIG_HOME, ani HOME nie wskazuje folderu. Zmiany wprowadzone teraz zostaną utracone po zamknięciu Quillmere.</translation>
    </message>
</context>
<context>
    <name>GainText</name>
    <message>
        <source>%1 s</source>
        <comment>seconds a file or batch took</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>tagi</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>arkusz cue</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>okładka</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>bezstratnie</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>stratnie</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · mniejszy o %3% · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · większy o %3% · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>zapisano %1 · %2 · %3</translation>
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
            <numerusform>%n plik · %1 → %2 · mniejszy o %3% · %4</numerusform>
            <numerusform>%n pliki · %1 → %2 · mniejszy o %3% · %4</numerusform>
            <numerusform>%n plików · %1 → %2 · mniejszy o %3% · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n plik · %1 → %2 · większy o %3% · %4</numerusform>
            <numerusform>%n pliki · %1 → %2 · większy o %3% · %4</numerusform>
            <numerusform>%n plików · %1 → %2 · większy o %3% · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n plik · zapisano %1 · %2</numerusform>
            <numerusform>%n pliki · zapisano %1 · %2</numerusform>
            <numerusform>%n plików · zapisano %1 · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>To już plik WavPack: ponowna kompresja mogłaby tylko obniżyć jakość</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>To nie jest zwykły plik (folder, FIFO, urządzenie lub gniazdo)</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>Nie znaleziono kodera</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>Nie znaleziono dekodera</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>Anulowano przed rozpoczęciem</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>Zatrzymano; niedokończony plik wyjściowy został usunięty</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>Narzędzie zakończyło się błędem: przerwane sygnałem %1; niedokończony plik wyjściowy został usunięty</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>Narzędzie zakończyło się błędem: przerwane sygnałem %1</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>Narzędzie zakończyło się błędem: kod wyjścia %1; niedokończony plik wyjściowy został usunięty</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Narzędzie zakończyło się błędem: kod wyjścia %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>Narzędzie zakończyło pracę bez zapisania %1; niedokończony plik wyjściowy został usunięty</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>Narzędzie zakończyło pracę bez zapisania %1</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>Nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>Przywrócono bez pliku korekcji (.wvc), więc nie bezstratnie: plik źródłowy zachowano</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>Nie można przenieść %1 do kosza: %2
Plik pozostał na miejscu.</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>Kompresja nie powiodła się!</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>Przywracanie nie powiodło się!</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n plik z błędem:</numerusform>
            <numerusform>%n pliki z błędem:</numerusform>
            <numerusform>%n plików z błędem:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i %n inny</numerusform>
            <numerusform>i %n inne</numerusform>
            <numerusform>i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>Nie można dodać tagów: biblioteka tagów nie odczytuje %1 jako pliku WavPack; plik wyjściowy usunięto</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>Nie można dodać tagów: biblioteka tagów nie odczytuje %1 jako pliku WavPack</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>Nie można zapisać tagów w %1; plik wyjściowy usunięto</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>Nie można zapisać tagów w %1</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>Plik nie przeszedł sprawdzenia po zapisaniu tagów: kod wyjścia %1; plik wyjściowy usunięto</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>Plik nie przeszedł sprawdzenia po zapisaniu tagów: kod wyjścia %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>Nie dodano tagów źródła: własne tagi pliku zawierają elementy, które zostałyby utracone</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>Nie zapisano arkusza cue: %1 istnieje i został zachowany</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>Nie można zapisać arkusza cue %1: %2</translation>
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
        <source>%1; the unfinished output was removed</source>
        <translation>%1; niedokończony plik wynikowy usunięto</translation>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>Nie tak, jak prosiłeś:</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>nie znaleziono w PATH</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>Nie można wczytać biblioteki kosza środowiska</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>Nie zapisano ReplayGain: %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>Nie zapisano ReplayGain: wvgain został przerwany sygnałem %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>Nie zapisano ReplayGain: kod wyjścia wvgain %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>Nie zapisano ReplayGain: wvgain porzucił album na pliku %1: %2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>Tylko wzmocnienie utworu: nie zapisano wzmocnienia albumu</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>Tylko wzmocnienie utworu: nie zapisano wzmocnienia albumu: %1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>Brak wzmocnienia albumu: plik nie ma tagu Album, choć inne pliki w jego folderze go mają</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>Plik nie przeszedł sprawdzenia po zapisaniu ReplayGain: kod wyjścia %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>To nie jest plik WavPack</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>Utworzono bez samorozpakowywania: ten koder go nie oferuje</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>w jego systemie plików nie można użyć żadnego kosza</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>Nie odczytano tagów: biblioteka tagów odrzuca dane %1 źródła</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>Arkusz cue %1 nie został przeniesiony: to nie jest tekst</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>Plik źródłowy zmienił się podczas konwersji: został zachowany</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>Pliki FLAC wymagają dekodera flac: zainstaluj pakiet flac</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>MD5 zapisane w pliku .wv nie jest MD5 pliku FLAC; wynik usunięto</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>MD5 zapisane w pliku .wv nie jest MD5 pliku FLAC</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>Plik .wv nie zawiera tylu próbek co plik FLAC; wynik usunięto</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>Plik .wv nie zawiera tylu próbek co plik FLAC</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>Nie udało się porównać pliku .wv z plikiem FLAC; wynik usunięto</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>Nie udało się porównać pliku .wv z plikiem FLAC</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>brak MD5 w źródle</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>To nie jest rodzaj pliku, który Quillmere kompresuje lub przywraca</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>Sprawdzanie: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n plik sprawdzony</numerusform>
            <numerusform>%n pliki sprawdzone</numerusform>
            <numerusform>%n plików sprawdzonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n z błędem</numerusform>
            <numerusform>%n z błędem</numerusform>
            <numerusform>%n z błędem</numerusform>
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
            <numerusform>%n plik z ReplayGain</numerusform>
            <numerusform>%n pliki z ReplayGain</numerusform>
            <numerusform>%n plików z ReplayGain</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplayGainText</name>
    <message>
        <source>%1 dB</source>
        <comment>a ReplayGain in decibels, its sign before it</comment>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>%1, peak %2</source>
        <comment>a track&apos;s ReplayGain and its peak</comment>
        <translation>%1, szczyt %2</translation>
    </message>
    <message>
        <source>album %1, peak %2</source>
        <comment>the album&apos;s ReplayGain and its peak</comment>
        <translation>album %1, szczyt %2</translation>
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
        <source>The Debian community</source>
        <translation>Społeczność Debiana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Ikona Quillmere</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Otwiera %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencja: %1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>Tagi obsługuje TagLib</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>%n plik przekonwertowany po zamknięciu</numerusform>
            <numerusform>%n pliki przekonwertowane po zamknięciu</numerusform>
            <numerusform>%n plików przekonwertowanych po zamknięciu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudany</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n nie został rozpoczęty</numerusform>
            <numerusform>%n nie zostały rozpoczęte</numerusform>
            <numerusform>%n nie zostało rozpoczętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>%n plik sprawdzony po zamknięciu</numerusform>
            <numerusform>%n pliki sprawdzone po zamknięciu</numerusform>
            <numerusform>%n plików sprawdzonych po zamknięciu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>%n plik z ReplayGain po zamknięciu</numerusform>
            <numerusform>%n pliki z ReplayGain po zamknięciu</numerusform>
            <numerusform>%n plików z ReplayGain po zamknięciu</numerusform>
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
        <translation>Plik</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Konwertowanie %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>Gotowe (stratnie)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Pominięto: %1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Czeka na Twoją odpowiedź</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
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
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>Dodawanie ReplayGain</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sprawny</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Uszkodzony: %1</translation>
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
    <message>
        <source>Check finished</source>
        <translation>Sprawdzanie zakończone</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>Sprawdzanie zakończone z błędami</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n plik sprawdzony</numerusform>
            <numerusform>%n pliki sprawdzone</numerusform>
            <numerusform>%n plików sprawdzonych</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>Dodano ReplayGain</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>Dodano ReplayGain z błędami</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n plik z ReplayGain</numerusform>
            <numerusform>%n pliki z ReplayGain</numerusform>
            <numerusform>%n plików z ReplayGain</numerusform>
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
        <source>Quillmere – Converting</source>
        <translation>Quillmere – konwertowanie</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – zakończono</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>Pliki ukończone do tej pory</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Postęp całkowity</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>Każdy plik partii i jego stan; ukończony plik można przeciągnąć na zewnątrz</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>Zatrzymuje wybrany plik</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>Zatrzymuje wszystkie nieukończone pliki</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – Czeka na Twoją odpowiedź</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>utworzono bez samorozpakowywania: ten koder go nie oferuje</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>Zatrzymaj &amp;wszystkie</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>Zakończone pliki: %1 z %n</numerusform>
            <numerusform>Zakończone pliki: %1 z %n</numerusform>
            <numerusform>Zakończone pliki: %1 z %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>z błędem: %n</numerusform>
            <numerusform>z błędem: %n</numerusform>
            <numerusform>z błędem: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>zatrzymane: %n</numerusform>
            <numerusform>zatrzymane: %n</numerusform>
            <numerusform>zatrzymane: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>pominięte: %n</numerusform>
            <numerusform>pominięte: %n</numerusform>
            <numerusform>pominięte: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>Przeglądanie plików… dotąd znaleziono: %n, zakończono: %1</numerusform>
            <numerusform>Przeglądanie plików… dotąd znaleziono: %n, zakończono: %1</numerusform>
            <numerusform>Przeglądanie plików… dotąd znaleziono: %n, zakończono: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>Pokaż szczegóły</translation>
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
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>Sprawdza podane pliki .wv oraz te w podanych folderach, wraz z ich plikami .wvc, przez pełne dekodowanie programem wvunpack (i sumę MD5, jeśli jest zapisana), bez okna i bez zmiany żadnego pliku. Wypisuje jeden wiersz na plik i podsumowanie; kończy z kodem 0, gdy każdy plik jest w porządku, i 1, gdy któryś nie jest.</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>Z --check: tylko sumy kontrolne bloków (wvunpack -vv), znacznie szybciej.</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick działa tylko z --check.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Wpisz odpowiedź dla narzędzia i naciśnij Enter</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>Wiersz polecenia narzędzia wybranego pliku</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Wyjście narzędzia</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>Postęp wybranego pliku</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>Odpowiedź dla narzędzia</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>Stan wybranego pliku</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>W&amp;szystkie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nie dla wszystki&amp;ch</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Tak dla w&amp;szystkich</translation>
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
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>w porządku</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>zabity sygnałem %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>kod wyjścia %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>uszkodzony: %1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check wymaga pliku lub folderu.</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>to nie jest plik WavPack (.wv)</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>nie znaleziono w PATH (instaluje go pakiet wavpack z Debiana)</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>nie sprawdzono: nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>Sprawdzono: %1, nieudane: %2</translation>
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
        <source>Add Files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Pliki dźwiękowe (%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>Upuść tutaj</translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation>Czy wyłączyć opcję
„Usuwaj pliki źródłowe”
przed kontynuowaniem?</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>Ostrzeżenie - pliki źródłowe zostaną usunięte</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>Nie znaleziono kodera WavPack. Użyj: 
Opcje/Programy/Ustaw koder...
aby wskazać położenie programu wavpack</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>Koder niedostępny</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>Nie znaleziono dekodera WavPack. Użyj: 
Opcje/Programy/Ustaw dekoder...
aby wskazać położenie programu wvunpack</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>Dekoder niedostępny</translation>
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
        <translation>Obraz okna upuszczania</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>&amp;Pokaż okno partii</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Dodaj pliki...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>Tryby &amp;bezstratne</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>Tryby &amp;stratne</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>O p&amp;rogramie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Wysoka</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Szybka</translation>
    </message>
    <message>
        <source>&amp;256 kbps</source>
        <translation>&amp;256 kb/s</translation>
    </message>
    <message>
        <source>&amp;320 kbps</source>
        <translation>&amp;320 kb/s</translation>
    </message>
    <message>
        <source>3&amp;84 kbps</source>
        <translation>3&amp;84 kb/s</translation>
    </message>
    <message>
        <source>&amp;448 kbps</source>
        <translation>&amp;448 kb/s</translation>
    </message>
    <message>
        <source>&amp;512 kbps</source>
        <translation>&amp;512 kb/s</translation>
    </message>
    <message>
        <source>&amp;Disable Joint Stereo</source>
        <translation>&amp;Wyłącz joint stereo</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>&amp;Twórz plik korekcyjny</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>&amp;Samorozpakowujący</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>&amp;Konwersje równoległe</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>Zapisz sumę kontrolną &amp;MD5</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>&amp;Dodatkowe przetwarzanie</translation>
    </message>
    <message>
        <source>&amp;ReplayGain</source>
        <translation>&amp;ReplayGain</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Tryb</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Wyjście</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>&amp;Programy</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Obraz</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Wyłączone</translation>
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
        <translation>&amp;4 (bardzo wolno)</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 (bardzo wolno)</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 (bardzo wolno)</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>&amp;Utwór</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>Utwór i &amp;album</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>&amp;Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>&amp;Minimalizuj okno DOS</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>&amp;Usuwaj pliki źródłowe</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>&amp;Ustaw folder wyjściowy...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>Użyj &amp;domyślnego folderu</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>Ustaw &amp;koder...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>Ustaw &amp;dekoder...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>&amp;Wybierz nowy obraz...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>&amp;Użyj domyślnego obrazu</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>Sprawdź p&amp;liki...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>Sprawdź &amp;folder...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>Dodaj Replay&amp;Gain...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>Dodaj ReplayGain do fold&amp;eru...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>Szy&amp;bkie sprawdzanie</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Sprawdź pliki</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>Dodaj ReplayGain</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>Pliki WavPack (*.wv);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Mapy bitowe</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Rozszerzone metapliki</translation>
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
        <source>JPEG Images</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Obrazy GIF</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Obrazy SVG</translation>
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
