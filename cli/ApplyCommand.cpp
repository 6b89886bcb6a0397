/*
 * Reads the plan file named on the command line, copies its directory, move target, method and
 * pattern into the run settings, and applies it through a rename run that reports each row to a
 * terminal view. The flags choose a dry run, the row format and silence. A plan that cannot be
 * read ends with the usage exit code; otherwise the exit code tells whether any row failed.
 */
#include "cli/CliRunView.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/InterruptWatch.h"
#include "renamer/PlanFile.h"
#include "renamer/RenameRun.h"

#include <iostream>
#include <unistd.h>

namespace sonvira::cli {

int ApplyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    RunSettings settings;
    bool dryRun = false;
    bool quiet = false;
    const TCommandSyntax syntax{
        "apply",
        {
            Flag("--dry-run", [&] { dryRun = true; }),
            Valued("--format", [&](const std::string& value) { settings.Format = ParseFormat(value); }),
            Flag("--quiet", [&] { quiet = true; }),
        },
        "PLAN",
        1,
        1,
    };
    const std::string path = ParseCommandLine(syntax, args).front();

    // Every line is checked before the first file is touched.
    TRunPlan plan;
    try {
        plan = ReadPlanFile(path);
    } catch (const EPlanError& failure) {
        err << "sonvira-cli: " << path << ": " << failure.what() << '\n';
        return kExitUsage;
    } catch (const std::exception& failure) {
        err << "sonvira-cli: " << failure.what() << '\n';
        return kExitUsage;
    }
    settings.Directory = plan.Directory;
    settings.MoveTo = plan.MoveTo;
    settings.Method = plan.Method;
    settings.Pattern = plan.Pattern;
    settings.Rename = !dryRun;
    settings.Status = !quiet;
    // The progress line is drawn only when status is on, err is the real std::cerr, and stderr is
    // a terminal.
    settings.Progress = settings.Status && &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    // Only a real rename flushes each row as it is written; a dry run's rows leave in batches.
    settings.RowByRow = settings.Rename;

    TInterruptWatch interrupt;
    TCliRunView view(settings, out, err, interrupt);
    TRenameRun run(view);
    if (const std::optional<int> ended =
            WorkThrough(view, out, err, "applying the plan", [&] { run.ApplyPlan(plan); }, [&] { return run.Stopped; }))
        return *ended;
    return view.AnyRowFailed() ? kExitFailures : kExitOk;
}

} // namespace sonvira::cli
