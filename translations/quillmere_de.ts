<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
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
        <source>Bitmap image is not valid</source>
        <translation>Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Symbolbild ist ungültig</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Metadatei ist ungültig</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>PNG-Bild ist ungültig</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>JPEG-Bild ist ungültig</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>GIF-Bild ist ungültig</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>SVG-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>Ihre Einstellungen können nicht behalten werden: weder XDG_CONFIG_HOME noch HOME nennt einen Ordner. Was Sie jetzt ändern, geht verloren, wenn Quillmere endet.</translation>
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
        <translation>Tags</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>Cue-Sheet</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>verlustfrei</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>verlustbehaftet</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3 % kleiner · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3 % größer · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>%1 geschrieben · %2 · %3</translation>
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
            <numerusform>%n Datei · %1 → %2 · %3 % kleiner · %4</numerusform>
            <numerusform>%n Dateien · %1 → %2 · %3 % kleiner · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n Datei · %1 → %2 · %3 % größer · %4</numerusform>
            <numerusform>%n Dateien · %1 → %2 · %3 % größer · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n Datei · %1 geschrieben · %2</numerusform>
            <numerusform>%n Dateien · %1 geschrieben · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>Bereits eine WavPack-Datei: Erneutes Komprimieren könnte nur Qualität kosten</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>Die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>Keine reguläre Datei (ein Ordner, FIFO, Gerät oder Socket)</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>Der Encoder wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>Der Decoder wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>Vor dem Start abgebrochen</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>Gestoppt; die unvollständige Ausgabedatei wurde gelöscht</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>Das Programm ist fehlgeschlagen: durch Signal %1 beendet; die unvollständige Ausgabedatei wurde gelöscht</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>Das Programm ist fehlgeschlagen: durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>Das Programm ist fehlgeschlagen: Exit-Status %1; die unvollständige Ausgabedatei wurde gelöscht</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Das Programm ist fehlgeschlagen: Exit-Status %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>Das Programm wurde beendet, ohne %1 zu schreiben; die unvollständige Ausgabedatei wurde gelöscht</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>Das Programm wurde beendet, ohne %1 zu schreiben</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>Ohne Korrekturdatei (.wvc) wiederhergestellt, daher nicht verlustfrei: die Quelle wurde behalten</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden: %2
