<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CoreText</name>
    <message>
        <source>Orig Loc</source>
        <comment>column title: the folder a file was found in</comment>
        <translation>Alter Ort</translation>
    </message>
    <message>
        <source>Orig Name</source>
        <comment>column title: the file&apos;s name before the run</comment>
        <translation>Alter Name</translation>
    </message>
    <message>
        <source>New Loc</source>
        <comment>column title: the folder a file goes to</comment>
        <translation>Neuer Ort</translation>
    </message>
    <message>
        <source>New Name</source>
        <comment>column title: the file&apos;s new name</comment>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>Interpret - Album - Titelnummer - Titel</translation>
    </message>
    <message>
        <source>Artist - Album - Title</source>
        <comment>rename method</comment>
        <translation>Interpret - Album - Titel</translation>
    </message>
    <message>
        <source>Artist - Album - Title - Track</source>
        <comment>rename method</comment>
        <translation>Interpret - Album - Titel - Titelnummer</translation>
    </message>
    <message>
        <source>Album - Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>Album - Titelnummer - Interpret - Titel</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <comment>rename method</comment>
        <translation>Interpret - Titel</translation>
    </message>
    <message>
        <source>Artist - Album - Track</source>
        <comment>rename method</comment>
        <translation>Interpret - Album - Titelnummer</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Track - Title</source>
        <comment>rename method</comment>
        <translation>[Interpret] [Album] Titelnummer - Titel</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Interpret] [Album] Interpret - Titelnummer - Titel</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Interpret] Interpret - Album - Titelnummer - Titel</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Interpret] Interpret - Titel</translation>
    </message>
    <message>
        <source>[Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Album] Interpret - Titelnummer - Titel</translation>
    </message>
    <message>
        <source>[Album Directory] Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Album] Titelnummer - Interpret - Titel</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Interpret] [Album] Interpret - Album - Titelnummer - Titel</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <comment>rename method: names from the user&apos;s own pattern</comment>
        <translation>Eigenes Muster</translation>
    </message>
    <message>
        <source>Central European (windows-1250)</source>
        <comment>code page</comment>
        <translation>Mitteleuropäisch (windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (windows-1251)</source>
        <comment>code page</comment>
        <translation>Kyrillisch (windows-1251)</translation>
    </message>
    <message>
        <source>Greek (windows-1253)</source>
        <comment>code page</comment>
        <translation>Griechisch (windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (windows-1254)</source>
        <comment>code page</comment>
        <translation>Türkisch (windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (windows-1257)</source>
        <comment>code page</comment>
        <translation>Baltisch (windows-1257)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <comment>code page</comment>
        <translation>Kyrillisch (KOI8-R)</translation>
    </message>
    <message>
        <source>Ukrainian (KOI8-U)</source>
        <comment>code page</comment>
        <translation>Ukrainisch (KOI8-U)</translation>
    </message>
    <message>
        <source>Central European (ISO-8859-2)</source>
        <comment>code page</comment>
        <translation>Mitteleuropäisch (ISO-8859-2)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO-8859-5)</source>
        <comment>code page</comment>
        <translation>Kyrillisch (ISO-8859-5)</translation>
    </message>
    <message>
        <source>Greek (ISO-8859-7)</source>
        <comment>code page</comment>
        <translation>Griechisch (ISO-8859-7)</translation>
    </message>
    <message>
        <source>Turkish (ISO-8859-9)</source>
        <comment>code page</comment>
        <translation>Türkisch (ISO-8859-9)</translation>
    </message>
    <message>
        <source>Western European (ISO-8859-15)</source>
        <comment>code page</comment>
        <translation>Westeuropäisch (ISO-8859-15)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <comment>code page</comment>
        <translation>Japanisch (Shift_JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <comment>code page</comment>
        <translation>Japanisch (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, GB18030)</source>
        <comment>code page</comment>
        <translation>Chinesisch vereinfacht (GBK, GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <comment>code page</comment>
        <translation>Chinesisch traditionell (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <comment>code page</comment>
        <translation>Koreanisch (EUC-KR)</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>table cell: the file could not be handled</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error Moving</source>
        <comment>table cell: the file could not be renamed or moved</comment>
        <translation>Fehler beim Verschieben</translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>table cell: the entry was passed over</comment>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Not an audio file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Keine Audiodatei</translation>
    </message>
    <message>
        <source>No Tag Information</source>
        <comment>table cell: the file&apos;s tags give no name</comment>
        <translation>Keine Tag-Informationen</translation>
    </message>
    <message>
        <source>File changed since it was read</source>
        <comment>table cell</comment>
        <translation>Datei seit dem Lesen geändert</translation>
    </message>
    <message>
        <source>Changed since the test run</source>
        <comment>table cell</comment>
        <translation>Seit dem Testlauf geändert</translation>
    </message>
    <message>
        <source>A folder of its path is a symbolic link</source>
        <comment>table cell</comment>
        <translation>Ein Ordner im Pfad ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>Stays</source>
        <comment>table cell: a companion file stays in its folder</comment>
        <translation>Bleibt</translation>
    </message>
    <message>
        <source>Folder Removed</source>
        <comment>table cell: an emptied folder was removed</comment>
        <translation>Ordner entfernt</translation>
    </message>
    <message>
        <source>The folder&apos;s music goes to several folders</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>Die Musik des Ordners geht in mehrere Ordner</translation>
    </message>
    <message>
        <source>Music stays in the folder</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>Musik bleibt im Ordner</translation>
    </message>
    <message>
        <source>Changed since the run; left alone</source>
        <comment>table cell: undo</comment>
        <translation>Seit dem Lauf geändert; nicht angetastet</translation>
    </message>
    <message>
        <source>Found neither at its new path nor at its old one</source>
        <comment>table cell: undo</comment>
        <translation>Weder unter dem neuen noch unter dem alten Pfad gefunden</translation>
    </message>
    <message>
        <source>Folder Restored</source>
        <comment>table cell: undo made a removed folder again</comment>
        <translation>Ordner wiederhergestellt</translation>
    </message>
    <message>
        <source>Done Processing</source>
        <comment>status bar: the run has ended</comment>
        <translation>Verarbeitung abgeschlossen</translation>
    </message>
    <message>
        <source>Unable to Locate Directory</source>
        <comment>error: the directory to process does not exist</comment>
        <translation>Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>No Directory To Move Files To</source>
        <comment>error</comment>
        <translation>Kein Zielverzeichnis zum Verschieben angegeben</translation>
    </message>
    <message>
        <source>No Rename Option for Selection</source>
        <comment>error: no rename method is chosen</comment>
        <translation>Keine Umbenennungsart ausgewählt</translation>
    </message>
    <message>
        <source>No Rename Run to Undo</source>
        <comment>message</comment>
        <translation>Kein Umbenennungslauf zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <comment>error: a file could not be read</comment>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <comment>error: a file could not be written</comment>
        <translation>Fehler beim Schreiben der Datei</translation>
    </message>
    <message>
        <source>The pattern is empty</source>
        <comment>pattern fault</comment>
        <translation>Das Muster ist leer</translation>
    </message>
    <message>
        <source>The pattern is not valid UTF-8 text</source>
        <comment>pattern fault</comment>
        <translation>Das Muster ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>The pattern cannot start with &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>Das Muster darf nicht mit „/“ beginnen</translation>
    </message>
    <message>
        <source>A directory level between two &quot;/&quot; is empty</source>
        <comment>pattern fault</comment>
        <translation>Eine Verzeichnisebene zwischen zwei „/“ ist leer</translation>
    </message>
    <message>
        <source>A directory level cannot be &quot;.&quot; or &quot;..&quot;</source>
        <comment>pattern fault</comment>
        <translation>Eine Verzeichnisebene darf nicht „.“ oder „..“ sein</translation>
    </message>
    <message>
        <source>A &quot;}&quot; closes no field (write &quot;}}&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>Ein „}“ schließt kein Feld (für das Zeichen selbst „}}“ schreiben)</translation>
    </message>
    <message>
        <source>A &quot;]&quot; closes no group (write &quot;]]&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>Ein „]“ schließt keine Gruppe (für das Zeichen selbst „]]“ schreiben)</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>Das „[“ wird nie geschlossen</translation>
    </message>
    <message>
        <source>The pattern must end with a file name after the last &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>Das Muster muss nach dem letzten „/“ mit einem Dateinamen enden</translation>
    </message>
    <message>
        <source>The &quot;{&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>Das „{“ wird nie geschlossen</translation>
    </message>
    <message>
        <source>The quoted text is never closed</source>
        <comment>pattern fault</comment>
        <translation>Der Text in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>The character &quot;/&quot; cannot be part of a quoted text</source>
        <comment>pattern fault</comment>
        <translation>Das Zeichen „/“ darf nicht in einem Text in Anführungszeichen stehen</translation>
    </message>
    <message>
        <source>A quoted text must end the field</source>
        <comment>pattern fault</comment>
        <translation>Ein Text in Anführungszeichen muss das Feld beenden</translation>
    </message>
    <message>
        <source>A field name is missing</source>
        <comment>pattern fault</comment>
        <translation>Ein Feldname fehlt</translation>
    </message>
    <message>
        <source>A width is a number from 1 to 9</source>
        <comment>pattern fault</comment>
        <translation>Eine Breite ist eine Zahl von 1 bis 9</translation>
    </message>
    <message>
        <source>Only a number field takes a width</source>
        <comment>pattern fault</comment>
        <translation>Nur ein Zahlenfeld hat eine Breite</translation>
    </message>
    <message>
        <source>Expected &quot;|&quot; or &quot;}&quot; after the field</source>
        <comment>pattern fault</comment>
        <translation>Nach dem Feld wird „|“ oder „}“ erwartet</translation>
    </message>
    <message>
        <source>A control character cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>Ein Steuerzeichen darf nicht Teil eines Namens sein</translation>
    </message>
    <message>
        <source>Processing Directory: %1</source>
        <comment>status bar; %1 is a folder</comment>
        <translation>Verarbeite Verzeichnis: %1</translation>
    </message>
    <message>
        <source>Undoing Run: %1</source>
        <comment>status bar; %1 is the run&apos;s journal</comment>
        <translation>Mache Lauf rückgängig: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <comment>error; %1 is a file, %2 the system&apos;s reason</comment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot remove the folder. %1</source>
        <comment>table cell; %1 is the system&apos;s reason</comment>
        <translation>Der Ordner kann nicht entfernt werden. %1</translation>
    </message>
    <message>
        <source>Unknown field &quot;%1&quot;</source>
        <comment>pattern fault; %1 is what the user wrote in braces</comment>
        <translation>Unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>Das Zeichen „%1“ darf nicht Teil eines Namens sein</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>„%1“ konnte nicht gespeichert werden</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <comment>end-status line</comment>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln to rename</source>
        <comment>end-status line: files a real run would rename</comment>
        <translation>
            <numerusform>%Ln umzubenennen</numerusform>
            <numerusform>%Ln umzubenennen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln renamed</source>
        <comment>end-status line: files renamed</comment>
        <translation>
            <numerusform>%Ln umbenannt</numerusform>
            <numerusform>%Ln umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <comment>end-status line: files that failed</comment>
        <translation>
            <numerusform>%Ln fehlgeschlagen</numerusform>
            <numerusform>%Ln fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln with notes</source>
        <comment>end-status line: files whose row has a note</comment>
        <translation>
            <numerusform>%Ln mit Hinweis</numerusform>
            <numerusform>%Ln mit Hinweisen</numerusform>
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
            <numerusform>%Ln Begleitdatei zu verschieben</numerusform>
            <numerusform>%Ln Begleitdateien zu verschieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln companions moved</source>
        <comment>end-status line: cover art and other companion files</comment>
        <translation>
            <numerusform>%Ln Begleitdatei verschoben</numerusform>
            <numerusform>%Ln Begleitdateien verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders to remove</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln Ordner zu entfernen</numerusform>
            <numerusform>%Ln Ordner zu entfernen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders removed</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln Ordner entfernt</numerusform>
            <numerusform>%Ln Ordner entfernt</numerusform>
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
        <translation>Verarbeitung abgeschlossen (angehalten): %1</translation>
    </message>
    <message>
        <source>Done Processing: %1</source>
        <comment>end-status line; %1 is its counts</comment>
        <translation>Verarbeitung abgeschlossen: %1</translation>
    </message>
    <message>
        <source>%1; the filter also applies to folder names</source>
        <comment>end-status line when no file was found; %1 is the line</comment>
        <translation>%1; der Filter gilt auch für Ordnernamen</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Really Convert Names</source>
        <comment>title of the question before a real run</comment>
        <translation>Namen wirklich ändern</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>button: go on with the real run</comment>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>&amp;Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the question before an undo</comment>
        <translation>Letzten Lauf rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>button: go on with the undo</comment>
        <translation>&amp;Rückgängig machen</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
</context>
<context>
    <name>sonvira::TPatternControls</name>
    <message>
        <source>Fields in braces: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} pads a number with zeros; {albumartist|artist|&quot;Unknown&quot;} takes the first that is not empty.
