<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CoreText</name>
    <message>
        <source>Orig Loc</source>
        <comment>column title: the folder a file was found in</comment>
        <translation>Emplacement d&apos;origine</translation>
    </message>
    <message>
        <source>Orig Name</source>
        <comment>column title: the file&apos;s name before the run</comment>
        <translation>Nom d&apos;origine</translation>
    </message>
    <message>
        <source>New Loc</source>
        <comment>column title: the folder a file goes to</comment>
        <translation>Nouvel emplacement</translation>
    </message>
    <message>
        <source>New Name</source>
        <comment>column title: the file&apos;s new name</comment>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>Artiste - Album - Piste - Titre</translation>
    </message>
    <message>
        <source>Artist - Album - Title</source>
        <comment>rename method</comment>
        <translation>Artiste - Album - Titre</translation>
    </message>
    <message>
        <source>Artist - Album - Title - Track</source>
        <comment>rename method</comment>
        <translation>Artiste - Album - Titre - Piste</translation>
    </message>
    <message>
        <source>Album - Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>Album - Piste - Artiste - Titre</translation>
    </message>
    <message>
        <source>Artist - Title</source>
        <comment>rename method</comment>
        <translation>Artiste - Titre</translation>
    </message>
    <message>
        <source>Artist - Album - Track</source>
        <comment>rename method</comment>
        <translation>Artiste - Album - Piste</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Track - Title</source>
        <comment>rename method</comment>
        <translation>[Artiste] [Album] Piste - Titre</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Artiste] [Album] Artiste - Piste - Titre</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Artiste] Artiste - Album - Piste - Titre</translation>
    </message>
    <message>
        <source>[Artist Directory] Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Artiste] Artiste - Titre</translation>
    </message>
    <message>
        <source>[Album Directory] Artist - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Album] Artiste - Piste - Titre</translation>
    </message>
    <message>
        <source>[Album Directory] Track - Artist - Title</source>
        <comment>rename method</comment>
        <translation>[Album] Piste - Artiste - Titre</translation>
    </message>
    <message>
        <source>[Artist Directory] [Album Directory] Artist - Album - Track - Title</source>
        <comment>rename method</comment>
        <translation>[Artiste] [Album] Artiste - Album - Piste - Titre</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <comment>rename method: names from the user&apos;s own pattern</comment>
        <translation>Modèle personnalisé</translation>
    </message>
    <message>
        <source>Central European (windows-1250)</source>
        <comment>code page</comment>
        <translation>Europe centrale (windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (windows-1251)</source>
        <comment>code page</comment>
        <translation>Cyrillique (windows-1251)</translation>
    </message>
    <message>
        <source>Greek (windows-1253)</source>
        <comment>code page</comment>
        <translation>Grec (windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (windows-1254)</source>
        <comment>code page</comment>
        <translation>Turc (windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (windows-1257)</source>
        <comment>code page</comment>
        <translation>Balte (windows-1257)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <comment>code page</comment>
        <translation>Cyrillique (KOI8-R)</translation>
    </message>
    <message>
        <source>Ukrainian (KOI8-U)</source>
        <comment>code page</comment>
        <translation>Ukrainien (KOI8-U)</translation>
    </message>
    <message>
        <source>Central European (ISO-8859-2)</source>
        <comment>code page</comment>
        <translation>Europe centrale (ISO-8859-2)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO-8859-5)</source>
        <comment>code page</comment>
        <translation>Cyrillique (ISO-8859-5)</translation>
    </message>
    <message>
        <source>Greek (ISO-8859-7)</source>
        <comment>code page</comment>
        <translation>Grec (ISO-8859-7)</translation>
    </message>
    <message>
        <source>Turkish (ISO-8859-9)</source>
        <comment>code page</comment>
        <translation>Turc (ISO-8859-9)</translation>
    </message>
    <message>
        <source>Western European (ISO-8859-15)</source>
        <comment>code page</comment>
        <translation>Europe occidentale (ISO-8859-15)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <comment>code page</comment>
        <translation>Japonais (Shift_JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC-JP)</source>
        <comment>code page</comment>
        <translation>Japonais (EUC-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK, GB18030)</source>
        <comment>code page</comment>
        <translation>Chinois simplifié (GBK, GB18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big5)</source>
        <comment>code page</comment>
        <translation>Chinois traditionnel (Big5)</translation>
    </message>
    <message>
        <source>Korean (EUC-KR)</source>
        <comment>code page</comment>
        <translation>Coréen (EUC-KR)</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>table cell: the file could not be handled</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error Moving</source>
        <comment>table cell: the file could not be renamed or moved</comment>
        <translation>Erreur de déplacement</translation>
    </message>
    <message>
        <source>Skipped</source>
        <comment>table cell: the entry was passed over</comment>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Lien symbolique</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not an audio file</source>
        <comment>table cell: why an entry was passed over</comment>
        <translation>Pas un fichier audio</translation>
    </message>
    <message>
        <source>No Tag Information</source>
        <comment>table cell: the file&apos;s tags give no name</comment>
        <translation>Aucune information de balise</translation>
    </message>
    <message>
        <source>File changed since it was read</source>
        <comment>table cell</comment>
        <translation>Fichier modifié depuis sa lecture</translation>
    </message>
    <message>
        <source>Changed since the test run</source>
        <comment>table cell</comment>
        <translation>Modifié depuis le test</translation>
    </message>
    <message>
        <source>A folder of its path is a symbolic link</source>
        <comment>table cell</comment>
        <translation>Un dossier de son chemin est un lien symbolique</translation>
    </message>
    <message>
        <source>Stays</source>
        <comment>table cell: a companion file stays in its folder</comment>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Folder Removed</source>
        <comment>table cell: an emptied folder was removed</comment>
        <translation>Dossier supprimé</translation>
    </message>
    <message>
        <source>The folder&apos;s music goes to several folders</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>La musique du dossier part dans plusieurs dossiers</translation>
    </message>
    <message>
        <source>Music stays in the folder</source>
        <comment>table cell: why a companion file stays</comment>
        <translation>La musique reste dans le dossier</translation>
    </message>
    <message>
        <source>Changed since the run; left alone</source>
        <comment>table cell: undo</comment>
        <translation>Modifié depuis l&apos;exécution&#xa0;; laissé tel quel</translation>
    </message>
    <message>
        <source>Found neither at its new path nor at its old one</source>
        <comment>table cell: undo</comment>
        <translation>Introuvable à son nouveau chemin comme à l&apos;ancien</translation>
    </message>
    <message>
        <source>Folder Restored</source>
        <comment>table cell: undo made a removed folder again</comment>
        <translation>Dossier rétabli</translation>
    </message>
    <message>
        <source>Done Processing</source>
        <comment>status bar: the run has ended</comment>
        <translation>Traitement terminé</translation>
    </message>
    <message>
        <source>Unable to Locate Directory</source>
        <comment>error: the directory to process does not exist</comment>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>No Directory To Move Files To</source>
        <comment>error</comment>
        <translation>Aucun dossier de destination</translation>
    </message>
    <message>
        <source>No Rename Option for Selection</source>
        <comment>error: no rename method is chosen</comment>
        <translation>Aucune méthode de renommage choisie</translation>
    </message>
    <message>
        <source>No Rename Run to Undo</source>
        <comment>message</comment>
        <translation>Aucune exécution de renommage à annuler</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <comment>error: a file could not be read</comment>
        <translation>Erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <comment>error: a file could not be written</comment>
        <translation>Erreur d&apos;écriture du fichier</translation>
    </message>
    <message>
        <source>The pattern is empty</source>
        <comment>pattern fault</comment>
        <translation>Le modèle est vide</translation>
    </message>
    <message>
        <source>The pattern is not valid UTF-8 text</source>
        <comment>pattern fault</comment>
        <translation>Le modèle n&apos;est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>The pattern cannot start with &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>Le modèle ne peut pas commencer par «&#xa0;/&#xa0;»</translation>
    </message>
    <message>
        <source>A directory level between two &quot;/&quot; is empty</source>
        <comment>pattern fault</comment>
        <translation>Un niveau de dossier entre deux «&#xa0;/&#xa0;» est vide</translation>
    </message>
    <message>
        <source>A directory level cannot be &quot;.&quot; or &quot;..&quot;</source>
        <comment>pattern fault</comment>
        <translation>Un niveau de dossier ne peut pas être «&#xa0;.&#xa0;» ni «&#xa0;..&#xa0;»</translation>
    </message>
    <message>
        <source>A &quot;}&quot; closes no field (write &quot;}}&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>Un «&#xa0;}&#xa0;» ne ferme aucun champ (écrivez «&#xa0;}}&#xa0;» pour le caractère)</translation>
    </message>
    <message>
        <source>A &quot;]&quot; closes no group (write &quot;]]&quot; for the character)</source>
        <comment>pattern fault</comment>
        <translation>Un «&#xa0;]&#xa0;» ne ferme aucun groupe (écrivez «&#xa0;]]&#xa0;» pour le caractère)</translation>
    </message>
    <message>
        <source>The &quot;[&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>Le «&#xa0;[&#xa0;» n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>The pattern must end with a file name after the last &quot;/&quot;</source>
        <comment>pattern fault</comment>
        <translation>Le modèle doit se terminer par un nom de fichier après le dernier «&#xa0;/&#xa0;»</translation>
    </message>
    <message>
        <source>The &quot;{&quot; is never closed</source>
        <comment>pattern fault</comment>
        <translation>Le «&#xa0;{&#xa0;» n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>The quoted text is never closed</source>
        <comment>pattern fault</comment>
        <translation>Le texte entre guillemets n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>The character &quot;/&quot; cannot be part of a quoted text</source>
        <comment>pattern fault</comment>
        <translation>Le caractère «&#xa0;/&#xa0;» ne peut pas figurer dans un texte entre guillemets</translation>
    </message>
    <message>
        <source>A quoted text must end the field</source>
        <comment>pattern fault</comment>
        <translation>Un texte entre guillemets doit terminer le champ</translation>
    </message>
    <message>
        <source>A field name is missing</source>
        <comment>pattern fault</comment>
        <translation>Il manque un nom de champ</translation>
    </message>
    <message>
        <source>A width is a number from 1 to 9</source>
        <comment>pattern fault</comment>
        <translation>Une largeur est un nombre de 1 à 9</translation>
    </message>
    <message>
        <source>Only a number field takes a width</source>
        <comment>pattern fault</comment>
        <translation>Seul un champ numérique accepte une largeur</translation>
    </message>
    <message>
        <source>Expected &quot;|&quot; or &quot;}&quot; after the field</source>
        <comment>pattern fault</comment>
        <translation>«&#xa0;|&#xa0;» ou «&#xa0;}&#xa0;» attendu après le champ</translation>
    </message>
    <message>
        <source>A control character cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>Un caractère de contrôle ne peut pas figurer dans un nom</translation>
    </message>
    <message>
        <source>Processing Directory: %1</source>
        <comment>status bar; %1 is a folder</comment>
        <translation>Traitement du dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undoing Run: %1</source>
        <comment>status bar; %1 is the run&apos;s journal</comment>
        <translation>Annulation de l&apos;exécution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <comment>error; %1 is a file, %2 the system&apos;s reason</comment>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot remove the folder. %1</source>
        <comment>table cell; %1 is the system&apos;s reason</comment>
        <translation>Impossible de supprimer le dossier. %1</translation>
    </message>
    <message>
        <source>Unknown field &quot;%1&quot;</source>
        <comment>pattern fault; %1 is what the user wrote in braces</comment>
        <translation>Champ inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be part of a name</source>
        <comment>pattern fault</comment>
        <translation>Le caractère «&#xa0;%1&#xa0;» ne peut pas figurer dans un nom</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <comment>error; %1 names a value of the settings file</comment>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <comment>end-status line</comment>
        <translation>
            <numerusform>%Ln fichier</numerusform>
            <numerusform>%Ln fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln to rename</source>
        <comment>end-status line: files a real run would rename</comment>
        <translation>
            <numerusform>%Ln à renommer</numerusform>
            <numerusform>%Ln à renommer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln renamed</source>
        <comment>end-status line: files renamed</comment>
        <translation>
            <numerusform>%Ln renommé</numerusform>
            <numerusform>%Ln renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln failed</source>
        <comment>end-status line: files that failed</comment>
        <translation>
            <numerusform>%Ln en échec</numerusform>
            <numerusform>%Ln en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln with notes</source>
        <comment>end-status line: files whose row has a note</comment>
        <translation>
            <numerusform>%Ln avec remarque</numerusform>
            <numerusform>%Ln avec remarques</numerusform>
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
            <numerusform>%Ln fichier associé à déplacer</numerusform>
            <numerusform>%Ln fichiers associés à déplacer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln companions moved</source>
        <comment>end-status line: cover art and other companion files</comment>
        <translation>
            <numerusform>%Ln fichier associé déplacé</numerusform>
            <numerusform>%Ln fichiers associés déplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders to remove</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln dossier à supprimer</numerusform>
            <numerusform>%Ln dossiers à supprimer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folders removed</source>
        <comment>end-status line: emptied folders</comment>
        <translation>
            <numerusform>%Ln dossier supprimé</numerusform>
            <numerusform>%Ln dossiers supprimés</numerusform>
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
        <translation>Traitement terminé (interrompu)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Done Processing: %1</source>
        <comment>end-status line; %1 is its counts</comment>
        <translation>Traitement terminé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; the filter also applies to folder names</source>
        <comment>end-status line when no file was found; %1 is the line</comment>
        <translation>%1&#xa0;; le filtre s&apos;applique aussi aux noms de dossiers</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Really Convert Names</source>
        <comment>title of the question before a real run</comment>
        <translation>Renommer vraiment</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <comment>button: go on with the real run</comment>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>Ne plus &amp;demander</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the question before an undo</comment>
        <translation>Annuler la dernière exécution</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>button: go on with the undo</comment>
        <translation>&amp;Défaire</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>sonvira::TPatternControls</name>
    <message>
        <source>Fields in braces: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} pads a number with zeros; {albumartist|artist|&quot;Unknown&quot;} takes the first that is not empty.
