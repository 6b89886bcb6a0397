<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CoreText</name>
    <message>
        <source>Orig Loc</source>
        <comment>column title: the folder a file was found in</comment>
        <translation>Исходное место</translation>
    </message>
    <message>
        <source>Orig Name</source>
        <comment>column title: the file&apos;s name before the run</comment>
        <translation>Исходное имя</translation>
    </message>
    <message>
        <source>New Loc</source>
        <comment>column title: the folder a file goes to</comment>
        <translation>Новое место</translation>
    </message>
    <message>
        <source>New Name</source>
        <comment>column title: the file&apos;s new name</comment>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>Артист - Альбом - Трек - Название</translation>
    </message>
    <message>
        <source>Artist - Album - Title</source>
        <comment>rename method</comment>
        <translation>Артист - Альбом - Название</translation>
    </message>
    <message>
        <source>Artist - Album - Title - Track</source>
        <comment>rename method</comment>
        <translation>Артист - Альбом - Название - Трек</translation>
    </message>
    <message>
        <source>Album - Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>Альбом - Трек - Артист - Название</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <comment>rename method</comment>
        <translation>Артист - Название</translation>
    </message>
    <message>
        <source>Artist - Album - Track</source>
        <comment>rename method</comment>
        <translation>Артист - Альбом - Трек</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Track - Title</source>
        <comment>rename method</comment>
        <translation>[Артист] [Альбом] Трек - Название</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Артист] [Альбом] Артист - Трек - Название</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Артист] Артист - Альбом - Трек - Название</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Артист] Артист - Название</translation>
    </message>
    <message>
        <source>[Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Альбом] Артист - Трек - Название</translation>
    </message>
    <message>
        <source>[Album Directory] Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Альбом] Трек - Артист - Название</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Артист] [Альбом] Артист - Альбом - Трек - Название</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <comment>rename method: names from the user&apos;s own pattern</comment>
        <translation>Свой шаблон</translation>
    </message>
    <message>
        <source>Central European (windows-1250)</source>
        <comment>code page</comment>
        <translation>Центральноевропейская (windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (windows-1251)</source>
        <comment>code page</comment>
        <translation>Кириллица (windows-1251)</translation>
    </message>
    <message>
        <source>Greek (windows-1253)</source>
        <comment>code page</comment>
        <translation>Греческая (windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (windows-1254)</source>
        <comment>code page</comment>
        <translation>Турецкая (windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (windows-1257)</source>
        <comment>code page</comment>
        <translation>Балтийская (windows-1257)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <comment>code page</comment>
        <translation>Кириллица (KOI8-R)</translation>
    </message>
    <message>
        <source>Ukrainian (KOI8-U)</source>
        <comment>code page</comment>
        <translation>Украинская (KOI8-U)</translation>
    </message>
    <message>
        <source>Central European (ISO-8859-2)</source>
        <comment>code page</comment>
        <translation>Центральноевропейская (ISO-8859-2)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO-8859-5)</source>
        <comment>code page</comment>
        <translation>Кириллица (ISO-8859-5)</translation>
    </message>
    <message>
        <source>Greek (ISO-8859-7)</source>
        <comment>code page</comment>
        <translation>Греческая (ISO-8859-7)</translation>
    </message>
    <message>
        <source>Turkish (ISO-8859-9)</source>
        <comment>code page</comment>
        <translation>Турецкая (ISO-8859-9)</translation>
    </message>
    <message>
        <source>Western European (ISO-8859-15)</source>
        <comment>code page</comment>
        <translation>Западноевропейская (ISO-8859-15)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <comment>code page</comment>
        <translation>Японская (Shift_JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <comment>code page</comment>
        <translation>Японская (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, GB18030)</source>
        <comment>code page</comment>
        <translation>Китайская упрощённая (GBK, GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <comment>code page</comment>
        <translation>Китайская традиционная (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <comment>code page</comment>
        <translation>Корейская (EUC-KR)</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>table cell: the file could not be handled</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Error Moving</source>
        <comment>table cell: the file could not be renamed or moved</comment>
        <translation>Ошибка перемещения</translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>table cell: the entry was passed over</comment>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Символическая ссылка</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>Not an audio file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Не аудиофайл</translation>
    </message>
    <message>
        <source>No Tag Information</source>
        <comment>table cell: the file&apos;s tags give no name</comment>
        <translation>Нет сведений в тегах</translation>
    </message>
    <message>
        <source>File changed since it was read</source>
        <comment>table cell</comment>
        <translation>Файл изменён после чтения</translation>
    </message>
    <message>
        <source>Changed since the test run</source>
        <comment>table cell</comment>
        <translation>Изменён после пробного запуска</translation>
    </message>
    <message>
        <source>A folder of its path is a symbolic link</source>
        <comment>table cell</comment>
        <translation>Папка на его пути — символическая ссылка</translation>
    </message>
    <message>
        <source>Stays</source>
        <comment>table cell: a companion file stays in its folder</comment>
        <translation>Остаётся</translation>
    </message>
    <message>
        <source>Folder Removed</source>
        <comment>table cell: an emptied folder was removed</comment>
        <translation>Папка удалена</translation>
    </message>
    <message>
        <source>The folder&apos;s music goes to several folders</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>Музыка папки уходит в несколько папок</translation>
    </message>
    <message>
        <source>Music stays in the folder</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>Музыка остаётся в папке</translation>
    </message>
    <message>
        <source>Changed since the run; left alone</source>
        <comment>table cell: undo</comment>
        <translation>Изменён после запуска; не тронут</translation>
    </message>
    <message>
        <source>Found neither at its new path nor at its old one</source>
        <comment>table cell: undo</comment>
        <translation>Не найден ни по новому, ни по старому пути</translation>
    </message>
    <message>
        <source>Folder Restored</source>
        <comment>table cell: undo made a removed folder again</comment>
        <translation>Папка восстановлена</translation>
    </message>
    <message>
        <source>Done Processing</source>
        <comment>status bar: the run has ended</comment>
        <translation>Обработка завершена</translation>
    </message>
    <message>
        <source>Unable to Locate Directory</source>
        <comment>error: the directory to process does not exist</comment>
        <translation>Папка не найдена</translation>
    </message>
    <message>
        <source>No Directory To Move Files To</source>
        <comment>error</comment>
        <translation>Не указана папка для перемещения файлов</translation>
    </message>
    <message>
        <source>No Rename Option for Selection</source>
        <comment>error: no rename method is chosen</comment>
        <translation>Не выбран способ переименования</translation>
    </message>
    <message>
        <source>No Rename Run to Undo</source>
        <comment>message</comment>
        <translation>Нет запуска переименования для отмены</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <comment>error: a file could not be read</comment>
        <translation>Ошибка чтения файла</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <comment>error: a file could not be written</comment>
        <translation>Ошибка записи файла</translation>
    </message>
    <message>
        <source>The pattern is empty</source>
        <comment>pattern fault</comment>
        <translation>Шаблон пуст</translation>
    </message>
    <message>
        <source>The pattern is not valid UTF-8 text</source>
        <comment>pattern fault</comment>
        <translation>Шаблон не является допустимым текстом UTF-8</translation>
    </message>
    <message>
        <source>The pattern cannot start with &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>Шаблон не может начинаться с «/»</translation>
    </message>
    <message>
        <source>A directory level between two &quot;/&quot; is empty</source>
        <comment>pattern fault</comment>
        <translation>Уровень папки между двумя «/» пуст</translation>
    </message>
    <message>
        <source>A directory level cannot be &quot;.&quot; or &quot;..&quot;</source>
        <comment>pattern fault</comment>
        <translation>Уровень папки не может быть «.» или «..»</translation>
    </message>
    <message>
        <source>A &quot;}&quot; closes no field (write &quot;}}&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>«}» не закрывает ни одного поля (для самого знака напишите «}}»)</translation>
    </message>
    <message>
        <source>A &quot;]&quot; closes no group (write &quot;]]&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>«]» не закрывает ни одной группы (для самого знака напишите «]]»)</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>«[» нигде не закрыта</translation>
    </message>
    <message>
        <source>The pattern must end with a file name after the last &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>Шаблон должен заканчиваться именем файла после последней «/»</translation>
    </message>
    <message>
        <source>The &quot;{&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>«{» нигде не закрыта</translation>
    </message>
    <message>
        <source>The quoted text is never closed</source>
        <comment>pattern fault</comment>
        <translation>Текст в кавычках нигде не закрыт</translation>
    </message>
    <message>
        <source>The character &quot;/&quot; cannot be part of a quoted text</source>
        <comment>pattern fault</comment>
        <translation>Знак «/» не может входить в текст в кавычках</translation>
    </message>
    <message>
        <source>A quoted text must end the field</source>
        <comment>pattern fault</comment>
        <translation>Текст в кавычках должен завершать поле</translation>
    </message>
    <message>
        <source>A field name is missing</source>
        <comment>pattern fault</comment>
        <translation>Не указано имя поля</translation>
    </message>
    <message>
        <source>A width is a number from 1 to 9</source>
        <comment>pattern fault</comment>
        <translation>Ширина — это число от 1 до 9</translation>
    </message>
    <message>
        <source>Only a number field takes a width</source>
        <comment>pattern fault</comment>
        <translation>Ширину допускает только числовое поле</translation>
    </message>
    <message>
        <source>Expected &quot;|&quot; or &quot;}&quot; after the field</source>
        <comment>pattern fault</comment>
        <translation>После поля ожидается «|» или «}»</translation>
    </message>
    <message>
        <source>A control character cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>Управляющий символ не может входить в имя</translation>
    </message>
    <message>
        <source>Processing Directory: %1</source>
        <comment>status bar; %1 is a folder</comment>
        <translation>Обработка папки: %1</translation>
    </message>
    <message>
        <source>Undoing Run: %1</source>
        <comment>status bar; %1 is the run&apos;s journal</comment>
        <translation>Отмена запуска: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <comment>error; %1 is a file, %2 the system&apos;s reason</comment>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot remove the folder. %1</source>
        <comment>table cell; %1 is the system&apos;s reason</comment>
        <translation>Не удаётся удалить папку. %1</translation>
    </message>
    <message>
        <source>Unknown field &quot;%1&quot;</source>
        <comment>pattern fault; %1 is what the user wrote in braces</comment>
        <translation>Неизвестное поле «%1»</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>Знак «%1» не может входить в имя</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>Неверный тип данных для «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>Не удалось сохранить «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <comment>end-status line</comment>
        <translation>
            <numerusform>%Ln файл</numerusform>
            <numerusform>%Ln файла</numerusform>
            <numerusform>%Ln файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln to rename</source>
        <comment>end-status line: files a real run would rename</comment>
        <translation>
            <numerusform>%Ln к переименованию</numerusform>
            <numerusform>%Ln к переименованию</numerusform>
            <numerusform>%Ln к переименованию</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln renamed</source>
        <comment>end-status line: files renamed</comment>
        <translation>
            <numerusform>%Ln переименован</numerusform>
            <numerusform>%Ln переименовано</numerusform>
            <numerusform>%Ln переименовано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <comment>end-status line: files that failed</comment>
        <translation>
            <numerusform>%Ln с ошибкой</numerusform>
            <numerusform>%Ln с ошибкой</numerusform>
            <numerusform>%Ln с ошибкой</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln with notes</source>
        <comment>end-status line: files whose row has a note</comment>
        <translation>
            <numerusform>%Ln с примечанием</numerusform>
            <numerusform>%Ln с примечаниями</numerusform>
            <numerusform>%Ln с примечаниями</numerusform>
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
            <numerusform>%Ln сопутствующий файл к перемещению</numerusform>
            <numerusform>%Ln сопутствующих файла к перемещению</numerusform>
            <numerusform>%Ln сопутствующих файлов к перемещению</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln companions moved</source>
        <comment>end-status line: cover art and other companion files</comment>
        <translation>
            <numerusform>%Ln сопутствующий файл перемещён</numerusform>
            <numerusform>%Ln сопутствующих файла перемещено</numerusform>
            <numerusform>%Ln сопутствующих файлов перемещено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders to remove</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln папка к удалению</numerusform>
            <numerusform>%Ln папки к удалению</numerusform>
            <numerusform>%Ln папок к удалению</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders removed</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln папка удалена</numerusform>
            <numerusform>%Ln папки удалено</numerusform>
            <numerusform>%Ln папок удалено</numerusform>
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
        <translation>Обработка завершена (остановлена): %1</translation>
    </message>
    <message>
        <source>Done Processing: %1</source>
        <comment>end-status line; %1 is its counts</comment>
        <translation>Обработка завершена: %1</translation>
    </message>
    <message>
        <source>%1; the filter also applies to folder names</source>
        <comment>end-status line when no file was found; %1 is the line</comment>
        <translation>%1; фильтр применяется и к именам папок</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Really Convert Names</source>
        <comment>title of the question before a real run</comment>
        <translation>Действительно переименовать</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>button: go on with the real run</comment>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>Больше не &amp;спрашивать</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the question before an undo</comment>
        <translation>Отмена последнего запуска</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>button: go on with the undo</comment>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>sonvira::TPatternControls</name>
    <message>
        <source>Fields in braces: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} pads a number with zeros; {albumartist|artist|&quot;Unknown&quot;} takes the first that is not empty.
