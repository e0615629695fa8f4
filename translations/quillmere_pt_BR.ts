<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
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
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>O ícone não é válido</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>O metarquivo não é válido</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>A imagem PNG não é válida</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>A imagem JPEG não é válida</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>A imagem GIF não é válida</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>A imagem SVG não é válida</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>Suas configurações não podem ser mantidas: nem XDG_CONFIG_HOME nem HOME indicam uma pasta. As alterações feitas agora serão perdidas quando o Quillmere for fechado.</translation>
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
        <translation>folha cue</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>capa</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>sem perdas</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>com perdas</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3% menor · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3% maior · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>%1 gravados · %2 · %3</translation>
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
            <numerusform>%n arquivo · %1 → %2 · %3% menor · %4</numerusform>
            <numerusform>%n arquivos · %1 → %2 · %3% menor · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n arquivo · %1 → %2 · %3% maior · %4</numerusform>
            <numerusform>%n arquivos · %1 → %2 · %3% maior · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n arquivo · %1 gravados · %2</numerusform>
            <numerusform>%n arquivos · %1 gravados · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>Já é um arquivo WavPack: compactá-lo de novo só poderia perder qualidade</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>Não é um arquivo comum (uma pasta, FIFO, dispositivo ou soquete)</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>O codificador não foi encontrado</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>O decodificador não foi encontrado</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>Cancelado antes de começar</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>Parado; a saída incompleta foi removida</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>A ferramenta falhou: encerrada pelo sinal %1; a saída incompleta foi removida</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>A ferramenta falhou: encerrada pelo sinal %1</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>A ferramenta falhou: status de saída %1; a saída incompleta foi removida</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>A ferramenta falhou: status de saída %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>A ferramenta terminou sem gravar %1; a saída incompleta foi removida</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>A ferramenta terminou sem gravar %1</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>Não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>Restaurado sem o arquivo de correção (.wvc), portanto não é sem perdas: o original foi mantido</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>Não foi possível mover %1 para a lixeira: %2
