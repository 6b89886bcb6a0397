#pragma once

#include "cli/InterruptWatch.h"
#include "renamer/RenameRun.h"

#include <array>
#include <chrono>
#include <iosfwd>
#include <string>

namespace sonvira::cli {

enum class RowFormat { Table, Json };

// The inputs of a run from the command line; they stay as given for the
// whole run.
struct RunSettings {
    std::string Directory;
    std::string Filter = "*.*";
    int Method = 0;
    std::string Pattern; // the user's naming pattern (--pattern), instead of the method
    bool NumberClashingNames = false; // --on-clash number
    bool AllAudioFormats = false;     // --all-formats
    std::string MoveTo;
    bool SubDirectories = true;
    bool KeepAllLetters = false;
    std::string LegacyEncoding{kWindows1252Name}; // --legacy-encoding
    bool Rename = false;
    bool Journal = true; // a rename run writes its journal (not with --no-journal)
    bool Tidy = false;   // --tidy: companions follow their album, emptied folders go
    // The rows are written one by one, so that a reader sees each change as
    // it is made and a row that cannot be written stops the run at once.
    bool RowByRow = false;
    RowFormat Format = RowFormat::Table;
    // Show the status on one line that is rewritten (standard error is a
    // terminal and --quiet is not given).
    bool Progress = false;
    // Write the status texts at all (--quiet not given).
    bool Status = true;
};

// The run's window for the command line: rows go to out as they are written
// (an aligned table or JSON Lines), in batches unless a progress line shares
// the terminal or the run changes files. The table's "New Loc" of a file that
// moves is its full target folder; JSON keeps the directory part in "NewLoc"
// and adds the full target path as "NewPath". Status texts and the error go to
// err, and Ctrl-C ticks "Stop Processing", as does a row that out cannot take.
// While the view lives, writing to err does not flush out.
class TCliRunView final : public IRunView {
public:
    TCliRunView(const RunSettings& settings, std::ostream& out, std::ostream& err, TInterruptWatch& interrupt);
    ~TCliRunView() override;
    TCliRunView(const TCliRunView&) = delete;
    TCliRunView& operator=(const TCliRunView&) = delete;

    TRunInputs RunInputs() override
    {
        return {settings_.Directory,      settings_.Filter, settings_.Method,
                settings_.MoveTo,         settings_.Rename, settings_.SubDirectories,
                settings_.KeepAllLetters, settings_.Journal,        settings_.Pattern,
                settings_.NumberClashingNames, settings_.Tidy, settings_.AllAudioFormats,
                settings_.LegacyEncoding};
    }
    bool StopProcessing() override;

    void SetStartEnabled(bool) override {}
    void SetStopEnabled(bool) override {}
    // Output that has failed keeps "Stop Processing" ticked.
    void SetStopTicked(bool ticked) override { stopTicked_ = ticked || outputFailed_; }

    void SetColCount(int) override {}
    void SetRowCount(int) override {}
    void SetFixedRows(int) override {}
    void SetCell(int column, int row, const std::string& text) override;
    int VisibleRowCount() override;
    void SetTopRow(int) override {}
    void RowWritten(int row, RowKind kind) override;
    void SetRowNote(int, const std::string& note) override { note_ = note; }
    void SetRowNotStamped(int) override { notStamped_ = true; }
    void SetRowTarget(int row, const std::string& targetPath) override;

    void FilePlanned(int, TPlannedFile file) override
    {
        if (plan_ != nullptr)
            plan_->Add(file);
    }
    // A test run's files go into plan from here on.
    void CollectPlan(TPlanBuilder& plan) { plan_ = &plan; }

    bool RowsUnwritable() override { return outputFailed_; }

    void SetStatusText(const std::string& text) override;
    void ShowError(const std::string& message) override;
    void ProcessMessages() override;

    // What the exit status is made of.
    bool DirectoryMissing() const { return directoryMissing_; }
    bool Interrupted() const { return interrupted_; }
    bool AnyRowFailed() const { return anyRowFailed_; }
    // Whether out went bad.
    bool OutputFailed() const { return outputFailed_; }
    // Writes out the rows that wait and looks whether out took them.
    void FlushOutput();
    // Takes a Ctrl-C that came after the last look.
    void CheckInterrupt();
    // Ends the rewritten status line, leaving its last text on the screen.
    void EndProgress();

private:
    static constexpr size_t kColumns = 4;

    void WriteTableLine(const std::array<std::string, kColumns>& cells);
    void ShowProgress();
    void ClearProgress();
    void FlushRow();
    // Ticks "Stop Processing" once out has gone bad.
    void CheckOutput();

    RunSettings settings_;
    std::ostream& out_;
    std::ostream& err_;
    std::ostream* errTie_; // what err was tied to before
    TInterruptWatch& interrupt_;
    std::array<std::string, kColumns> header_;
    std::array<std::string, kColumns> cells_;
    std::string note_; // of the row being written
    bool notStamped_ = false; // the row's file gets no stamp
    std::string targetPath_; // of the row being written, when it is a built one
    std::string line_; // the JSON row being built
    std::array<size_t, kColumns> widths_;
    std::string status_;
    bool progressShown_ = false;
    bool stopTicked_ = false;
    std::chrono::steady_clock::time_point lastInterruptPoll_{};
    std::chrono::steady_clock::time_point lastFlush_{};
    bool interrupted_ = false;
    bool directoryMissing_ = false;
    bool anyRowFailed_ = false;
    bool outputFailed_ = false;
    TPlanBuilder* plan_ = nullptr;
};

} // namespace sonvira::cli