[...] is left out when a field inside it is empty; &quot;/&quot; starts a folder below the move-to directory.</source>
        <translation>Поля в фигурных скобках: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} дополняет число нулями; {albumartist|artist|&quot;Unknown&quot;} берёт первое непустое.
[...] опускается, если поле внутри пусто; «/» начинает папку внутри папки для перемещения.</translation>
    </message>
    <message>
        <source>Patt&amp;ern Help</source>
        <translation>Справка по &amp;шаблонам</translation>
    </message>
    <message>
        <source>&amp;Number Clashing Names</source>
        <translation>Н&amp;умеровать совпадающие имена</translation>
    </message>
    <message>
        <source>A file whose new name is taken gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension,
instead of staying where it is with a note.</source>
        <translation>Файл, новое имя которого уже занято, получает « (2)», « (3)»… перед расширением,
вместо того чтобы остаться на месте с примечанием.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <comment>a pattern&apos;s fault and where it is</comment>
        <translation>%1 (в символе %2)</translation>
    </message>
    <message>
        <source>sample tag</source>
        <comment>where the example line&apos;s name comes from</comment>
        <translation>пример тега</translation>
    </message>
    <message>
        <source>Example (%1): no name, the file keeps its own</source>
        <translation>Пример (%1): имени нет, файл сохраняет своё</translation>
    </message>
    <message>
        <source>Example (%1): %2</source>
        <translation>Пример (%1): %2</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsGrid</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>Открыть содержащую &amp;папку</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsModel</name>
    <message>
        <source>A file of that name exists</source>
        <comment>note</comment>
        <translation>Файл с таким именем существует</translation>
    </message>
    <message>
        <source>Name unchanged</source>
        <comment>note</comment>
        <translation>Имя не изменилось</translation>
    </message>
    <message>
        <source>Some letters cannot be kept</source>
        <comment>note</comment>
        <translation>Некоторые буквы нельзя сохранить</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <comment>note</comment>
        <translation>То же новое имя, что в строке %1</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>column title: the note of a row</comment>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Изменено: %1</translation>
    </message>