[...] is left out when a field inside it is empty; &quot;/&quot; starts a folder below the move-to directory.</source>
        <translation>Felder in geschweiften Klammern: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} füllt eine Zahl mit Nullen auf; {albumartist|artist|&quot;Unknown&quot;} nimmt das erste, das nicht leer ist.
[...] fällt weg, wenn ein Feld darin leer ist; „/“ beginnt einen Ordner unterhalb des Zielverzeichnisses.</translation>
    </message>
    <message>
        <source>Patt&amp;ern Help</source>
        <translation>Musterhilf&amp;e</translation>
    </message>
    <message>
        <source>&amp;Number Clashing Names</source>
        <translation>Gleiche &amp;Namen nummerieren</translation>
    </message>
    <message>
        <source>A file whose new name is taken gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension,
instead of staying where it is with a note.</source>
        <translation>Eine Datei, deren neuer Name schon vergeben ist, erhält vor ihrer Endung „ (2)“, „ (3)“ …,
statt mit einem Hinweis an ihrem Platz zu bleiben.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <comment>a pattern&apos;s fault and where it is</comment>
        <translation>%1 (bei Zeichen %2)</translation>
    </message>
    <message>
        <source>sample tag</source>
        <comment>where the example line&apos;s name comes from</comment>
        <translation>Beispiel-Tag</translation>
    </message>
    <message>
        <source>Example (%1): no name, the file keeps its own</source>
        <translation>Beispiel (%1): kein Name, die Datei behält ihren eigenen</translation>
    </message>
    <message>
        <source>Example (%1): %2</source>
        <translation>Beispiel (%1): %2</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsGrid</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>Enthaltenden &amp;Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsModel</name>
    <message>
        <source>A file of that name exists</source>
        <comment>note</comment>
        <translation>Eine Datei dieses Namens existiert</translation>
    </message>
    <message>
        <source>Name unchanged</source>
        <comment>note</comment>
        <translation>Name unverändert</translation>
    </message>
    <message>
        <source>Some letters cannot be kept</source>
        <comment>note</comment>
        <translation>Einige Buchstaben können nicht erhalten werden</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <comment>note</comment>
        <translation>Gleicher Name wie Zeile %1</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>column title: the note of a row</comment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Bearbeitet: %1</translation>
    </message>
