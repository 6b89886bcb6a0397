<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CoreText</name>
    <message>
        <source>Orig Loc</source>
        <comment>column title: the folder a file was found in</comment>
        <translation>元の場所</translation>
    </message>
    <message>
        <source>Orig Name</source>
        <comment>column title: the file&apos;s name before the run</comment>
        <translation>元の名前</translation>
    </message>
    <message>
        <source>New Loc</source>
        <comment>column title: the folder a file goes to</comment>
        <translation>新しい場所</translation>
    </message>
    <message>
        <source>New Name</source>
        <comment>column title: the file&apos;s new name</comment>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>アーティスト - アルバム - トラック - タイトル</translation>
    </message>
    <message>
        <source>Artist - Album - Title</source>
        <comment>rename method</comment>
        <translation>アーティスト - アルバム - タイトル</translation>
    </message>
    <message>
        <source>Artist - Album - Title - Track</source>
        <comment>rename method</comment>
        <translation>アーティスト - アルバム - タイトル - トラック</translation>
    </message>
    <message>
        <source>Album - Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>アルバム - トラック - アーティスト - タイトル</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <comment>rename method</comment>
        <translation>アーティスト - タイトル</translation>
    </message>
    <message>
        <source>Artist - Album - Track</source>
        <comment>rename method</comment>
        <translation>アーティスト - アルバム - トラック</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Track - Title</source>
        <comment>rename method</comment>
        <translation>[アーティスト] [アルバム] トラック - タイトル</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[アーティスト] [アルバム] アーティスト - トラック - タイトル</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[アーティスト] アーティスト - アルバム - トラック - タイトル</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Title</source>
        <comment>rename method</comment>
        <translation>[アーティスト] アーティスト - タイトル</translation>
    </message>
    <message>
        <source>[Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[アルバム] アーティスト - トラック - タイトル</translation>
    </message>
    <message>
        <source>[Album Directory] Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>[アルバム] トラック - アーティスト - タイトル</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[アーティスト] [アルバム] アーティスト - アルバム - トラック - タイトル</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <comment>rename method: names from the user&apos;s own pattern</comment>
        <translation>カスタムパターン</translation>
    </message>
    <message>
        <source>Central European (windows-1250)</source>
        <comment>code page</comment>
        <translation>中央ヨーロッパ (windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (windows-1251)</source>
        <comment>code page</comment>
        <translation>キリル文字 (windows-1251)</translation>
    </message>
    <message>
        <source>Greek (windows-1253)</source>
        <comment>code page</comment>
        <translation>ギリシャ語 (windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (windows-1254)</source>
        <comment>code page</comment>
        <translation>トルコ語 (windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (windows-1257)</source>
        <comment>code page</comment>
        <translation>バルト語 (windows-1257)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <comment>code page</comment>
        <translation>キリル文字 (KOI8-R)</translation>
    </message>
    <message>
        <source>Ukrainian (KOI8-U)</source>
        <comment>code page</comment>
        <translation>ウクライナ語 (KOI8-U)</translation>
    </message>
    <message>
        <source>Central European (ISO-8859-2)</source>
        <comment>code page</comment>
        <translation>中央ヨーロッパ (ISO-8859-2)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO-8859-5)</source>
        <comment>code page</comment>
        <translation>キリル文字 (ISO-8859-5)</translation>
    </message>
    <message>
        <source>Greek (ISO-8859-7)</source>
        <comment>code page</comment>
        <translation>ギリシャ語 (ISO-8859-7)</translation>
    </message>
    <message>
        <source>Turkish (ISO-8859-9)</source>
        <comment>code page</comment>
        <translation>トルコ語 (ISO-8859-9)</translation>
    </message>
    <message>
        <source>Western European (ISO-8859-15)</source>
        <comment>code page</comment>
        <translation>西ヨーロッパ (ISO-8859-15)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <comment>code page</comment>
        <translation>日本語 (Shift_JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <comment>code page</comment>
        <translation>日本語 (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, GB18030)</source>
        <comment>code page</comment>
        <translation>簡体字中国語 (GBK, GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <comment>code page</comment>
        <translation>繁体字中国語 (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <comment>code page</comment>
        <translation>韓国語 (EUC-KR)</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>table cell: the file could not be handled</comment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error Moving</source>
        <comment>table cell: the file could not be renamed or moved</comment>
        <translation>移動エラー</translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>table cell: the entry was passed over</comment>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Not an audio file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>音声ファイルではありません</translation>
    </message>
    <message>
        <source>No Tag Information</source>
        <comment>table cell: the file&apos;s tags give no name</comment>
        <translation>タグ情報なし</translation>
    </message>
    <message>
        <source>File changed since it was read</source>
        <comment>table cell</comment>
        <translation>読み込み後にファイルが変更されました</translation>
    </message>
    <message>
        <source>Changed since the test run</source>
        <comment>table cell</comment>
        <translation>テスト実行後に変更されました</translation>
    </message>
    <message>
        <source>A folder of its path is a symbolic link</source>
        <comment>table cell</comment>
        <translation>パスの途中のフォルダーがシンボリックリンクです</translation>
    </message>
    <message>
        <source>Stays</source>
        <comment>table cell: a companion file stays in its folder</comment>
        <translation>残す</translation>
    </message>
    <message>
        <source>Folder Removed</source>
        <comment>table cell: an emptied folder was removed</comment>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>The folder&apos;s music goes to several folders</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>フォルダーの音楽が複数のフォルダーに分かれます</translation>
    </message>
    <message>
        <source>Music stays in the folder</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>音楽がフォルダーに残ります</translation>
    </message>
    <message>
        <source>Changed since the run; left alone</source>
        <comment>table cell: undo</comment>
        <translation>実行後に変更されたため、そのままにしました</translation>
    </message>
    <message>
        <source>Found neither at its new path nor at its old one</source>
        <comment>table cell: undo</comment>
        <translation>新しいパスにも元のパスにも見つかりません</translation>
    </message>
    <message>
        <source>Folder Restored</source>
        <comment>table cell: undo made a removed folder again</comment>
        <translation>フォルダーを復元</translation>
    </message>
    <message>
        <source>Done Processing</source>
        <comment>status bar: the run has ended</comment>
        <translation>処理が完了しました</translation>
    </message>
    <message>
        <source>Unable to Locate Directory</source>
        <comment>error: the directory to process does not exist</comment>
        <translation>フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>No Directory To Move Files To</source>
        <comment>error</comment>
        <translation>移動先のフォルダーがありません</translation>
    </message>
    <message>
        <source>No Rename Option for Selection</source>
        <comment>error: no rename method is chosen</comment>
        <translation>名前の付け方が選ばれていません</translation>
    </message>
    <message>
        <source>No Rename Run to Undo</source>
        <comment>message</comment>
        <translation>元に戻せる名前変更の実行がありません</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <comment>error: a file could not be read</comment>
        <translation>ファイルの読み込みエラー</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <comment>error: a file could not be written</comment>
        <translation>ファイルの書き込みエラー</translation>
    </message>
    <message>
        <source>The pattern is empty</source>
        <comment>pattern fault</comment>
        <translation>パターンが空です</translation>
    </message>
    <message>
        <source>The pattern is not valid UTF-8 text</source>
        <comment>pattern fault</comment>
        <translation>パターンが正しい UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>The pattern cannot start with &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>パターンは「/」で始められません</translation>
    </message>
    <message>
        <source>A directory level between two &quot;/&quot; is empty</source>
        <comment>pattern fault</comment>
        <translation>2 つの「/」の間のフォルダー階層が空です</translation>
    </message>
    <message>
        <source>A directory level cannot be &quot;.&quot; or &quot;..&quot;</source>
        <comment>pattern fault</comment>
        <translation>フォルダー階層を「.」や「..」にはできません</translation>
    </message>
    <message>
        <source>A &quot;}&quot; closes no field (write &quot;}}&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>「}」で閉じるフィールドがありません (文字そのものは「}}」と書きます)</translation>
    </message>
    <message>
        <source>A &quot;]&quot; closes no group (write &quot;]]&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>「]」で閉じるグループがありません (文字そのものは「]]」と書きます)</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>「[」が閉じられていません</translation>
    </message>
    <message>
        <source>The pattern must end with a file name after the last &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>パターンは最後の「/」の後をファイル名で終える必要があります</translation>
    </message>
    <message>
        <source>The &quot;{&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>「{」が閉じられていません</translation>
    </message>
    <message>
        <source>The quoted text is never closed</source>
        <comment>pattern fault</comment>
        <translation>引用符で囲んだテキストが閉じられていません</translation>
    </message>
    <message>
        <source>The character &quot;/&quot; cannot be part of a quoted text</source>
        <comment>pattern fault</comment>
        <translation>引用符で囲んだテキストに「/」は使えません</translation>
    </message>
    <message>
        <source>A quoted text must end the field</source>
        <comment>pattern fault</comment>
        <translation>引用符で囲んだテキストはフィールドの最後に置く必要があります</translation>
    </message>
    <message>
        <source>A field name is missing</source>
        <comment>pattern fault</comment>
        <translation>フィールド名がありません</translation>
    </message>
    <message>
        <source>A width is a number from 1 to 9</source>
        <comment>pattern fault</comment>
        <translation>幅は 1 から 9 の数字です</translation>
    </message>
    <message>
        <source>Only a number field takes a width</source>
        <comment>pattern fault</comment>
        <translation>幅を指定できるのは数値フィールドだけです</translation>
    </message>
    <message>
        <source>Expected &quot;|&quot; or &quot;}&quot; after the field</source>
        <comment>pattern fault</comment>
        <translation>フィールドの後には「|」か「}」が必要です</translation>
    </message>
    <message>
        <source>A control character cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>名前に制御文字は使えません</translation>
    </message>
    <message>
        <source>Processing Directory: %1</source>
        <comment>status bar; %1 is a folder</comment>
        <translation>フォルダーを処理中: %1</translation>
    </message>
    <message>
        <source>Undoing Run: %1</source>
        <comment>status bar; %1 is the run&apos;s journal</comment>
        <translation>実行を元に戻しています: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <comment>error; %1 is a file, %2 the system&apos;s reason</comment>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot remove the folder. %1</source>
        <comment>table cell; %1 is the system&apos;s reason</comment>
        <translation>フォルダーを削除できません。%1</translation>
    </message>
    <message>
        <source>Unknown field &quot;%1&quot;</source>
        <comment>pattern fault; %1 is what the user wrote in braces</comment>
        <translation>不明なフィールド「%1」</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>名前に文字「%1」は使えません</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>「%1」のデータ型が正しくありません</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>「%1」を保存できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <comment>end-status line</comment>
        <translation>
            <numerusform>%Ln 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln to rename</source>
        <comment>end-status line: files a real run would rename</comment>
        <translation>
            <numerusform>変更予定 %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln renamed</source>
        <comment>end-status line: files renamed</comment>
        <translation>
            <numerusform>変更済み %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <comment>end-status line: files that failed</comment>
        <translation>
            <numerusform>失敗 %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln with notes</source>
        <comment>end-status line: files whose row has a note</comment>
        <translation>
            <numerusform>注記あり %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>end-status line: its four counts</comment>
        <translation>%1、%2、%3、%4</translation>
    </message>
    <message numerus="yes">
        <source>%Ln companions to move</source>
        <comment>end-status line: cover art and other companion files</comment>
        <translation>
            <numerusform>移動予定の関連ファイル %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln companions moved</source>
        <comment>end-status line: cover art and other companion files</comment>
        <translation>
            <numerusform>移動した関連ファイル %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders to remove</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>削除予定のフォルダー %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders removed</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>削除したフォルダー %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>end-status line: the run&apos;s counts, then the tidying counts</comment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>Done Processing (stopped): %1</source>
        <comment>end-status line; %1 is its counts</comment>
        <translation>処理が完了しました (中止): %1</translation>
    </message>
    <message>
        <source>Done Processing: %1</source>
        <comment>end-status line; %1 is its counts</comment>
        <translation>処理が完了しました: %1</translation>
    </message>
    <message>
        <source>%1; the filter also applies to folder names</source>
        <comment>end-status line when no file was found; %1 is the line</comment>
        <translation>%1 (フィルターはフォルダー名にも適用されます)</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>the counts shown while a run goes on</comment>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>sonvira::DesktopServices</name>
    <message>
        <source>Error</source>
        <comment>title of an error box</comment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Really Convert Names</source>
        <comment>title of the question before a real run</comment>
        <translation>実際に名前を変更</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>button: go on with the real run</comment>
        <translation>名前を変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>今後は確認しない(&amp;D)</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the question before an undo</comment>
        <translation>前回の実行を元に戻す</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>button: go on with the undo</comment>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>sonvira::TPatternControls</name>
    <message>
        <source>Fields in braces: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} pads a number with zeros; {albumartist|artist|&quot;Unknown&quot;} takes the first that is not empty.
