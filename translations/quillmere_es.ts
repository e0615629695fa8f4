<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ErrorText</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>El icono no es válido</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>El metarchivo no es válido</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>La imagen PNG no es válida</translation>
    </message>
    <message>
        <source>JPEG image is not valid</source>
        <translation>La imagen JPEG no es válida</translation>
    </message>
    <message>
        <source>GIF image is not valid</source>
        <translation>La imagen GIF no es válida</translation>
    </message>
    <message>
        <source>SVG image is not valid</source>
        <translation>La imagen SVG no es válida</translation>
    </message>
    <message>
        <source>Your settings cannot be kept: neither XDG_CONFIG_HOME nor HOME names a folder. Changes made now are lost when Quillmere ends.</source>
        <translation>No se pueden conservar sus ajustes: ni XDG_CONFIG_HOME ni HOME indican una carpeta. Los cambios que haga ahora se perderán al cerrar Quillmere.</translation>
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
        <translation>etiquetas</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>hoja cue</translation>
    </message>
    <message>
        <source>cover</source>
        <translation>portada</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the things a file carried</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>lossless</source>
        <translation>sin pérdida</translation>
    </message>
    <message>
        <source>lossy</source>
        <translation>con pérdida</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% smaller · %4 · %5</source>
        <comment>size before, size after, share saved, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3 % más pequeño · %4 · %5</translation>
    </message>
    <message>
        <source>%1 → %2 · %3% larger · %4 · %5</source>
        <comment>size before, size after, share grown, lossless or lossy, time</comment>
        <translation>%1 → %2 · %3 % más grande · %4 · %5</translation>
    </message>
    <message>
        <source>%1 written · %2 · %3</source>
        <comment>size written, lossless or lossy, time</comment>
        <translation>%1 escritos · %2 · %3</translation>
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
            <numerusform>%n archivo · %1 → %2 · %3 % más pequeño · %4</numerusform>
            <numerusform>%n archivos · %1 → %2 · %3 % más pequeño · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 → %2 · %3% larger · %4</source>
        <comment>files, size before, size after, share grown, time</comment>
        <translation>
            <numerusform>%n archivo · %1 → %2 · %3 % más grande · %4</numerusform>
            <numerusform>%n archivos · %1 → %2 · %3 % más grande · %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) · %1 written · %2</source>
        <comment>files, size written, time</comment>
        <translation>
            <numerusform>%n archivo · %1 escritos · %2</numerusform>
            <numerusform>%n archivos · %1 escritos · %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReasonText</name>
    <message>
        <source>Already a WavPack file: compressing it again could only lose quality</source>
        <translation>Ya es un archivo WavPack: comprimirlo de nuevo solo podría perder calidad</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, FIFO, device or socket)</source>
        <translation>No es un archivo normal (una carpeta, FIFO, dispositivo o socket)</translation>
    </message>
    <message>
        <source>The encoder was not found</source>
        <translation>No se encontró el codificador</translation>
    </message>
    <message>
        <source>The decoder was not found</source>
        <translation>No se encontró el decodificador</translation>
    </message>
    <message>
        <source>Cancelled before it started</source>
        <translation>Cancelado antes de empezar</translation>
    </message>
    <message>
        <source>Stopped; the unfinished output was removed</source>
        <translation>Detenido; se eliminó la salida incompleta</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1; the unfinished output was removed</source>
        <translation>La herramienta falló: terminada por la señal %1; se eliminó la salida incompleta</translation>
    </message>
    <message>
        <source>The tool failed: killed by signal %1</source>
        <translation>La herramienta falló: terminada por la señal %1</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1; the unfinished output was removed</source>
        <translation>La herramienta falló: estado de salida %1; se eliminó la salida incompleta</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>La herramienta falló: estado de salida %1</translation>
    </message>
    <message>
        <source>The tool ended without writing %1; the unfinished output was removed</source>
        <translation>La herramienta terminó sin escribir %1; se eliminó la salida incompleta</translation>
    </message>
    <message>
        <source>The tool ended without writing %1</source>
        <translation>La herramienta terminó sin escribir %1</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>No se puede crear la carpeta</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless: the source was kept</source>
        <translation>Restaurado sin su archivo de corrección (.wvc), por lo que no es sin pérdida: se conservó el original</translation>
    </message>
    <message>
        <source>Could not move %1 to the trash: %2
