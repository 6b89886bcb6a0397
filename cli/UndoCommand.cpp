#include "cli/CliRunView.h"
#include "cli/Commands.h"
#include "cli/InterruptWatch.h"
#include "platform/FileSystem.h"
#include "renamer/Undo.h"

#include <iostream>
#include <optional>
#include <unistd.h>

namespace sonvira::cli {

namespace {

constexpr const char* kLast = "last";

struct UndoArguments {
    RunSettings Settings;
    bool DryRun = false;
    std::string Run = kLast;
};

UndoArguments ParseUndoArguments(const std::vector<std::string>& args)
{
    UndoArguments parsed;
    std::optional<std::string> run;
    bool quiet = false;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (run)
                throw UsageError("undo takes one RUN, got '" + *run + "' and '" + arg + "'");
            run = arg;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--dry-run") {
            parsed.DryRun = true;
        } else if (arg == "--format") {
            parsed.Settings.Format = ParseFormat(OptionValue(args, i));
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            throw UsageError("unknown option '" + arg + "' for undo");
        }
    }
    if (run)
        parsed.Run = *run;
    parsed.Settings.Status = !quiet;
    return parsed;
}

} // namespace

int UndoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    UndoArguments parsed = ParseUndoArguments(args);
    std::string journal = parsed.Run;
    try {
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
    settings.Progress = settings.Status && &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    settings.RowByRow = !parsed.DryRun;

    TInterruptWatch interrupt;
    TCliRunView view(settings, out, err, interrupt);
    TUndoRun undo(view);
    try {
        undo.Undo(journal, parsed.DryRun);
    } catch (const std::exception& failure) {
        view.EndProgress();
        err << "sonvira-cli: " << failure.what() << '\n';
        return kExitFailures;
    }
    view.FlushOutput();
    view.CheckInterrupt();
    view.EndProgress();
    if (view.OutputFailed())
        return ReportOutputFailure(out, err, undo.Stopped(), "the undo");
    if (view.Interrupted())
        return kExitInterrupted;
    return view.AnyRowFailed() ? kExitFailures : kExitOk;
}

} // namespace sonvira::cli