</context>
<context>
    <name>sonvira::TtMainForm</name>
    <message>
        <source>The help page is missing: %1</source>
        <translation>Страница справки отсутствует: %1</translation>
    </message>
    <message>
        <source>Sonvira Help</source>
        <translation>Справка Sonvira</translation>
    </message>
    <message>
        <source>The version page could not be opened: no web browser is set up on this desktop.

%1</source>
        <translation>Не удалось открыть страницу версий: на этом рабочем столе не настроен веб-браузер.

%1</translation>
    </message>
    <message>
        <source>About Sonvira</source>
        <translation>О Sonvira</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira %1

Gives MP3 files consistent names taken from their ID3 tags.

Settings file: %2</source>
        <translation>Sonvira от Quorvel %1

Даёт файлам MP3 единообразные имена по их тегам ID3.

Файл настроек: %2</translation>
    </message>
    <message>
        <source>The folder could not be opened: no file manager is set up on this desktop.

%1</source>
        <translation>Не удалось открыть папку: на этом рабочем столе не настроен файловый менеджер.

%1</translation>
    </message>
    <message>
        <source>&amp;Directory (Enter a Directory or Click Browse Button)</source>
        <translation>&amp;Папка (введите папку или нажмите «…»)</translation>
    </message>
    <message>
        <source>...</source>
        <comment>browse button</comment>
        <translation>…</translation>
    </message>
    <message>
        <source>Browse For Directory</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>&amp;Process Sub-Directories</source>
        <translation>&amp;Включая подпапки</translation>
    </message>
    <message>
        <source>&amp;Keep All Letters</source>
        <translation>Сохранять все &amp;буквы</translation>
    </message>
    <message>
        <source>New names keep every letter of the tags, accents and other scripts included; only what file systems refuse is left out.
