/*
 * Runs the undo command. It parses the flags and an optional RUN argument, resolves "last" to a
 * journal path through LastRunJournal, and checks that the journal exists before any work starts.
 * It then completes the run settings and builds a view and a TUndoRun on it. It hands the undo to
 * WorkThrough: a status WorkThrough returns ends the command; otherwise failed rows decide between
 * the failure and success codes.
 */
#include "cli/CliRunView.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/InterruptWatch.h"
#include "platform/FileSystem.h"
#include "renamer/Undo.h"

#include <iostream>
#include <unistd.h>

namespace sonvira::cli {

namespace {

constexpr const char* kLast = "last";

struct UndoArguments {
    RunSettings Settings;
    bool DryRun = false;
    // Without a RUN argument, the command undoes the journal that kLast resolves to.
    std::string Run = kLast;
};

UndoArguments ParseUndoArguments(const std::vector<std::string>& args)
{
    UndoArguments parsed;
    bool quiet = false;
    // The two trailing numbers allow zero or one positional RUN argument.
    const TCommandSyntax syntax{
        "undo",
        {
            Flag("--dry-run", [&] { parsed.DryRun = true; }),
            Valued("--format", [&](const std::string& value) { parsed.Settings.Format = ParseFormat(value); }),
            Flag("--quiet", [&] { quiet = true; }),
        },
        "RUN",
        0,
        1,
    };
    const std::vector<std::string> run = ParseCommandLine(syntax, args);
    if (!run.empty())
        parsed.Run = run.front();
    parsed.Settings.Status = !quiet;
    return parsed;
}

} // namespace

int UndoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    UndoArguments parsed = ParseUndoArguments(args);
    std::string journal = parsed.Run;
    try {
        // Only the literal "last" is looked up; any other argument is used as a journal path as it
        // stands. A failed lookup is reported as a usage error.
        if (journal == kLast)
            journal = LastRunJournal();
    } catch (const std::exception& failure) {
        err << "sonvira-cli: " << failure.what() << '\n';
        return kExitUsage;
    }
    if (!FileExists(journal)) {
        err << "sonvira-cli: no journal at '" << journal << "'\n";
        return kExitUsage;
    }
    RunSettings& settings = parsed.Settings;
    // Progress is drawn only when status is on, err is the process's std::cerr and standard error
    // is a terminal. A redirected or substituted stream gets no progress.
    settings.Progress = settings.Status && &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    // A dry run turns RowByRow off.
    settings.RowByRow = !parsed.DryRun;

    // undo is built on view and view on interrupt; the declaration order keeps each constructed
    // before what takes it.
    TInterruptWatch interrupt;
    TCliRunView view(settings, out, err, interrupt);
    TUndoRun undo(view);
    // When WorkThrough returns a status, that status is the exit code. When it returns none, the
    // result rests on whether any row failed.
    if (const std::optional<int> ended =
            WorkThrough(view, out, err, "the undo", [&] { undo.Undo(journal, parsed.DryRun); }, [&] { return undo.Stopped(); }))
        return *ended;
    return view.AnyRowFailed() ? kExitFailures : kExitOk;
}

} // namespace sonvira::cli