Die Datei bleibt an ihrem Ort.</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>Komprimierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>Wiederherstellung fehlgeschlagen!</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n Datei fehlgeschlagen:</numerusform>
            <numerusform>%n Dateien fehlgeschlagen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>Die Tags konnten nicht hinzugefügt werden: Die Tag-Bibliothek erkennt %1 nicht als WavPack-Datei; die Ausgabedatei wurde gelöscht</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>Die Tags konnten nicht hinzugefügt werden: Die Tag-Bibliothek erkennt %1 nicht als WavPack-Datei</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>Die Tags konnten nicht in %1 geschrieben werden; die Ausgabedatei wurde gelöscht</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>Die Tags konnten nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>Die Datei hat die Prüfung nach dem Schreiben der Tags nicht bestanden: Exit-Status %1; die Ausgabedatei wurde gelöscht</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>Die Datei hat die Prüfung nach dem Schreiben der Tags nicht bestanden: Exit-Status %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>Die Tags der Quelle wurden nicht übernommen: Die eigenen Tags der Datei enthalten Einträge, die verloren gehen würden</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>Das Cue-Sheet wurde nicht geschrieben: %1 existiert bereits und wurde beibehalten</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>Das Cue-Sheet %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>An unfinished output of an earlier run, not a source</source>
        <translation>Eine unvollständige Ausgabedatei eines früheren Durchlaufs, keine Quelldatei</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>Die Ausgabedatei existiert bereits: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1; die unvollständige Ausgabedatei wurde gelöscht</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>Die Ausgabedatei %1 würde ihre eigene Quelldatei ersetzen</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>Die Ausgabedatei %1 würde die Korrekturdatei der Quelle ersetzen</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>Die fertige Ausgabedatei konnte nicht in %1 umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>Ohne Korrekturdatei (.wvc) wiederhergestellt, daher nicht verlustfrei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>Nicht wie gewünscht:</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>nicht im PATH gefunden</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>Die Papierkorb-Bibliothek der Arbeitsumgebung kann nicht geladen werden</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>Es wurde kein ReplayGain geschrieben: %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>Es wurde kein ReplayGain geschrieben: wvgain wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>Es wurde kein ReplayGain geschrieben: wvgain-Exit-Status %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>Es wurde kein ReplayGain geschrieben: wvgain hat das Album bei %1 aufgegeben: %2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>Nur Titelverstärkung: die Albumverstärkung wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>Nur Titelverstärkung: die Albumverstärkung wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>Keine Albumverstärkung: die Datei hat kein Album-Tag, andere Dateien in ihrem Ordner schon</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>Die Datei hat die Prüfung nach dem Schreiben des ReplayGain nicht bestanden: Exit-Status %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>Keine WavPack-Datei</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>Ohne Selbstentpackung erstellt: dieser Encoder bietet sie nicht an</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>für sein Dateisystem gibt es keinen nutzbaren Papierkorb</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>Tags nicht gelesen: Die Tag-Bibliothek weist die %1-Daten der Quelle zurück</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>Das Cue-Sheet %1 wurde nicht übernommen: Es ist kein Text</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>Die Quelle hat sich während der Umwandlung geändert: sie wurde behalten</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>FLAC-Dateien brauchen den Decoder flac: installieren Sie das Paket flac</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>Die in der .wv gespeicherte MD5 ist nicht die der FLAC-Datei; die Ausgabe wurde entfernt</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>Die in der .wv gespeicherte MD5 ist nicht die der FLAC-Datei</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>Die .wv enthält nicht so viele Samples wie die FLAC-Datei; die Ausgabe wurde entfernt</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>Die .wv enthält nicht so viele Samples wie die FLAC-Datei</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>Die .wv konnte nicht mit der FLAC-Datei verglichen werden; die Ausgabe wurde entfernt</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>Die .wv konnte nicht mit der FLAC-Datei verglichen werden</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>keine MD5 in der Quelle</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>Keine Art von Datei, die Quillmere komprimiert oder wiederherstellt</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>Prüfung: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n Datei geprüft</numerusform>
            <numerusform>%n Dateien geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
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
            <numerusform>%n Datei mit ReplayGain versehen</numerusform>
            <numerusform>%n Dateien mit ReplayGain versehen</numerusform>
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
        <translation>%1, Spitze %2</translation>
    </message>
    <message>
        <source>album %1, peak %2</source>
        <comment>the album&apos;s ReplayGain and its peak</comment>
        <translation>Album %1, Spitze %2</translation>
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
        <translation>Die Entwickler</translation>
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
        <source>The Debian community</source>
        <translation>Die Debian-Community</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Quillmere-Symbol</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Öffnet %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>Tags mit TagLib</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>%n Datei nach dem Schließen konvertiert</numerusform>
            <numerusform>%n Dateien nach dem Schließen konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n wurde nicht begonnen</numerusform>
            <numerusform>%n wurden nicht begonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>%n Datei nach dem Schließen geprüft</numerusform>
            <numerusform>%n Dateien nach dem Schließen geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>%n Datei nach dem Schließen mit ReplayGain versehen</numerusform>
            <numerusform>%n Dateien nach dem Schließen mit ReplayGain versehen</numerusform>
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
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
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
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Wartet auf Ihre Antwort</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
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
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>ReplayGain wird hinzugefügt</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Beschädigt: %1</translation>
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
    <message>
        <source>Check finished</source>
        <translation>Prüfung beendet</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>Prüfung mit Fehlern beendet</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n Datei geprüft</numerusform>
            <numerusform>%n Dateien geprüft</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>ReplayGain hinzugefügt</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>ReplayGain mit Fehlern hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n Datei mit ReplayGain versehen</numerusform>
            <numerusform>%n Dateien mit ReplayGain versehen</numerusform>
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
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Umwandlung läuft</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Beendet</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>Bisher fertige Dateien</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>Alle Dateien der Stapelverarbeitung mit ihrem Status; fertige Dateien lassen sich herausziehen</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>Stoppt die ausgewählte Datei</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>Stoppt alle noch nicht fertigen Dateien</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – Wartet auf Ihre Antwort</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>ohne Selbstentpackung erstellt: dieser Encoder bietet sie nicht an</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>Alle s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>%1 von %n fertig</numerusform>
            <numerusform>%1 von %n fertig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n gestoppt</numerusform>
            <numerusform>%n gestoppt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>Dateien werden durchgesehen… bisher %n gefunden, %1 fertig</numerusform>
            <numerusform>Dateien werden durchgesehen… bisher %n gefunden, %1 fertig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>Details anzeigen</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Komprimiert WAV-Dateien mit wavpack und stellt .wv-Dateien mit wvunpack wieder her.