Unticked, names keep Western European letters only.</source>
        <translation>Новые имена сохраняют все буквы тегов, включая диакритику и другие письменности; опускается только то, что не принимают файловые системы.
Без отметки имена сохраняют только западноевропейские буквы.</translation>
    </message>
    <message>
        <source>Tid&amp;y Up</source>
        <translation>&amp;Навести порядок</translation>
    </message>
    <message>
        <source>With a method that moves files: cover art and other companion files (%1) follow their album, a track&apos;s lyrics follow the track, and the folders the run empties of music are removed.
Test runs show what it would do; Undo puts everything back.</source>
        <translation>При способе, который перемещает файлы: обложки и другие сопутствующие файлы (%1) следуют за альбомом, текст песни — за дорожкой, а папки, в которых после запуска не осталось музыки, удаляются.
Пробные запуски показывают, что будет сделано; отмена возвращает всё на место.</translation>
    </message>
    <message>
        <source>All Aud&amp;io Formats</source>
        <translation>Все &amp;аудиоформаты</translation>
    </message>
    <message>
        <source>Also names FLAC, Ogg Vorbis, Opus and MP4/M4A files from their own tags; each keeps its extension.
Only MP3 files are stamped with their old names; the run&apos;s journal keeps every old name for undo.</source>
        <translation>Также называет файлы FLAC, Ogg Vorbis, Opus и MP4/M4A по их собственным тегам; каждый сохраняет своё расширение.