</context>
<context>
    <name>sonvira::TtMainForm</name>
    <message>
        <source>The help page is missing: %1</source>
        <translation>Die Hilfeseite fehlt: %1</translation>
    </message>
    <message>
        <source>Sonvira Help</source>
        <translation>Sonvira-Hilfe</translation>
    </message>
    <message>
        <source>The version page could not be opened: no web browser is set up on this desktop.

%1</source>
        <translation>Die Versionsseite konnte nicht geöffnet werden: Auf diesem Desktop ist kein Webbrowser eingerichtet.

%1</translation>
    </message>
    <message>
        <source>About Sonvira</source>
        <translation>Über Sonvira</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira %1

Gives MP3 files consistent names taken from their ID3 tags.

Settings file: %2</source>
        <translation>Quorvels Sonvira %1

Gibt MP3-Dateien einheitliche Namen aus ihren ID3-Tags.

Einstellungsdatei: %2</translation>
    </message>
    <message>
        <source>The folder could not be opened: no file manager is set up on this desktop.

%1</source>
        <translation>Der Ordner konnte nicht geöffnet werden: Auf diesem Desktop ist keine Dateiverwaltung eingerichtet.

%1</translation>
    </message>
    <message>
        <source>&amp;Directory (Enter a Directory or Click Browse Button)</source>
        <translation>&amp;Verzeichnis (eingeben oder „…“ anklicken)</translation>
    </message>
    <message>
        <source>...</source>
        <comment>browse button</comment>
        <translation>…</translation>
    </message>
    <message>
        <source>Browse For Directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
    <message>
        <source>&amp;Process Sub-Directories</source>
        <translation>&amp;Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Keep All Letters</source>
        <translation>A&amp;lle Buchstaben behalten</translation>
    </message>
    <message>
        <source>New names keep every letter of the tags, accents and other scripts included; only what file systems refuse is left out.
