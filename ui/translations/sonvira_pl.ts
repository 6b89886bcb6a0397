<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CoreText</name>
    <message>
        <source>Orig Loc</source>
        <comment>column title: the folder a file was found in</comment>
        <translation>Pierwotne miejsce</translation>
    </message>
    <message>
        <source>Orig Name</source>
        <comment>column title: the file&apos;s name before the run</comment>
        <translation>Pierwotna nazwa</translation>
    </message>
    <message>
        <source>New Loc</source>
        <comment>column title: the folder a file goes to</comment>
        <translation>Nowe miejsce</translation>
    </message>
    <message>
        <source>New Name</source>
        <comment>column title: the file&apos;s new name</comment>
        <translation>Nowa nazwa</translation>
    </message>
    <message>
        <source>Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>Wykonawca - Album - Utwór - Tytuł</translation>
    </message>
    <message>
        <source>Artist - Album - Title</source>
        <comment>rename method</comment>
        <translation>Wykonawca - Album - Tytuł</translation>
    </message>
    <message>
        <source>Artist - Album - Title - Track</source>
        <comment>rename method</comment>
        <translation>Wykonawca - Album - Tytuł - Utwór</translation>
    </message>
    <message>
        <source>Album - Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>Album - Utwór - Wykonawca - Tytuł</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <comment>rename method</comment>
        <translation>Wykonawca - Tytuł</translation>
    </message>
    <message>
        <source>Artist - Album - Track</source>
        <comment>rename method</comment>
        <translation>Wykonawca - Album - Utwór</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Track - Title</source>
        <comment>rename method</comment>
        <translation>[Wykonawca] [Album] Utwór - Tytuł</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Wykonawca] [Album] Wykonawca - Utwór - Tytuł</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Wykonawca] Wykonawca - Album - Utwór - Tytuł</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Wykonawca] Wykonawca - Tytuł</translation>
    </message>
    <message>
        <source>[Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Album] Wykonawca - Utwór - Tytuł</translation>
    </message>
    <message>
        <source>[Album Directory] Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Album] Utwór - Wykonawca - Tytuł</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Wykonawca] [Album] Wykonawca - Album - Utwór - Tytuł</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <comment>rename method: names from the user&apos;s own pattern</comment>
        <translation>Własny wzorzec</translation>
    </message>
    <message>
        <source>Central European (windows-1250)</source>
        <comment>code page</comment>
        <translation>Środkowoeuropejskie (windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (windows-1251)</source>
        <comment>code page</comment>
        <translation>Cyrylica (windows-1251)</translation>
    </message>
    <message>
        <source>Greek (windows-1253)</source>
        <comment>code page</comment>
        <translation>Greckie (windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (windows-1254)</source>
        <comment>code page</comment>
        <translation>Tureckie (windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (windows-1257)</source>
        <comment>code page</comment>
        <translation>Bałtyckie (windows-1257)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <comment>code page</comment>
        <translation>Cyrylica (KOI8-R)</translation>
    </message>
    <message>
        <source>Ukrainian (KOI8-U)</source>
        <comment>code page</comment>
        <translation>Ukraińskie (KOI8-U)</translation>
    </message>
    <message>
        <source>Central European (ISO-8859-2)</source>
        <comment>code page</comment>
        <translation>Środkowoeuropejskie (ISO-8859-2)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO-8859-5)</source>
        <comment>code page</comment>
        <translation>Cyrylica (ISO-8859-5)</translation>
    </message>
    <message>
        <source>Greek (ISO-8859-7)</source>
        <comment>code page</comment>
        <translation>Greckie (ISO-8859-7)</translation>
    </message>
    <message>
        <source>Turkish (ISO-8859-9)</source>
        <comment>code page</comment>
        <translation>Tureckie (ISO-8859-9)</translation>
    </message>
    <message>
        <source>Western European (ISO-8859-15)</source>
        <comment>code page</comment>
        <translation>Zachodnioeuropejskie (ISO-8859-15)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <comment>code page</comment>
        <translation>Japońskie (Shift_JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <comment>code page</comment>
        <translation>Japońskie (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, GB18030)</source>
        <comment>code page</comment>
        <translation>Chińskie uproszczone (GBK, GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <comment>code page</comment>
        <translation>Chińskie tradycyjne (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <comment>code page</comment>
        <translation>Koreańskie (EUC-KR)</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>table cell: the file could not be handled</comment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Error Moving</source>
        <comment>table cell: the file could not be renamed or moved</comment>
        <translation>Błąd przenoszenia</translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>table cell: the entry was passed over</comment>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Not an audio file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Nie jest plikiem dźwiękowym</translation>
    </message>
    <message>
        <source>No Tag Information</source>
        <comment>table cell: the file&apos;s tags give no name</comment>
        <translation>Brak informacji w znacznikach</translation>
    </message>
    <message>
        <source>File changed since it was read</source>
        <comment>table cell</comment>
        <translation>Plik zmienił się od odczytu</translation>
    </message>
    <message>
        <source>Changed since the test run</source>
        <comment>table cell</comment>
        <translation>Zmieniony od przebiegu testowego</translation>
    </message>
    <message>
        <source>A folder of its path is a symbolic link</source>
        <comment>table cell</comment>
        <translation>Katalog na jego ścieżce jest dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>Stays</source>
        <comment>table cell: a companion file stays in its folder</comment>
        <translation>Zostaje</translation>
    </message>
    <message>
        <source>Folder Removed</source>
        <comment>table cell: an emptied folder was removed</comment>
        <translation>Katalog usunięty</translation>
    </message>
    <message>
        <source>The folder&apos;s music goes to several folders</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>Muzyka z katalogu trafia do kilku katalogów</translation>
    </message>
    <message>
        <source>Music stays in the folder</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>Muzyka zostaje w katalogu</translation>
    </message>
    <message>
        <source>Changed since the run; left alone</source>
        <comment>table cell: undo</comment>
        <translation>Zmieniony od przebiegu; pozostawiony</translation>
    </message>
    <message>
        <source>Found neither at its new path nor at its old one</source>
        <comment>table cell: undo</comment>
        <translation>Nie znaleziono ani pod nową, ani pod starą ścieżką</translation>
    </message>
    <message>
        <source>Folder Restored</source>
        <comment>table cell: undo made a removed folder again</comment>
        <translation>Katalog przywrócony</translation>
    </message>
    <message>
        <source>Done Processing</source>
        <comment>status bar: the run has ended</comment>
        <translation>Przetwarzanie zakończone</translation>
    </message>
    <message>
        <source>Unable to Locate Directory</source>
        <comment>error: the directory to process does not exist</comment>
        <translation>Nie można odnaleźć katalogu</translation>
    </message>
    <message>
        <source>No Directory To Move Files To</source>
        <comment>error</comment>
        <translation>Brak katalogu docelowego</translation>
    </message>
    <message>
        <source>No Rename Option for Selection</source>
        <comment>error: no rename method is chosen</comment>
        <translation>Nie wybrano metody zmiany nazw</translation>
    </message>
    <message>
        <source>No Rename Run to Undo</source>
        <comment>message</comment>
        <translation>Brak przebiegu zmiany nazw do cofnięcia</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <comment>error: a file could not be read</comment>
        <translation>Błąd odczytu pliku</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <comment>error: a file could not be written</comment>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>The pattern is empty</source>
        <comment>pattern fault</comment>
        <translation>Wzorzec jest pusty</translation>
    </message>
    <message>
        <source>The pattern is not valid UTF-8 text</source>
        <comment>pattern fault</comment>
        <translation>Wzorzec nie jest poprawnym tekstem UTF-8</translation>
    </message>
    <message>
        <source>The pattern cannot start with &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>Wzorzec nie może zaczynać się od „/”</translation>
    </message>
    <message>
        <source>A directory level between two &quot;/&quot; is empty</source>
        <comment>pattern fault</comment>
        <translation>Poziom katalogu między dwoma „/” jest pusty</translation>
    </message>
    <message>
        <source>A directory level cannot be &quot;.&quot; or &quot;..&quot;</source>
        <comment>pattern fault</comment>
        <translation>Poziom katalogu nie może być „.” ani „..”</translation>
    </message>
    <message>
        <source>A &quot;}&quot; closes no field (write &quot;}}&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>„}” nie zamyka żadnego pola (aby uzyskać sam znak, wpisz „}}”)</translation>
    </message>
    <message>
        <source>A &quot;]&quot; closes no group (write &quot;]]&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>„]” nie zamyka żadnej grupy (aby uzyskać sam znak, wpisz „]]”)</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>„[” nie zostaje zamknięty</translation>
    </message>
    <message>
        <source>The pattern must end with a file name after the last &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>Wzorzec musi kończyć się nazwą pliku po ostatnim „/”</translation>
    </message>
    <message>
        <source>The &quot;{&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>„{” nie zostaje zamknięty</translation>
    </message>
    <message>
        <source>The quoted text is never closed</source>
        <comment>pattern fault</comment>
        <translation>Tekst w cudzysłowie nie zostaje zamknięty</translation>
    </message>
    <message>
        <source>The character &quot;/&quot; cannot be part of a quoted text</source>
        <comment>pattern fault</comment>
        <translation>Znak „/” nie może być częścią tekstu w cudzysłowie</translation>
    </message>
    <message>
        <source>A quoted text must end the field</source>
        <comment>pattern fault</comment>
        <translation>Tekst w cudzysłowie musi kończyć pole</translation>
    </message>
    <message>
        <source>A field name is missing</source>
        <comment>pattern fault</comment>
        <translation>Brak nazwy pola</translation>
    </message>
    <message>
        <source>A width is a number from 1 to 9</source>
        <comment>pattern fault</comment>
        <translation>Szerokość to liczba od 1 do 9</translation>
    </message>
    <message>
        <source>Only a number field takes a width</source>
        <comment>pattern fault</comment>
        <translation>Szerokość przyjmuje tylko pole liczbowe</translation>
    </message>
    <message>
        <source>Expected &quot;|&quot; or &quot;}&quot; after the field</source>
        <comment>pattern fault</comment>
        <translation>Po polu oczekiwano „|” lub „}”</translation>
    </message>
    <message>
        <source>A control character cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>Znak sterujący nie może być częścią nazwy</translation>
    </message>
    <message>
        <source>Processing Directory: %1</source>
        <comment>status bar; %1 is a folder</comment>
        <translation>Przetwarzanie katalogu: %1</translation>
    </message>
    <message>
        <source>Undoing Run: %1</source>
        <comment>status bar; %1 is the run&apos;s journal</comment>
        <translation>Cofanie przebiegu: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <comment>error; %1 is a file, %2 the system&apos;s reason</comment>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot remove the folder. %1</source>
        <comment>table cell; %1 is the system&apos;s reason</comment>
        <translation>Nie można usunąć katalogu. %1</translation>
    </message>
    <message>
        <source>Unknown field &quot;%1&quot;</source>
        <comment>pattern fault; %1 is what the user wrote in braces</comment>
        <translation>Nieznane pole „%1”</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>Znak „%1” nie może być częścią nazwy</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>Nie udało się zapisać „%1”</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <comment>end-status line</comment>
        <translation>
            <numerusform>%Ln plik</numerusform>
            <numerusform>%Ln pliki</numerusform>
            <numerusform>%Ln plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln to rename</source>
        <comment>end-status line: files a real run would rename</comment>
        <translation>
            <numerusform>%Ln do zmiany nazwy</numerusform>
            <numerusform>%Ln do zmiany nazwy</numerusform>
            <numerusform>%Ln do zmiany nazwy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln renamed</source>
        <comment>end-status line: files renamed</comment>
        <translation>
            <numerusform>%Ln ze zmienioną nazwą</numerusform>
            <numerusform>%Ln ze zmienioną nazwą</numerusform>
            <numerusform>%Ln ze zmienioną nazwą</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <comment>end-status line: files that failed</comment>
        <translation>
            <numerusform>%Ln z błędem</numerusform>
            <numerusform>%Ln z błędem</numerusform>
            <numerusform>%Ln z błędem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln with notes</source>
        <comment>end-status line: files whose row has a note</comment>
        <translation>
            <numerusform>%Ln z uwagą</numerusform>
            <numerusform>%Ln z uwagami</numerusform>
            <numerusform>%Ln z uwagami</numerusform>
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
            <numerusform>%Ln plik towarzyszący do przeniesienia</numerusform>
            <numerusform>%Ln pliki towarzyszące do przeniesienia</numerusform>
            <numerusform>%Ln plików towarzyszących do przeniesienia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln companions moved</source>
        <comment>end-status line: cover art and other companion files</comment>
        <translation>
            <numerusform>%Ln plik towarzyszący przeniesiony</numerusform>
            <numerusform>%Ln pliki towarzyszące przeniesione</numerusform>
            <numerusform>%Ln plików towarzyszących przeniesionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders to remove</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln katalog do usunięcia</numerusform>
            <numerusform>%Ln katalogi do usunięcia</numerusform>
            <numerusform>%Ln katalogów do usunięcia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders removed</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln katalog usunięty</numerusform>
            <numerusform>%Ln katalogi usunięte</numerusform>
            <numerusform>%Ln katalogów usuniętych</numerusform>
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
        <translation>Przetwarzanie zakończone (zatrzymane): %1</translation>
    </message>
    <message>
        <source>Done Processing: %1</source>
        <comment>end-status line; %1 is its counts</comment>
        <translation>Przetwarzanie zakończone: %1</translation>
    </message>
    <message>
        <source>%1; the filter also applies to folder names</source>
        <comment>end-status line when no file was found; %1 is the line</comment>
        <translation>%1; filtr dotyczy też nazw katalogów</translation>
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
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Really Convert Names</source>
        <comment>title of the question before a real run</comment>
        <translation>Naprawdę zmień nazwy</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>button: go on with the real run</comment>
        <translation>&amp;Zmień nazwy</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>Nie pytaj &amp;więcej</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the question before an undo</comment>
        <translation>Cofnij ostatnie uruchomienie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>button: go on with the undo</comment>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Wybierz katalog</translation>
    </message>
</context>
<context>
    <name>sonvira::TPatternControls</name>
    <message>
        <source>Fields in braces: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} pads a number with zeros; {albumartist|artist|&quot;Unknown&quot;} takes the first that is not empty.
