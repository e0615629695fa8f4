<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
        <translation>Een onvoltooide uitvoer van een eerdere run, geen bron</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>De uitvoer bestaat al: %1</translation>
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
        <translation type="unfinished">Gestopt</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1; de onvoltooide uitvoer is verwijderd</translation>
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
        <translation type="unfinished">Het programma is mislukt: afsluitstatus %1</translation>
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
        <translation>Het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>De uitvoer %1 zou zijn eigen bron vervangen</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>De uitvoer %1 zou het correctiebestand van de bron vervangen</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Kan niet schrijven in %1: %2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>De voltooide uitvoer kon niet %1 worden genoemd: %2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>Hersteld zonder correctiebestand (.wvc), dus niet verliesvrij</translation>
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
        </translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>Niet zoals gevraagd:</translation>
    </message>
</context>
<context>
    <name>quillmere::AboutBox</name>
    <message>
        <source>About Quillmere</source>
        <translation>Over Quillmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>de ontwikkelaars</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>WavPack-website</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>Gemaakt met Qt</translation>
    </message>
    <message>
        <source>The Qt Project</source>
        <translation>Het Qt-project</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>De Debian-gemeenschap</translation>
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
        <translation type="unfinished">Bestand</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished">Status</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished">Wachtend</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished">Bezig met converteren</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation type="unfinished">Converteren %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation type="unfinished">Klaar (met verlies)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Klaar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished">Mislukt</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished">Gestopt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished">Overgeslagen</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Wacht op uw antwoord</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message>
        <source>Conversion finished</source>
        <translation>Conversie voltooid</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>Conversie voltooid met fouten</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n bestand geconverteerd</numerusform>
            <numerusform>%n bestanden geconverteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n bestand mislukt</numerusform>
            <numerusform>%n bestanden mislukt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>Nog ongeveer %1 min</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Nog ongeveer %1 s</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Alles stoppen</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Converteren</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Beëindigd</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <translation>%1 van %2 bestanden klaar</translation>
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
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Comprimeert WAV-bestanden met wavpack en herstelt .wv-bestanden met wvunpack.
Bestanden die hier worden opgegeven, gaan naar de Quillmere die al draait, als die er is.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>Audiobestanden of mappen om te converteren.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[BESTAND|MAP...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Probeer &apos;quillmere --help&apos;.</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Typ een antwoord voor het programma en druk op Enter</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nee voor alles</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja voor alles</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>Geef een map op</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Quillmere-neerzetvak</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>Zet hier WAV-bestanden neer om ze te comprimeren, WavPack-bestanden om ze te herstellen. De Menu-toets opent het menu.</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Quillmere-menu</translation>
    </message>
    <message>
        <source>This encoder cannot write self-extracting files (its help lists no -e)</source>
        <translation>Deze encoder kan geen zelfuitpakkende bestanden schrijven (de hulp noemt geen -e)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Audiobestanden (%1);;Alle bestanden (*)</translation>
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
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapafbeelding is ongeldig</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Pictogram is ongeldig</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Uitgebreide metabestanden</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Metabestand is ongeldig</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metabestanden</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>PNG-afbeeldingen</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>PNG-afbeelding is ongeldig</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>JPEG-afbeeldingen</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>JPEG-afbeelding is ongeldig</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF-afbeeldingen</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>GIF-afbeelding is ongeldig</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>SVG-afbeeldingen</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>SVG-afbeelding is ongeldig</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Onbekende extensie voor afbeeldingsbestand (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>Alle ondersteunde</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>Actief; de invoer is gesloten</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>Het programma is klaar</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Het programma is mislukt: afsluitstatus %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>Het programma is gestopt door signaal %1 (%2)</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>Alleen bij type MAIL</translation>
    </message>
</context>
</TS>
