// The overview's project grid: one row per listed project, in the order of
// the project list, each read when first shown (TProjectPages). A removed
// row stays pending until the overview saves.
#pragma once

#include <models/tgridmodel.h>

#include <QSet>

class TProject;
class TProjectPages;

class TProjectListModel : public TGridModel
{
    Q_OBJECT

public:
    enum TColumn { colID = 0, colCaption, colDescription, colCreated, colPath, colStatus, colReferenceData };

    explicit TProjectListModel(QObject *parent = nullptr);

    /// One row per listed project of `pages` (none for null); the pages
    /// stay the caller's and must outlive the rows.
    void SetProjects(TProjectPages *pages);
    /// The project of `row`, read when not yet; null outside the rows and
    /// for a project gone from the store.
    TProject *Project(int row) const;
    /// The IDs of the projects still listed.
    QSet<int> ListedIDs() const;
    /// The store's reference-data version: a project exported under an
    /// older one is marked.
    void SetCurrentReferenceData(int version);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    TProjectPages *FPages = nullptr;
    int FCurrentReferenceData = 0;
};