[...] is left out when a field inside it is empty; &quot;/&quot; starts a folder below the move-to directory.</source>
        <translation>Champs entre accolades&#xa0;: {artist} {albumartist} {album} {title} {track} {tracks} {disc} {discs} {year} {genre} {composer} {compilation} {bitrate} {length} {name}.
{track:2} complète un nombre par des zéros&#xa0;; {albumartist|artist|&quot;Unknown&quot;} prend le premier qui n&apos;est pas vide.
[...] est omis quand un champ qu&apos;il contient est vide&#xa0;; «&#xa0;/&#xa0;» commence un dossier sous le dossier de destination.</translation>
    </message>
    <message>
        <source>Patt&amp;ern Help</source>
        <translation>Aide sur les modèl&amp;es</translation>
    </message>
    <message>
        <source>&amp;Number Clashing Names</source>
        <translation>&amp;Numéroter les noms en conflit</translation>
    </message>
    <message>
        <source>A file whose new name is taken gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension,
instead of staying where it is with a note.</source>
        <translation>Un fichier dont le nouveau nom est déjà pris reçoit «&#xa0; (2)&#xa0;», «&#xa0; (3)&#xa0;»… avant son extension,
au lieu de rester en place avec une remarque.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <comment>a pattern&apos;s fault and where it is</comment>
        <translation>%1 (au caractère %2)</translation>
    </message>
    <message>
        <source>sample tag</source>
        <comment>where the example line&apos;s name comes from</comment>
        <translation>balise d&apos;exemple</translation>
    </message>
    <message>
        <source>Example (%1): no name, the file keeps its own</source>
        <translation>Exemple (%1)&#xa0;: aucun nom, le fichier garde le sien</translation>
    </message>
    <message>
        <source>Example (%1): %2</source>
        <translation>Exemple (%1)&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsGrid</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>Ouvrir le d&amp;ossier parent</translation>
    </message>
