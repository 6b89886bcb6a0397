/*
 * Entry point of the command line. Main calls Dispatch, which picks a command by its first word,
 * prints the usage text when --help or -h appears anywhere, and turns any UsageError into a
 * message on err with exit status 2. Shared helpers parse the --format and --legacy-encoding
 * values. WorkThrough runs the body of run, apply or undo through a TCliRunView and maps how that
 * work ended to an exit status. Main then flushes out once more, so a write failure that no
 * command reported still ends in kExitOutput.
 */
#include "cli/Commands.h"
#include "cli/OutputBuffer.h"

#include "naming/CodePage.h"
#include "naming/NamePattern.h"
#include "naming/NameBuilder.h"
#include "renamer/TidyNames.h"

#include <algorithm>
#include <ostream>

namespace sonvira::cli {

namespace {

// The help text up to the list of rename methods; UsageText adds one line per method and then
// kAfterMethods.
constexpr const char* kUsage =
    "Usage:\n"
    "  sonvira-cli run [--method N | --pattern PATTERN] [--on-clash skip|number]\n"
    "                  [--filter PATTERN] [--move-to DIR] [--no-subdirs]\n"
    "                  [--unicode] [--legacy-encoding NAME] [--all-formats]\n"
    "                  [--tidy] [--rename] [--no-journal] [--plan FILE]\n"
    "                  [--format table|json] [--quiet] DIRECTORY\n"
    "  sonvira-cli apply [--dry-run] [--format table|json] [--quiet] PLAN\n"
    "  sonvira-cli undo [--dry-run] [--format table|json] [--quiet] [RUN]\n"
    "  sonvira-cli runs [--prune DAYS]\n"
    "  sonvira-cli info [--format text|json] [--legacy-encoding NAME] FILE...\n"
    "  sonvira-cli methods\n"
    "  sonvira-cli --help | --version\n"
    "\n"
    "Gives MP3 files consistent names taken from their ID3 tags; with --all-formats\n"
    "also FLAC, Ogg Vorbis, Opus and MP4/M4A files, from their own tags.\n"
    "\n"
    "Commands:\n"
    "  run      walk DIRECTORY and show each .mp3 file's new name; with --rename,\n"
    "           stamp the old name into the ID3v1 comment and rename or move the file\n"
    "           (only MP3 files are stamped; the journal keeps every old name)\n"
    "  apply    rename exactly the files of a test run's plan (run --plan FILE),\n"
    "           each only while it is still the file the test run read; lines may\n"
    "           be deleted and new paths edited first; --dry-run only shows the rows\n"
    "  undo     take a rename run back from its journal: RUN is a journal's path or\n"
    "           'last' (the default); --dry-run only shows what would be undone\n"
    "  runs     list the journals of rename runs and undos; --prune DAYS deletes\n"
    "           those older than DAYS days\n"
    "  info     show what the analysis of each FILE finds\n"
    "  methods  list the rename methods: index, caption, pattern; and the\n"
    "           custom pattern's syntax\n"
    "\n"
    "Options of run:\n"
    "  --method N          rename method 0 to 12 (default 0; see 'methods')\n"
    "  --pattern PATTERN   name files by a pattern of your own instead of a\n"
    "                      method (see 'Naming patterns' below)\n"
    "  --on-clash skip|number\n"
    "                      a file whose new name is taken: skip it with a note\n"
    "                      (default), or number it \" (2)\", \" (3)\", ...\n"
    "  --filter PATTERN    wildcard filter for the names of files and\n"
    "                      sub-directories (default *.*); *.mp3 picks files only\n"
    "  --move-to DIR       directory below which methods 6 to 12 and patterns\n"
    "                      with \"/\" place files; required with --rename (a\n"
    "                      pattern's must be absolute; a test run defaults to\n"
    "                      the current directory)\n"
    "  --no-subdirs        do not enter sub-directories\n"
    "  --unicode           Keep All Letters: names from the full Unicode texts,\n"
    "                      every letter of every script kept, NFC, at most\n"
    "                      255 bytes a level\n"
    "  --legacy-encoding NAME\n"
    "                      the code page of tag texts stored as single bytes\n"
    "                      (ID3v1, ID3v2 frames of encoding 0): windows-1252\n"
    "                      (default), auto (judged per folder from all its\n"
    "                      files' texts), or one named under 'Legacy text\n"
    "                      encodings' below; info takes it too\n"
    "  --all-formats       also name .flac, .ogg, .oga, .opus, .m4a and .mp4\n"
    "                      (audio only) files; a new name keeps the file's own\n"
    "                      extension in lower case; nothing is written into\n"
    "                      them, so the journal is their only record (not with\n"
    "                      --no-journal)\n"
    "  --tidy              Tidy Up, with a method or pattern that moves files:\n"
    "                      companion files follow their album, a track's lyrics\n"
    "                      its new name, emptied folders go (see 'Tidy Up' below)\n"
    "  --rename            really rename; without it the run only shows names\n"
    "  --no-journal        with --rename: the run writes no journal and cannot\n"
    "                      be undone\n"
    "  --plan FILE         with a test run: write its plan to FILE, a new file\n"
    "                      (JSON Lines, one file a line) for 'apply'\n"
    "  --format table|json rows as an aligned table (default) or JSON Lines\n"
    "  --quiet             no progress on the terminal\n"
    "\n"
    "Rename methods:\n";

// The part of the help that follows the methods; its %COMPANIONS% marker is replaced in UsageText
// by the list of companion extensions.
constexpr const char* kAfterMethods =
    "A name in brackets is a directory level below the move-to directory;\n"
    "--pattern names files by a pattern of your own.\n"
    "\n"
    "Naming patterns:\n"
    "  {field}        a field of the file's tags: artist, albumartist, album,\n"
    "                 title, track, tracks, disc, discs, year, genre, composer,\n"
    "                 compilation (\"Various Artists\" on compilations, else\n"
    "                 empty), bitrate (kbit/s), length (3m05s), name\n"
    "                 (the file's own name without its extension)\n"
    "  {track:2}      a number padded with zeros to 2 digits\n"
    "  {a|b|\"text\"}   the first field that is not empty, else the text\n"
    "  [...]          left out whole when a field in it is empty; a disc or track\n"
    "                 that is the only one of its set counts as empty here\n"
    "  /              a directory level below the move-to directory\n"
    "  {{ }} [[ ]]    the characters themselves\n"
    "  Fields are cleaned as the methods' names are (with --unicode, as names\n"
    "  that keep all letters); a \"/\" in a field never makes a level. The\n"
    "  characters \\ : * ? \" < > | cannot be typed in a pattern.\n"
    "  Examples:\n"
    "    sonvira-cli run --pattern '{track:2} - {title}' DIR\n"
    "    sonvira-cli run --pattern '{albumartist|artist}/[{year} - ]{album}/[{disc}-]{track:2} {title}' DIR\n"
    "    sonvira-cli run --pattern '{compilation|albumartist|artist|\"Unknown Artist\"}/{album}/{track:2} {title}' DIR\n"
    "\n"
    "Tidy Up:\n"
    "  A folder whose music (of any format) all moves to one folder sends its\n"
    "  companion files there, keeping their names; a file with a track's own\n"
    "  name and the extension lrc or a companion's follows that track and takes\n"
    "  its new name. Sub-folders and files in DIRECTORY itself never move;\n"
    "  nothing replaces a file. Companion extensions:\n"
    "    %COMPANIONS%\n"
    "  Then each folder the run emptied of music is removed when it holds\n"
    "  nothing more but Thumbs.db, desktop.ini, .DS_Store or ._* files (removed\n"
    "  with it, kept for undo), and so is its parent by the same rule; never\n"
    "  DIRECTORY or above it, the move-to directory, a folder the run moved files\n"
    "  into, or anything behind a symbolic link.\n"

