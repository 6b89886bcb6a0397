#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TerminalText.h"
#include "renamer/RunJournal.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace sonvira::cli {

namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

int ParseDays(const std::string& text)
{
    int days = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, days);
    if (text.empty() || error != std::errc() || stop != end || days < 0)
        throw UsageError("--prune needs a number of days, not '" + text + "'");
    return days;
}

// How a run named its files: "method N" or "pattern P"; nothing for an undo.
std::string NamedBy(const TJournalHeader& header)
{
    if (header.Kind != "run")
        return {};
    if (!header.Pattern.empty())
        return "  pattern " + TerminalText(header.Pattern, Unshown::HexEscape);
    if (header.Method >= 0)
        return "  method " + std::to_string(header.Method);
    return {};
}

// One line per journal: its start, kind, counts, the run's directory (or the
// journal an undo took back), how a run named its files, and its own path,
// which `undo` takes.
void ListJournal(const std::string& path, std::ostream& out, std::ostream& err)
{
    TJournal journal;
    try {
        journal = ReadJournal(path);
    } catch (const std::exception& failure) {
        err << "sonvira-cli: " << failure.what() << '\n';
        return;
    }
    // Companions that followed their tracks are counted apart from the
    // tracks, as the run's end-status line counts them.
    size_t tracks = 0, moved = 0, companions = 0, companionsMoved = 0;
    for (const TJournalFile& file : journal.Files) {
        const size_t wasMoved = file.Outcome == TJournalFile::TOutcome::Moved ? 1 : 0;
        if (file.Companion) {
            ++companions;
            companionsMoved += wasMoved;
        } else {
            ++tracks;
            moved += wasMoved;
        }
    }
    const TJournalHeader& header = journal.Header;
    out << header.Start << "  " << header.Kind << "  " << tracks << " files, " << moved << " moved, ";
    if (companions > 0)
        out << companions << " companions, " << companionsMoved << " moved, ";
    out << FailedCount(journal) << " failed  " << TerminalText(header.Kind == "run" ? header.Directory : header.Undoes, Unshown::HexEscape)
        << NamedBy(header) << "  " << TerminalText(path, Unshown::HexEscape) << '\n';
}

} // namespace

int RunsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    int pruneDays = -1;
    const TCommandSyntax syntax{
        "runs", {Valued("--prune", [&](const std::string& value) { pruneDays = ParseDays(value); })}, "", 0, 0};
    ParseCommandLine(syntax, args);
    int status = kExitOk;
    const std::time_t oldest = std::time(nullptr) - static_cast<std::time_t>(pruneDays) * kSecondsPerDay;
    for (const std::string& path : ListJournals()) {
        struct stat info {};
        // The journal of a run still going on is never deleted, however old
        // its last line.
        if (pruneDays >= 0 && ::stat(path.c_str(), &info) == 0 && info.st_mtime < oldest && !JournalInUse(path)) {
            if (::unlink(path.c_str()) != 0) {
                err << "sonvira-cli: cannot delete '" << TerminalText(path, Unshown::HexEscape)
                    << "': " << SysErrorMessage(errno) << '\n';
                status = kExitFailures;
                continue;
            }
            // The files a run removed with its folders go with its journal.
            std::error_code ignored;
            std::filesystem::remove_all(KeptDirectory(path), ignored);
            continue;
        }
        ListJournal(path, out, err);
    }
    return status;
}

} // namespace sonvira::cli
