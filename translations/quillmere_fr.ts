<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Conçu avec Qt</translation>
    </message>
    <message>
        <source>The Qt Project</source>
        <translation>Le projet Qt</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>La communauté Debian</translation>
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
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Tout arrêter</translation>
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
        <source>%1 of %2 files done</source>
        <translation>%1 fichiers sur %2 terminés</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 en échec</translation>
    </message>
    <message>
        <source>, %1 stopped</source>
        <translation>, %1 arrêtés</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 ignorés</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Compresse les fichiers WAV avec wavpack et restaure les fichiers .wv avec wvunpack.
Les fichiers indiqués ici sont transmis au Quillmere en cours d&apos;exécution, s&apos;il y en a un.</translation>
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
        <translation>Essayez « quillmere --help ».</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Saisissez une réponse pour l&apos;outil et appuyez sur Entrée</translation>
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
        <source>This encoder cannot write self-extracting files (its help lists no -e)</source>
        <translation>Cet encodeur ne peut pas écrire de fichiers auto-extractibles (son aide ne mentionne pas -e)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Fichiers audio (%1);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Images bitmap</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;icône n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Métafichiers améliorés</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Le métafichier n&apos;est pas valide</translation>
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
        <source>PNG image is not valid</source>
        <translation>L&apos;image PNG n&apos;est pas valide</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>L&apos;image JPEG n&apos;est pas valide</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Images GIF</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>L&apos;image GIF n&apos;est pas valide</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Images SVG</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>L&apos;image SVG n&apos;est pas valide</translation>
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
        <translation>En cours ; son entrée est fermée</translation>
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
        <translation>L&apos;outil a échoué : code de sortie %1</translation>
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
