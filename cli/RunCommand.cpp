#include "cli/CliRunView.h"
#include "cli/Commands.h"
#include "cli/InterruptWatch.h"
#include "naming/NamePattern.h"
#include "naming/NameBuilder.h"
#include "renamer/RenameRun.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace sonvira::cli {

namespace {

// Any integer is taken: outside 0 to 12 every file gets the run's own
// "No Rename Option for Selection" row, as in the window.
int ParseMethod(const std::string& text)
{
    int method = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, method);
    if (text.empty() || error != std::errc() || stop != end)
        throw UsageError("--method needs an integer, not '" + text + "'");
    return method;
}

// The pattern's fault as the user sees it: the message, the pattern, and a
// caret under the character where the fault lies.
std::string PatternFault(const std::string& pattern, const EPatternError& fault)
{
    // One column per character: the bytes that continue a UTF-8 character
    // take none.
    size_t column = 0;
    for (size_t at = 0; at < fault.Position && at < pattern.size(); ++at) {
        if ((static_cast<unsigned char>(pattern[at]) & 0xC0) != 0x80)
            ++column;
    }
    return "--pattern: " + std::string(fault.what()) + "\n  " + pattern + "\n  " + std::string(column, ' ') + "^";
}

bool ParseOnClash(const std::string& text)
{
    if (text == "skip")
        return false;
    if (text == "number")
        return true;
    throw UsageError("--on-clash is skip or number, not '" + text + "'");
}

// The window's defaults: method 0, "*.*", sub-directories on, test mode,
// move-to directory the current directory.
RunSettings ParseRunArguments(const std::vector<std::string>& args)
{
    RunSettings settings;
    std::optional<std::string> moveTo;
    std::optional<std::string> directory;
    bool quiet = false;
    bool optionsEnded = false;
    bool methodGiven = false;
    std::optional<std::string> pattern;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (directory)
                throw UsageError("run takes one DIRECTORY, got '" + *directory + "' and '" + arg + "'");
            directory = arg;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--method") {
            settings.Method = ParseMethod(OptionValue(args, i));
            methodGiven = true;
        } else if (arg == "--pattern") {
            pattern = OptionValue(args, i);
        } else if (arg == "--on-clash") {
            settings.NumberClashingNames = ParseOnClash(OptionValue(args, i));
        } else if (arg == "--filter") {
            settings.Filter = OptionValue(args, i);
        } else if (arg == "--move-to") {
            moveTo = OptionValue(args, i);
        } else if (arg == "--format") {
            settings.Format = ParseFormat(OptionValue(args, i));
        } else if (arg == "--no-subdirs") {
            settings.SubDirectories = false;
        } else if (arg == "--unicode") {
            settings.KeepAllLetters = true;
        } else if (arg == "--legacy-encoding") {
            settings.LegacyEncoding = ParseLegacyEncoding(OptionValue(args, i));
        } else if (arg == "--rename") {
            settings.Rename = true;
        } else if (arg == "--no-journal") {
            settings.Journal = false;
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            throw UsageError("unknown option '" + arg + "' for run");
        }
    }
    if (!directory)
        throw UsageError("run needs a DIRECTORY");
    if (pattern && methodGiven)
        throw UsageError("--pattern and --method cannot go together: a run names files one way");
    bool moves = MethodMoves(settings.Method);
    if (pattern) {
        try {
            moves = TNamePattern(*pattern).Moves();
        } catch (const EPatternError& fault) {
            throw UsageError(PatternFault(*pattern, fault));
        }
        settings.Pattern = *pattern;
        settings.Method = -1;
    }
    if (!settings.Journal && !settings.Rename)
        throw UsageError("--no-journal goes with --rename: a test run writes no journal");
    settings.Directory = *directory;
    // An empty text (an unset shell variable) would place the artist
    // directories below the root; the current directory of a scheduled job
    // is often the root as well, so a moving rename names its target.
    if (moveTo && moveTo->empty())
        throw UsageError("--move-to needs a directory, not an empty text");
    // A pattern's levels go below a target named as a whole, never below
    // wherever the job happens to run.
    if (pattern && moveTo && settings.Rename && moves && !std::filesystem::path(*moveTo).is_absolute())
        throw UsageError("--rename with a pattern that has \"/\" needs an absolute --move-to, not '" + *moveTo + "'");
    if (!moveTo && settings.Rename && moves)
        throw UsageError((pattern ? std::string("--rename with a pattern that has \"/\"")
                                  : "--rename with method " + std::to_string(settings.Method)) +
                         " moves files: name their target with --move-to DIR");
    if (moveTo) {
        settings.MoveTo = *moveTo;
    } else {
        std::error_code error;
        const auto current = std::filesystem::current_path(error);
        settings.MoveTo = error ? std::filesystem::path(".") : current;
    }
    settings.Status = !quiet;
    return settings;
}

} // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    RunSettings settings = ParseRunArguments(args);
    // Progress is drawn only on the process's own terminal.
    settings.Progress = settings.Status && &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    settings.RowByRow = settings.Rename;

    TInterruptWatch interrupt;
    TCliRunView view(settings, out, err, interrupt);
    TRenameRun run(view);
    try {
        run.Button1Click();
    } catch (const std::exception& failure) {
        view.EndProgress();
        err << "sonvira-cli: " << failure.what() << '\n';
        return kExitFailures;
    }
    view.FlushOutput();
    view.CheckInterrupt();
    view.EndProgress();
    if (view.OutputFailed())
        return ReportOutputFailure(out, err, run.Stopped, "the run");
    if (view.DirectoryMissing())
        return kExitUsage;
    if (view.Interrupted())
        return kExitInterrupted;
    return view.AnyRowFailed() ? kExitFailures : kExitOk;
}

} // namespace sonvira::cli