Старое имя записывается только в файлы MP3; журнал запуска хранит каждое старое имя для отмены.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding: the code page of tag texts stored as single bytes (ID3v1, and ID3v2 texts marked Latin-1) by taggers of other countries.
Automatic judges it for each folder from all its files&apos; texts. Without Keep All Letters, names keep Western European letters only.</source>
        <translation>Кодировка старых текстов: кодовая страница текстов тегов, записанных однобайтовыми программами других стран (ID3v1 и тексты ID3v2 с пометкой Latin-1).
«Автоматически» определяет её для каждой папки по текстам всех её файлов. Без «Сохранять все буквы» имена сохраняют только западноевропейские буквы.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding</source>
        <translation>Кодировка старых текстов</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>code page: Western European, the default</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>code page: judged for each folder</comment>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>&amp;Filter (*.*, *OZZY*, *DARKSIDE*)</source>
        <translation>&amp;Фильтр (*.*, *OZZY*, *DARKSIDE*)</translation>
    </message>
    <message>
        <source>Rename &amp;Method (Brackets Denote Directories)</source>
        <translation>Способ пере&amp;именования (в квадратных скобках — папки)</translation>
    </message>
    <message>
        <source>View &amp;Help</source>
        <translation>Справ&amp;ка</translation>
    </message>
    <message>
        <source>Directory &amp;To Move Files To (Enter a Directory or Click Browse Button)</source>
        <translation>Папка для пере&amp;мещения файлов (введите папку или нажмите «…»)</translation>
    </message>
    <message>
        <source>Check For &amp;Upgrades</source>
        <translation>Проверить обнов&amp;ления</translation>
    </message>
    <message>
        <source>&amp;Begin Test</source>
        <translation>Начать &amp;тест</translation>
    </message>
    <message>
        <source>Really &amp;Convert Names</source>
        <translation>Действительно пе&amp;реименовать</translation>
    </message>
    <message>
        <source>&amp;Stop Processing</source>
        <translation>О&amp;становить</translation>
    </message>
    <message>
        <source>Undo &amp;Last Run</source>
        <translation>&amp;Отменить запуск</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>&amp;Begin Rename</source>
        <translation>Нача&amp;ть переименование</translation>
    </message>
    <message>
        <source>&quot;Directory&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>«Папка» должна быть полным путём (начинающимся с /), а не «%1».</translation>
    </message>
    <message>
        <source>Unable to Locate Directory: %1</source>
        <translation>Папка не найдена: %1</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; is empty. Enter the full path of the directory that the files are to be moved to.</source>
        <translation>«Папка для перемещения файлов» пуста. Введите полный путь к папке, в которую нужно переместить файлы.</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>«Папка для перемещения файлов» должна быть полным путём (начинающимся с /), а не «%1».</translation>
    </message>
    <message>
        <source>Rename the audio files in %1 and its sub-directories?</source>
        <translation>Переименовать аудиофайлы в %1 и её подпапках?</translation>
    </message>
    <message>
        <source>Rename the audio files in %1?</source>
        <translation>Переименовать аудиофайлы в %1?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1 and its sub-directories?</source>
        <translation>Переименовать файлы MP3 в %1 и её подпапках?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1?</source>
        <translation>Переименовать файлы MP3 в %1?</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Способ: %1</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is moved into directories below %1.</source>
        <translation>В комментарий ID3v1 каждого файла MP3 записывается «OLD:» и его старое имя (если комментарий ещё не начинается с «OLD:»; другие форматы не изменяются), затем файл перемещается в папки внутри %1.</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is renamed where it lies.</source>
        <translation>В комментарий ID3v1 каждого файла MP3 записывается «OLD:» и его старое имя (если комментарий ещё не начинается с «OLD:»; другие форматы не изменяются), затем файл переименовывается на месте.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is moved into directories below %1.</source>
        <translation>В комментарий ID3v1 каждого файла записывается «OLD:» и его старое имя (если комментарий ещё не начинается с «OLD:»), затем файл перемещается в папки внутри %1.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is renamed where it lies.</source>
        <translation>В комментарий ID3v1 каждого файла записывается «OLD:» и его старое имя (если комментарий ещё не начинается с «OLD:»), затем файл переименовывается на месте.</translation>
    </message>
    <message numerus="yes">
        <source>The test run of these files listed %Ln files: %1 to rename, %2 with notes, %3 failed.</source>
        <translation>
            <numerusform>Пробный запуск этих файлов показал %Ln файл: к переименованию %1, с примечаниями %2, с ошибкой %3.</numerusform>
            <numerusform>Пробный запуск этих файлов показал %Ln файла: к переименованию %1, с примечаниями %2, с ошибкой %3.</numerusform>
            <numerusform>Пробный запуск этих файлов показал %Ln файлов: к переименованию %1, с примечаниями %2, с ошибкой %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the undo&apos;s message boxes</comment>
        <translation>Отмена последнего запуска</translation>
    </message>
    <message>
        <source>Undo the last rename run?