The file was left where it is.</source>
        <translation>No se pudo mover %1 a la papelera: %2
El archivo se dejó donde está.</translation>
    </message>
    <message>
        <source>Encoding failed!</source>
        <translation>¡Falló la compresión!</translation>
    </message>
    <message>
        <source>Decoding failed!</source>
        <translation>¡Falló la restauración!</translation>
    </message>
    <message numerus="yes">
        <source>%n files failed:</source>
        <translation>
            <numerusform>%n archivo con error:</numerusform>
            <numerusform>%n archivos con error:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file; the output was removed</source>
        <translation>No se pudieron añadir las etiquetas: la biblioteca de etiquetas no lee %1 como un archivo WavPack; se eliminó la salida</translation>
    </message>
    <message>
        <source>The tags could not be added: the tag library does not read %1 as a WavPack file</source>
        <translation>No se pudieron añadir las etiquetas: la biblioteca de etiquetas no lee %1 como un archivo WavPack</translation>
    </message>
    <message>
        <source>The tags could not be written to %1; the output was removed</source>
        <translation>No se pudieron escribir las etiquetas en %1; se eliminó la salida</translation>
    </message>
    <message>
        <source>The tags could not be written to %1</source>
        <translation>No se pudieron escribir las etiquetas en %1</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1; the output was removed</source>
        <translation>El archivo no superó su comprobación tras escribir las etiquetas: estado de salida %1; se eliminó la salida</translation>
    </message>
    <message>
        <source>The file did not pass its check after its tags were written: exit status %1</source>
        <translation>El archivo no superó su comprobación tras escribir las etiquetas: estado de salida %1</translation>
    </message>
    <message>
        <source>The source&apos;s tags were not added: the file&apos;s own tags hold items that would be lost</source>
        <translation>No se añadieron las etiquetas del origen: las etiquetas propias del archivo contienen elementos que se perderían</translation>
    </message>
    <message>
        <source>The cue sheet was not written: %1 exists and was kept</source>
        <translation>La hoja cue no se escribió: %1 ya existe y se conservó</translation>
    </message>
    <message>
        <source>Could not write the cue sheet %1: %2</source>
        <translation>No se pudo escribir la hoja cue %1: %2</translation>
    </message>
    <message>
        <source>An unfinished output of an earlier run, not a source</source>
        <translation>Una salida sin terminar de una ejecución anterior, no un origen</translation>
    </message>
    <message>
        <source>The output exists: %1</source>
        <translation>La salida ya existe: %1</translation>
    </message>
    <message>
        <source>%1; the unfinished output was removed</source>
        <translation>%1; se eliminó la salida sin terminar</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The output %1 would replace its own source</source>
        <translation>La salida %1 reemplazaría su propio origen</translation>
    </message>
    <message>
        <source>The output %1 would replace the source&apos;s correction file</source>
        <translation>La salida %1 reemplazaría el archivo de corrección del origen</translation>
    </message>
    <message>
        <source>Cannot write in %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>The finished output could not be named %1: %2</source>
        <translation>La salida terminada no pudo llamarse %1: %2</translation>
    </message>
    <message>
        <source>Restored without its correction file (.wvc), so not lossless</source>
        <translation>Restaurado sin su archivo de corrección (.wvc), así que no sin pérdidas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not as you asked:</source>
        <translation>No como lo pidió:</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>No se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>not found on PATH</source>
        <translation>no se encuentra en el PATH</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash library cannot be loaded</source>
        <translation>No se puede cargar la biblioteca de la papelera del escritorio</translation>
    </message>
    <message>
        <source>No ReplayGain was written: %1</source>
        <translation>No se escribió ReplayGain: %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain was killed by signal %1</source>
        <translation>No se escribió ReplayGain: wvgain fue terminado por la señal %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain exit status %1</source>
        <translation>No se escribió ReplayGain: estado de salida de wvgain %1</translation>
    </message>
    <message>
        <source>No ReplayGain was written: wvgain gave up the album at %1: %2</source>
        <translation>No se escribió ReplayGain: wvgain abandonó el álbum en %1: %2</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written</source>
        <translation>Solo ganancia de pista: no se escribió la ganancia del álbum</translation>
    </message>
    <message>
        <source>Track gain only: the album gain was not written: %1</source>
        <translation>Solo ganancia de pista: no se escribió la ganancia del álbum: %1</translation>
    </message>
    <message>
        <source>No album gain: it has no Album tag, while other files in its folder do</source>
        <translation>Sin ganancia de álbum: no tiene etiqueta Album, aunque otros archivos de su carpeta sí</translation>
    </message>
    <message>
        <source>The file did not pass its check after its ReplayGain was written: exit status %1</source>
        <translation>El archivo no superó su comprobación tras escribir ReplayGain: estado de salida %1</translation>
    </message>
    <message>
        <source>Not a WavPack file</source>
        <translation>No es un archivo WavPack</translation>
    </message>
    <message>
        <source>Made without self-extraction: this encoder does not offer it</source>
        <translation>Creado sin autoextracción: este codificador no la ofrece</translation>
    </message>
    <message>
        <source>no trash can be used on its file system</source>
        <translation>no hay ninguna papelera utilizable en su sistema de archivos</translation>
    </message>
    <message>
        <source>Tags not read: the tag library rejects the source&apos;s %1 data</source>
        <extracomment>%1 names a file format or tag format: WAV, AIFF, DSF or ID3v2.</extracomment>
        <translation>Etiquetas no leídas: la biblioteca de etiquetas rechaza los datos %1 del origen</translation>
    </message>
    <message>
        <source>The cue sheet %1 was not carried: it is not text</source>
        <translation>La hoja cue %1 no se incluyó: no es texto</translation>
    </message>
    <message>
        <source>The source changed while it was being converted: it was kept</source>
        <translation>El origen cambió mientras se convertía: se ha conservado</translation>
    </message>
    <message>
        <source>FLAC files need the flac decoder: install the flac package</source>
        <translation>Los archivos FLAC necesitan el decodificador flac: instale el paquete flac</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s; the output was removed</source>
        <translation>El MD5 guardado en el .wv no es el del FLAC; se eliminó la salida</translation>
    </message>
    <message>
        <source>The MD5 stored in the .wv is not the FLAC&apos;s</source>
        <translation>El MD5 guardado en el .wv no es el del FLAC</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC; the output was removed</source>
        <translation>El .wv no contiene tantas muestras como el FLAC; se eliminó la salida</translation>
    </message>
    <message>
        <source>The .wv does not hold as many samples as the FLAC</source>
        <translation>El .wv no contiene tantas muestras como el FLAC</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC; the output was removed</source>
        <translation>No se pudo comparar el .wv con el FLAC; se eliminó la salida</translation>
    </message>
    <message>
        <source>The .wv could not be compared with the FLAC</source>
        <translation>No se pudo comparar el .wv con el FLAC</translation>
    </message>
    <message>
        <source>no MD5 in the source</source>
        <translation>sin MD5 en el original</translation>
    </message>
    <message>
        <source>Not a kind of file that Quillmere compresses or restores</source>
        <translation>No es un tipo de archivo que Quillmere comprima o restaure</translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <comment>the files checked, then the failed ones</comment>
        <translation>Comprobación: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n archivo comprobado</numerusform>
            <numerusform>%n archivos comprobados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n con error</numerusform>
            <numerusform>%n con error</numerusform>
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
            <numerusform>%n archivo con ReplayGain</numerusform>
            <numerusform>%n archivos con ReplayGain</numerusform>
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
        <translation>Acerca de Quillmere</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © %1</source>
        <translation>Copyright © %1</translation>
    </message>
    <message>
        <source>the developers</source>
        <translation>los autores</translation>
    </message>
    <message>
        <source>WavPack HomePage</source>
        <translation>Página de WavPack</translation>
    </message>
    <message>
        <source>Built with Qt</source>
        <translation>Hecho con Qt</translation>
    </message>
    <message>
        <source>The Debian community</source>
        <translation>La comunidad Debian</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quillmere icon</source>
        <translation>Icono de Quillmere</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Abre %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>Tagged with TagLib</source>
        <translation>Etiquetas con TagLib</translation>
    </message>