[...] is left out when a field inside it is empty; &quot;/&quot; starts a folder below the move-to directory.</source>
        <translation>Pola w nawiasach klamrowych: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} uzupełnia liczbę zerami; {albumartist|artist|&quot;Unknown&quot;} bierze pierwsze niepuste.
[...] jest pomijane, gdy pole w środku jest puste; „/” zaczyna katalog w katalogu docelowym.</translation>
    </message>
    <message>
        <source>Patt&amp;ern Help</source>
        <translation>Pomoc do &amp;wzorców</translation>
    </message>
    <message>
        <source>&amp;Number Clashing Names</source>
        <translation>Numeru&amp;j powtarzające się nazwy</translation>
    </message>
    <message>
        <source>A file whose new name is taken gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension,
instead of staying where it is with a note.</source>
        <translation>Plik, którego nowa nazwa jest zajęta, dostaje „ (2)”, „ (3)”… przed rozszerzeniem,
zamiast zostać na miejscu z uwagą.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <comment>a pattern&apos;s fault and where it is</comment>
        <translation>%1 (przy znaku %2)</translation>
    </message>
    <message>
        <source>sample tag</source>
        <comment>where the example line&apos;s name comes from</comment>
        <translation>przykładowy znacznik</translation>
    </message>
    <message>
        <source>Example (%1): no name, the file keeps its own</source>
        <translation>Przykład (%1): brak nazwy, plik zachowuje własną</translation>
    </message>
    <message>
        <source>Example (%1): %2</source>
        <translation>Przykład (%1): %2</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsGrid</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Otwórz katalog zawierający</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsModel</name>
    <message>
        <source>A file of that name exists</source>
        <comment>note</comment>
        <translation>Plik o tej nazwie istnieje</translation>
    </message>
    <message>
        <source>Name unchanged</source>
        <comment>note</comment>
        <translation>Nazwa bez zmian</translation>
    </message>
    <message>
        <source>Some letters cannot be kept</source>
        <comment>note</comment>
        <translation>Niektórych liter nie da się zachować</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <comment>note</comment>
        <translation>Ta sama nowa nazwa co w wierszu %1</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>column title: the note of a row</comment>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Zmieniono: %1</translation>
    </message>
