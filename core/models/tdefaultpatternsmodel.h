// The defaults editor's pattern grid: the patterns of one substance as the
// grid rows of the defaults commands (DefaultPatternRow), kept here until
// "Save" hands them to SaveDefaultPatterns. An edit goes through
// CheckDefaultPatternEdit; a refused one leaves the row as it was.
#pragma once

#include <models/tgridmodel.h>

#include <QVector>

class TDefaultPatternsModel : public TGridModel
{
    Q_OBJECT

public:
    /// One empty row.
    explicit TDefaultPatternsModel(QObject *parent = nullptr);

    /// The rows, at least one (an empty one when `rows` is empty).
    void SetRows(const QVector<QStringList> &rows);
    const QVector<QStringList> &Rows() const { return FRows; }
    /// More than one row, or one row with a crop.
    bool HoldsPatterns() const;
    /// Fills the empty single row, or appends a row, with `texts`. Returns its row.
    int AddRow(const QStringList &texts);
    /// Empties the single row, or removes `row`. False when there is no such row.
    bool RemovePattern(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void SetRow(int row, const QStringList &texts);

    QVector<QStringList> FRows;
};
