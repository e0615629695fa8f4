<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extension de fichier image inconnue (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;icône n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Le métafichier n&apos;est pas valide</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>L&apos;image PNG n&apos;est pas valide</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>L&apos;image JPEG n&apos;est pas valide</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>L&apos;image GIF n&apos;est pas valide</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>L&apos;image SVG n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>Vos réglages ne peuvent pas être conservés : ni XDG_CONFIG_HOME ni HOME ne désignent un dossier. Ce que vous modifiez maintenant sera perdu à la fermeture de Quillmere.</translation>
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
        <translation>étiquettes</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>fichier cue</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>pochette</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>sans perte</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>avec perte</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3 % plus petit · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3 % plus grand · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>%1 écrits · %2 · %3</translation>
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
            <numerusform>%n fichier · %1 → %2 · %3 % plus petit · %4</numerusform>
            <numerusform>%n fichiers · %1 → %2 · %3 % plus petit · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n fichier · %1 → %2 · %3 % plus grand · %4</numerusform>
            <numerusform>%n fichiers · %1 → %2 · %3 % plus grand · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n fichier · %1 écrits · %2</numerusform>
            <numerusform>%n fichiers · %1 écrits · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>Déjà un fichier WavPack&#xa0;: le compresser à nouveau ne pourrait que dégrader la qualité</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>Le fichier est introuvable</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>N&apos;est pas un fichier ordinaire (dossier, FIFO, périphérique ou socket)</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>L&apos;encodeur est introuvable</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>Le décodeur est introuvable</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>Annulé avant de commencer</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>Arrêté&#xa0;; le fichier de sortie incomplet a été supprimé</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>L&apos;outil a échoué&#xa0;: arrêté par le signal %1&#xa0;; le fichier de sortie incomplet a été supprimé</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>L&apos;outil a échoué&#xa0;: arrêté par le signal %1</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>L&apos;outil a échoué&#xa0;: code de sortie %1&#xa0;; le fichier de sortie incomplet a été supprimé</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>L&apos;outil a échoué&#xa0;: code de sortie %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>L&apos;outil s&apos;est terminé sans écrire %1&#xa0;; le fichier de sortie incomplet a été supprimé</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>L&apos;outil s&apos;est terminé sans écrire %1</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>Restauré sans son fichier de correction (.wvc), donc pas sans perte&#xa0;: la source a été conservée</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>Impossible de mettre %1 à la corbeille&#xa0;: %2
Le fichier est resté à sa place.</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>Échec de la compression&#xa0;!</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>Échec de la restauration&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n fichier en échec&#xa0;:</numerusform>
            <numerusform>%n fichiers en échec&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>Impossible d&apos;ajouter les étiquettes&#xa0;: la bibliothèque d&apos;étiquettes ne reconnaît pas %1 comme fichier WavPack&#xa0;; le fichier de sortie a été supprimé</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>Impossible d&apos;ajouter les étiquettes&#xa0;: la bibliothèque d&apos;étiquettes ne reconnaît pas %1 comme fichier WavPack</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>Impossible d&apos;écrire les étiquettes dans %1&#xa0;; le fichier de sortie a été supprimé</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>Impossible d&apos;écrire les étiquettes dans %1</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>Le fichier n&apos;a pas passé la vérification après l&apos;écriture des étiquettes&#xa0;: code de sortie %1&#xa0;; le fichier de sortie a été supprimé</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>Le fichier n&apos;a pas passé la vérification après l&apos;écriture des étiquettes&#xa0;: code de sortie %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>Les étiquettes de la source n&apos;ont pas été ajoutées&#xa0;: les étiquettes du fichier contiennent des éléments qui seraient perdus</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>Le fichier cue n&apos;a pas été écrit&#xa0;: %1 existe et a été conservé</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier cue %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>An unfinished output of an earlier run, not a source</source>
        <translation>Fichier de sortie incomplet d&apos;une exécution précédente, pas une source</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>Le fichier de sortie existe déjà&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1&#xa0;; le fichier de sortie incomplet a été supprimé</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>Le fichier de sortie %1 remplacerait sa propre source</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>Le fichier de sortie %1 remplacerait le fichier de correction de la source</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>Le fichier de sortie terminé n&apos;a pas pu être renommé en %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>Restauré sans son fichier de correction (.wvc), donc pas sans perte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>Pas comme demandé&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>introuvable dans le PATH</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>La bibliothèque de corbeille du bureau ne peut pas être chargée</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>Aucun ReplayGain n&apos;a été écrit : %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>Aucun ReplayGain n&apos;a été écrit : wvgain a été tué par le signal %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>Aucun ReplayGain n&apos;a été écrit : code de sortie de wvgain %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>Aucun ReplayGain n&apos;a été écrit : wvgain a abandonné l&apos;album à %1 : %2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>Gain de piste seulement : le gain d&apos;album n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>Gain de piste seulement : le gain d&apos;album n&apos;a pas été écrit : %1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>Pas de gain d&apos;album : il n&apos;a pas d&apos;étiquette Album, alors que d&apos;autres fichiers de son dossier en ont une</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>Le fichier n&apos;a pas passé sa vérification après l&apos;écriture du ReplayGain : code de sortie %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>Pas un fichier WavPack</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>Créé sans auto-extraction : cet encodeur ne la propose pas</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>aucune corbeille n’est utilisable sur son système de fichiers</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>Étiquettes non lues : la bibliothèque d&apos;étiquettes rejette les données %1 de la source</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>Le fichier cue %1 n&apos;a pas été repris : ce n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>La source a changé pendant sa conversion : elle a été conservée</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>Les fichiers FLAC nécessitent le décodeur flac : installez le paquet flac</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>Le MD5 enregistré dans le .wv n&apos;est pas celui du FLAC ; la sortie a été supprimée</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>Le MD5 enregistré dans le .wv n&apos;est pas celui du FLAC</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>Le .wv ne contient pas autant d&apos;échantillons que le FLAC ; la sortie a été supprimée</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>Le .wv ne contient pas autant d&apos;échantillons que le FLAC</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>Le .wv n&apos;a pas pu être comparé au FLAC ; la sortie a été supprimée</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>Le .wv n&apos;a pas pu être comparé au FLAC</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>pas de MD5 dans la source</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>Pas un type de fichier que Quillmere compresse ou restaure</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>Vérification : %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n fichier vérifié</numerusform>
            <numerusform>%n fichiers vérifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain: %1, %2.</source>
        <comment>the files given ReplayGain, then the failed ones</comment>
        <translation>ReplayGain : %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n fichier doté du ReplayGain</numerusform>
            <numerusform>%n fichiers dotés du ReplayGain</numerusform>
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
        <translation>%1, crête %2</translation>
    </message>
    <message>
        <source>album %1, peak %2</source>
        <comment>the album&apos;s ReplayGain and its peak</comment>
        <translation>album %1, crête %2</translation>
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
        <translation>À propos de Quillmere</translation>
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
        <translation>les développeurs</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>Site de WavPack</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>Réalisé avec Qt</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>La communauté Debian</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Icône de Quillmere</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Ouvre %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>Étiquettes gérées par TagLib</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>%n fichier converti après la fermeture</numerusform>
            <numerusform>%n fichiers convertis après la fermeture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n a échoué</numerusform>
            <numerusform>%n ont échoué</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n n&apos;a pas été commencé</numerusform>
            <numerusform>%n n&apos;ont pas été commencés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>%n fichier vérifié après la fermeture</numerusform>
            <numerusform>%n fichiers vérifiés après la fermeture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>%n fichier doté du ReplayGain après la fermeture</numerusform>
            <numerusform>%n fichiers dotés du ReplayGain après la fermeture</numerusform>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Conversion %1 %</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>Terminé (avec perte)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>En attente de votre réponse</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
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
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>Ajout du ReplayGain</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Intact</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Endommagé : %1</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message>
        <source>Conversion finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>Conversion terminée avec des erreurs</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n fichier converti</numerusform>
            <numerusform>%n fichiers convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n fichier en échec</numerusform>
            <numerusform>%n fichiers en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>Vérification terminée</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>Vérification terminée avec des erreurs</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n fichier vérifié</numerusform>
            <numerusform>%n fichiers vérifiés</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>ReplayGain ajouté</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>ReplayGain ajouté avec des erreurs</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n fichier doté du ReplayGain</numerusform>
            <numerusform>%n fichiers dotés du ReplayGain</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>Environ %1 min restantes</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Environ %1 s restantes</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Conversion</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Terminé</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>Fichiers terminés jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progression globale</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>Chaque fichier du lot et son état&#xa0;; un fichier terminé peut être glissé ailleurs</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>Arrête le fichier sélectionné</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>Arrête tous les fichiers non terminés</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – En attente de votre réponse</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>créés sans auto-extraction : cet encodeur ne la propose pas</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>Tout a&amp;rrêter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>%1 sur %n fichier terminé</numerusform>
            <numerusform>%1 sur %n fichiers terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>échecs&#xa0;: %n</numerusform>
            <numerusform>échecs&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>arrêtés&#xa0;: %n</numerusform>
            <numerusform>arrêtés&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>ignorés&#xa0;: %n</numerusform>
            <numerusform>ignorés&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>Examen des fichiers… %n trouvé jusqu’ici, %1 terminés</numerusform>
            <numerusform>Examen des fichiers… %n trouvés jusqu’ici, %1 terminés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>Afficher les détails</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Compresse les fichiers WAV avec wavpack et restaure les fichiers .wv avec wvunpack.
Les fichiers indiqués ici sont transmis au Quillmere déjà ouvert, le cas échéant.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>Fichiers audio ou dossiers à convertir.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[FICHIER|DOSSIER...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Essayez «&#xa0;quillmere --help&#xa0;».</translation>
    </message>
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>Vérifie les fichiers .wv indiqués et ceux des dossiers indiqués, avec leurs fichiers .wvc, par un décodage complet avec wvunpack (et la somme MD5 lorsqu&apos;elle est enregistrée), sans fenêtre et sans modifier aucun fichier. Affiche une ligne par fichier et un résumé ; code de sortie 0 si tous les fichiers sont intacts, 1 sinon.</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>Avec --check : seulement les sommes de contrôle des blocs (wvunpack -vv), bien plus rapide.</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick s&apos;emploie avec --check.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Saisissez une réponse pour l&apos;outil et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>La ligne de commande de l&apos;outil du fichier sélectionné</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Sortie de l&apos;outil</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>Progression du fichier sélectionné</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>Réponse à l&apos;outil</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>État du fichier sélectionné</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>To&amp;us</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à &amp;tout</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à to&amp;ut</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>Veuillez indiquer un dossier</translation>
    </message>
</context>
<context>
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>intact</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>tué par le signal %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>endommagé : %1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check demande un fichier ou un dossier.</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>pas un fichier WavPack (.wv)</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>introuvable dans le PATH (le paquet wavpack de Debian l&apos;installe)</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>non vérifié : impossible de lancer %1 : %2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>Vérifiés : %1, en échec : %2</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Zone de dépôt de Quillmere</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>Déposez ici des fichiers WAV pour les compresser, des fichiers WavPack pour les restaurer. La touche Menu ouvre le menu.</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Menu de Quillmere</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Fichiers audio (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>Déposer ici</translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation>Voulez-vous désactiver l&apos;option
«&#xa0;Supprimer les sources&#xa0;»
avant de continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>Avertissement – Les sources seront supprimées</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>Encodeur WavPack introuvable. Utilisez&#xa0;: 
Options/Programmes/Choisir l&apos;encodeur...
pour indiquer l&apos;emplacement de wavpack</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>Encodeur indisponible</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>Décodeur WavPack introuvable. Utilisez&#xa0;: 
Options/Programmes/Choisir le décodeur...
pour indiquer l&apos;emplacement de wvunpack</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>Décodeur indisponible</translation>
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
        <translation>Image de la fenêtre de dépôt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>Afficher la &amp;fenêtre du lot</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>A&amp;jouter des fichiers...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>Modes &amp;sans perte</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>Modes a&amp;vec perte</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos de Quillmere</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Haute</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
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
        <translation>&amp;Désactiver la stéréo jointe</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>&amp;Créer un fichier de correction</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>&amp;Auto-extractible</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>&amp;Conversions en parallèle</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>&amp;Enregistrer la somme de contrôle MD5</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>&amp;Traitement supplémentaire</translation>
    </message>
    <message>
        <source>&amp;ReplayGain</source>
        <translation>&amp;ReplayGain</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Sortie</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>&amp;Programmes</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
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
        <translation>&amp;4 (très lent)</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 (très lent)</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 (très lent)</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>&amp;Piste</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>Piste et &amp;album</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>&amp;Réduire la fenêtre DOS</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>&amp;Supprimer les sources</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>&amp;Choisir le dossier de sortie...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>&amp;Utiliser le dossier par défaut</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>Choisir l&apos;&amp;encodeur...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>Choisir le &amp;décodeur...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>&amp;Choisir une nouvelle image...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>&amp;Utiliser l&apos;image par défaut</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>Vérifier des f&amp;ichiers...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>Vérifier un &amp;dossier...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>Ajouter le Replay&amp;Gain...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>Ajouter le ReplayGain à un &amp;répertoire...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>&amp;Vérification rapide</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Vérifier des fichiers</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>Ajouter le ReplayGain</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>Fichiers WavPack (*.wv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Images bitmap</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Métafichiers améliorés</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Métafichiers</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Images GIF</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Images SVG</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>Tous les formats pris en charge</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>En cours&#xa0;; entrée fermée</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>L&apos;outil a terminé</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>L&apos;outil a échoué&#xa0;: code de sortie %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>L&apos;outil a été arrêté par le signal %1 (%2)</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>Uniquement pour le type MAIL</translation>
    </message>
</context>
</TS>
