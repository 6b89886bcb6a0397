#pragma once

#include <QSortFilterProxyModel>

namespace sonvira {

class TResultsModel;

// What the results table shows of the run's rows.
enum class TViewFilter {
    All,
    Changes,  // rows whose file gets a new name
    Problems, // failures, move failures, rows without a name, skipped rows and rows with a note
};

// The results table's rows as the view filter lets them through. Sorting is
// the results model's own (by bytes, rows of equal text in their order), so
// a header click sorts the model and the filter keeps up with it.
class TResultsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TResultsFilter(TResultsModel& model, QObject* parent = nullptr);

    TViewFilter Filter() const { return filter_; }
    void SetFilter(TViewFilter filter);

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TResultsModel& model_;
    TViewFilter filter_ = TViewFilter::All;
};

} // namespace sonvira
