<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CoreText</name>
    <message>
        <source>Orig Loc</source>
        <comment>column title: the folder a file was found in</comment>
        <translation>Ubicación original</translation>
    </message>
    <message>
        <source>Orig Name</source>
        <comment>column title: the file&apos;s name before the run</comment>
        <translation>Nombre original</translation>
    </message>
    <message>
        <source>New Loc</source>
        <comment>column title: the folder a file goes to</comment>
        <translation>Nueva ubicación</translation>
    </message>
    <message>
        <source>New Name</source>
        <comment>column title: the file&apos;s new name</comment>
        <translation>Nuevo nombre</translation>
    </message>
    <message>
        <source>Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>Artista - Álbum - Pista - Título</translation>
    </message>
    <message>
        <source>Artist - Album - Title</source>
        <comment>rename method</comment>
        <translation>Artista - Álbum - Título</translation>
    </message>
    <message>
        <source>Artist - Album - Title - Track</source>
        <comment>rename method</comment>
        <translation>Artista - Álbum - Título - Pista</translation>
    </message>
    <message>
        <source>Album - Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>Álbum - Pista - Artista - Título</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <comment>rename method</comment>
        <translation>Artista - Título</translation>
    </message>
    <message>
        <source>Artist - Album - Track</source>
        <comment>rename method</comment>
        <translation>Artista - Álbum - Pista</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Track - Title</source>
        <comment>rename method</comment>
        <translation>[Artista] [Álbum] Pista - Título</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Artista] [Álbum] Artista - Pista - Título</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Artista] Artista - Álbum - Pista - Título</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Artista] Artista - Título</translation>
    </message>
    <message>
        <source>[Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Álbum] Artista - Pista - Título</translation>
    </message>
    <message>
        <source>[Album Directory] Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Álbum] Pista - Artista - Título</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Artista] [Álbum] Artista - Álbum - Pista - Título</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <comment>rename method: names from the user&apos;s own pattern</comment>
        <translation>Patrón personalizado</translation>
    </message>
    <message>
        <source>Central European (windows-1250)</source>
        <comment>code page</comment>
        <translation>Centroeuropeo (windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (windows-1251)</source>
        <comment>code page</comment>
        <translation>Cirílico (windows-1251)</translation>
    </message>
    <message>
        <source>Greek (windows-1253)</source>
        <comment>code page</comment>
        <translation>Griego (windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (windows-1254)</source>
        <comment>code page</comment>
        <translation>Turco (windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (windows-1257)</source>
        <comment>code page</comment>
        <translation>Báltico (windows-1257)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <comment>code page</comment>
        <translation>Cirílico (KOI8-R)</translation>
    </message>
    <message>
        <source>Ukrainian (KOI8-U)</source>
        <comment>code page</comment>
        <translation>Ucraniano (KOI8-U)</translation>
    </message>
    <message>
        <source>Central European (ISO-8859-2)</source>
        <comment>code page</comment>
        <translation>Centroeuropeo (ISO-8859-2)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO-8859-5)</source>
        <comment>code page</comment>
        <translation>Cirílico (ISO-8859-5)</translation>
    </message>
    <message>
        <source>Greek (ISO-8859-7)</source>
        <comment>code page</comment>
        <translation>Griego (ISO-8859-7)</translation>
    </message>
    <message>
        <source>Turkish (ISO-8859-9)</source>
        <comment>code page</comment>
        <translation>Turco (ISO-8859-9)</translation>
    </message>
    <message>
        <source>Western European (ISO-8859-15)</source>
        <comment>code page</comment>
        <translation>Europeo occidental (ISO-8859-15)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <comment>code page</comment>
        <translation>Japonés (Shift_JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <comment>code page</comment>
        <translation>Japonés (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, GB18030)</source>
        <comment>code page</comment>
        <translation>Chino simplificado (GBK, GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <comment>code page</comment>
        <translation>Chino tradicional (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <comment>code page</comment>
        <translation>Coreano (EUC-KR)</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>table cell: the file could not be handled</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error Moving</source>
        <comment>table cell: the file could not be renamed or moved</comment>
        <translation>Error al mover</translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>table cell: the entry was passed over</comment>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Enlace simbólico</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Not an audio file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>No es un archivo de audio</translation>
    </message>
    <message>
        <source>No Tag Information</source>
        <comment>table cell: the file&apos;s tags give no name</comment>
        <translation>Sin información de etiquetas</translation>
    </message>
    <message>
        <source>File changed since it was read</source>
        <comment>table cell</comment>
        <translation>El archivo cambió después de leerlo</translation>
    </message>
    <message>
        <source>Changed since the test run</source>
        <comment>table cell</comment>
        <translation>Cambió después de la prueba</translation>
    </message>
    <message>
        <source>A folder of its path is a symbolic link</source>
        <comment>table cell</comment>
        <translation>Una carpeta de su ruta es un enlace simbólico</translation>
    </message>
    <message>
        <source>Stays</source>
        <comment>table cell: a companion file stays in its folder</comment>
        <translation>Se queda</translation>
    </message>
    <message>
        <source>Folder Removed</source>
        <comment>table cell: an emptied folder was removed</comment>
        <translation>Carpeta eliminada</translation>
    </message>
    <message>
        <source>The folder&apos;s music goes to several folders</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>La música de la carpeta va a varias carpetas</translation>
    </message>
    <message>
        <source>Music stays in the folder</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>La música se queda en la carpeta</translation>
    </message>
    <message>
        <source>Changed since the run; left alone</source>
        <comment>table cell: undo</comment>
        <translation>Cambió después de la ejecución; no se toca</translation>
    </message>
    <message>
        <source>Found neither at its new path nor at its old one</source>
        <comment>table cell: undo</comment>
        <translation>No está ni en su ruta nueva ni en la antigua</translation>
    </message>
    <message>
        <source>Folder Restored</source>
        <comment>table cell: undo made a removed folder again</comment>
        <translation>Carpeta restaurada</translation>
    </message>
    <message>
        <source>Done Processing</source>
        <comment>status bar: the run has ended</comment>
        <translation>Proceso terminado</translation>
    </message>
    <message>
        <source>Unable to Locate Directory</source>
        <comment>error: the directory to process does not exist</comment>
        <translation>No se encuentra la carpeta</translation>
    </message>
    <message>
        <source>No Directory To Move Files To</source>
        <comment>error</comment>
        <translation>No hay carpeta de destino</translation>
    </message>
    <message>
        <source>No Rename Option for Selection</source>
        <comment>error: no rename method is chosen</comment>
        <translation>No se ha elegido ningún método de renombrado</translation>
    </message>
    <message>
        <source>No Rename Run to Undo</source>
        <comment>message</comment>
        <translation>No hay ninguna ejecución de renombrado que deshacer</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <comment>error: a file could not be read</comment>
        <translation>Error al leer el archivo</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <comment>error: a file could not be written</comment>
        <translation>Error al escribir el archivo</translation>
    </message>
    <message>
        <source>The pattern is empty</source>
        <comment>pattern fault</comment>
        <translation>El patrón está vacío</translation>
    </message>
    <message>
        <source>The pattern is not valid UTF-8 text</source>
        <comment>pattern fault</comment>
        <translation>El patrón no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>The pattern cannot start with &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>El patrón no puede empezar por «/»</translation>
    </message>
    <message>
        <source>A directory level between two &quot;/&quot; is empty</source>
        <comment>pattern fault</comment>
        <translation>Un nivel de carpeta entre dos «/» está vacío</translation>
    </message>
    <message>
        <source>A directory level cannot be &quot;.&quot; or &quot;..&quot;</source>
        <comment>pattern fault</comment>
        <translation>Un nivel de carpeta no puede ser «.» ni «..»</translation>
    </message>
    <message>
        <source>A &quot;}&quot; closes no field (write &quot;}}&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>Una «}» no cierra ningún campo (escriba «}}» para el carácter)</translation>
    </message>
    <message>
        <source>A &quot;]&quot; closes no group (write &quot;]]&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>Un «]» no cierra ningún grupo (escriba «]]» para el carácter)</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>El «[» no se cierra nunca</translation>
    </message>
    <message>
        <source>The pattern must end with a file name after the last &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>El patrón debe terminar con un nombre de archivo después de la última «/»</translation>
    </message>
    <message>
        <source>The &quot;{&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>La «{» no se cierra nunca</translation>
    </message>
    <message>
        <source>The quoted text is never closed</source>
        <comment>pattern fault</comment>
        <translation>El texto entre comillas no se cierra nunca</translation>
    </message>
    <message>
        <source>The character &quot;/&quot; cannot be part of a quoted text</source>
        <comment>pattern fault</comment>
        <translation>El carácter «/» no puede formar parte de un texto entre comillas</translation>
    </message>
    <message>
        <source>A quoted text must end the field</source>
        <comment>pattern fault</comment>
        <translation>Un texto entre comillas debe terminar el campo</translation>
    </message>
    <message>
        <source>A field name is missing</source>
        <comment>pattern fault</comment>
        <translation>Falta un nombre de campo</translation>
    </message>
    <message>
        <source>A width is a number from 1 to 9</source>
        <comment>pattern fault</comment>
        <translation>Un ancho es un número del 1 al 9</translation>
    </message>
    <message>
        <source>Only a number field takes a width</source>
        <comment>pattern fault</comment>
        <translation>Solo un campo numérico admite un ancho</translation>
    </message>
    <message>
        <source>Expected &quot;|&quot; or &quot;}&quot; after the field</source>
        <comment>pattern fault</comment>
        <translation>Se esperaba «|» o «}» después del campo</translation>
    </message>
    <message>
        <source>A control character cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>Un carácter de control no puede formar parte de un nombre</translation>
    </message>
    <message>
        <source>Processing Directory: %1</source>
        <comment>status bar; %1 is a folder</comment>
        <translation>Procesando carpeta: %1</translation>
    </message>
    <message>
        <source>Undoing Run: %1</source>
        <comment>status bar; %1 is the run&apos;s journal</comment>
        <translation>Deshaciendo ejecución: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <comment>error; %1 is a file, %2 the system&apos;s reason</comment>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot remove the folder. %1</source>
        <comment>table cell; %1 is the system&apos;s reason</comment>
        <translation>No se puede eliminar la carpeta. %1</translation>
    </message>
    <message>
        <source>Unknown field &quot;%1&quot;</source>
        <comment>pattern fault; %1 is what the user wrote in braces</comment>
        <translation>Campo desconocido «%1»</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>El carácter «%1» no puede formar parte de un nombre</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>No se pudo guardar «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <comment>end-status line</comment>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln to rename</source>
        <comment>end-status line: files a real run would rename</comment>
        <translation>
            <numerusform>%Ln por renombrar</numerusform>
            <numerusform>%Ln por renombrar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln renamed</source>
        <comment>end-status line: files renamed</comment>
        <translation>
            <numerusform>%Ln renombrado</numerusform>
            <numerusform>%Ln renombrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <comment>end-status line: files that failed</comment>
        <translation>
            <numerusform>%Ln con error</numerusform>
            <numerusform>%Ln con error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln with notes</source>
        <comment>end-status line: files whose row has a note</comment>
        <translation>
            <numerusform>%Ln con nota</numerusform>
            <numerusform>%Ln con notas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>end-status line: its four counts</comment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln companions to move</source>
        <comment>end-status line: cover art and other companion files</comment>
        <translation>
            <numerusform>%Ln archivo acompañante por mover</numerusform>
            <numerusform>%Ln archivos acompañantes por mover</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln companions moved</source>
        <comment>end-status line: cover art and other companion files</comment>
        <translation>
            <numerusform>%Ln archivo acompañante movido</numerusform>
            <numerusform>%Ln archivos acompañantes movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders to remove</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln carpeta por eliminar</numerusform>
            <numerusform>%Ln carpetas por eliminar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders removed</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln carpeta eliminada</numerusform>
            <numerusform>%Ln carpetas eliminadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>end-status line: the run&apos;s counts, then the tidying counts</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Done Processing (stopped): %1</source>
        <comment>end-status line; %1 is its counts</comment>
        <translation>Proceso terminado (detenido): %1</translation>
    </message>
    <message>
        <source>Done Processing: %1</source>
        <comment>end-status line; %1 is its counts</comment>
        <translation>Proceso terminado: %1</translation>
    </message>
    <message>
        <source>%1; the filter also applies to folder names</source>
        <comment>end-status line when no file was found; %1 is the line</comment>
        <translation>%1; el filtro también se aplica a los nombres de carpeta</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>the counts shown while a run goes on</comment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>sonvira::DesktopServices</name>
    <message>
        <source>Error</source>
        <comment>title of an error box</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Really Convert Names</source>
        <comment>title of the question before a real run</comment>
        <translation>Renombrar de verdad</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>button: go on with the real run</comment>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>No volver a &amp;preguntar</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the question before an undo</comment>
        <translation>Deshacer la última ejecución</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>button: go on with the undo</comment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Elegir carpeta</translation>
    </message>
</context>
<context>
    <name>sonvira::TPatternControls</name>
    <message>
        <source>Fields in braces: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} pads a number with zeros; {albumartist|artist|&quot;Unknown&quot;} takes the first that is not empty.