Unticked, names keep Western European letters only.</source>
        <translation>Neue Namen behalten jeden Buchstaben der Tags, auch Akzente und andere Schriften; nur was Dateisysteme ablehnen, fällt weg.
Ohne Haken behalten Namen nur westeuropäische Buchstaben.</translation>
    </message>
    <message>
        <source>Tid&amp;y Up</source>
        <translation>&amp;Aufräumen</translation>
    </message>
    <message>
        <source>With a method that moves files: cover art and other companion files (%1) follow their album, a track&apos;s lyrics follow the track, and the folders the run empties of music are removed.
Test runs show what it would do; Undo puts everything back.</source>
        <translation>Mit einer Umbenennungsart, die Dateien verschiebt: Cover und andere Begleitdateien (%1) folgen ihrem Album, die Liedtexte eines Titels folgen dem Titel, und Ordner, die der Lauf von Musik leert, werden entfernt.
Testläufe zeigen, was geschähe; „Rückgängig“ stellt alles wieder her.</translation>
    </message>
    <message>
        <source>All Aud&amp;io Formats</source>
        <translation>Alle Audio&amp;formate</translation>
    </message>
    <message>
        <source>Also names FLAC, Ogg Vorbis, Opus and MP4/M4A files from their own tags; each keeps its extension.
