<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>quillmere::AboutBox</name>
    <message>
        <source>About Quillmere</source>
        <translation>Über Quillmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>die Entwickler</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>WavPack-Homepage</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>Erstellt mit Qt</translation>
    </message>
    <message>
        <source>The Qt Project</source>
        <translation>Das Qt-Projekt</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>Die Debian-Gemeinschaft</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message>
        <source>Conversion finished</source>
        <translation>Umwandlung abgeschlossen</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>Umwandlung mit Fehlern abgeschlossen</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n Datei umgewandelt</numerusform>
            <numerusform>%n Dateien umgewandelt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n Datei fehlgeschlagen</numerusform>
            <numerusform>%n Dateien fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>Noch etwa %1 min</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Noch etwa %1 s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Wird umgewandelt</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Wird umgewandelt: %1 %</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>Fertig (verlustbehaftet)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Alle stoppen</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Umwandlung läuft</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Beendet</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <translation>%1 von %2 Dateien fertig</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, %1 gestoppt</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 übersprungen</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Komprimiert WAV-Dateien mit wavpack und stellt .wv-Dateien mit wvunpack wieder her.
Hier angegebene Dateien gehen an das laufende Quillmere, falls eines läuft.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>Umzuwandelnde Audiodateien oder Ordner.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[DATEI|ORDNER...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Hilfe mit &apos;quillmere --help&apos;.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Antwort für das Werkzeug eingeben und Eingabetaste drücken</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>Bitte einen Ordner angeben</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Quillmere-Ablagefläche</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>WAV-Dateien hier ablegen, um sie zu komprimieren, WavPack-Dateien, um sie wiederherzustellen. Die Menütaste öffnet das Menü.</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Quillmere-Menü</translation>
    </message>
    <message>
        <source>This encoder cannot write self-extracting files (its help lists no -e)</source>
        <translation>Dieser Encoder kann keine selbstentpackenden Dateien schreiben (seine Hilfe nennt kein -e)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Audiodateien (%1);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Symbolbild ist ungültig</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Erweiterte Metadateien</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Metadatei ist ungültig</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metadateien</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>PNG-Bild ist ungültig</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>JPEG-Bild ist ungültig</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>GIF-Bild ist ungültig</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>SVG-Bilder</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>SVG-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unbekannte Bilddateiendung (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>Alle unterstützten</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>Läuft; seine Eingabe ist geschlossen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>Das Werkzeug ist fertig</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Das Werkzeug ist fehlgeschlagen: Exit-Status %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>Das Werkzeug wurde durch Signal %1 (%2) gestoppt</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>Nur beim Typ MAIL möglich</translation>
    </message>
</context>
</TS>