[...] is left out when a field inside it is empty; &quot;/&quot; starts a folder below the move-to directory.</source>
        <translation>Campos entre llaves: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} rellena un número con ceros; {albumartist|artist|&quot;Unknown&quot;} toma el primero que no esté vacío.
[...] se omite cuando un campo que contiene está vacío; «/» empieza una carpeta dentro de la carpeta de destino.</translation>
    </message>
    <message>
        <source>Patt&amp;ern Help</source>
        <translation>Ayuda de patron&amp;es</translation>
    </message>
    <message>
        <source>&amp;Number Clashing Names</source>
        <translation>&amp;Numerar nombres repetidos</translation>
    </message>
    <message>
        <source>A file whose new name is taken gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension,
instead of staying where it is with a note.</source>
        <translation>Un archivo cuyo nombre nuevo ya existe recibe « (2)», « (3)»… antes de su extensión,
en lugar de quedarse donde está con una nota.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <comment>a pattern&apos;s fault and where it is</comment>
        <translation>%1 (en el carácter %2)</translation>
    </message>
    <message>
        <source>sample tag</source>
        <comment>where the example line&apos;s name comes from</comment>
        <translation>etiqueta de ejemplo</translation>
    </message>
    <message>
        <source>Example (%1): no name, the file keeps its own</source>
        <translation>Ejemplo (%1): sin nombre, el archivo conserva el suyo</translation>
    </message>
    <message>
        <source>Example (%1): %2</source>
        <translation>Ejemplo (%1): %2</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsGrid</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Abrir carpeta contenedora</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsModel</name>
    <message>
        <source>A file of that name exists</source>
        <comment>note</comment>
        <translation>Ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>Name unchanged</source>
        <comment>note</comment>
        <translation>Nombre sin cambios</translation>
    </message>
    <message>
        <source>Some letters cannot be kept</source>
        <comment>note</comment>
        <translation>Algunas letras no se pueden conservar</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <comment>note</comment>
        <translation>Mismo nombre nuevo que la fila %1</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>column title: the note of a row</comment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Editado: %1</translation>
    </message>