[...] is left out when a field inside it is empty; &quot;/&quot; starts a folder below the move-to directory.</source>
        <translation>波かっこで囲むフィールド: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}
{track:2} は数字をゼロで埋めます。{albumartist|artist|&quot;Unknown&quot;} は空でない最初のものを使います。
[...] は中のフィールドが空なら省かれます。「/」は移動先フォルダーの下のフォルダーを始めます。</translation>
    </message>
    <message>
        <source>Patt&amp;ern Help</source>
        <translation>パターンのヘルプ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Number Clashing Names</source>
        <translation>重複する名前に番号を付ける(&amp;N)</translation>
    </message>
    <message>
        <source>A file whose new name is taken gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension,
instead of staying where it is with a note.</source>
        <translation>新しい名前がすでに使われているファイルには、拡張子の前に「 (2)」「 (3)」… を付けます。
注記を付けてその場に残すことはしません。</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <comment>a pattern&apos;s fault and where it is</comment>
        <translation>%1 (%2 文字目)</translation>
    </message>
    <message>
        <source>sample tag</source>
        <comment>where the example line&apos;s name comes from</comment>
        <translation>サンプルのタグ</translation>
    </message>
    <message>
        <source>Example (%1): no name, the file keeps its own</source>
        <translation>例 (%1): 名前がないため、ファイルは元の名前のままです</translation>
    </message>
    <message>
        <source>Example (%1): %2</source>
        <translation>例 (%1): %2</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsGrid</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>このフォルダーを開く(&amp;O)</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsModel</name>
    <message>
        <source>A file of that name exists</source>
        <comment>note</comment>
        <translation>その名前のファイルがすでにあります</translation>
    </message>
    <message>
        <source>Name unchanged</source>
        <comment>note</comment>
        <translation>名前は変わりません</translation>
    </message>
    <message>
        <source>Some letters cannot be kept</source>
        <comment>note</comment>
        <translation>一部の文字は残せません</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <comment>note</comment>
        <translation>%1 行目と同じ新しい名前です</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>column title: the note of a row</comment>
        <translation>注記</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>編集済み: %1</translation>
    </message>