</context>
<context>
    <name>sonvira::TtMainForm</name>
    <message>
        <source>The help page is missing: %1</source>
        <translation>Brak strony pomocy: %1</translation>
    </message>
    <message>
        <source>Sonvira Help</source>
        <translation>Pomoc Sonvira</translation>
    </message>
    <message>
        <source>The version page could not be opened: no web browser is set up on this desktop.

%1</source>
        <translation>Nie udało się otworzyć strony wersji: na tym pulpicie nie skonfigurowano przeglądarki internetowej.

%1</translation>
    </message>
    <message>
        <source>About Sonvira</source>
        <translation>O programie Sonvira</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira %1

Gives MP3 files consistent names taken from their ID3 tags.

Settings file: %2</source>
        <translation>Sonvira firmy Quorvel %1

Nadaje plikom MP3 spójne nazwy na podstawie ich znaczników ID3.

Plik ustawień: %2</translation>
    </message>
    <message>
        <source>The folder could not be opened: no file manager is set up on this desktop.

%1</source>
        <translation>Nie udało się otworzyć katalogu: na tym pulpicie nie skonfigurowano menedżera plików.

%1</translation>
    </message>
    <message>
        <source>&amp;Directory (Enter a Directory or Click Browse Button)</source>
        <translation>&amp;Katalog (wpisz katalog lub kliknij „…”)</translation>
    </message>
    <message>
        <source>...</source>
        <comment>browse button</comment>
        <translation>…</translation>
    </message>
    <message>
        <source>Browse For Directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>&amp;Process Sub-Directories</source>
        <translation>Uwzględnij &amp;podkatalogi</translation>
    </message>
    <message>
        <source>&amp;Keep All Letters</source>
        <translation>Zachowaj wszystkie &amp;litery</translation>
    </message>
    <message>
        <source>New names keep every letter of the tags, accents and other scripts included; only what file systems refuse is left out.