The files in the table go back to their old names and directories, with their ID3v1 trailers as they were before the run; directories the run made are removed once empty.

To take back: %1
Left alone (the table says why): %2

Journal: %3</source>
        <translation>Отменить последний запуск переименования?

Файлы из таблицы вернутся к прежним именам и папкам, а их блоки ID3v1 — к состоянию до запуска; папки, созданные запуском, будут удалены, когда опустеют.

Вернуть: %1
Не тронуть (таблица объясняет почему): %2

Журнал: %3</translation>
    </message>
    <message>
        <source>Nothing of the last rename run is left to undo: its files are back where they were, or the table says why they cannot be taken back.

Journal: %1</source>
        <translation>От последнего запуска переименования отменять больше нечего: его файлы вернулись на место, или таблица объясняет, почему их нельзя вернуть.

Журнал: %1</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira</source>
        <translation>Sonvira от Quorvel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name: nothing is left of it once the characters that file names cannot hold are taken out.</source>
        <translation>«%1» не может быть именем файла: после удаления символов, недопустимых в именах файлов, от него ничего не остаётся.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for a file name.</source>
        <translation>«%1» — слишком длинное имя файла.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already the new name of row %2.</source>
        <translation>«%1» — уже новое имя в строке %2.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists in %2.</source>
        <translation>Файл с именем «%1» уже существует в %2.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Changes only</source>
        <translation>Только изменения</translation>
    </message>
    <message>
        <source>Problems only</source>
        <translation>Только проблемы</translation>
    </message>
    <message>
        <source>Which rows the table shows: all, only those whose file gets a new name, or only failures, rows with a note, files without a name and skipped entries.