</context>
<context>
    <name>sonvira::TResultsModel</name>
    <message>
        <source>A file of that name exists</source>
        <comment>note</comment>
        <translation>Un fichier de ce nom existe</translation>
    </message>
    <message>
        <source>Name unchanged</source>
        <comment>note</comment>
        <translation>Nom inchangé</translation>
    </message>
    <message>
        <source>Some letters cannot be kept</source>
        <comment>note</comment>
        <translation>Certaines lettres ne peuvent pas être conservées</translation>
    </message>
    <message>
        <source>Same new name as row %1</source>
        <comment>note</comment>
        <translation>Même nouveau nom que la ligne %1</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>column title: the note of a row</comment>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Edited: %1</source>
        <translation>Modifié&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>sonvira::TtMainForm</name>
    <message>
        <source>The help page is missing: %1</source>
        <translation>La page d&apos;aide est introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sonvira Help</source>
        <translation>Aide de Sonvira</translation>
    </message>
    <message>
        <source>The version page could not be opened: no web browser is set up on this desktop.

%1</source>
        <translation>Impossible d&apos;ouvrir la page des versions&#xa0;: aucun navigateur web n&apos;est configuré sur ce bureau.

%1</translation>
    </message>
    <message>
        <source>About Sonvira</source>
        <translation>À propos de Sonvira</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira %1