Unticked, names keep Western European letters only.</source>
        <translation>Nowe nazwy zachowują każdą literę znaczników, także znaki diakrytyczne i inne pisma; pomijane jest tylko to, czego systemy plików nie przyjmują.
Bez zaznaczenia nazwy zachowują tylko litery zachodnioeuropejskie.</translation>
    </message>
    <message>
        <source>Tid&amp;y Up</source>
        <translation>&amp;Uporządkuj</translation>
    </message>
    <message>
        <source>With a method that moves files: cover art and other companion files (%1) follow their album, a track&apos;s lyrics follow the track, and the folders the run empties of music are removed.
Test runs show what it would do; Undo puts everything back.</source>
        <translation>Przy metodzie, która przenosi pliki: okładki i inne pliki towarzyszące (%1) idą za swoim albumem, tekst utworu idzie za utworem, a katalogi, z których przebieg zabrał całą muzykę, są usuwane.
Przebiegi testowe pokazują, co by się stało; cofnięcie przywraca wszystko.</translation>
    </message>
    <message>
        <source>All Aud&amp;io Formats</source>
        <translation>Wszystkie formaty &amp;audio</translation>
    </message>
    <message>
        <source>Also names FLAC, Ogg Vorbis, Opus and MP4/M4A files from their own tags; each keeps its extension.