Only MP3 files are stamped with their old names; the run&apos;s journal keeps every old name for undo.</source>
        <translation>Benennt auch FLAC-, Ogg-Vorbis-, Opus- und MP4/M4A-Dateien nach ihren eigenen Tags; jede behält ihre Endung.
Nur MP3-Dateien erhalten ihren alten Namen als Stempel; das Protokoll des Laufs hält jeden alten Namen zum Rückgängigmachen fest.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding: the code page of tag texts stored as single bytes (ID3v1, and ID3v2 texts marked Latin-1) by taggers of other countries.
Automatic judges it for each folder from all its files&apos; texts. Without Keep All Letters, names keep Western European letters only.</source>
        <translation>Alte Textkodierung: die Codepage von Tag-Texten, die Tagger anderer Länder als Einzelbytes gespeichert haben (ID3v1 und als Latin-1 markierte ID3v2-Texte).
„Automatisch“ bestimmt sie für jeden Ordner aus den Texten all seiner Dateien. Ohne „Alle Buchstaben behalten“ behalten Namen nur westeuropäische Buchstaben.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding</source>
        <translation>Alte Textkodierung</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>code page: Western European, the default</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>code page: judged for each folder</comment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>&amp;Filter (*.*, *OZZY*, *DARKSIDE*)</source>
        <translation>F&amp;ilter (*.*, *OZZY*, *DARKSIDE*)</translation>
    </message>
    <message>
        <source>Rename &amp;Method (Brackets Denote Directories)</source>
        <translation>Umbenennungs&amp;methode (Klammern stehen für Verzeichnisse)</translation>
    </message>
    <message>
        <source>View &amp;Help</source>
        <translation>&amp;Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Directory &amp;To Move Files To (Enter a Directory or Click Browse Button)</source>
        <translation>&amp;Zielverzeichnis zum Verschieben (eingeben oder „…“ anklicken)</translation>
    </message>
    <message>
        <source>Check For &amp;Upgrades</source>
        <translation>Nach Up&amp;dates suchen</translation>
    </message>
    <message>
        <source>&amp;Begin Test</source>
        <translation>&amp;Testlauf starten</translation>
    </message>
    <message>
        <source>Really &amp;Convert Names</source>
        <translation>Namen &amp;wirklich ändern</translation>
    </message>
    <message>
        <source>&amp;Stop Processing</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Undo &amp;Last Run</source>
        <translation>Letzten Lauf rück&amp;gängig machen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Begin Rename</source>
        <translation>Umbenennen s&amp;tarten</translation>
    </message>
    <message>
        <source>&quot;Directory&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>„Verzeichnis“ muss ein vollständiger Pfad sein (beginnend mit /), nicht „%1“.</translation>
    </message>
    <message>
        <source>Unable to Locate Directory: %1</source>
        <translation>Verzeichnis nicht gefunden: %1</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; is empty. Enter the full path of the directory that the files are to be moved to.</source>
        <translation>„Zielverzeichnis zum Verschieben“ ist leer. Geben Sie den vollständigen Pfad des Verzeichnisses ein, in das die Dateien verschoben werden sollen.</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>„Zielverzeichnis zum Verschieben“ muss ein vollständiger Pfad sein (beginnend mit /), nicht „%1“.</translation>
    </message>
    <message>
        <source>Rename the audio files in %1 and its sub-directories?</source>
        <translation>Die Audiodateien in %1 und seinen Unterverzeichnissen umbenennen?</translation>
    </message>
    <message>
        <source>Rename the audio files in %1?</source>
        <translation>Die Audiodateien in %1 umbenennen?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1 and its sub-directories?</source>
        <translation>Die MP3-Dateien in %1 und seinen Unterverzeichnissen umbenennen?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1?</source>
        <translation>Die MP3-Dateien in %1 umbenennen?</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Methode: %1</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is moved into directories below %1.</source>
        <translation>Der ID3v1-Kommentar jeder MP3-Datei wird auf „OLD:“ und ihren alten Namen gesetzt (außer er beginnt schon mit „OLD:“; andere Formate werden nicht beschrieben), dann wird die Datei in Verzeichnisse unterhalb von %1 verschoben.</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is renamed where it lies.</source>
        <translation>Der ID3v1-Kommentar jeder MP3-Datei wird auf „OLD:“ und ihren alten Namen gesetzt (außer er beginnt schon mit „OLD:“; andere Formate werden nicht beschrieben), dann wird die Datei an ihrem Ort umbenannt.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is moved into directories below %1.</source>
        <translation>Der ID3v1-Kommentar jeder Datei wird auf „OLD:“ und ihren alten Namen gesetzt (außer er beginnt schon mit „OLD:“), dann wird die Datei in Verzeichnisse unterhalb von %1 verschoben.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is renamed where it lies.</source>
        <translation>Der ID3v1-Kommentar jeder Datei wird auf „OLD:“ und ihren alten Namen gesetzt (außer er beginnt schon mit „OLD:“), dann wird die Datei an ihrem Ort umbenannt.</translation>
    </message>
    <message numerus="yes">
        <source>The test run of these files listed %Ln files: %1 to rename, %2 with notes, %3 failed.</source>
        <translation>
            <numerusform>Der Testlauf dieser Dateien hat %Ln Datei aufgeführt: %1 umzubenennen, %2 mit Hinweisen, %3 fehlgeschlagen.</numerusform>
            <numerusform>Der Testlauf dieser Dateien hat %Ln Dateien aufgeführt: %1 umzubenennen, %2 mit Hinweisen, %3 fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the undo&apos;s message boxes</comment>
        <translation>Letzten Lauf rückgängig machen</translation>
    </message>
    <message>
        <source>Undo the last rename run?