The rows hidden are still part of the run.</source>
        <translation>Какие строки показывает таблица: все, только те, чей файл получает новое имя, или только ошибки, строки с примечанием, файлы без имени и пропущенные записи.
Скрытые строки по-прежнему участвуют в запуске.</translation>
    </message>
    <message>
        <source>Show rows</source>
        <translation>Показываемые строки</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>Пока&amp;зать:</translation>
    </message>
    <message>
        <source>Tick the rows to rename (Space ticks or unticks the selected rows); F2 or a double click edits a new name.</source>
        <translation>Отметьте строки для переименования (Пробел ставит или снимает отметку у выделенных строк); F2 или двойной щелчок изменяет новое имя.</translation>
    </message>
    <message numerus="yes">
        <source>Rename Checked (%n)</source>
        <translation>
            <numerusform>Переименовать отмеченные (%n)</numerusform>
            <numerusform>Переименовать отмеченные (%n)</numerusform>
            <numerusform>Переименовать отмеченные (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames the ticked rows of the test run to the new names shown, without looking through the folders again</source>
        <translation>Переименовывает отмеченные строки пробного запуска в показанные новые имена, не просматривая папки заново</translation>
    </message>
    <message numerus="yes">
        <source>Rename the checked files of the test run in %1 to the new names shown?

Checked: %n</source>
        <translation>
            <numerusform>Переименовать отмеченные файлы пробного запуска в %1 в показанные новые имена?

Отмечено: %n</numerusform>
            <numerusform>Переименовать отмеченные файлы пробного запуска в %1 в показанные новые имена?

Отмечено: %n</numerusform>
            <numerusform>Переименовать отмеченные файлы пробного запуска в %1 в показанные новые имена?

Отмечено: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