Only MP3 files are stamped with their old names; the run&apos;s journal keeps every old name for undo.</source>
        <translation>Nadaje nazwy także plikom FLAC, Ogg Vorbis, Opus i MP4/M4A na podstawie ich własnych znaczników; każdy zachowuje swoje rozszerzenie.
Tylko pliki MP3 dostają zapis starej nazwy; dziennik przebiegu przechowuje każdą starą nazwę do cofnięcia.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding: the code page of tag texts stored as single bytes (ID3v1, and ID3v2 texts marked Latin-1) by taggers of other countries.
Automatic judges it for each folder from all its files&apos; texts. Without Keep All Letters, names keep Western European letters only.</source>
        <translation>Kodowanie starych tekstów: strona kodowa tekstów znaczników zapisanych jednobajtowo (ID3v1 oraz teksty ID3v2 oznaczone jako Latin-1) przez programy z innych krajów.
„Automatycznie” ustala ją dla każdego katalogu na podstawie tekstów wszystkich jego plików. Bez „Zachowaj wszystkie litery” nazwy zachowują tylko litery zachodnioeuropejskie.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding</source>
        <translation>Kodowanie starych tekstów</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>code page: Western European, the default</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>code page: judged for each folder</comment>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>&amp;Filter (*.*, *OZZY*, *DARKSIDE*)</source>
        <translation>&amp;Filtr (*.*, *OZZY*, *DARKSIDE*)</translation>
    </message>
    <message>
        <source>Rename &amp;Method (Brackets Denote Directories)</source>
        <translation>&amp;Metoda zmiany nazw (nawiasy oznaczają katalogi)</translation>
    </message>
    <message>
        <source>View &amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Directory &amp;To Move Files To (Enter a Directory or Click Browse Button)</source>
        <translation>Katalog &amp;docelowy (wpisz katalog lub kliknij „…”)</translation>
    </message>
    <message>
        <source>Check For &amp;Upgrades</source>
        <translation>Sprawdź aktualizacj&amp;e</translation>
    </message>
    <message>
        <source>&amp;Begin Test</source>
        <translation>Rozpocz&amp;nij test</translation>
    </message>
    <message>
        <source>Really &amp;Convert Names</source>
        <translation>Naprawdę &amp;zmień nazwy</translation>
    </message>
    <message>
        <source>&amp;Stop Processing</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Undo &amp;Last Run</source>
        <translation>Cofnij ostatnie uruc&amp;homienie</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O pro&amp;gramie</translation>
    </message>
    <message>
        <source>&amp;Begin Rename</source>
        <translation>Rozpocz&amp;nij zmianę nazw</translation>
    </message>
    <message>
        <source>&quot;Directory&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>„Katalog” musi być pełną ścieżką (zaczynającą się od /), a nie „%1”.</translation>
    </message>
    <message>
        <source>Unable to Locate Directory: %1</source>
        <translation>Nie można odnaleźć katalogu: %1</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; is empty. Enter the full path of the directory that the files are to be moved to.</source>
        <translation>„Katalog docelowy” jest pusty. Wpisz pełną ścieżkę katalogu, do którego mają zostać przeniesione pliki.</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>„Katalog docelowy” musi być pełną ścieżką (zaczynającą się od /), a nie „%1”.</translation>
    </message>
    <message>
        <source>Rename the audio files in %1 and its sub-directories?</source>
        <translation>Zmienić nazwy plików dźwiękowych w %1 i jego podkatalogach?</translation>
    </message>
    <message>
        <source>Rename the audio files in %1?</source>
        <translation>Zmienić nazwy plików dźwiękowych w %1?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1 and its sub-directories?</source>
        <translation>Zmienić nazwy plików MP3 w %1 i jego podkatalogach?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1?</source>
        <translation>Zmienić nazwy plików MP3 w %1?</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Metoda: %1</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is moved into directories below %1.</source>
        <translation>Komentarz ID3v1 każdego pliku MP3 otrzymuje „OLD:” i jego starą nazwę (chyba że już zaczyna się od „OLD:”; inne formaty nie są zapisywane), a następnie plik jest przenoszony do katalogów w %1.</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is renamed where it lies.</source>
        <translation>Komentarz ID3v1 każdego pliku MP3 otrzymuje „OLD:” i jego starą nazwę (chyba że już zaczyna się od „OLD:”; inne formaty nie są zapisywane), a następnie nazwa pliku jest zmieniana na miejscu.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is moved into directories below %1.</source>
        <translation>Komentarz ID3v1 każdego pliku otrzymuje „OLD:” i jego starą nazwę (chyba że już zaczyna się od „OLD:”), a następnie plik jest przenoszony do katalogów w %1.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is renamed where it lies.</source>
        <translation>Komentarz ID3v1 każdego pliku otrzymuje „OLD:” i jego starą nazwę (chyba że już zaczyna się od „OLD:”), a następnie nazwa pliku jest zmieniana na miejscu.</translation>
    </message>
    <message numerus="yes">
        <source>The test run of these files listed %Ln files: %1 to rename, %2 with notes, %3 failed.</source>
        <translation>
            <numerusform>Przebieg testowy tych plików wykazał %Ln plik: do zmiany nazwy %1, z uwagami %2, z błędem %3.</numerusform>
            <numerusform>Przebieg testowy tych plików wykazał %Ln pliki: do zmiany nazwy %1, z uwagami %2, z błędem %3.</numerusform>
            <numerusform>Przebieg testowy tych plików wykazał %Ln plików: do zmiany nazwy %1, z uwagami %2, z błędem %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the undo&apos;s message boxes</comment>
        <translation>Cofnij ostatnie uruchomienie</translation>
    </message>
    <message>
        <source>Undo the last rename run?

