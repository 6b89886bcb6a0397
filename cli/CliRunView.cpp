#include "cli/CliRunView.h"

#include "cli/TerminalText.h"
#include "platform/JsonText.h"
#include "platform/Paths.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <ostream>
#include <sys/ioctl.h>
#include <unistd.h>

namespace sonvira::cli {

namespace {

// Table columns start this wide and widen to the widest cell seen so far, so
// that rows can be written as they come: once the widths have settled (the
// directory column mostly repeats), the lines line up. A wider cell is never
// cut; it pushes the rest of its line along.
constexpr std::array<size_t, 4> kMinimumWidths{32, 24, 16, 0};
constexpr std::string_view kColumnGap = "  ";
constexpr size_t kNewLocColumn = 2;

// How long Ctrl-C may wait before the run notices it, at most.
constexpr std::chrono::milliseconds kInterruptPollInterval{5};
// How long a written row may wait in the output buffer, at most (when events
// are handled; a full buffer is written at once).
constexpr std::chrono::milliseconds kRowFlushInterval{50};

constexpr std::string_view kClearLine = "\r\x1b[K";
constexpr size_t kDefaultTerminalWidth = 80;
constexpr std::string_view kCutMark = "...";

// Control characters in a name would break the table's lines or drive the
// terminal, and bytes that are not valid UTF-8 would show as garbage: they are
// shown as "?". The JSON rows carry every byte exactly.
std::string Printable(std::string_view text) { return TerminalText(text, Unshown::QuestionMark); }

const char* KindName(RowKind kind)
{
    switch (kind) {
    case RowKind::Built:
        return "built";
    case RowKind::NoName:
        return "no-name";
    case RowKind::MoveFailed:
        return "move-failed";
    case RowKind::Failure:
        return "failure";
    case RowKind::Skipped:
        return "skipped";
    case RowKind::Companion:
        return "companion";
    case RowKind::RemovedFolder:
        return "removed-folder";
    }
    return "failure";
}

size_t TerminalWidth()
{
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return kDefaultTerminalWidth;
}

// The text cut to fit one terminal line, keeping its end (the deepest
// directory) so that the line can be rewritten in place.
std::string FitLine(std::string text)
{
    const size_t room = TerminalWidth() - 1;
    if (DisplayColumns(text) > room && room > kCutMark.size())
        text = std::string(kCutMark) + std::string(LastColumns(text, room - kCutMark.size()));
    return text;
}

} // namespace

TCliRunView::TCliRunView(const RunSettings& settings, std::ostream& out, std::ostream& err,
                         TInterruptWatch& interrupt)
    : settings_(settings), out_(out), err_(err), errTie_(err.tie(nullptr)), interrupt_(interrupt),
      widths_(kMinimumWidths)
{
    // A status line would otherwise push out the rows waiting in out's
    // buffer: a write per directory.
}

TCliRunView::~TCliRunView() { err_.tie(errTie_); }

bool TCliRunView::StopProcessing()
{
    // Looked at before every entry, not only when events are handled (a tree
    // of small directories may never reach an eleventh entry), but at most
    // once per kInterruptPollInterval: a look is a system call.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastInterruptPoll_ >= kInterruptPollInterval) {
        lastInterruptPoll_ = now;
        CheckInterrupt();
    }
    return stopTicked_;
}

void TCliRunView::ProcessMessages()
{
    // Rows that wait in the stream's buffer go out at least this often, so
    // that they stream to a pipe as the run goes on; a full buffer goes out
    // by itself.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastFlush_ >= kRowFlushInterval) {
        lastFlush_ = now;
        FlushOutput();
    }
    CheckInterrupt();
}

void TCliRunView::FlushRow()
{
    // Before the progress line is drawn again, the row must be out on the
    // terminal. Elsewhere rows of a test run leave in batches: a write per
    // row would cost more than the rest of the run on a pipe.
    if (settings_.Progress || settings_.RowByRow)
        out_.flush();
    CheckOutput();
}

void TCliRunView::FlushOutput()
{
    out_.flush();
    CheckOutput();
}

void TCliRunView::CheckOutput()
{
    if (!out_) {
        outputFailed_ = true;
        stopTicked_ = true;
    }
}

void TCliRunView::CheckInterrupt()
{
    if (interrupt_.Pending()) {
        stopTicked_ = true;
        interrupted_ = true;
    }
}

