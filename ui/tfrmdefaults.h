// The default application patterns editor: lists, adds, changes and
// removes the default application patterns of one substance. The patterns
// live only in the grid until "Save" replaces the stored ones at once.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class TDataSet;
class TDefaultPatternsModel;
class TPickListDelegate;

namespace Ui {
class TfrmDefaults;
}

class TfrmDefaults : public QDialog
{
    Q_OBJECT

public:
    /// Reads the pick lists: crops, scenarios and application methods.
    explicit TfrmDefaults(QWidget *parent = nullptr);
    /// Closes the defaults query.
    ~TfrmDefaults() override;

    /// Shows the caption, keeps the GUID, opens the substance's stored
    /// patterns and loads them into the grid. Throws EPlovaError when the
    /// query cannot be opened; the window is then not to be shown.
    void OpenDefaults(const QString &substanceCaption, const QString &substanceGUID);

    /// The grid was changed and not saved.
    bool Modified() const { return FModified; }

    /// "Close", Escape and the window's close control: asks to save first
    /// when the grid is modified.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void SetButtons();
    /// The columns to their headers, contents and pick lists.
    void FitColumns();
    void CellEntered(int row, int column);
    /// Shows the outcome; false when nothing was stored.
    bool Save();
    void ReleaseDefaults();

    void btnAddClick();
    void btnRemoveClick();

    std::unique_ptr<Ui::TfrmDefaults> ui;
    TDefaultPatternsModel *FModel = nullptr;
    TPickListDelegate *FDelegate = nullptr;
    QString SubstanceGUID;
    /// Owned by the data module.
    TDataSet *DefaultTable = nullptr;
    QStringList Crops;
    QStringList Locations;
    QStringList ApplMethods;
    bool FModified = false;
};