</context>
<context>
    <name>sonvira::TtMainForm</name>
    <message>
        <source>The help page is missing: %1</source>
        <translation>Falta la página de ayuda: %1</translation>
    </message>
    <message>
        <source>Sonvira Help</source>
        <translation>Ayuda de Sonvira</translation>
    </message>
    <message>
        <source>The version page could not be opened: no web browser is set up on this desktop.

%1</source>
        <translation>No se pudo abrir la página de versiones: no hay ningún navegador web configurado en este escritorio.

%1</translation>
    </message>
    <message>
        <source>About Sonvira</source>
        <translation>Acerca de Sonvira</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira %1

Gives MP3 files consistent names taken from their ID3 tags.

Settings file: %2</source>
        <translation>Sonvira de Quorvel %1

Da a los archivos MP3 nombres coherentes tomados de sus etiquetas ID3.

Archivo de configuración: %2</translation>
    </message>
    <message>
        <source>The folder could not be opened: no file manager is set up on this desktop.

%1</source>
        <translation>No se pudo abrir la carpeta: no hay ningún gestor de archivos configurado en este escritorio.

%1</translation>
    </message>
    <message>
        <source>&amp;Directory (Enter a Directory or Click Browse Button)</source>
        <translation>&amp;Carpeta (escriba una carpeta o pulse «…»)</translation>
    </message>
    <message>
        <source>...</source>
        <comment>browse button</comment>
        <translation>…</translation>
    </message>
    <message>
        <source>Browse For Directory</source>
        <translation>Examinar carpetas</translation>
    </message>
    <message>
        <source>&amp;Process Sub-Directories</source>
        <translation>Incluir &amp;subcarpetas</translation>
    </message>
    <message>
        <source>&amp;Keep All Letters</source>
        <translation>Conservar todas las &amp;letras</translation>
    </message>
    <message>
        <source>New names keep every letter of the tags, accents and other scripts included; only what file systems refuse is left out.