    "Legacy text encodings:\n"
    "  windows-1252 auto windows-1250 windows-1251 windows-1253 windows-1254\n"
    "  windows-1257 KOI8-R KOI8-U ISO-8859-2 ISO-8859-5 ISO-8859-7 ISO-8859-9\n"
    "  ISO-8859-15 SHIFT_JIS EUC-JP GB18030 GBK BIG5 EUC-KR\n"
    "  (GBK is read as GB18030, which holds it.)\n"
    "  Without --unicode, names keep only the letters of Windows-1252: a\n"
    "  Cyrillic, Greek or Japanese title read in its code page still drops out\n"
    "  there; --unicode keeps it. A stamp keeps the tag's bytes as read, and\n"
    "  writes the old name in the chosen code page where it has every letter.\n"
    "\n"
    "Exit status: 0 no failed rows, 1 some rows failed, 2 bad usage, a missing\n"
    "directory, no journal, a plan that cannot be read or is refused, or output\n"
    "that cannot be written (the run stops before its next file), 130 stopped\n"
    "by Ctrl-C.\n";

// The usage text with the rename methods, one indented line each.
std::string UsageText()
{
    // The text is built again on each call, so the methods and the companion list are the ones
    // defined when it is called.
    std::string text = kUsage;
    // Each index is padded to four columns before its caption: index 3 gives "  3   " and index 12
    // gives "  12  ", so the captions line up.
    for (size_t index = 0; index < RenameMethods.size(); ++index) {
        const std::string number = std::to_string(index);
        text += "  " + number + std::string(4 - number.size(), ' ') + std::string(RenameMethods[index].Caption) + "\n";
    }
    // The custom pattern comes last and is named by its option instead of a number, because
    // --pattern is not a method index.
    text += "  --pattern  " + std::string(kCustomPatternCaption) + "\n";
    std::string after = kAfterMethods;
    constexpr std::string_view kCompanionsMark = "%COMPANIONS%";
    // find locates the marker in the copy, and replace swaps in the extension list, so
    // kAfterMethods itself stays unchanged.
    after.replace(after.find(kCompanionsMark), kCompanionsMark.size(), CompanionExtensionList());
    return text + after;
}

int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        // With no words at all, the error is printed with the pointer to --help, and the status is
        // 2.
        if (args.empty())
            throw UsageError("no command given");
        const std::string& command = args.front();
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        const auto asksForHelp = [](const std::string& word) { return word == "--help" || word == "-h"; };
        // Help takes priority over everything else: "run --rename --help DIR" prints the usage and
        // returns 0 before any command parses its words. This also applies to a word meant as an
        // option's value, as in "--pattern --help".
        if (asksForHelp(command) || std::any_of(rest.begin(), rest.end(), asksForHelp)) {
            out << UsageText();
            return kExitOk;
        }
        // --version is recognised only as the first word; after a command it goes to that
        // command's parser.
        if (command == "--version") {
            out << "sonvira-cli " << SONVIRA_VERSION << '\n';
            return kExitOk;
        }
        // The first matching command returns its own status, so the checks after it never run.
        if (command == "methods")
            return MethodsCommand(rest, out);
        if (command == "info")
            return InfoCommand(rest, out, err);
        if (command == "run")
            return RunCommand(rest, out, err);
        if (command == "apply")
            return ApplyCommand(rest, out, err);
        if (command == "undo")
            return UndoCommand(rest, out, err);
        if (command == "runs")
            return RunsCommand(rest, out, err);
        // Any other first word is an unknown command, including an option such as "--rename" given
        // before the command.
        throw UsageError("unknown command '" + command + "'");
    } catch (const UsageError& error) {
        // Only UsageError is caught here; any other exception leaves Dispatch and also passes
        // through Main.
        err << "sonvira-cli: " << error.what() << "\nTry 'sonvira-cli --help'.\n";
        return kExitUsage;
    }
}

} // namespace

