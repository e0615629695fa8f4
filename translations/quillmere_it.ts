<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>quillmere::AboutBox</name>
    <message>
        <source>About Quillmere</source>
        <translation>Informazioni su Quillmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>gli sviluppatori</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>Sito di WavPack</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>Realizzato con Qt</translation>
    </message>
    <message>
        <source>The Qt Project</source>
        <translation>Il Progetto Qt</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>La comunità Debian</translation>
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
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>Conversione completata con errori</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n file convertito</numerusform>
            <numerusform>%n file convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n file non riuscito</numerusform>
            <numerusform>%n file non riusciti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>Circa %1 min rimanenti</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Circa %1 s rimanenti</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Conversione %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>Fatto (con perdita)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Ferma tutto</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Conversione</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Terminato</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <translation>%1 di %2 file fatti</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 non riusciti</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, %1 fermati</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 saltati</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Comprime i file WAV con wavpack e ripristina i file .wv con wvunpack.
I file indicati qui vengono passati al Quillmere in esecuzione, se ce n&apos;è uno.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>File audio o cartelle da convertire.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[FILE|CARTELLA...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Prova &apos;quillmere --help&apos;.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Digita una risposta per lo strumento e premi Invio</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>Specifica una cartella</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Area di rilascio di Quillmere</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>Rilascia qui i file WAV per comprimerli, i file WavPack per ripristinarli. Il tasto Menu apre il menu.</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Menu di Quillmere</translation>
    </message>
    <message>
        <source>This encoder cannot write self-extracting files (its help lists no -e)</source>
        <translation>Questo codificatore non può scrivere file autoestraenti (la sua guida non elenca -e)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>File audio (%1);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;icona non è valida</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metafile avanzati</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Il metafile non è valido</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metafile</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>L&apos;immagine PNG non è valida</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>L&apos;immagine JPEG non è valida</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Immagini GIF</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>L&apos;immagine GIF non è valida</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Immagini SVG</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>L&apos;immagine SVG non è valida</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Estensione del file immagine sconosciuta (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>Tutti i supportati</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>In esecuzione; il suo ingresso è chiuso</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>Lo strumento ha terminato</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Lo strumento non è riuscito: stato di uscita %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>Lo strumento è stato fermato dal segnale %1 (%2)</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>Solo per il tipo MAIL</translation>
    </message>
</context>
</TS>