</context>
<context>
    <name>quillmere::Application</name>
    <message numerus="yes">
        <source>%n file(s) converted after closing</source>
        <translation>
            <numerusform>%n archivo convertido tras cerrar</numerusform>
            <numerusform>%n archivos convertidos tras cerrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n falló</numerusform>
            <numerusform>%n fallaron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not started</source>
        <translation>
            <numerusform>%n no se inició</numerusform>
            <numerusform>%n no se iniciaron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked after closing</source>
        <translation>
            <numerusform>%n archivo comprobado tras cerrar</numerusform>
            <numerusform>%n archivos comprobados tras cerrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain after closing</source>
        <translation>
            <numerusform>%n archivo con ReplayGain tras cerrar</numerusform>
            <numerusform>%n archivos con ReplayGain tras cerrar</numerusform>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Convirtiendo %1 %</translation>
    </message>
    <message>
        <source>Done (lossy)</source>
        <translation>Hecho (con pérdida)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <source>Waiting for your answer</source>
        <translation>Esperando su respuesta</translation>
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
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Adding ReplayGain</source>
        <translation>Añadiendo ReplayGain</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Dañado: %1</translation>
    </message>
</context>
<context>
    <name>quillmere::BatchNotification</name>
    <message>
        <source>Conversion finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>Conversion finished with errors</source>
        <translation>Conversión terminada con errores</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <comment>the converted files, then the failed ones</comment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) converted</source>
        <translation>
            <numerusform>%n archivo convertido</numerusform>
            <numerusform>%n archivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) failed</source>
        <translation>
            <numerusform>%n archivo con error</numerusform>
            <numerusform>%n archivos con error</numerusform>
        </translation>
    </message>
    <message>
        <source>Check finished</source>
        <translation>Comprobación terminada</translation>
    </message>
    <message>
        <source>Check finished with errors</source>
        <translation>Comprobación terminada con errores</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) checked</source>
        <translation>
            <numerusform>%n archivo comprobado</numerusform>
            <numerusform>%n archivos comprobados</numerusform>
        </translation>
    </message>
    <message>
        <source>ReplayGain added</source>
        <translation>ReplayGain añadido</translation>
    </message>
    <message>
        <source>ReplayGain added with errors</source>
        <translation>ReplayGain añadido con errores</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) given ReplayGain</source>
        <translation>
            <numerusform>%n archivo con ReplayGain</numerusform>
            <numerusform>%n archivos con ReplayGain</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindow</name>
    <message>
        <source>About %1 min left</source>
        <translation>Quedan unos %1 min</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Quedan unos %1 s</translation>
    </message>
    <message>
        <source>Quillmere – Converting</source>
        <translation>Quillmere – Convirtiendo</translation>
    </message>
    <message>
        <source>Quillmere – Ended</source>
        <translation>Quillmere – Terminado</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Files done so far</source>
        <translation>Archivos terminados hasta ahora</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Each file of the batch and its state; a finished file can be dragged out</source>
        <translation>Cada archivo del lote y su estado; un archivo terminado se puede arrastrar fuera</translation>
    </message>
    <message>
        <source>Stops the selected file</source>
        <translation>Detiene el archivo seleccionado</translation>
    </message>
    <message>
        <source>Stops every file that has not finished</source>
        <translation>Detiene todos los archivos sin terminar</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the counts of files, then what they gained</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Quillmere – Waiting for your answer</source>
        <translation>Quillmere – Esperando su respuesta</translation>
    </message>
    <message>
        <source>made without self-extraction: this encoder does not offer it</source>
        <translation>creados sin autoextracción: este codificador no la ofrece</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>S&amp;top All</source>
        <translation>Detener &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) finished</source>
        <translation>
            <numerusform>%1 de %n archivo terminado</numerusform>
            <numerusform>%1 de %n archivos terminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>con error: %n</numerusform>
            <numerusform>con error: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>detenidos: %n</numerusform>
            <numerusform>detenidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>omitidos: %n</numerusform>
            <numerusform>omitidos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Looking at the files… %n found so far, %1 finished</source>
        <translation>
            <numerusform>Examinando los archivos… %n encontrado hasta ahora, %1 terminados</numerusform>
            <numerusform>Examinando los archivos… %n encontrados hasta ahora, %1 terminados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quillmere::BatchWindowHost</name>
    <message>
        <source>Show Details</source>
        <translation>Mostrar detalles</translation>
    </message>