The files in the table go back to their old names and directories, with their ID3v1 trailers as they were before the run; directories the run made are removed once empty.

To take back: %1
Left alone (the table says why): %2

Journal: %3</source>
        <translation>Den letzten Umbenennungslauf rückgängig machen?

Die Dateien in der Tabelle erhalten ihre alten Namen und Verzeichnisse zurück, mit ihren ID3v1-Trailern wie vor dem Lauf; Verzeichnisse, die der Lauf angelegt hat, werden entfernt, sobald sie leer sind.

Zurückzunehmen: %1
Nicht angetastet (die Tabelle sagt, warum): %2

Protokoll: %3</translation>
    </message>
    <message>
        <source>Nothing of the last rename run is left to undo: its files are back where they were, or the table says why they cannot be taken back.

Journal: %1</source>
        <translation>Vom letzten Umbenennungslauf ist nichts mehr rückgängig zu machen: Seine Dateien sind wieder an ihrem Platz, oder die Tabelle sagt, warum sie nicht zurückgenommen werden können.

Protokoll: %1</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira</source>
        <translation>Quorvels Sonvira</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name: nothing is left of it once the characters that file names cannot hold are taken out.</source>
        <translation>„%1“ kann kein Dateiname sein: Ohne die Zeichen, die Dateinamen nicht enthalten können, bleibt nichts davon übrig.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for a file name.</source>
        <translation>„%1“ ist zu lang für einen Dateinamen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already the new name of row %2.</source>
        <translation>„%1“ ist schon der neue Name von Zeile %2.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists in %2.</source>
        <translation>Eine Datei namens „%1“ existiert bereits in %2.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Changes only</source>
        <translation>Nur Änderungen</translation>
    </message>
    <message>
        <source>Problems only</source>
        <translation>Nur Probleme</translation>
    </message>
    <message>
        <source>Which rows the table shows: all, only those whose file gets a new name, or only failures, rows with a note, files without a name and skipped entries.
