<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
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
        <source>Bitmap image is not valid</source>
        <translation>Bitmapafbeelding is ongeldig</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Pictogram is ongeldig</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Metabestand is ongeldig</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>PNG-afbeelding is ongeldig</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>JPEG-afbeelding is ongeldig</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>GIF-afbeelding is ongeldig</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>SVG-afbeelding is ongeldig</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>Uw instellingen kunnen niet worden bewaard: XDG_CONFIG_HOME noch HOME wijst een map aan. Wat u nu wijzigt, gaat verloren wanneer Quillmere stopt.</translation>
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
        <translation>tags</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>cuesheet</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>hoes</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>verliesvrij</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>met verlies</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3% kleiner · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3% groter · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>%1 geschreven · %2 · %3</translation>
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
            <numerusform>%n bestand · %1 → %2 · %3% kleiner · %4</numerusform>
            <numerusform>%n bestanden · %1 → %2 · %3% kleiner · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n bestand · %1 → %2 · %3% groter · %4</numerusform>
            <numerusform>%n bestanden · %1 → %2 · %3% groter · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n bestand · %1 geschreven · %2</numerusform>
            <numerusform>%n bestanden · %1 geschreven · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>Al een WavPack-bestand: opnieuw comprimeren kan alleen kwaliteit kosten</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>Het bestand is er niet</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>Geen gewoon bestand (een map, FIFO, apparaat of socket)</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>De encoder is niet gevonden</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>De decoder is niet gevonden</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>Geannuleerd voordat het begon</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>Gestopt; de onvoltooide uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>Het programma is mislukt: beëindigd door signaal %1; de onvoltooide uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>Het programma is mislukt: beëindigd door signaal %1</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>Het programma is mislukt: afsluitstatus %1; de onvoltooide uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>Het programma is mislukt: afsluitstatus %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>Het programma eindigde zonder %1 te schrijven; de onvoltooide uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>Het programma eindigde zonder %1 te schrijven</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>Kan map niet aanmaken</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>Hersteld zonder correctiebestand (.wvc), dus niet verliesvrij: de bron is bewaard</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>Kan %1 niet naar de prullenbak verplaatsen: %2