O arquivo foi deixado onde está.</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>Falha na compactação!</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>Falha na restauração!</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n arquivo com falha:</numerusform>
            <numerusform>%n arquivos com falha:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>Não foi possível adicionar as tags: a biblioteca de tags não lê %1 como um arquivo WavPack; a saída foi removida</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>Não foi possível adicionar as tags: a biblioteca de tags não lê %1 como um arquivo WavPack</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>Não foi possível gravar as tags em %1; a saída foi removida</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>Não foi possível gravar as tags em %1</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>O arquivo não passou na verificação após a gravação das tags: status de saída %1; a saída foi removida</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>O arquivo não passou na verificação após a gravação das tags: status de saída %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>As tags da origem não foram adicionadas: as tags do próprio arquivo contêm itens que seriam perdidos</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>A folha cue não foi gravada: %1 já existe e foi mantido</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>Não foi possível gravar a folha cue %1: %2</translation>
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
        <source>%1; the unfinished output was removed</source>
        <translation>%1; a saída inacabada foi removida</translation>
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
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>Não como você pediu:</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>Não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>não encontrado no PATH</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>Não é possível carregar a biblioteca da lixeira da área de trabalho</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>Nenhum ReplayGain foi gravado: %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>Nenhum ReplayGain foi gravado: o wvgain foi encerrado pelo sinal %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>Nenhum ReplayGain foi gravado: status de saída do wvgain %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>Nenhum ReplayGain foi gravado: o wvgain desistiu do álbum em %1: %2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>Só ganho da faixa: o ganho do álbum não foi gravado</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>Só ganho da faixa: o ganho do álbum não foi gravado: %1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>Sem ganho de álbum: não tem tag Album, embora outros arquivos da pasta tenham</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>O arquivo não passou na verificação após a gravação do ReplayGain: status de saída %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>Não é um arquivo WavPack</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>Criado sem autoextração: este codificador não a oferece</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>nenhuma lixeira pode ser usada no sistema de arquivos dele</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>Tags não lidas: a biblioteca de tags rejeita os dados %1 da origem</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>A folha cue %1 não foi incluída: não é texto</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>A origem mudou durante a conversão: ela foi mantida</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>Arquivos FLAC precisam do decodificador flac: instale o pacote flac</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>O MD5 gravado no .wv não é o do FLAC; a saída foi removida</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>O MD5 gravado no .wv não é o do FLAC</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>O .wv não contém tantas amostras quanto o FLAC; a saída foi removida</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>O .wv não contém tantas amostras quanto o FLAC</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>Não foi possível comparar o .wv com o FLAC; a saída foi removida</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>Não foi possível comparar o .wv com o FLAC</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>sem MD5 na origem</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>Não é um tipo de arquivo que o Quillmere comprime ou restaura</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>Verificação: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n arquivo verificado</numerusform>
            <numerusform>%n arquivos verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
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
            <numerusform>%n arquivo com ReplayGain</numerusform>
            <numerusform>%n arquivos com ReplayGain</numerusform>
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
        <translation>%1, pico %2</translation>
    </message>
    <message>
        <source>album %1, peak %2</source>
        <comment>the album&apos;s ReplayGain and its peak</comment>
        <translation>álbum %1, pico %2</translation>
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
        <source>The Debian community</source>
        <translation>A comunidade Debian</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Ícone do Quillmere</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Abre %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licença: %1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>Tags gravadas com TagLib</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>%n arquivo convertido após fechar</numerusform>
            <numerusform>%n arquivos convertidos após fechar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n falhou</numerusform>
            <numerusform>%n falharam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n não foi iniciado</numerusform>
            <numerusform>%n não foram iniciados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>%n arquivo verificado após fechar</numerusform>
            <numerusform>%n arquivos verificados após fechar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>%n arquivo com ReplayGain após fechar</numerusform>
            <numerusform>%n arquivos com ReplayGain após fechar</numerusform>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Convertendo %1%</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>Concluído (com perdas)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorado: %1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Aguardando sua resposta</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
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
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>Adicionando ReplayGain</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Íntegro</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Danificado: %1</translation>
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
    <message>
        <source>Check finished</source>
        <translation>Verificação concluída</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>Verificação concluída com erros</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n arquivo verificado</numerusform>
            <numerusform>%n arquivos verificados</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>ReplayGain adicionado</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>ReplayGain adicionado com erros</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n arquivo com ReplayGain</numerusform>
            <numerusform>%n arquivos com ReplayGain</numerusform>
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
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Convertendo</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Encerrado</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>Arquivos concluídos até agora</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progresso geral</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>Cada arquivo do lote e seu estado; um arquivo concluído pode ser arrastado para fora</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>Para o arquivo selecionado</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>Para todos os arquivos ainda não concluídos</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – Aguardando sua resposta</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>criados sem autoextração: este codificador não a oferece</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>Parar &amp;todos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>%1 de %n concluído</numerusform>
            <numerusform>%1 de %n concluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>com falha: %n</numerusform>
            <numerusform>com falha: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>parados: %n</numerusform>
            <numerusform>parados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>ignorados: %n</numerusform>
            <numerusform>ignorados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>Examinando os arquivos… %n encontrado até agora, %1 concluídos</numerusform>
            <numerusform>Examinando os arquivos… %n encontrados até agora, %1 concluídos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>Mostrar detalhes</translation>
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
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>Verifica os arquivos .wv indicados e os das pastas indicadas, com seus arquivos .wvc, por uma decodificação completa com o wvunpack (e o MD5 quando houver um guardado), sem janela e sem alterar nenhum arquivo. Mostra uma linha por arquivo e um resumo; sai com 0 quando todos os arquivos estão íntegros, 1 quando algum não está.</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>Com --check: apenas as somas de verificação dos blocos (wvunpack -vv), muito mais rápido.</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick acompanha --check.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Digite uma resposta para a ferramenta e pressione Enter</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>A linha de comando da ferramenta do arquivo selecionado</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Saída da ferramenta</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>Progresso do arquivo selecionado</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>Resposta à ferramenta</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>Estado do arquivo selecionado</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>T&amp;odos</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Não para to&amp;dos</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim para t&amp;odos</translation>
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
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>íntegro</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>encerrado pelo sinal %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>status de saída %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>danificado: %1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check precisa de um arquivo ou pasta.</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>não é um arquivo WavPack (.wv)</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>não encontrado no PATH (o pacote wavpack do Debian o instala)</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>não verificado: não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>Verificados: %1, com falha: %2</translation>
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
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Arquivos de áudio (%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>Solte aqui</translation>
    </message>
    <message>
        <source>WavPack</source>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do you want to turn off the
Delete Source option before
proceeding?</source>
        <translation>Deseja desativar a opção
“Excluir arquivos de origem”
antes de continuar?</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>Aviso - Os arquivos de origem serão excluídos</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>Codificador WavPack não encontrado. Use: 
Opções/Programas/Definir codificador...
para definir o local do wavpack</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>Codificador não disponível</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>Decodificador WavPack não encontrado. Use: 
Opções/Programas/Definir decodificador...
para definir o local do wvunpack</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>Decodificador não disponível</translation>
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
        <translation>Imagem da janela de soltar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>Mostrar &amp;janela do lote</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Adicionar arquivos...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>Modos &amp;sem perdas</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>Modos co&amp;m perdas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>So&amp;bre o Quillmere</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Alta</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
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
        <translation>&amp;Desativar joint stereo</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>&amp;Criar arquivo de correção</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>&amp;Autoextraível</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>&amp;Conversões em paralelo</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>Armazenar soma de verificação MD&amp;5</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>Processamento &amp;extra</translation>
    </message>
    <message>
        <source>&amp;ReplayGain</source>
        <translation>&amp;ReplayGain</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Saída</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>&amp;Programas</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagem</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desligado</translation>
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
        <translation>&amp;4 (muito lento)</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 (muito lento)</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 (muito lento)</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>&amp;Faixa</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>Faixa e ál&amp;bum</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>&amp;Sempre no topo</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>&amp;Minimizar janela do DOS</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>&amp;Excluir arquivos de origem</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>&amp;Definir pasta de saída...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>&amp;Usar pasta padrão</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>Definir &amp;codificador...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>Definir &amp;decodificador...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>&amp;Selecionar nova imagem...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>&amp;Usar imagem padrão</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>&amp;Verificar arquivos...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>Verificar &amp;pasta...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>Adicionar Replay&amp;Gain...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>Adicionar ReplayGain à pas&amp;ta...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>&amp;Verificação rápida</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Verificar arquivos</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>Adicionar ReplayGain</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>Arquivos WavPack (*.wv);;Todos os arquivos (*)</translation>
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
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metarquivos avançados</translation>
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
        <source>JPEG Images</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Imagens GIF</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Imagens SVG</translation>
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
