<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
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
        <source>Bitmap image is not valid</source>
        <translation>L&apos;immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;icona non è valida</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Il metafile non è valido</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>L&apos;immagine PNG non è valida</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>L&apos;immagine JPEG non è valida</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>L&apos;immagine GIF non è valida</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>L&apos;immagine SVG non è valida</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>Impossibile conservare le impostazioni: né XDG_CONFIG_HOME né HOME indicano una cartella. Le modifiche fatte ora andranno perse alla chiusura di Quillmere.</translation>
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
        <translation>tag</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>cue sheet</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>copertina</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>senza perdita</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>con perdita</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3% più piccolo · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3% più grande · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>%1 scritti · %2 · %3</translation>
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
            <numerusform>%n file · %1 → %2 · %3% più piccolo · %4</numerusform>
            <numerusform>%n file · %1 → %2 · %3% più piccolo · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n file · %1 → %2 · %3% più grande · %4</numerusform>
            <numerusform>%n file · %1 → %2 · %3% più grande · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n file · %1 scritti · %2</numerusform>
            <numerusform>%n file · %1 scritti · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>È già un file WavPack: comprimerlo di nuovo potrebbe solo perdere qualità</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>Non è un file normale (una cartella, FIFO, dispositivo o socket)</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>Codificatore non trovato</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>Decodificatore non trovato</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>Annullato prima di iniziare</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>Fermato; l&apos;output incompleto è stato rimosso</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>Lo strumento non è riuscito: terminato dal segnale %1; l&apos;output incompleto è stato rimosso</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>Lo strumento non è riuscito: terminato dal segnale %1</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>Lo strumento non è riuscito: stato di uscita %1; l&apos;output incompleto è stato rimosso</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Lo strumento non è riuscito: stato di uscita %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>Lo strumento è terminato senza scrivere %1; l&apos;output incompleto è stato rimosso</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>Lo strumento è terminato senza scrivere %1</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>Ripristinato senza il suo file di correzione (.wvc), quindi non senza perdita: il file originale è stato mantenuto</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>Impossibile spostare %1 nel cestino: %2
