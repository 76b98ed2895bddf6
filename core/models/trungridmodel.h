// The runs editor's run grid: one row per run of the editor (TRunsEditor),
// its texts formatted from the run objects. An edit is read once into a
// typed pattern input, goes through the editor's checks and is repeated on
// the related runs; a refused edit leaves the runs as they were, so the grid
// shows the old value.
#pragma once

#include <commands/trunseditor.h>
#include <models/tgridmodel.h>

#include <QBrush>

class TRunGridModel : public TGridModel
{
    Q_OBJECT

public:
    /// The editor must outlive the model.
    explicit TRunGridModel(TRunsEditor &editor, QObject *parent = nullptr);

    /// A single-application project keeps the number of applications and
    /// the interval: those columns become read-only information columns.
    void SetSingleApplications(bool value);
    /// The background of the columns that only inform.
    void SetInfoBrush(const QBrush &brush) { FInfoBrush = brush; }
    /// The editor loaded its runs.
    void Reset();
    /// The editor changed runs by itself ("Copy"): every row is drawn again.
    void RunsChanged();

    bool IsEditableColumn(int column) const;
    bool IsInfoColumn(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// Checks the edit (TRunsEditor::CheckRunEdit) and, accepted, gives the
    /// pattern to the runs of the same group. Emits EditChecked either way.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    /// What the check and the repetition found, for the window to show;
    /// `accepted` is the check's outcome.
    void EditChecked(const QModelIndex &index, bool accepted, const TEditCheck &notices);

private:
    /// The text of a cell of run `row`.
    QString Text(int row, int column) const;

    TRunsEditor &FEditor;
    bool FSingleApplications = false;
    QBrush FInfoBrush;
};