Unticked, names keep Western European letters only.</source>
        <translation>Los nombres nuevos conservan todas las letras de las etiquetas, incluidos acentos y otras escrituras; solo se omite lo que los sistemas de archivos rechazan.
Sin marcar, los nombres conservan solo letras de Europa occidental.</translation>
    </message>
    <message>
        <source>Tid&amp;y Up</source>
        <translation>Or&amp;denar</translation>
    </message>
    <message>
        <source>With a method that moves files: cover art and other companion files (%1) follow their album, a track&apos;s lyrics follow the track, and the folders the run empties of music are removed.
Test runs show what it would do; Undo puts everything back.</source>
        <translation>Con un método que mueve archivos: las portadas y otros archivos acompañantes (%1) siguen a su álbum, la letra de una pista sigue a la pista, y se eliminan las carpetas que la ejecución deja sin música.
Las pruebas muestran lo que haría; Deshacer lo devuelve todo a su sitio.</translation>
    </message>
    <message>
        <source>All Aud&amp;io Formats</source>
        <translation>Todos los formatos de a&amp;udio</translation>
    </message>
    <message>
        <source>Also names FLAC, Ogg Vorbis, Opus and MP4/M4A files from their own tags; each keeps its extension.
Only MP3 files are stamped with their old names; the run&apos;s journal keeps every old name for undo.</source>
        <translation>Nombra también archivos FLAC, Ogg Vorbis, Opus y MP4/M4A a partir de sus propias etiquetas; cada uno conserva su extensión.