void TCliRunView::SetCell(int column, int row, const std::string& text)
{
    if (column < 0 || static_cast<size_t>(column) >= kColumns)
        return;
    const auto index = static_cast<size_t>(column);
    if (row > 0) {
        cells_[index] = text;
        return;
    }
    header_[index] = text;
    if (index == kColumns - 1 && settings_.Format == RowFormat::Table)
        WriteTableLine(header_);
}

void TCliRunView::SetRowTarget(int, const std::string& targetPath)
{
    targetPath_ = targetPath;
    // A file that moves: the table names the whole folder it goes to, where
    // JSON keeps the directory part in "NewLoc".
    if (settings_.Format == RowFormat::Table && !cells_[kNewLocColumn].empty())
        cells_[kNewLocColumn] = ExtractFilePath(targetPath);
}

int TCliRunView::VisibleRowCount() { return INT_MAX; } // a stream never scrolls back

void TCliRunView::RowWritten(int row, RowKind kind)
{
    if (kind == RowKind::MoveFailed || kind == RowKind::Failure)
        anyRowFailed_ = true;
    if (settings_.Format == RowFormat::Json) {
        ClearProgress();
        // Built in one reused buffer and written at once: a row per file.
        line_ = "{\"Row\":";
        line_ += std::to_string(row);
        line_ += ",\"Kind\":\"";
        line_ += KindName(kind);
        line_ += "\",\"OrigLoc\":";
        AppendJsonString(line_, cells_[0]);
        line_ += ",\"OrigName\":";
        AppendJsonString(line_, cells_[1]);
        line_ += ",\"NewLoc\":";
        AppendJsonString(line_, cells_[2]);
        line_ += ",\"NewName\":";
        AppendJsonString(line_, cells_[3]);
        if (!targetPath_.empty()) {
            line_ += ",\"NewPath\":";
            AppendJsonString(line_, targetPath_);
        }
        if (!note_.empty()) {
            line_ += ",\"Note\":";
            AppendJsonString(line_, note_);
        }
        if (notStamped_)
            line_ += ",\"Stamped\":false";
        // The run's first row says which pattern named the files.
        if (row == 1 && !settings_.Pattern.empty()) {
            line_ += ",\"Pattern\":";
            AppendJsonString(line_, settings_.Pattern);
        }
        line_ += "}\n";
        out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
        FlushRow();
        ShowProgress();
    } else {
        WriteTableLine(cells_);
    }
    // The next row starts empty: a cell the run leaves unwritten ("New Loc" of
    // a no-name row) shows empty. The cells keep their room for the next row.
    for (auto& cell : cells_)
        cell.clear();
    note_.clear();
    notStamped_ = false;
    targetPath_.clear();
}

void TCliRunView::WriteTableLine(const std::array<std::string, kColumns>& cells)
{
    ClearProgress();
    std::string line;
    for (size_t column = 0; column < kColumns; ++column) {
        std::string cell = Printable(cells[column]);
        if (column + 1 < kColumns) {
            // Aligned by the columns the text takes on the terminal, not its bytes.
            const size_t columns = DisplayColumns(cell);
            widths_[column] = std::max(widths_[column], columns);
            cell.append(widths_[column] - columns, ' ');
            cell += kColumnGap;
        }
        line += cell;
    }
    out_ << line << '\n';
    FlushRow();
    ShowProgress();
}

void TCliRunView::SetStatusText(const std::string& text)
{
    if (!settings_.Status)
        return;
    if (!settings_.Progress) {
        // One write for the line and its end.
        std::string line = Printable(text);
        line += '\n';
        err_.write(line.data(), static_cast<std::streamsize>(line.size()));
        err_.flush();
        return;
    }
    status_ = text;
    ShowProgress();
}

void TCliRunView::ShowError(const std::string& message)
{
    // The run's only error box: the start directory cannot be found.
    directoryMissing_ = true;
    ClearProgress();
    err_ << message << '\n';
    err_.flush();
}

void TCliRunView::EndProgress()
{
    if (progressShown_) {
        err_ << '\n';
        err_.flush();
        progressShown_ = false;
    }
    status_.clear();
}

void TCliRunView::ShowProgress()
{
    if (!settings_.Progress || status_.empty())
        return;
    err_ << kClearLine << FitLine(Printable(status_));
    err_.flush();
    progressShown_ = true;
}

void TCliRunView::ClearProgress()
{
    if (!progressShown_)
        return;
    err_ << kClearLine;
    err_.flush();
    progressShown_ = false;
}

} // namespace sonvira::cli