Het bestand is gebleven waar het is.</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>Comprimeren mislukt!</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>Herstellen mislukt!</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n bestand mislukt:</numerusform>
            <numerusform>%n bestanden mislukt:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>De tags konden niet worden toegevoegd: de tagbibliotheek leest %1 niet als WavPack-bestand; de uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>De tags konden niet worden toegevoegd: de tagbibliotheek leest %1 niet als WavPack-bestand</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>De tags konden niet naar %1 worden geschreven; de uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>De tags konden niet naar %1 worden geschreven</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>Het bestand heeft de controle na het schrijven van de tags niet doorstaan: afsluitstatus %1; de uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>Het bestand heeft de controle na het schrijven van de tags niet doorstaan: afsluitstatus %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>De tags van de bron zijn niet toegevoegd: de eigen tags van het bestand bevatten items die verloren zouden gaan</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>De cuesheet is niet geschreven: %1 bestaat al en is behouden</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>Kon de cuesheet %1 niet schrijven: %2</translation>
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
        <source>%1; the unfinished output was removed</source>
        <translation>%1; de onvoltooide uitvoer is verwijderd</translation>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>Niet zoals gevraagd:</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Kan %1 niet starten: %2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>niet gevonden in PATH</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>De prullenbakbibliotheek van het bureaublad kan niet worden geladen</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>Er is geen ReplayGain geschreven: %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>Er is geen ReplayGain geschreven: wvgain is beëindigd door signaal %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>Er is geen ReplayGain geschreven: afsluitstatus van wvgain %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>Er is geen ReplayGain geschreven: wvgain heeft het album opgegeven bij %1: %2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>Alleen trackversterking: de albumversterking is niet geschreven</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>Alleen trackversterking: de albumversterking is niet geschreven: %1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>Geen albumversterking: het bestand heeft geen Album-tag, andere bestanden in de map wel</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>Het bestand heeft de controle na het schrijven van de ReplayGain niet doorstaan: afsluitstatus %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>Geen WavPack-bestand</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>Gemaakt zonder zelfuitpakken: deze encoder biedt het niet</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>op het bestandssysteem ervan is geen prullenbak te gebruiken</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>Tags niet gelezen: de tagbibliotheek weigert de %1-gegevens van de bron</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>De cuesheet %1 is niet meegenomen: het is geen tekst</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>De bron is tijdens het omzetten gewijzigd: hij is bewaard</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>FLAC-bestanden hebben de decoder flac nodig: installeer het pakket flac</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>De in de .wv opgeslagen MD5 is niet die van de FLAC; de uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>De in de .wv opgeslagen MD5 is niet die van de FLAC</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>De .wv bevat niet evenveel samples als de FLAC; de uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>De .wv bevat niet evenveel samples als de FLAC</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>De .wv kon niet met de FLAC worden vergeleken; de uitvoer is verwijderd</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>De .wv kon niet met de FLAC worden vergeleken</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>geen MD5 in de bron</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>Geen soort bestand dat Quillmere comprimeert of herstelt</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>Controle: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n bestand gecontroleerd</numerusform>
            <numerusform>%n bestanden gecontroleerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislukt</numerusform>
            <numerusform>%n mislukt</numerusform>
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
            <numerusform>%n bestand van ReplayGain voorzien</numerusform>
            <numerusform>%n bestanden van ReplayGain voorzien</numerusform>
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
        <translation>%1, piek %2</translation>
    </message>
    <message>
        <source>album %1, peak %2</source>
        <comment>the album&apos;s ReplayGain and its peak</comment>
        <translation>album %1, piek %2</translation>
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
        <source>The Debian community</source>
        <translation>De Debian-gemeenschap</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Quillmere-pictogram</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Opent %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licentie: %1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>Tags met TagLib</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>%n bestand geconverteerd na het sluiten</numerusform>
            <numerusform>%n bestanden geconverteerd na het sluiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislukt</numerusform>
            <numerusform>%n mislukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n is niet gestart</numerusform>
            <numerusform>%n zijn niet gestart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>%n bestand gecontroleerd na het sluiten</numerusform>
            <numerusform>%n bestanden gecontroleerd na het sluiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>%n bestand van ReplayGain voorzien na het sluiten</numerusform>
            <numerusform>%n bestanden van ReplayGain voorzien na het sluiten</numerusform>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachtend</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Bezig met converteren</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Converteren %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>Klaar (met verlies)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Overgeslagen: %1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Wacht op uw antwoord</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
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
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>ReplayGain toevoegen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>In orde</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Beschadigd: %1</translation>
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
    <message>
        <source>Check finished</source>
        <translation>Controle voltooid</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>Controle voltooid met fouten</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n bestand gecontroleerd</numerusform>
            <numerusform>%n bestanden gecontroleerd</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>ReplayGain toegevoegd</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>ReplayGain toegevoegd met fouten</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n bestand van ReplayGain voorzien</numerusform>
            <numerusform>%n bestanden van ReplayGain voorzien</numerusform>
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
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Converteren</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Beëindigd</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>Tot nu toe klaar</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Totale voortgang</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>Elk bestand van de reeks en de toestand ervan; een klaar bestand kan naar buiten worden gesleept</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>Stopt het gekozen bestand</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>Stopt elk bestand dat nog niet klaar is</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – Wacht op uw antwoord</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>gemaakt zonder zelfuitpakken: deze encoder biedt dat niet</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>Alles s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>%1 van %n bestand klaar</numerusform>
            <numerusform>%1 van %n bestanden klaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislukt</numerusform>
            <numerusform>%n mislukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n gestopt</numerusform>
            <numerusform>%n gestopt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n overgeslagen</numerusform>
            <numerusform>%n overgeslagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>Bestanden worden bekeken… tot nu toe %n gevonden, %1 klaar</numerusform>
            <numerusform>Bestanden worden bekeken… tot nu toe %n gevonden, %1 klaar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>Details tonen</translation>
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
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>Controleert de opgegeven .wv-bestanden en die in de opgegeven mappen, met hun .wvc-bestanden, door ze volledig te decoderen met wvunpack (en de MD5 waar die is opgeslagen), zonder venster en zonder een bestand te wijzigen. Toont één regel per bestand en een samenvatting; eindigt met 0 als elk bestand in orde is, met 1 als dat voor een bestand niet zo is.</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>Met --check: alleen de controlesommen van de blokken (wvunpack -vv), veel sneller.</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick hoort bij --check.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Typ een antwoord voor het programma en druk op Enter</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>De opdrachtregel van het programma van het gekozen bestand</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Uitvoer van het programma</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>Voortgang van het gekozen bestand</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>Antwoord aan het programma</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>Toestand van het gekozen bestand</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ee voor alles</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja voor &amp;alles</translation>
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
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>in orde</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>beëindigd door signaal %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>afsluitstatus %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschadigd: %1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check heeft een bestand of map nodig.</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>geen WavPack-bestand (.wv)</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>niet gevonden in PATH (het Debian-pakket wavpack installeert het)</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>niet gecontroleerd: %1 kan niet starten: %2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>Gecontroleerd: %1, mislukt: %2</translation>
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
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Audiobestanden (%1);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>Hier neerzetten</translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation>Wilt u de optie
„Bronbestanden verwijderen” uitschakelen
voordat u verdergaat?</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>Waarschuwing - Bronbestanden worden verwijderd</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>WavPack-encoder niet gevonden. Gebruik: 
Opties/Programma&apos;s/Encoder instellen...
om de locatie van wavpack in te stellen</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>Encoder niet beschikbaar</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>WavPack-decoder niet gevonden. Gebruik: 
Opties/Programma&apos;s/Decoder instellen...
om de locatie van wvunpack in te stellen</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>Decoder niet beschikbaar</translation>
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
        <translation>Afbeelding van het neerzetvenster</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>&amp;Reeksvenster tonen</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Bestanden toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>&amp;Verliesvrije modi</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>Modi &amp;met verlies</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Over &amp;Quillmere</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Hoog</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Snel</translation>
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
        <translation>&amp;Joint stereo uitschakelen</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>&amp;Correctiebestand aanmaken</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>&amp;Zelfuitpakkend</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>&amp;Parallelle conversies</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>MD&amp;5-controlegetal opslaan</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>&amp;Extra verwerking</translation>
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
        <translation>&amp;Uitvoer</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>Pro&amp;gramma&apos;s</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Afbeelding</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Uit</translation>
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
        <translation>&amp;4 (zeer traag)</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 (zeer traag)</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 (zeer traag)</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>&amp;Nummer</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>Nummer en &amp;album</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>&amp;Altijd bovenop</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>&amp;DOS-venster minimaliseren</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>&amp;Bronbestanden verwijderen</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>&amp;Uitvoermap instellen...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>&amp;Standaardmap gebruiken</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>&amp;Encoder instellen...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>&amp;Decoder instellen...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>&amp;Nieuwe afbeelding kiezen...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>&amp;Standaardafbeelding gebruiken</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>Bestanden &amp;controleren...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>Map con&amp;troleren...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>Replay&amp;Gain toevoegen...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>ReplayGain aan ma&amp;p toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>&amp;Snelle controle</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Bestanden controleren</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>ReplayGain toevoegen</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>WavPack-bestanden (*.wv);;Alle bestanden (*)</translation>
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
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Uitgebreide metabestanden</translation>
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
        <source>JPEG Images</source>
        <translation>JPEG-afbeeldingen</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF-afbeeldingen</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>SVG-afbeeldingen</translation>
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