Il file è stato lasciato dov&apos;è.</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>Compressione non riuscita!</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>Ripristino non riuscito!</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n file non riuscito:</numerusform>
            <numerusform>%n file non riusciti:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>Impossibile aggiungere i tag: la libreria dei tag non legge %1 come file WavPack; l&apos;output è stato rimosso</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>Impossibile aggiungere i tag: la libreria dei tag non legge %1 come file WavPack</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>Impossibile scrivere i tag in %1; l&apos;output è stato rimosso</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>Impossibile scrivere i tag in %1</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>Il file non ha superato il controllo dopo la scrittura dei tag: stato di uscita %1; l&apos;output è stato rimosso</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>Il file non ha superato il controllo dopo la scrittura dei tag: stato di uscita %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>I tag della sorgente non sono stati aggiunti: i tag del file contengono voci che andrebbero perse</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>Il cue sheet non è stato scritto: %1 esiste ed è stato mantenuto</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>Impossibile scrivere il cue sheet %1: %2</translation>
    </message>
    <message>
        <source>An unfinished output of an earlier run, not a source</source>
        <translation>Un output incompleto di un&apos;esecuzione precedente, non una sorgente</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>L&apos;output esiste già: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1; l&apos;output incompleto è stato rimosso</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>L&apos;output %1 sostituirebbe la sua stessa sorgente</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>L&apos;output %1 sostituirebbe il file di correzione della sorgente</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>Impossibile dare all&apos;output completato il nome %1: %2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>Ripristinato senza il suo file di correzione (.wvc), quindi non senza perdita</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>Non come richiesto:</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>non trovato nel PATH</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>Impossibile caricare la libreria del cestino del desktop</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>Nessun ReplayGain è stato scritto: %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>Nessun ReplayGain è stato scritto: wvgain è stato terminato dal segnale %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>Nessun ReplayGain è stato scritto: stato di uscita di wvgain %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>Nessun ReplayGain è stato scritto: wvgain ha rinunciato all&apos;album a %1: %2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>Solo guadagno della traccia: il guadagno dell&apos;album non è stato scritto</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>Solo guadagno della traccia: il guadagno dell&apos;album non è stato scritto: %1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>Nessun guadagno dell&apos;album: non ha un tag Album, mentre altri file della sua cartella sì</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>Il file non ha superato il controllo dopo la scrittura del ReplayGain: stato di uscita %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>Non è un file WavPack</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>Creato senza autoestrazione: questo encoder non la offre</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>nessun cestino utilizzabile nel suo file system</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>Tag non letti: la libreria dei tag rifiuta i dati %1 della sorgente</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>Il cue sheet %1 non è stato riportato: non è testo</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>La sorgente è cambiata durante la conversione: è stata conservata</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>I file FLAC richiedono il decodificatore flac: installare il pacchetto flac</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>L&apos;MD5 memorizzato nel .wv non è quello del FLAC; l&apos;output è stato rimosso</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>L&apos;MD5 memorizzato nel .wv non è quello del FLAC</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>Il .wv non contiene tanti campioni quanti il FLAC; l&apos;output è stato rimosso</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>Il .wv non contiene tanti campioni quanti il FLAC</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>Non è stato possibile confrontare il .wv con il FLAC; l&apos;output è stato rimosso</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>Non è stato possibile confrontare il .wv con il FLAC</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>nessun MD5 nella sorgente</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>Non è un tipo di file che Quillmere comprime o ripristina</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>Verifica: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n file verificato</numerusform>
            <numerusform>%n file verificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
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
            <numerusform>%n file con ReplayGain</numerusform>
            <numerusform>%n file con ReplayGain</numerusform>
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
        <translation>%1, picco %2</translation>
    </message>
    <message>
        <source>album %1, peak %2</source>
        <comment>the album&apos;s ReplayGain and its peak</comment>
        <translation>album %1, picco %2</translation>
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
        <source>The Debian community</source>
        <translation>La comunità Debian</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Icona di Quillmere</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Apre %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licenza: %1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>Tag gestiti con TagLib</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>%n file convertito dopo la chiusura</numerusform>
            <numerusform>%n file convertiti dopo la chiusura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n non è stato avviato</numerusform>
            <numerusform>%n non sono stati avviati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>%n file verificato dopo la chiusura</numerusform>
            <numerusform>%n file verificati dopo la chiusura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>%n file con ReplayGain dopo la chiusura</numerusform>
            <numerusform>%n file con ReplayGain dopo la chiusura</numerusform>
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
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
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
        <source>Skipped: %1</source>
        <translation>Saltato: %1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>In attesa della tua risposta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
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
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>Aggiunta del ReplayGain</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Integro</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Danneggiato: %1</translation>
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
    <message>
        <source>Check finished</source>
        <translation>Verifica terminata</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>Verifica terminata con errori</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n file verificato</numerusform>
            <numerusform>%n file verificati</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>ReplayGain aggiunto</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>ReplayGain aggiunto con errori</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n file con ReplayGain</numerusform>
            <numerusform>%n file con ReplayGain</numerusform>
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
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Conversione</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Terminato</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>File completati finora</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Avanzamento complessivo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>Ogni file del lotto e il suo stato; un file completato si può trascinare fuori</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>Ferma il file selezionato</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>Ferma tutti i file non ancora completati</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – In attesa della tua risposta</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>creati senza autoestrazione: questo codificatore non la offre</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>Ferma &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>%1 di %n file finito</numerusform>
            <numerusform>%1 di %n file finiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>non riusciti: %n</numerusform>
            <numerusform>non riusciti: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>fermati: %n</numerusform>
            <numerusform>fermati: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>saltati: %n</numerusform>
            <numerusform>saltati: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>Esame dei file… %n trovato finora, %1 completati</numerusform>
            <numerusform>Esame dei file… %n trovati finora, %1 completati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>Mostra dettagli</translation>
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
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>Verifica i file .wv indicati e quelli nelle cartelle indicate, con i loro file .wvc, con una decodifica completa tramite wvunpack (e l&apos;MD5 dove è memorizzato), senza finestra e senza modificare alcun file. Stampa una riga per file e un riepilogo; esce con 0 se ogni file è integro, con 1 se qualcuno non lo è.</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>Con --check: solo i checksum dei blocchi (wvunpack -vv), molto più veloce.</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick va usato con --check.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Digita una risposta per lo strumento e premi Invio</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>La riga di comando dello strumento del file selezionato</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Output dello strumento</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>Avanzamento del file selezionato</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>Risposta allo strumento</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>Stato del file selezionato</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>T&amp;utti</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>No a tutt&amp;o</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì a t&amp;utto</translation>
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
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>integro</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>terminato dal segnale %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>stato di uscita %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>danneggiato: %1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check richiede un file o una cartella.</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>non è un file WavPack (.wv)</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>non trovato nel PATH (lo installa il pacchetto wavpack di Debian)</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>non verificato: impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>Verificati: %1, non riusciti: %2</translation>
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
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>File audio (%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>Rilascia qui</translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation>Vuoi disattivare l&apos;opzione
«Elimina i file sorgente»
prima di procedere?</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>Attenzione - I file sorgente verranno eliminati</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>Codificatore WavPack non trovato. Usa: 
Opzioni/Programmi/Imposta codificatore...
per impostare la posizione di wavpack</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>Codificatore non disponibile</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>Decodificatore WavPack non trovato. Usa: 
Opzioni/Programmi/Imposta decodificatore...
per impostare la posizione di wvunpack</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>Decodificatore non disponibile</translation>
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
        <translation>Immagine della finestra di rilascio</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>&amp;Mostra finestra del lotto</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>A&amp;ggiungi file...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>Modalità &amp;senza perdita</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>Modalità &amp;con perdita</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Informazioni su Quillmere</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Alta</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Veloce</translation>
    </message>
    <message>
        <source>&amp;256 kbps</source>
        <translation>&amp;256 kbps</translation>
    </message>
    <message>
        <source>&amp;320 kbps</source>
        <translation>&amp;320 kbps</translation>
    </message>
    <message>
        <source>3&amp;84 kbps</source>
        <translation>3&amp;84 kbps</translation>
    </message>
    <message>
        <source>&amp;448 kbps</source>
        <translation>&amp;448 kbps</translation>
    </message>
    <message>
        <source>&amp;512 kbps</source>
        <translation>&amp;512 kbps</translation>
    </message>
    <message>
        <source>&amp;Disable Joint Stereo</source>
        <translation>&amp;Disattiva joint stereo</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>&amp;Crea file di correzione</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>&amp;Autoestraente</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>&amp;Conversioni in parallelo</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>Memorizza checksum MD&amp;5</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>&amp;Elaborazione aggiuntiva</translation>
    </message>
    <message>
        <source>&amp;ReplayGain</source>
        <translation>&amp;ReplayGain</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modalità</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Uscita</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>&amp;Programmi</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Immagine</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Disattivato</translation>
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
        <translation>&amp;4 (molto lento)</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 (molto lento)</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 (molto lento)</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>&amp;Traccia</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>Traccia e &amp;album</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>&amp;Sempre in primo piano</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>&amp;Riduci a icona la finestra DOS</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>&amp;Elimina i file sorgente</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>&amp;Imposta cartella di uscita...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>&amp;Usa cartella predefinita</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>Imposta &amp;codificatore...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>Imposta &amp;decodificatore...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>&amp;Seleziona nuova immagine...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>&amp;Usa immagine predefinita</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>&amp;Verifica file...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>Verifica car&amp;tella...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>Aggiungi Rep&amp;layGain...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>Aggiungi ReplayGain a ca&amp;rtella...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>&amp;Verifica rapida</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Verifica file</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>Aggiungi ReplayGain</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>File WavPack (*.wv);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metafile avanzati</translation>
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
        <source>JPEG Images</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Immagini GIF</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Immagini SVG</translation>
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