Hier angegebene Dateien werden an ein bereits laufendes Quillmere übergeben.</translation>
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
        <translation>Weitere Informationen mit „quillmere --help“.</translation>
    </message>
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>Prüft die angegebenen .wv-Dateien und die in den angegebenen Ordnern, mit ihren .wvc-Dateien, durch vollständiges Dekodieren mit wvunpack (und die MD5, wo eine gespeichert ist), ohne Fenster und ohne eine Datei zu ändern. Gibt eine Zeile je Datei und eine Zusammenfassung aus; Exit-Status 0, wenn jede Datei in Ordnung ist, 1, wenn eine es nicht ist.</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>Mit --check: nur die Prüfsummen der Blöcke (wvunpack -vv), viel schneller.</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick gehört zu --check.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Antwort für das Programm eingeben und mit der Eingabetaste bestätigen</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>Befehlszeile des Programms für die ausgewählte Datei</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Ausgabe des Programms</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>Fortschritt der ausgewählten Datei</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>Antwort an das Programm</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>Status der ausgewählten Datei</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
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
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>in Ordnung</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>Exit-Status %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check braucht eine Datei oder einen Ordner.</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>keine WavPack-Datei (.wv)</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>nicht im PATH gefunden (Debians Paket wavpack installiert es)</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>nicht geprüft: %1 lässt sich nicht starten: %2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>Geprüft: %1, fehlgeschlagen: %2</translation>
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
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Audiodateien (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>Dateien ablegen</translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation>Möchten Sie die Option
„Quelldateien löschen“ vor dem
Fortfahren deaktivieren?</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>Warnung – Quelldateien werden gelöscht</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>WavPack-Encoder nicht gefunden. Bitte über 
Optionen/Programme/Encoder festlegen...
den Speicherort von wavpack angeben</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>Encoder nicht verfügbar</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>WavPack-Decoder nicht gefunden. Bitte über 
Optionen/Programme/Decoder festlegen...
den Speicherort von wvunpack angeben</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>Decoder nicht verfügbar</translation>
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
        <translation>Bild des Ablagefensters</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>&amp;Stapelfenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>&amp;Verlustfreie Modi</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>Ver&amp;lustbehaftete Modi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Über &amp;Quillmere</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>&amp;256 kbps</source>
        <translation>&amp;256 kbit/s</translation>
    </message>
    <message>
        <source>&amp;320 kbps</source>
        <translation>&amp;320 kbit/s</translation>
    </message>
    <message>
        <source>3&amp;84 kbps</source>
        <translation>3&amp;84 kbit/s</translation>
    </message>
    <message>
        <source>&amp;448 kbps</source>
        <translation>&amp;448 kbit/s</translation>
    </message>
    <message>
        <source>&amp;512 kbps</source>
        <translation>&amp;512 kbit/s</translation>
    </message>
    <message>
        <source>&amp;Disable Joint Stereo</source>
        <translation>&amp;Joint Stereo deaktivieren</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>&amp;Korrekturdatei erstellen</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>&amp;Selbstentpackend</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>&amp;Parallele Umwandlungen</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>MD&amp;5-Prüfsumme speichern</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>&amp;Zusätzliche Verarbeitung</translation>
    </message>
    <message>
        <source>&amp;ReplayGain</source>
        <translation>&amp;ReplayGain</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Ausgabe</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>Pro&amp;gramme</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>A&amp;us</translation>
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
        <translation>&amp;4 (sehr langsam)</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 (sehr langsam)</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 (sehr langsam)</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>Titel und &amp;Album</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>&amp;Immer im Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>&amp;DOS-Fenster minimieren</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>&amp;Quelldateien löschen</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>&amp;Ausgabeordner festlegen...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>&amp;Standardordner verwenden</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>&amp;Encoder festlegen...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>&amp;Decoder festlegen...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>&amp;Neues Bild wählen...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>&amp;Standardbild verwenden</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>Dateien &amp;prüfen...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>Ordn&amp;er prüfen...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>Replay&amp;Gain hinzufügen...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>ReplayGain zu Ordner hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>S&amp;chnellprüfung</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>ReplayGain hinzufügen</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>WavPack-Dateien (*.wv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Erweiterte Metadateien</translation>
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
        <source>JPEG Images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>SVG-Bilder</translation>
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
        <translation>Läuft; Eingabe geschlossen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>Das Programm ist fertig</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Das Programm ist fehlgeschlagen: Exit-Status %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>Das Programm wurde durch Signal %1 (%2) beendet</translation>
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
