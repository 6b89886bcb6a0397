#include "cli/CliRunView.h"
#include "cli/Commands.h"
#include "cli/InterruptWatch.h"
#include "renamer/NameBuilder.h"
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

// The window's defaults: method 0, "*.*", sub-directories on, test mode,
// move-to directory the current directory.
RunSettings ParseRunArguments(const std::vector<std::string>& args)
{
    RunSettings settings;
    std::optional<std::string> moveTo;
    std::optional<std::string> directory;
    bool quiet = false;
    bool optionsEnded = false;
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
    if (!settings.Journal && !settings.Rename)
        throw UsageError("--no-journal goes with --rename: a test run writes no journal");
    settings.Directory = *directory;
    // An empty text (an unset shell variable) would place the artist
    // directories below the root; the current directory of a scheduled job
    // is often the root as well, so a moving rename names its target.
    if (moveTo && moveTo->empty())
        throw UsageError("--move-to needs a directory, not an empty text");
    if (!moveTo && settings.Rename && MethodMoves(settings.Method))
        throw UsageError("--rename with method " + std::to_string(settings.Method) +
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