</context>
<context>
    <name>quillmere::CommandLine</name>
    <message>
        <source>Compresses WAV files with wavpack and restores .wv files with wvunpack.
Files given here are handed to the running Quillmere, if there is one.</source>
        <translation>Comprime archivos WAV con wavpack y restaura archivos .wv con wvunpack.
Los archivos indicados aquí se entregan al Quillmere en ejecución, si lo hay.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>archivos</translation>
    </message>
    <message>
        <source>Audio files or folders to convert.</source>
        <translation>Archivos de audio o carpetas que convertir.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER...]</source>
        <translation>[ARCHIVO|CARPETA...]</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Pruebe &apos;quillmere --help&apos;.</translation>
    </message>
    <message>
        <source>Checks the .wv files given and those in the folders given, with their .wvc files, by a full decode with wvunpack (and the MD5 where one is stored), without a window and without changing any file. Prints one line a file and a summary; exits 0 when every file is sound, 1 when any is not.</source>
        <translation>Comprueba los archivos .wv indicados y los de las carpetas indicadas, con sus archivos .wvc, mediante una decodificación completa con wvunpack (y el MD5 cuando está guardado), sin ventana y sin modificar ningún archivo. Muestra una línea por archivo y un resumen; sale con 0 si todos los archivos están bien y con 1 si alguno no lo está.</translation>
    </message>
    <message>
        <source>With --check: only the checksums of the blocks (wvunpack -vv), much faster.</source>
        <translation>Con --check: solo las sumas de comprobación de los bloques (wvunpack -vv), mucho más rápido.</translation>
    </message>
    <message>
        <source>--quick goes with --check.</source>
        <translation>--quick va con --check.</translation>
    </message>