The files in the table go back to their old names and directories, with their ID3v1 trailers as they were before the run; directories the run made are removed once empty.

To take back: %1
Left alone (the table says why): %2

Journal: %3</source>
        <translation>Cofnąć ostatni przebieg zmiany nazw?

Pliki z tabeli wrócą do swoich starych nazw i katalogów, z blokami ID3v1 takimi jak przed przebiegiem; katalogi utworzone przez przebieg zostaną usunięte, gdy będą puste.

Do cofnięcia: %1
Pozostawione (tabela podaje powód): %2

Dziennik: %3</translation>
    </message>
    <message>
        <source>Nothing of the last rename run is left to undo: its files are back where they were, or the table says why they cannot be taken back.

Journal: %1</source>
        <translation>Z ostatniego przebiegu zmiany nazw nie ma już czego cofać: jego pliki są z powrotem na miejscu albo tabela podaje, dlaczego nie można ich przywrócić.

Dziennik: %1</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira</source>
        <translation>Sonvira firmy Quorvel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name: nothing is left of it once the characters that file names cannot hold are taken out.</source>
        <translation>„%1” nie może być nazwą pliku: nic z niej nie zostaje po usunięciu znaków, których nazwy plików nie mogą zawierać.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for a file name.</source>
        <translation>„%1” to zbyt długa nazwa pliku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already the new name of row %2.</source>
        <translation>„%1” jest już nową nazwą w wierszu %2.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists in %2.</source>
        <translation>Plik o nazwie „%1” już istnieje w %2.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Changes only</source>
        <translation>Tylko zmiany</translation>
    </message>
    <message>
        <source>Problems only</source>
        <translation>Tylko problemy</translation>
    </message>
    <message>
        <source>Which rows the table shows: all, only those whose file gets a new name, or only failures, rows with a note, files without a name and skipped entries.