Solo los archivos MP3 reciben su nombre antiguo como marca; el registro de la ejecución guarda cada nombre antiguo para deshacer.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding: the code page of tag texts stored as single bytes (ID3v1, and ID3v2 texts marked Latin-1) by taggers of other countries.
Automatic judges it for each folder from all its files&apos; texts. Without Keep All Letters, names keep Western European letters only.</source>
        <translation>Codificación de textos antiguos: la página de códigos de los textos de etiquetas guardados en un byte (ID3v1, y textos ID3v2 marcados como Latin-1) por programas de otros países.
«Automática» la determina para cada carpeta a partir de los textos de todos sus archivos. Sin «Conservar todas las letras», los nombres conservan solo letras de Europa occidental.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding</source>
        <translation>Codificación de textos antiguos</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>code page: Western European, the default</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>code page: judged for each folder</comment>
        <translation>Automática</translation>
    </message>
    <message>
        <source>&amp;Filter (*.*, *OZZY*, *DARKSIDE*)</source>
        <translation>&amp;Filtro (*.*, *OZZY*, *DARKSIDE*)</translation>
    </message>
    <message>
        <source>Rename &amp;Method (Brackets Denote Directories)</source>
        <translation>&amp;Método de renombrado (los corchetes indican carpetas)</translation>
    </message>
    <message>
        <source>View &amp;Help</source>
        <translation>Ver a&amp;yuda</translation>
    </message>
    <message>
        <source>Directory &amp;To Move Files To (Enter a Directory or Click Browse Button)</source>
        <translation>Carpeta de des&amp;tino (escriba una carpeta o pulse «…»)</translation>
    </message>
    <message>
        <source>Check For &amp;Upgrades</source>
        <translation>Buscar actuali&amp;zaciones</translation>
    </message>
    <message>
        <source>&amp;Begin Test</source>
        <translation>&amp;Iniciar prueba</translation>
    </message>
    <message>
        <source>Really &amp;Convert Names</source>
        <translation>Renombrar de &amp;verdad</translation>
    </message>
    <message>
        <source>&amp;Stop Processing</source>
        <translation>Detener &amp;proceso</translation>
    </message>
    <message>
        <source>Undo &amp;Last Run</source>
        <translation>Des&amp;hacer la última ejecución</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Begin Rename</source>
        <translation>&amp;Iniciar renombrado</translation>
    </message>
    <message>
        <source>&quot;Directory&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>«Carpeta» debe ser una ruta completa (que empiece por /), no «%1».</translation>
    </message>
    <message>
        <source>Unable to Locate Directory: %1</source>
        <translation>No se encuentra la carpeta: %1</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; is empty. Enter the full path of the directory that the files are to be moved to.</source>
        <translation>«Carpeta de destino» está vacía. Escriba la ruta completa de la carpeta a la que se moverán los archivos.</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>«Carpeta de destino» debe ser una ruta completa (que empiece por /), no «%1».</translation>
    </message>
    <message>
        <source>Rename the audio files in %1 and its sub-directories?</source>
        <translation>¿Renombrar los archivos de audio de %1 y sus subcarpetas?</translation>
    </message>
    <message>
        <source>Rename the audio files in %1?</source>
        <translation>¿Renombrar los archivos de audio de %1?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1 and its sub-directories?</source>
        <translation>¿Renombrar los archivos MP3 de %1 y sus subcarpetas?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1?</source>
        <translation>¿Renombrar los archivos MP3 de %1?</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Método: %1</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is moved into directories below %1.</source>
        <translation>El comentario ID3v1 de cada archivo MP3 pasa a ser «OLD:» y su nombre antiguo (salvo que ya empiece por «OLD:»; los demás formatos no se escriben), y luego el archivo se mueve a carpetas dentro de %1.</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is renamed where it lies.</source>
        <translation>El comentario ID3v1 de cada archivo MP3 pasa a ser «OLD:» y su nombre antiguo (salvo que ya empiece por «OLD:»; los demás formatos no se escriben), y luego el archivo se renombra donde está.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is moved into directories below %1.</source>
        <translation>El comentario ID3v1 de cada archivo pasa a ser «OLD:» y su nombre antiguo (salvo que ya empiece por «OLD:»), y luego el archivo se mueve a carpetas dentro de %1.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is renamed where it lies.</source>
        <translation>El comentario ID3v1 de cada archivo pasa a ser «OLD:» y su nombre antiguo (salvo que ya empiece por «OLD:»), y luego el archivo se renombra donde está.</translation>
    </message>
    <message numerus="yes">
        <source>The test run of these files listed %Ln files: %1 to rename, %2 with notes, %3 failed.</source>
        <translation>
            <numerusform>La prueba de estos archivos listó %Ln archivo: %1 por renombrar, %2 con notas, %3 con error.</numerusform>
            <numerusform>La prueba de estos archivos listó %Ln archivos: %1 por renombrar, %2 con notas, %3 con error.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the undo&apos;s message boxes</comment>
        <translation>Deshacer la última ejecución</translation>
    </message>
    <message>
        <source>Undo the last rename run?