</context>
<context>
    <name>quillmere::ConsoleView</name>
    <message>
        <source>Type an answer for the tool and press Enter</source>
        <translation>Escriba una respuesta para la herramienta y pulse Intro</translation>
    </message>
    <message>
        <source>The command line of the selected file&apos;s tool</source>
        <translation>La línea de órdenes de la herramienta del archivo seleccionado</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Salida de la herramienta</translation>
    </message>
    <message>
        <source>Progress of the selected file</source>
        <translation>Progreso del archivo seleccionado</translation>
    </message>
    <message>
        <source>Answer to the tool</source>
        <translation>Respuesta a la herramienta</translation>
    </message>
    <message>
        <source>State of the selected file</source>
        <translation>Estado del archivo seleccionado</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>T&amp;odos</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>No &amp;a todo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a t&amp;odo</translation>
    </message>
</context>
<context>
    <name>quillmere::DesktopDialogs</name>
    <message>
        <source>Please specify a directory</source>
        <translation>Indique una carpeta</translation>
    </message>
</context>
<context>
    <name>quillmere::LibraryCheck</name>
    <message>
        <source>sound</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>terminado por la señal %1</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>estado de salida %1</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>dañado: %1</translation>
    </message>
    <message>
        <source>--check needs a file or folder.</source>
        <translation>--check necesita un archivo o una carpeta.</translation>
    </message>
    <message>
        <source>not a WavPack file (.wv)</source>
        <translation>no es un archivo WavPack (.wv)</translation>
    </message>
    <message>
        <source>not found on PATH (Debian&apos;s wavpack package installs it)</source>
        <translation>no se encuentra en el PATH (lo instala el paquete wavpack de Debian)</translation>
    </message>
    <message>
        <source>not checked: cannot start %1: %2</source>
        <translation>no comprobado: no se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>Checked: %1, failed: %2</source>
        <translation>Comprobados: %1, fallidos: %2</translation>
    </message>