The rows hidden are still part of the run.</source>
        <translation>Które wiersze pokazuje tabela: wszystkie, tylko te, których plik dostaje nową nazwę, albo tylko błędy, wiersze z uwagą, pliki bez nazwy i pominięte wpisy.
Ukryte wiersze nadal należą do przebiegu.</translation>
    </message>
    <message>
        <source>Show rows</source>
        <translation>Wyświetlane wiersze</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>Wyśw&amp;ietl:</translation>
    </message>
    <message>
        <source>Tick the rows to rename (Space ticks or unticks the selected rows); F2 or a double click edits a new name.</source>
        <translation>Zaznacz wiersze do zmiany nazwy (Spacja zaznacza lub odznacza wybrane wiersze); F2 lub dwukrotne kliknięcie edytuje nową nazwę.</translation>
    </message>
    <message numerus="yes">
        <source>Rename Checked (%n)</source>
        <translation>
            <numerusform>Zmień nazwy zaznaczonych (%n)</numerusform>
            <numerusform>Zmień nazwy zaznaczonych (%n)</numerusform>
            <numerusform>Zmień nazwy zaznaczonych (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames the ticked rows of the test run to the new names shown, without looking through the folders again</source>
        <translation>Zmienia nazwy zaznaczonych wierszy przebiegu testowego na pokazane nowe nazwy, bez ponownego przeglądania katalogów</translation>
    </message>
    <message numerus="yes">
        <source>Rename the checked files of the test run in %1 to the new names shown?

Checked: %n</source>
        <translation>
            <numerusform>Zmienić nazwy zaznaczonych plików przebiegu testowego w %1 na pokazane nowe nazwy?

Zaznaczone: %n</numerusform>
            <numerusform>Zmienić nazwy zaznaczonych plików przebiegu testowego w %1 na pokazane nowe nazwy?

Zaznaczone: %n</numerusform>
            <numerusform>Zmienić nazwy zaznaczonych plików przebiegu testowego w %1 na pokazane nowe nazwy?

Zaznaczone: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