The rows hidden are still part of the run.</source>
        <translation>Welche Zeilen die Tabelle zeigt: alle, nur die, deren Datei einen neuen Namen erhält, oder nur Fehler, Zeilen mit Hinweis, Dateien ohne Namen und übersprungene Einträge.
Ausgeblendete Zeilen gehören weiterhin zum Lauf.</translation>
    </message>
    <message>
        <source>Show rows</source>
        <translation>Angezeigte Zeilen</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>Ansi&amp;cht:</translation>
    </message>
    <message>
        <source>Tick the rows to rename (Space ticks or unticks the selected rows); F2 or a double click edits a new name.</source>
        <translation>Umzubenennende Zeilen ankreuzen (die Leertaste kreuzt die ausgewählten Zeilen an oder ab); F2 oder ein Doppelklick bearbeitet einen neuen Namen.</translation>
    </message>
    <message numerus="yes">
        <source>Rename Checked (%n)</source>
        <translation>
            <numerusform>Angekreuzte umbenennen (%n)</numerusform>
            <numerusform>Angekreuzte umbenennen (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames the ticked rows of the test run to the new names shown, without looking through the folders again</source>
        <translation>Benennt die angekreuzten Zeilen des Testlaufs in die gezeigten neuen Namen um, ohne die Ordner erneut zu durchsuchen</translation>
    </message>
    <message numerus="yes">
        <source>Rename the checked files of the test run in %1 to the new names shown?

Checked: %n</source>
        <translation>
            <numerusform>Die angekreuzte Datei des Testlaufs in %1 in den gezeigten neuen Namen umbenennen?

Angekreuzt: %n</numerusform>
            <numerusform>Die angekreuzten Dateien des Testlaufs in %1 in die gezeigten neuen Namen umbenennen?

Angekreuzt: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
