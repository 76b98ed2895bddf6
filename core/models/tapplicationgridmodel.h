// The runs editor's application grid: one row per application of the
// current run's scheme, or one empty row without a run or scheme. An edit
// is read once (TRunsEditor::ReadRate, ReadDepth), goes through the editor's
// checks and is copied to the related runs; a refused rate leaves the run as
// it was, so the grid shows the old rate.
#pragma once

#include <commands/trunseditor.h>
#include <models/tgridmodel.h>

class TApplicationGridModel : public TGridModel
{
    Q_OBJECT

public:
    /// The editor must outlive the model.
    explicit TApplicationGridModel(TRunsEditor &editor, QObject *parent = nullptr);

    /// Shows the applications of the editor's run `index`; none for -1.
    void SetRun(int index);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// Rate, CAM or depth of an application (TRunsEditor::UpdateApplications).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    /// The edit of `index` was refused, for `reason`, which the window shows.
    void EditRefused(const QModelIndex &index, const QString &reason);

private:
    int ApplicationCount() const;

    TRunsEditor &FEditor;
    int FRun = -1;
};