The files in the table go back to their old names and directories, with their ID3v1 trailers as they were before the run; directories the run made are removed once empty.

To take back: %1
Left alone (the table says why): %2

Journal: %3</source>
        <translation>¿Deshacer la última ejecución de renombrado?

Los archivos de la tabla vuelven a sus nombres y carpetas antiguos, con sus bloques ID3v1 como estaban antes de la ejecución; las carpetas que creó la ejecución se eliminan cuando quedan vacías.

Por deshacer: %1
Sin tocar (la tabla dice por qué): %2

Registro: %3</translation>
    </message>
    <message>
        <source>Nothing of the last rename run is left to undo: its files are back where they were, or the table says why they cannot be taken back.

Journal: %1</source>
        <translation>No queda nada por deshacer de la última ejecución de renombrado: sus archivos han vuelto a su sitio, o la tabla dice por qué no se pueden devolver.

Registro: %1</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira</source>
        <translation>Sonvira de Quorvel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name: nothing is left of it once the characters that file names cannot hold are taken out.</source>
        <translation>«%1» no puede ser un nombre de archivo: no queda nada de él al quitar los caracteres que un nombre de archivo no puede contener.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for a file name.</source>
        <translation>«%1» es demasiado largo para un nombre de archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already the new name of row %2.</source>
        <translation>«%1» ya es el nombre nuevo de la fila %2.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists in %2.</source>
        <translation>Ya existe un archivo llamado «%1» en %2.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Changes only</source>
        <translation>Solo cambios</translation>
    </message>
    <message>
        <source>Problems only</source>
        <translation>Solo problemas</translation>
    </message>
    <message>
        <source>Which rows the table shows: all, only those whose file gets a new name, or only failures, rows with a note, files without a name and skipped entries.
