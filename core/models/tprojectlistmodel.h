// The overview's project grid: one row per loaded project, in the order of
// the project list. A removed row stays pending until the overview saves.
#pragma once

#include <models/tgridmodel.h>

#include <QSet>

#include <memory>
#include <vector>

class TProject;

class TProjectListModel : public TGridModel
{
    Q_OBJECT

public:
    enum TColumn { colID = 0, colCaption, colDescription, colCreated, colPath, colStatus, colReferenceData };

    explicit TProjectListModel(QObject *parent = nullptr);

    /// One row per project; the projects stay the caller's and must outlive
    /// the rows.
    void SetProjects(const std::vector<std::unique_ptr<TProject>> &projects);
    /// The project of `row`; null outside the rows.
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
    std::vector<TProject *> FProjects;
    int FCurrentReferenceData = 0;
};
