// "Undo Last Run": what the undo would do is shown in the table first (a dry
// run), the user is asked, then the files are taken back with rows as a run
// writes them.
#include "ui/SongRenamer.h"

#include "renamer/Undo.h"
#include "ui/CoreTexts.h"

#include <QLocale>
#include <QPushButton>

#include <exception>
#include <string_view>

namespace sonvira {

namespace {

// What LastRunJournal raises when there is no journal of a run.
constexpr const char* kNoRunToUndo = "No Rename Run to Undo";

QString UndoCaption()
{
    return TtMainForm::tr("Undo Last Run", "title of the undo's message boxes");
}

QString UndoQuestion(const TRunCounts& preview, const std::string& journal)
{
    const QLocale locale;
    return TtMainForm::tr("Undo the last rename run?\n\nThe files in the table go back to their old names and "
                          "directories, with their ID3v1 trailers as they were before the run; directories the "
                          "run made are removed once empty.\n\nTo take back: %1\nLeft alone (the table says "
                          "why): %2\n\nJournal: %3")
        .arg(locale.toString(static_cast<qlonglong>(preview.Renamed)),
             locale.toString(static_cast<qlonglong>(preview.Failed)), QString::fromStdString(journal));
}

} // namespace

void TtMainForm::btnUndoClick()
{
    if (running_ || !btnUndo->isEnabled())
        return;
    std::string journal;
    try {
        journal = LastRunJournal();
    } catch (const std::exception& error) {
        // No run to undo is news, not a failure.
        if (std::string_view(error.what()) == kNoRunToUndo)
            desktop_.ShowInformation(this, UndoCaption(), CoreText(kNoRunToUndo));
        else
            ShowError(error.what());
        return;
    }
    TUndoRun preview(*this);
    if (!RunInWindow(preview.Counts(), true, [&] { preview.Undo(journal, true); }) || preview.Stopped())
        return;
    if (preview.Counts().Renamed == 0) {
        desktop_.ShowInformation(this, UndoCaption(),
                                 tr("Nothing of the last rename run is left to undo: its files are back where they "
                                    "were, or the table says why they cannot be taken back.\n\nJournal: %1")
                                     .arg(QString::fromStdString(journal)));
        return;
    }
    if (!desktop_.ConfirmUndo(this, UndoQuestion(preview.Counts(), journal)))
        return;
    TUndoRun undo(*this);
    RunInWindow(undo.Counts(), false, [&] { undo.Undo(journal, false); });
    // The files are back: a test run of them is out of date.
    lastTestRun_.reset();
    EndRealMode();
}

} // namespace sonvira
