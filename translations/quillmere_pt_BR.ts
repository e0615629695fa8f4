<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Uma saída inacabada de uma execução anterior, não uma origem</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>A saída já existe: %1</translation>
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
        <translation type="unfinished">Parado</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1; a saída inacabada foi removida</translation>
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
        <translation type="unfinished">A ferramenta falhou: status de saída %1</translation>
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
        <translation>Não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>A saída %1 substituiria sua própria origem</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>A saída %1 substituiria o arquivo de correção da origem</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>Não foi possível dar à saída concluída o nome %1: %2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>Restaurado sem seu arquivo de correção (.wvc), portanto não sem perdas</translation>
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
        <translation>Não como você pediu:</translation>
    </message>
</context>
<context>
    <name>quillmere::AboutBox</name>
    <message>
        <source>About Quillmere</source>
        <translation>Sobre o Quillmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>os autores</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>Página do WavPack</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>Feito com Qt</translation>
    </message>
    <message>
        <source>The Qt Project</source>
        <translation>O Projeto Qt</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>A comunidade Debian</translation>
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
        <translation type="unfinished">Arquivo</translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished">Estado</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished">Aguardando</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished">Convertendo</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation type="unfinished">Convertendo %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation type="unfinished">Concluído (com perdas)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished">Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished">Falhou</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished">Parado</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished">Ignorado</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Aguardando sua resposta</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message>
        <source>Conversion finished</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>Conversão concluída com erros</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n arquivo convertido</numerusform>
            <numerusform>%n arquivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n arquivo com falha</numerusform>
            <numerusform>%n arquivos com falha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>Cerca de %1 min restantes</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Cerca de %1 s restantes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Parar todos</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Convertendo</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Encerrado</translation>
    </message>
    <message>
        <source>%1 of %2 files done</source>
        <translation>%1 de %2 arquivos concluídos</translation>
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
        <translation>%1 já existe. Substituir?</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Compacta arquivos WAV com o wavpack e restaura arquivos .wv com o wvunpack.
Arquivos informados aqui são entregues ao Quillmere em execução, se houver um.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>Arquivos de áudio ou pastas a converter.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[ARQUIVO|PASTA...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Tente &apos;quillmere --help&apos;.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Digite uma resposta para a ferramenta e pressione Enter</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Não para todos</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>Especifique uma pasta</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Área de soltar do Quillmere</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>Solte aqui arquivos WAV para compactá-los e arquivos WavPack para restaurá-los. A tecla Menu abre o menu.</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Menu do Quillmere</translation>
    </message>
    <message>
        <source>This encoder cannot write self-extracting files (its help lists no -e)</source>
        <translation>Este codificador não consegue gravar arquivos autoextraíveis (a ajuda dele não lista -e)</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Arquivos de áudio (%1);;Todos os arquivos (*)</translation>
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
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>O ícone não é válido</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metarquivos avançados</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>O metarquivo não é válido</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metarquivos</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>A imagem PNG não é válida</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>A imagem JPEG não é válida</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Imagens GIF</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>A imagem GIF não é válida</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Imagens SVG</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>A imagem SVG não é válida</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensão de arquivo de imagem desconhecida (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>Todos os suportados</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>Em execução; a entrada dela está fechada</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>A ferramenta terminou</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>A ferramenta falhou: status de saída %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>A ferramenta foi parada pelo sinal %1 (%2)</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>Somente para o tipo MAIL</translation>
    </message>
</context>
</TS>
