#include "ui/ResultsFilter.h"

#include "renamer/ClashNotes.h"
#include "renamer/RunPlan.h"
#include "ui/ResultsModel.h"

namespace sonvira {

TResultsFilter::TResultsFilter(TResultsModel& model, QObject* parent) : QSortFilterProxyModel(parent), model_(model)
{
    setSourceModel(&model);
    // A row is filtered when it reaches the view: the window lets a run's
    // rows reach it only once their kind and note are written, and
    // refiltering at each changed cell would cost every run time.
    setDynamicSortFilter(false);
}

void TResultsFilter::SetFilter(TViewFilter filter)
{
    if (filter == filter_)
        return;
    filter_ = filter;
    invalidateRowsFilter();
}

void TResultsFilter::sort(int column, Qt::SortOrder order)
{
    model_.sort(column, order);
}

bool TResultsFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (filter_ == TViewFilter::All)
        return true;
    const int row = sourceRow + model_.FixedRows();
    const RowKind kind = model_.Kind(row);
    const std::string& note = model_.Note(row);
    if (filter_ == TViewFilter::Problems)
        return !note.empty() || kind == RowKind::Failure || kind == RowKind::MoveFailed || kind == RowKind::NoName ||
               kind == RowKind::Skipped;
    // A file whose name stays or whose new name is taken keeps its name.
    return kind == RowKind::Built && note != TClashNotes::kUnchanged && !IsClashNote(note);
}

} // namespace sonvira
