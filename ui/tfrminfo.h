// The scenario information window: which scenarios grow a crop, what a
// scenario holds, and which scenarios have a waterbody type.
#pragma once

#include <db/tdmplovaado.h>

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class QTableWidget;

namespace Ui {
class TfrmInfo;
}

class TfrmInfo : public QDialog
{
    Q_OBJECT

public:
    /// Reads the offered crops and the scenario locations, selects their
    /// first rows and "Ditch", and shows the tab `pageIndex`: 0 "Crops",
    /// 1 "Scenario", 2 "Waterbody Types".
    explicit TfrmInfo(int pageIndex, QWidget *parent = nullptr);
    ~TfrmInfo() override;

    /// The crop tab's print: the selected crop's ID and its scenario table
    /// in fixed-width columns.
    QString CropPrintText();

    /// The map picture of a location: program folder + "Data/Maps/" + the
    /// caption up to its first "_" + ".bmp"; empty when there is no "_".
    static QString MapFile(const QString &locationCaption);

private:
    void lstCropsRowChanged(int row);
    void grdLocationsRowChanged(int row, int previousRow);
    void ShowScenariosWithWaterbodyType(const QString &code);
    void btnPrintClick();
    void btnShowMapClick();

    /// Replaces the rows and fits the columns to their texts, each at
    /// least as wide as given in `leastWidths`.
    static void FillTable(QTableWidget &table, const QVector<QStringList> &rows,
                          const QVector<int> &leastWidths = {});

    std::unique_ptr<Ui::TfrmInfo> ui;
    /// The crop list's CropIDs, by row.
    QVector<int> FCropIDs;
    /// The selected crop (0 before one is) and its first-crop scenarios.
    int FCropID = 0;
    std::vector<TReferenceTables::TCropScenario> FCropScenarios;
    /// The location list and the row of the selected location.
    std::vector<TReferenceTables::TScenarioLocation> FLocations;
    int FLocation = 0;
};
