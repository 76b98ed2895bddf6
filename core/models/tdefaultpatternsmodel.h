// The defaults editor's pattern grid: the patterns of one substance, kept
// here until "Save" hands them to SaveDefaultPatterns. A pattern without a
// crop is the empty row a substance without patterns starts with. An edit
// is read once into the pattern (pick lists with their identifiers, numbers
// and days through CheckDefaultPatternEdit); a refused one leaves it as it was.
#pragma once

#include <domain/tdefaultitem.h>
#include <models/tgridmodel.h>
#include <util/teditcheck.h>

#include <vector>

class TDefaultPatternsModel : public TGridModel
{
    Q_OBJECT

public:
    /// One empty row.
    explicit TDefaultPatternsModel(QObject *parent = nullptr);

    /// The rows, at least one (an empty one when `patterns` is empty).
    void SetPatterns(const std::vector<TDefaultItem> &patterns);
    std::vector<TDefaultItem> Patterns() const;
    int NrOfAppls(int row) const;
    /// More than one row, or one row with a crop.
    bool HoldsPatterns() const;
    /// Fills the empty single row, or appends a row, with `pattern`. Returns its row.
    int AddRow(const TDefaultItem &pattern);
    /// Empties the single row, or removes `row`. False when there is no such row.
    bool RemovePattern(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// Emits EditChecked for the number, window and interval cells.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    /// What the check of an edit found, for the window to show.
    void EditChecked(const QModelIndex &index, const TEditCheck &notices);

private:
    struct TRow
    {
        TDefaultItem Pattern;
        /// A day text as the user typed it; empty: the day number's text.
        QString FirstDay;
        QString LastDay;
    };

    void SetRow(int row, const TRow &texts);
    static QString Text(const TRow &row, int column);

    std::vector<TRow> FRows;
};
