// The overview's run grid: one row per run of the current project in the
// project's run order, with the run's pending export selection as the check
// state of "Selected for Report". Removed rows and toggled selections stay
// pending until the overview applies them (TListedRuns).
#pragma once

#include <commands/projectcommands.h>
#include <models/tgridmodel.h>

#include <vector>

class TProject;
class TRun;

class TRunListModel : public TGridModel
{
    Q_OBJECT

public:
    enum TColumn {
        colID = 0,
        colCaption,
        colSubstance,
        colCrop,
        colNoInSeason,
        colLocation,
        colWaterlayer,
        colNrOfAppls,
        colSelected
    };

    explicit TRunListModel(QObject *parent = nullptr);

    /// The runs of `project` (none for null) with their stored selection.
    /// The project stays the caller's and must outlive the rows.
    void SetProject(const TProject *project);

    int RunID(int row) const;
    bool IsSelected(int row) const;
    /// Every row's selection.
    void SetAllSelected(bool selected);
    /// The listed runs with their pending selection.
    TListedRuns ListedRuns() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// Qt::CheckStateRole of "Selected for Report" only.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    struct TRow
    {
        const TRun *Run;
        bool Selected;
    };
    std::vector<TRow> FRows;
    QString FSubstance;
};
