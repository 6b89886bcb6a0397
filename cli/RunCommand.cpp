#include "cli/CliRunView.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/InterruptWatch.h"
#include "naming/NamePattern.h"
#include "naming/NameBuilder.h"
#include "renamer/PlanFile.h"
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
    const size_t column = PatternColumn(pattern, fault.Position);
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

struct RunArguments {
    RunSettings Settings;
    std::optional<std::string> Plan; // --plan FILE
};

// The window's defaults: method 0, "*.*", sub-directories on, test mode,
// move-to directory the current directory.
RunArguments ParseRunArguments(const std::vector<std::string>& args)
{
    RunArguments parsed;
    RunSettings& settings = parsed.Settings;
    std::optional<std::string> moveTo;
    bool quiet = false;
    bool methodGiven = false;
    std::optional<std::string> pattern;
    const TCommandSyntax syntax{
        "run",
        {
            Valued("--method", [&](const std::string& value) {
                settings.Method = ParseMethod(value);
                methodGiven = true;
            }),
            Valued("--pattern", [&](const std::string& value) { pattern = value; }),
            Valued("--on-clash", [&](const std::string& value) { settings.NumberClashingNames = ParseOnClash(value); }),
            Valued("--filter", [&](const std::string& value) { settings.Filter = value; }),
            Valued("--move-to", [&](const std::string& value) { moveTo = value; }),
            Valued("--format", [&](const std::string& value) { settings.Format = ParseFormat(value); }),
            Flag("--no-subdirs", [&] { settings.SubDirectories = false; }),
            Flag("--all-formats", [&] { settings.AllAudioFormats = true; }),
            Flag("--unicode", [&] { settings.KeepAllLetters = true; }),
            Valued("--legacy-encoding",
                   [&](const std::string& value) { settings.LegacyEncoding = ParseLegacyEncoding(value); }),
            Flag("--rename", [&] { settings.Rename = true; }),
            Flag("--tidy", [&] { settings.Tidy = true; }),
            Flag("--no-journal", [&] { settings.Journal = false; }),
            Flag("--quiet", [&] { quiet = true; }),
            Valued("--plan", [&](const std::string& value) { parsed.Plan = value; }),
        },
        "DIRECTORY",
        1,
        1,
    };
    const std::string directory = ParseCommandLine(syntax, args).front();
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
    // Tidying up follows music into folders of its own; a run that renames
    // in place leaves every folder as it is.
    if (settings.Tidy && !moves)
        throw UsageError("--tidy goes with a method (6 to 12) or a pattern that moves files into folders");
    if (parsed.Plan && settings.Rename)
        throw UsageError("--plan goes with a test run: apply the plan to rename, not --rename");
    // A plan names MP3 files only: the other formats' steps are not planned.
    if (parsed.Plan && settings.AllAudioFormats)
        throw UsageError("--plan cannot go with --all-formats: a plan names MP3 files only");
    if (parsed.Plan && parsed.Plan->empty())
        throw UsageError("--plan needs a file name, not an empty text");
    if (!settings.Journal && !settings.Rename)
        throw UsageError("--no-journal goes with --rename: a test run writes no journal");
    // Files beyond MP3 get no stamp: the journal is their only record of
    // their old names.
    if (!settings.Journal && settings.AllAudioFormats)
        throw UsageError("--no-journal cannot go with --all-formats: only the journal keeps the old names of files "
                         "that get no stamp");
    settings.Directory = directory;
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
    return parsed;
}

} // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    RunArguments parsed = ParseRunArguments(args);
    RunSettings& settings = parsed.Settings;
    // Progress is drawn only on the process's own terminal.
    settings.Progress = settings.Status && &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    settings.RowByRow = settings.Rename;

    // The plan's file is made before the run, so that a name that is taken
    // fails at once rather than after a long walk.
    std::optional<TNewPlanFile> planFile;
    std::optional<TPlanBuilder> plan;
    try {
        if (parsed.Plan) {
            planFile.emplace(*parsed.Plan);
            plan.emplace(settings.Directory, settings.MoveTo, settings.Method, settings.Pattern);
        }
    } catch (const std::exception& failure) {
        err << "sonvira-cli: " << failure.what() << '\n';
        return kExitUsage;
    }

    TInterruptWatch interrupt;
    TCliRunView view(settings, out, err, interrupt);
    if (plan)
        view.CollectPlan(*plan);
    TRenameRun run(view);
    if (const std::optional<int> ended =
            WorkThrough(view, out, err, "the run", [&] { run.Button1Click(); }, [&] { return run.Stopped; }))
        return *ended;
    if (view.DirectoryMissing())
        return kExitUsage;
    // Only a run that went to its end leaves a plan: one cut short would
    // pass over the files it did not reach.
    if (planFile) {
        try {
            planFile->Write(plan->Plan());
        } catch (const std::exception& failure) {
            err << "sonvira-cli: " << failure.what() << '\n';
            return kExitFailures;
        }
    }
    return view.AnyRowFailed() ? kExitFailures : kExitOk;
}

} // namespace sonvira::cli
