#pragma once

#include "renamer/RenameRun.h"

#include <array>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sonvira::test {

// A results table and window inputs for the run, in memory: answers the
// inputs from its public fields and records every call, so tests can check
// what the run showed and in which order.
class RecordingRunView : public IRunView {
public:
    // Inputs, taken by the run when it starts.
    std::string Directory;
    std::string Filter = "*.*";
    int Method = 0;
    std::string MoveTo;
    bool Rename = false;
    bool SubDirectories = true;
    bool KeepAllLetters = false;
    bool Stop = false;
    int VisibleRows = INT_MAX;
    // Called from ProcessMessages with the number of that call (1, 2, ...):
    // where a test ticks "Stop Processing" or changes inputs.
    std::function<void(RecordingRunView&, int)> OnProcessMessages;
    // A written result row as RowWritten saw it; a cell the run did not
    // write is empty.
    struct Row {
        int Index = 0;
        RowKind Kind = RowKind::Built;
        std::array<std::optional<std::string>, 4> Cells;
        std::string Note; // empty for a row without one
    };
    // Called after each row is recorded: where a test changes a file between
    // its built row and its stamp.
    std::function<void(RecordingRunView&, const Row&)> OnRowWritten;
    // Thrown from RunInputs when set: a failure outside any one entry.
    std::optional<std::string> FilterFailure;

    std::vector<Row> Rows;
    // Every call in order, e.g. "SetRowCount 2", "ProcessMessages", "Row 3".
    std::vector<std::string> Calls;
    std::map<std::pair<int, int>, std::string> Cells; // (column, row) -> text
    std::map<int, std::string> Notes;                  // row -> note
    std::vector<std::string> StatusTexts;
    std::vector<std::string> Errors;
    std::vector<int> TopRows;
    int ColCount = 0;
    int RowCount = 0;
    int FixedRows = 0;
    bool StartEnabled = true;
    bool StopEnabled = false;
    int ProcessMessagesCalls = 0;

    TRunInputs RunInputs() override
    {
        if (FilterFailure)
            throw std::runtime_error(*FilterFailure);
        return {Directory, Filter, Method, MoveTo, Rename, SubDirectories, KeepAllLetters};
    }
    bool StopProcessing() override { return Stop; }

    void SetStartEnabled(bool enabled) override
    {
        StartEnabled = enabled;
        Calls.push_back("SetStartEnabled " + std::to_string(enabled));
    }
    void SetStopEnabled(bool enabled) override
    {
        StopEnabled = enabled;
        Calls.push_back("SetStopEnabled " + std::to_string(enabled));
    }
    void SetStopTicked(bool ticked) override
    {
        Stop = ticked;
        Calls.push_back("SetStopTicked " + std::to_string(ticked));
    }
    void SetColCount(int count) override
    {
        ColCount = count;
        Calls.push_back("SetColCount " + std::to_string(count));
    }
    void SetRowCount(int count) override
    {
        RowCount = count;
        Calls.push_back("SetRowCount " + std::to_string(count));
        if (count == 0) { // a new run clears the table
            Cells.clear();
            Notes.clear();
            Rows.clear();
        }
    }
    void SetFixedRows(int count) override
    {
        FixedRows = count;
        Calls.push_back("SetFixedRows " + std::to_string(count));
    }
    void SetCell(int column, int row, const std::string& text) override
    {
        Cells[{column, row}] = text;
        Calls.push_back("SetCell " + std::to_string(column) + " " + std::to_string(row) + " " + text);
    }
    int VisibleRowCount() override { return VisibleRows; }
    void SetTopRow(int row) override
    {
        TopRows.push_back(row);
        Calls.push_back("SetTopRow " + std::to_string(row));
    }
    void RowWritten(int row, RowKind kind) override
    {
        Row written{row, kind, {}, {}};
        for (int column = 0; column < 4; ++column) {
            const auto cell = Cells.find({column, row});
            if (cell != Cells.end())
                written.Cells[static_cast<size_t>(column)] = cell->second;
        }
        if (const auto note = Notes.find(row); note != Notes.end())
            written.Note = note->second;
        Rows.push_back(written);
        Calls.push_back("Row " + std::to_string(row));
        if (OnRowWritten)
            OnRowWritten(*this, written);
    }
    void SetRowNote(int row, const std::string& note) override
    {
        Notes[row] = note;
    }
    void SetStatusText(const std::string& text) override
    {
        StatusTexts.push_back(text);
        Calls.push_back("SetStatusText " + text);
    }
    void ShowError(const std::string& message) override
    {
        Errors.push_back(message);
        Calls.push_back("ShowError " + message);
    }
    void ProcessMessages() override
    {
        ++ProcessMessagesCalls;
        Calls.push_back("ProcessMessages");
        if (OnProcessMessages)
            OnProcessMessages(*this, ProcessMessagesCalls);
    }
};

} // namespace sonvira::test