</context>
<context>
    <name>quillmere::MainWindow</name>
    <message>
        <source>Quillmere drop target</source>
        <translation>Zona de soltar de Quillmere</translation>
    </message>
    <message>
        <source>Drop WAV files here to compress them, WavPack files to restore them. The Menu key opens the menu.</source>
        <translation>Suelte aquí archivos WAV para comprimirlos y archivos WavPack para restaurarlos. La tecla Menú abre el menú.</translation>
    </message>
    <message>
        <source>Quillmere menu</source>
        <translation>Menú de Quillmere</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Audio files (%1);;All files (*)</source>
        <translation>Archivos de audio (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Drop Files Here</source>
        <translation>Soltar aquí</translation>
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
        <translation>¿Desea desactivar la opción
«Eliminar archivos de origen»
antes de continuar?</translation>
    </message>
    <message>
        <source>Warning - Source Files Will Be Deleted</source>
        <translation>Advertencia - Se eliminarán los archivos de origen</translation>
    </message>
    <message>
        <source>WavPack Encoder not found. Please use: 
Options/Programs/Set Encoder...
to set the location of wavpack</source>
        <translation>No se encontró el codificador WavPack. Use: 
Opciones/Programas/Establecer codificador...
para indicar la ubicación de wavpack</translation>
    </message>
    <message>
        <source>Encoder Not Available</source>
        <translation>Codificador no disponible</translation>
    </message>
    <message>
        <source>WavPack Decoder not found. Please use: 
Options/Programs/Set Decoder...
to set the location of wvunpack</source>
        <translation>No se encontró el decodificador WavPack. Use: 
Opciones/Programas/Establecer decodificador...
para indicar la ubicación de wvunpack</translation>
    </message>
    <message>
        <source>Decoder Not Available</source>
        <translation>Decodificador no disponible</translation>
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
        <translation>Imagen de la ventana de soltar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Show Batch Window</source>
        <translation>&amp;Mostrar ventana del lote</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Añadir archivos...</translation>
    </message>
    <message>
        <source>&amp;Lossless Modes</source>
        <translation>Modos s&amp;in pérdida</translation>
    </message>
    <message>
        <source>Loss&amp;y Modes</source>
        <translation>Modos con &amp;pérdida</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de Quillmere</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápido</translation>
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
        <translation>&amp;Desactivar estéreo conjunto</translation>
    </message>
    <message>
        <source>&amp;Create Restore File</source>
        <translation>&amp;Crear archivo de corrección</translation>
    </message>
    <message>
        <source>&amp;Self Extracting</source>
        <translation>&amp;Autoextraíble</translation>
    </message>
    <message>
        <source>P&amp;arallel Conversions</source>
        <translation>&amp;Conversiones en paralelo</translation>
    </message>
    <message>
        <source>S&amp;tore MD5 Checksum</source>
        <translation>&amp;Guardar suma de comprobación MD5</translation>
    </message>
    <message>
        <source>&amp;Extra Processing</source>
        <translation>Procesamiento a&amp;dicional</translation>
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
        <translation>&amp;Salida</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>&amp;Programas</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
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
        <translation>&amp;4 (muy lento)</translation>
    </message>
    <message>
        <source>&amp;5 (very slow)</source>
        <translation>&amp;5 (muy lento)</translation>
    </message>
    <message>
        <source>&amp;6 (very slow)</source>
        <translation>&amp;6 (muy lento)</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Track and &amp;Album</source>
        <translation>Pista y ál&amp;bum</translation>
    </message>
    <message>
        <source>&amp;Stay On Top</source>
        <translation>&amp;Siempre visible</translation>
    </message>
    <message>
        <source>&amp;Minimize DOS Window</source>
        <translation>&amp;Minimizar ventana DOS</translation>
    </message>
    <message>
        <source>&amp;Delete Source Files</source>
        <translation>&amp;Eliminar archivos de origen</translation>
    </message>
    <message>
        <source>&amp;Set Output Directory...</source>
        <translation>&amp;Establecer carpeta de salida...</translation>
    </message>
    <message>
        <source>&amp;Use Default Directory</source>
        <translation>&amp;Usar carpeta predeterminada</translation>
    </message>
    <message>
        <source>Set &amp;Encoder...</source>
        <translation>Establecer &amp;codificador...</translation>
    </message>
    <message>
        <source>Set &amp;Decoder...</source>
        <translation>Establecer &amp;decodificador...</translation>
    </message>
    <message>
        <source>&amp;Select New Image...</source>
        <translation>&amp;Seleccionar nueva imagen...</translation>
    </message>
    <message>
        <source>&amp;Use Default Image</source>
        <translation>&amp;Usar imagen predeterminada</translation>
    </message>
    <message>
        <source>Chec&amp;k Files...</source>
        <translation>Compro&amp;bar archivos...</translation>
    </message>
    <message>
        <source>Check Fol&amp;der...</source>
        <translation>Comprobar carpe&amp;ta...</translation>
    </message>
    <message>
        <source>Add Replay&amp;Gain...</source>
        <translation>Añadir Replay&amp;Gain...</translation>
    </message>
    <message>
        <source>Add ReplayGain &amp;to Folder...</source>
        <translation>Añadir ReplayGain a ca&amp;rpeta...</translation>
    </message>
    <message>
        <source>&amp;Quick Check</source>
        <translation>Compro&amp;bación rápida</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Comprobar archivos</translation>
    </message>
    <message>
        <source>Add ReplayGain</source>
        <translation>Añadir ReplayGain</translation>
    </message>
    <message>
        <source>WavPack files (*.wv);;All files (*)</source>
        <translation>Archivos WavPack (*.wv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>quillmere::Picture</name>
    <message>
        <source>Bitmaps</source>
        <translation>Mapas de bits</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Enhanced Metafiles</source>
        <translation>Metarchivos mejorados</translation>
    </message>
    <message>
        <source>Metafiles</source>
        <translation>Metarchivos</translation>
    </message>
    <message>
        <source>PNG Images</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Imágenes GIF</translation>
    </message>
    <message>
        <source>SVG Images</source>
        <translation>Imágenes SVG</translation>
    </message>
    <message>
        <source>All Supported</source>
        <translation>Todos los admitidos</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>quillmere::ToolConsole</name>
    <message>
        <source>Running; its input is closed</source>
        <translation>En ejecución; su entrada está cerrada</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>The tool finished</source>
        <translation>La herramienta terminó</translation>
    </message>
    <message>
        <source>The tool failed: exit status %1</source>
        <translation>La herramienta falló: estado de salida %1</translation>
    </message>
    <message>
        <source>The tool was stopped by signal %1 (%2)</source>
        <translation>La herramienta fue detenida por la señal %1 (%2)</translation>
    </message>
</context>
<context>
    <name>quillmere::UrlLabel</name>
    <message>
        <source>Must be only on MAIL type</source>
        <translation>Solo para el tipo MAIL</translation>
    </message>
</context>
</TS>