Gives MP3 files consistent names taken from their ID3 tags.

Settings file: %2</source>
        <translation>Sonvira de Quorvel %1

Donne aux fichiers MP3 des noms cohérents tirés de leurs balises ID3.

Fichier de paramètres&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder could not be opened: no file manager is set up on this desktop.

%1</source>
        <translation>Impossible d&apos;ouvrir le dossier&#xa0;: aucun gestionnaire de fichiers n&apos;est configuré sur ce bureau.

%1</translation>
    </message>
    <message>
        <source>&amp;Directory (Enter a Directory or Click Browse Button)</source>
        <translation>&amp;Dossier (saisissez un dossier ou cliquez sur «&#xa0;…&#xa0;»)</translation>
    </message>
    <message>
        <source>...</source>
        <comment>browse button</comment>
        <translation>…</translation>
    </message>
    <message>
        <source>Browse For Directory</source>
        <translation>Parcourir les dossiers</translation>
    </message>
    <message>
        <source>&amp;Process Sub-Directories</source>
        <translation>Inclure les &amp;sous-dossiers</translation>
    </message>
    <message>
        <source>&amp;Keep All Letters</source>
        <translation>Garder toutes les &amp;lettres</translation>
    </message>
    <message>
        <source>New names keep every letter of the tags, accents and other scripts included; only what file systems refuse is left out.
Unticked, names keep Western European letters only.</source>
        <translation>Les nouveaux noms gardent chaque lettre des balises, accents et autres écritures compris&#xa0;; seul ce que les systèmes de fichiers refusent est omis.
Décoché, les noms ne gardent que les lettres d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <source>Tid&amp;y Up</source>
        <translation>Ran&amp;ger</translation>
    </message>
    <message>
        <source>With a method that moves files: cover art and other companion files (%1) follow their album, a track&apos;s lyrics follow the track, and the folders the run empties of music are removed.
Test runs show what it would do; Undo puts everything back.</source>
        <translation>Avec une méthode qui déplace les fichiers&#xa0;: les pochettes et autres fichiers associés (%1) suivent leur album, les paroles d&apos;une piste suivent la piste, et les dossiers que l&apos;exécution vide de leur musique sont supprimés.
Les tests montrent ce qui serait fait&#xa0;; l&apos;annulation remet tout en place.</translation>
    </message>
    <message>
        <source>All Aud&amp;io Formats</source>
        <translation>Tous les formats a&amp;udio</translation>
    </message>
    <message>
        <source>Also names FLAC, Ogg Vorbis, Opus and MP4/M4A files from their own tags; each keeps its extension.
Only MP3 files are stamped with their old names; the run&apos;s journal keeps every old name for undo.</source>
        <translation>Nomme aussi les fichiers FLAC, Ogg Vorbis, Opus et MP4/M4A d&apos;après leurs propres balises&#xa0;; chacun garde son extension.
Seuls les fichiers MP3 reçoivent leur ancien nom en commentaire&#xa0;; le journal de l&apos;exécution garde chaque ancien nom pour l&apos;annulation.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding: the code page of tag texts stored as single bytes (ID3v1, and ID3v2 texts marked Latin-1) by taggers of other countries.
Automatic judges it for each folder from all its files&apos; texts. Without Keep All Letters, names keep Western European letters only.</source>
        <translation>Encodage des anciens textes&#xa0;: la page de codes des textes de balises stockés sur un octet (ID3v1, et textes ID3v2 marqués Latin-1) par des logiciels d&apos;autres pays.
«&#xa0;Automatique&#xa0;» la détermine pour chaque dossier d&apos;après les textes de tous ses fichiers. Sans «&#xa0;Garder toutes les lettres&#xa0;», les noms ne gardent que les lettres d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <source>Legacy Text Encoding</source>
        <translation>Encodage des anciens textes</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <comment>code page: Western European, the default</comment>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>code page: judged for each folder</comment>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>&amp;Filter (*.*, *OZZY*, *DARKSIDE*)</source>
        <translation>&amp;Filtre (*.*, *OZZY*, *DARKSIDE*)</translation>
    </message>
    <message>
        <source>Rename &amp;Method (Brackets Denote Directories)</source>
        <translation>&amp;Méthode de renommage (les crochets désignent des dossiers)</translation>
    </message>
    <message>
        <source>View &amp;Help</source>
        <translation>Afficher l&apos;&amp;aide</translation>
    </message>
    <message>
        <source>Directory &amp;To Move Files To (Enter a Directory or Click Browse Button)</source>
        <translation>Dossier de des&amp;tination (saisissez un dossier ou cliquez sur «&#xa0;…&#xa0;»)</translation>
    </message>
    <message>
        <source>Check For &amp;Upgrades</source>
        <translation>Rechercher des mises à &amp;jour</translation>
    </message>
    <message>
        <source>&amp;Begin Test</source>
        <translation>&amp;Commencer le test</translation>
    </message>
    <message>
        <source>Really &amp;Convert Names</source>
        <translation>Renommer &amp;vraiment</translation>
    </message>
    <message>
        <source>&amp;Stop Processing</source>
        <translation>&amp;Interrompre</translation>
    </message>
    <message>
        <source>Undo &amp;Last Run</source>
        <translation>Annuler la dernière e&amp;xécution</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Begin Rename</source>
        <translation>&amp;Commencer le renommage</translation>
    </message>
    <message>
        <source>&quot;Directory&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>«&#xa0;Dossier&#xa0;» doit être un chemin complet (commençant par /), et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unable to Locate Directory: %1</source>
        <translation>Dossier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; is empty. Enter the full path of the directory that the files are to be moved to.</source>
        <translation>«&#xa0;Dossier de destination&#xa0;» est vide. Saisissez le chemin complet du dossier vers lequel déplacer les fichiers.</translation>
    </message>
    <message>
        <source>&quot;Directory To Move Files To&quot; must be a full path (beginning with /), not &quot;%1&quot;.</source>
        <translation>«&#xa0;Dossier de destination&#xa0;» doit être un chemin complet (commençant par /), et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Rename the audio files in %1 and its sub-directories?</source>
        <translation>Renommer les fichiers audio de %1 et de ses sous-dossiers&#xa0;?</translation>
    </message>
    <message>
        <source>Rename the audio files in %1?</source>
        <translation>Renommer les fichiers audio de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1 and its sub-directories?</source>
        <translation>Renommer les fichiers MP3 de %1 et de ses sous-dossiers&#xa0;?</translation>
    </message>
    <message>
        <source>Rename the MP3 files in %1?</source>
        <translation>Renommer les fichiers MP3 de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Méthode&#xa0;: %1</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is moved into directories below %1.</source>
        <translation>Le commentaire ID3v1 de chaque fichier MP3 reçoit «&#xa0;OLD:&#xa0;» suivi de son ancien nom (sauf s&apos;il commence déjà par «&#xa0;OLD:&#xa0;»&#xa0;; les autres formats ne sont pas modifiés), puis le fichier est déplacé dans des dossiers sous %1.</translation>
    </message>
    <message>
        <source>Each MP3 file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;; other formats are not written), then the file is renamed where it lies.</source>
        <translation>Le commentaire ID3v1 de chaque fichier MP3 reçoit «&#xa0;OLD:&#xa0;» suivi de son ancien nom (sauf s&apos;il commence déjà par «&#xa0;OLD:&#xa0;»&#xa0;; les autres formats ne sont pas modifiés), puis le fichier est renommé sur place.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is moved into directories below %1.</source>
        <translation>Le commentaire ID3v1 de chaque fichier reçoit «&#xa0;OLD:&#xa0;» suivi de son ancien nom (sauf s&apos;il commence déjà par «&#xa0;OLD:&#xa0;»), puis le fichier est déplacé dans des dossiers sous %1.</translation>
    </message>
    <message>
        <source>Each file&apos;s ID3v1 comment is set to &quot;OLD:&quot; and its old name (unless it already begins with &quot;OLD:&quot;), then the file is renamed where it lies.</source>
        <translation>Le commentaire ID3v1 de chaque fichier reçoit «&#xa0;OLD:&#xa0;» suivi de son ancien nom (sauf s&apos;il commence déjà par «&#xa0;OLD:&#xa0;»), puis le fichier est renommé sur place.</translation>
    </message>
    <message numerus="yes">
        <source>The test run of these files listed %Ln files: %1 to rename, %2 with notes, %3 failed.</source>
        <translation>
            <numerusform>Le test de ces fichiers a listé %Ln fichier&#xa0;: %1 à renommer, %2 avec remarques, %3 en échec.</numerusform>
            <numerusform>Le test de ces fichiers a listé %Ln fichiers&#xa0;: %1 à renommer, %2 avec remarques, %3 en échec.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <comment>title of the undo&apos;s message boxes</comment>
        <translation>Annuler la dernière exécution</translation>
    </message>
    <message>
        <source>Undo the last rename run?

The files in the table go back to their old names and directories, with their ID3v1 trailers as they were before the run; directories the run made are removed once empty.

To take back: %1
Left alone (the table says why): %2

Journal: %3</source>
        <translation>Annuler la dernière exécution de renommage&#xa0;?

Les fichiers du tableau reprennent leurs anciens noms et dossiers, avec leurs blocs ID3v1 tels qu&apos;avant l&apos;exécution&#xa0;; les dossiers créés par l&apos;exécution sont supprimés une fois vides.

À rétablir&#xa0;: %1
Laissés tels quels (le tableau dit pourquoi)&#xa0;: %2

Journal&#xa0;: %3</translation>
    </message>
    <message>
        <source>Nothing of the last rename run is left to undo: its files are back where they were, or the table says why they cannot be taken back.

Journal: %1</source>
        <translation>Il ne reste rien à annuler de la dernière exécution de renommage&#xa0;: ses fichiers sont revenus à leur place, ou le tableau dit pourquoi ils ne peuvent pas être rétablis.

Journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quorvel&apos;s Sonvira</source>
        <translation>Sonvira de Quorvel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name: nothing is left of it once the characters that file names cannot hold are taken out.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être un nom de fichier&#xa0;: il n&apos;en reste rien une fois retirés les caractères qu&apos;un nom de fichier ne peut pas contenir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for a file name.</source>
        <translation>«&#xa0;%1&#xa0;» est trop long pour un nom de fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already the new name of row %2.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà le nouveau nom de la ligne %2.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists in %2.</source>
        <translation>Un fichier nommé «&#xa0;%1&#xa0;» existe déjà dans %2.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Changes only</source>
        <translation>Modifications uniquement</translation>
    </message>
    <message>
        <source>Problems only</source>
        <translation>Problèmes uniquement</translation>
    </message>
    <message>
        <source>Which rows the table shows: all, only those whose file gets a new name, or only failures, rows with a note, files without a name and skipped entries.
The rows hidden are still part of the run.</source>
        <translation>Les lignes que le tableau affiche&#xa0;: toutes, seulement celles dont le fichier reçoit un nouveau nom, ou seulement les échecs, les lignes avec une remarque, les fichiers sans nom et les entrées ignorées.
Les lignes masquées font toujours partie de l&apos;exécution.</translation>
    </message>
    <message>
        <source>Show rows</source>
        <translation>Lignes affichées</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>Affic&amp;her&#xa0;:</translation>
    </message>
    <message>
        <source>Tick the rows to rename (Space ticks or unticks the selected rows); F2 or a double click edits a new name.</source>
        <translation>Cochez les lignes à renommer (Espace coche ou décoche les lignes sélectionnées)&#xa0;; F2 ou un double-clic modifie un nouveau nom.</translation>
    </message>
    <message numerus="yes">
        <source>Rename Checked (%n)</source>
        <translation>
            <numerusform>Renommer les cochés (%n)</numerusform>
            <numerusform>Renommer les cochés (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames the ticked rows of the test run to the new names shown, without looking through the folders again</source>
        <translation>Renomme les lignes cochées du test avec les nouveaux noms affichés, sans parcourir à nouveau les dossiers</translation>
    </message>
    <message numerus="yes">
        <source>Rename the checked files of the test run in %1 to the new names shown?

Checked: %n</source>
        <translation>
            <numerusform>Renommer le fichier coché du test dans %1 avec le nouveau nom affiché&#xa0;?

Coché&#xa0;: %n</numerusform>
            <numerusform>Renommer les fichiers cochés du test dans %1 avec les nouveaux noms affichés&#xa0;?

Cochés&#xa0;: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