std::string ParseLegacyEncoding(const std::string& text)
{
    // LegacyEncodingSetting gives the run's spelling of a known name, or nothing when the name is
    // not known.
    const std::optional<std::string> setting = LegacyEncodingSetting(text);
    if (!setting)
        throw UsageError("--legacy-encoding is windows-1252, auto or a code page of 'sonvira-cli --help', not '" +
                         text + "'");
    return *setting;
}

std::optional<int> WorkThrough(TCliRunView& view, std::ostream& out, std::ostream& err, const char* what,
                               const std::function<void()>& work, const std::function<bool()>& stopped)
{
    // Any std::exception from work first ends the progress line, so the message starts on a line
    // of its own. It then gives kExitFailures; rows still waiting are not flushed on this path.
    try {
        work();
    } catch (const std::exception& failure) {
        view.EndProgress();
        err << "sonvira-cli: " << failure.what() << '\n';
        return kExitFailures;
    }
    // The order matters. Waiting rows are flushed before out is checked, and a late Ctrl-C is
    // taken before Interrupted is read, so neither is missed. The progress line ends before
    // anything is written to err.
    view.FlushOutput();
    view.CheckInterrupt();
    view.EndProgress();
    // A failed output counts before an interrupt: when both happen, the result is kExitOutput, not
    // 130.
    if (view.OutputFailed()) {
        err << "sonvira-cli: " << OutputFailure(out);
        // stopped tells whether the work left files undone; only then does the message add that
        // `what` stopped before its next file.
        if (stopped())
            err << "; " << what << " stopped before its next file";
        err << '\n';
        return kExitOutput;
    }
    if (view.Interrupted())
        return kExitInterrupted;
    // nullopt lets the caller finish in its own way, for example by reporting failed rows through
    // AnyRowFailed.
    return std::nullopt;
}

RowFormat ParseFormat(const std::string& text)
{
    // Only the exact lower-case words are accepted, so "JSON" is refused with a UsageError.
    if (text == "table")
        return RowFormat::Table;
    if (text == "json")
        return RowFormat::Json;
    throw UsageError("--format is table or json, not '" + text + "'");
}

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const int status = Dispatch(args, out, err);
    // Run and undo report a failed output themselves, with what it stopped.
    if (status == kExitOutput)
        return status;
    // Flushing here catches a failure on the last buffered bytes, which a command may not have
    // seen. Any status, even kExitFailures, then becomes kExitOutput.
    out.flush();
    if (out)
        return status;
    // OutputFailure describes what went wrong with out; the message goes to err because out can no
    // longer be written.
    err << "sonvira-cli: " << OutputFailure(out) << '\n';
    return kExitOutput;
}

} // namespace sonvira::cli