</context>
<context>
    <name>sonvira::TtMainForm</name>
    <message>
        <source>The help page is missing: %1</source>
        <translation>ヘルプページがありません: %1</translation>
    </message>
    <message>
        <source>Sonvira Help</source>
        <translation>Sonvira ヘルプ</translation>
    </message>
    <message>
        <source>The version page could not be opened: no web browser is set up on this desktop.

%1</source>
        <translation>バージョンページを開けませんでした。このデスクトップには Web ブラウザーが設定されていません。

%1</translation>
    </message>
    <message>
        <source>About Sonvira</source>
        <translation>Sonvira について</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira %1

Gives MP3 files consistent names taken from their ID3 tags.

Settings file: %2</source>
        <translation>Quorvel の Sonvira %1

MP3 ファイルに ID3 タグから取った統一された名前を付けます。

設定ファイル: %2</translation>
    </message>
    <message>
        <source>The folder could not be opened: no file manager is set up on this desktop.

%1</source>
        <translation>フォルダーを開けませんでした。このデスクトップにはファイルマネージャーが設定されていません。

%1</translation>
    </message>
    <message>
        <source>&amp;Directory (Enter a Directory or Click Browse Button)</source>
        <translation>フォルダー(&amp;D) (フォルダーを入力するか「…」をクリック)</translation>
    </message>
    <message>
        <source>...</source>
        <comment>browse button</comment>
        <translation>…</translation>
    </message>
    <message>
        <source>Browse For Directory</source>
        <translation>フォルダーを参照</translation>
    </message>
    <message>
        <source>&amp;Process Sub-Directories</source>
        <translation>サブフォルダーも処理(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Keep All Letters</source>
        <translation>すべての文字を残す(&amp;K)</translation>
    </message>
    <message>
        <source>New names keep every letter of the tags, accents and other scripts included; only what file systems refuse is left out.
Unticked, names keep Western European letters only.</source>
        <translation>新しい名前にタグのすべての文字を残します。アクセント記号や他の文字体系も含みます。ファイルシステムが受け付けない文字だけを除きます。
オフのときは、西ヨーロッパの文字だけを残します。</translation>
    </message>
    <message>
        <source>Tid&amp;y Up</source>
        <translation>整理(&amp;Y)</translation>
    </message>
    <message>
        <source>With a method that moves files: cover art and other companion files (%1) follow their album, a track&apos;s lyrics follow the track, and the folders the run empties of music are removed.
Test runs show what it would do; Undo puts everything back.</source>
        <translation>ファイルを移動する付け方のとき: ジャケット画像などの関連ファイル (%1) はアルバムに、歌詞はトラックに付いて移動し、実行で音楽がなくなったフォルダーは削除されます。
テスト実行では何が行われるかを表示します。元に戻すとすべて元どおりになります。</translation>
    </message>
    <message>
        <source>All Aud&amp;io Formats</source>
        <translation>すべての音声形式(&amp;I)</translation>
    </message>
    <message>
        <source>Also names FLAC, Ogg Vorbis, Opus and MP4/M4A files from their own tags; each keeps its extension.
Only MP3 files are stamped with their old names; the run&apos;s journal keeps every old name for undo.</source>
        <translation>FLAC、Ogg Vorbis、Opus、MP4/M4A のファイルにもそれぞれのタグから名前を付けます。拡張子はそのままです。
元の名前が書き込まれるのは MP3 ファイルだけです。実行の記録には元に戻すためにすべての元の名前が残ります。</translation>
    </message>
    <message>
        <source>Legacy Text Encoding: the code page of tag texts stored as single bytes (ID3v1, and ID3v2 texts marked Latin-1) by taggers of other countries.
Automatic judges it for each folder from all its files&apos; texts. Without Keep All Letters, names keep Western European letters only.</source>
        <translation>古いテキストのエンコーディング: 他の国のタグ編集ソフトが 1 バイト文字で保存したタグのテキスト (ID3v1、および Latin-1 と記された ID3v2 のテキスト) のコードページです。
「自動」はフォルダーごとに、そのすべてのファイルのテキストから判断します。「すべての文字を残す」がオフのときは、西ヨーロッパの文字だけを残します。</translation>
    </message>
    <message>
        <source>Legacy Text Encoding</source>
        <translation>古いテキストのエンコーディング</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>code page: Western European, the default</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>code page: judged for each folder</comment>
        <translation>自動</translation>
    </message>
    <message>
        <source>&amp;Filter (*.*, *OZZY*, *DARKSIDE*)</source>
        <translation>フィルター(&amp;F) (*.*, *OZZY*, *DARKSIDE*)</translation>
    </message>
    <message>
        <source>Rename &amp;Method (Brackets Denote Directories)</source>
        <translation>名前の付け方(&amp;M) (角かっこはフォルダー)</translation>
    </message>
    <message>
        <source>View &amp;Help</source>
        <translation>ヘルプを表示(&amp;H)</translation>
    </message>
    <message>
        <source>Directory &amp;To Move Files To (Enter a Directory or Click Browse Button)</source>
        <translation>移動先のフォルダー(&amp;T) (フォルダーを入力するか「…」をクリック)</translation>
    </message>
    <message>
        <source>Check For &amp;Upgrades</source>
        <translation>更新を確認(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Begin Test</source>
        <translation>テストを開始(&amp;B)</translation>
    </message>
    <message>
        <source>Really &amp;Convert Names</source>
        <translation>実際に名前を変更(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Stop Processing</source>
        <translation>処理を中止(&amp;S)</translation>
    </message>
    <message>
        <source>Undo &amp;Last Run</source>
        <translation>前回の実行を元に戻す(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Begin Rename</source>
        <translation>名前の変更を開始(&amp;B)</translation>
    </message>
    <message>
        <source>&quot;Directory&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>「フォルダー」は完全なパス (/ で始まるもの) で指定してください。「%1」は使えません。</translation>
    </message>
    <message>
        <source>Unable to Locate Directory: %1</source>
        <translation>フォルダーが見つかりません: %1</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; is empty. Enter the full path of the directory that the files are to be moved to.</source>
        <translation>「移動先のフォルダー」が空です。ファイルの移動先となるフォルダーの完全なパスを入力してください。</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>「移動先のフォルダー」は完全なパス (/ で始まるもの) で指定してください。「%1」は使えません。</translation>
    </message>
    <message>
        <source>Rename the audio files in %1 and its sub-directories?</source>
        <translation>%1 とそのサブフォルダーにある音声ファイルの名前を変更しますか？</translation>
    </message>
    <message>
        <source>Rename the audio files in %1?</source>
        <translation>%1 にある音声ファイルの名前を変更しますか？</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1 and its sub-directories?</source>
        <translation>%1 とそのサブフォルダーにある MP3 ファイルの名前を変更しますか？</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1?</source>
        <translation>%1 にある MP3 ファイルの名前を変更しますか？</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>付け方: %1</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is moved into directories below %1.</source>
        <translation>各 MP3 ファイルの ID3v1 コメントを「OLD:」と元の名前にし (すでに「OLD:」で始まる場合を除きます。他の形式には書き込みません)、その後ファイルを %1 の下のフォルダーに移動します。</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is renamed where it lies.</source>
        <translation>各 MP3 ファイルの ID3v1 コメントを「OLD:」と元の名前にし (すでに「OLD:」で始まる場合を除きます。他の形式には書き込みません)、その後ファイルをその場で名前変更します。</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is moved into directories below %1.</source>
        <translation>各ファイルの ID3v1 コメントを「OLD:」と元の名前にし (すでに「OLD:」で始まる場合を除きます)、その後ファイルを %1 の下のフォルダーに移動します。</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is renamed where it lies.</source>
        <translation>各ファイルの ID3v1 コメントを「OLD:」と元の名前にし (すでに「OLD:」で始まる場合を除きます)、その後ファイルをその場で名前変更します。</translation>
    </message>
    <message numerus="yes">
        <source>The test run of these files listed %Ln files: %1 to rename, %2 with notes, %3 failed.</source>
        <translation>
            <numerusform>これらのファイルのテスト実行では %Ln 個のファイルが表示されました: 変更予定 %1、注記あり %2、失敗 %3。</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the undo&apos;s message boxes</comment>
        <translation>前回の実行を元に戻す</translation>
    </message>
    <message>
        <source>Undo the last rename run?

The files in the table go back to their old names and directories, with their ID3v1 trailers as they were before the run; directories the run made are removed once empty.

To take back: %1
Left alone (the table says why): %2

Journal: %3</source>
        <translation>前回の名前変更の実行を元に戻しますか？

表のファイルは元の名前とフォルダーに戻り、ID3v1 トレーラーも実行前の状態に戻ります。実行で作られたフォルダーは空になると削除されます。

戻すもの: %1
そのままにするもの (理由は表に表示): %2

記録: %3</translation>
    </message>
    <message>
        <source>Nothing of the last rename run is left to undo: its files are back where they were, or the table says why they cannot be taken back.

Journal: %1</source>
        <translation>前回の名前変更の実行で元に戻せるものは残っていません。ファイルは元の場所に戻っているか、戻せない理由が表に表示されています。

記録: %1</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira</source>
        <translation>Quorvel の Sonvira</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name: nothing is left of it once the characters that file names cannot hold are taken out.</source>
        <translation>「%1」はファイル名にできません。ファイル名に使えない文字を除くと何も残りません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for a file name.</source>
        <translation>「%1」はファイル名としては長すぎます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already the new name of row %2.</source>
        <translation>「%1」はすでに %2 行目の新しい名前です。</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists in %2.</source>
        <translation>「%1」という名前のファイルが %2 にすでにあります。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Changes only</source>
        <translation>変更のみ</translation>
    </message>
    <message>
        <source>Problems only</source>
        <translation>問題のみ</translation>
    </message>
    <message>
        <source>Which rows the table shows: all, only those whose file gets a new name, or only failures, rows with a note, files without a name and skipped entries.
The rows hidden are still part of the run.</source>
        <translation>表に表示する行: すべて、新しい名前が付くファイルの行のみ、または失敗、注記のある行、名前のないファイル、スキップした項目のみ。
非表示の行も実行の対象です。</translation>
    </message>
    <message>
        <source>Show rows</source>
        <translation>表示する行</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>表示(&amp;W):</translation>
    </message>
    <message>
        <source>Tick the rows to rename (Space ticks or unticks the selected rows); F2 or a double click edits a new name.</source>
        <translation>名前を変更する行にチェックを付けます (Space キーで選択した行のチェックを切り替え)。F2 キーまたはダブルクリックで新しい名前を編集します。</translation>
    </message>
    <message numerus="yes">
        <source>Rename Checked (%n)</source>
        <translation>
            <numerusform>チェックした行の名前を変更 (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames the ticked rows of the test run to the new names shown, without looking through the folders again</source>
        <translation>テスト実行でチェックした行の名前を、フォルダーを調べ直さずに、表示されている新しい名前に変更します</translation>
    </message>
    <message numerus="yes">
        <source>Rename the checked files of the test run in %1 to the new names shown?

Checked: %n</source>
        <translation>
            <numerusform>%1 にあるテスト実行のチェックしたファイルの名前を、表示されている新しい名前に変更しますか？

チェックした数: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