The rows hidden are still part of the run.</source>
        <translation>Qué filas muestra la tabla: todas, solo las de los archivos que reciben un nombre nuevo, o solo los errores, las filas con nota, los archivos sin nombre y las entradas omitidas.
Las filas ocultas siguen formando parte de la ejecución.</translation>
    </message>
    <message>
        <source>Show rows</source>
        <translation>Filas visibles</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>Filas visi&amp;bles:</translation>
    </message>
    <message>
        <source>Tick the rows to rename (Space ticks or unticks the selected rows); F2 or a double click edits a new name.</source>
        <translation>Marque las filas que desea renombrar (Espacio marca o desmarca las filas seleccionadas); F2 o un doble clic edita un nombre nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>Rename Checked (%n)</source>
        <translation>
            <numerusform>Renombrar marcados (%n)</numerusform>
            <numerusform>Renombrar marcados (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames the ticked rows of the test run to the new names shown, without looking through the folders again</source>
        <translation>Renombra las filas marcadas de la prueba con los nombres nuevos mostrados, sin volver a recorrer las carpetas</translation>
    </message>
    <message numerus="yes">
        <source>Rename the checked files of the test run in %1 to the new names shown?

Checked: %n</source>
        <translation>
            <numerusform>¿Renombrar el archivo marcado de la prueba en %1 con el nombre nuevo mostrado?

Marcados: %n</numerusform>
            <numerusform>¿Renombrar los archivos marcados de la prueba en %1 con los nombres nuevos mostrados?

Marcados: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
