/*
 * Shows scenario reference data in three tabs: by crop, by location and by waterbody type. The
 * constructor connects the signals first and then selects the first rows and a radio button, so
 * the handlers that serve the user also fill the tables at the start. The selection handlers query
 * dmPlovaADO anew each time. FCropID and FCropScenarios keep the crop tab's last result for
 * printing, and FLocation keeps the row whose map is opened.
 */
#include "tfrminfo.h"
#include "ui_tfrminfo.h"

#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tcrop.h>
#include <ui/gridcolumns.h>
#include <ui/printtext.h>
#include <ui/tfrmsitemap.h>
#include <util/daynumbers.h>
#include <util/messages.h>
#include <util/plovadir.h>

#include <QFileInfo>
#include <QHeaderView>
#include <QPrinter>

namespace {

// The crop table's columns are at least as wide as designed, wider when
// their texts need it.
const QVector<int> cCropColumnWidths = {70, 105, 89, 89};

// One line of the printed scenario table, in fixed-width columns.
QString TableLine(const QString &scenario, const QString &station, const QString &emergence,
                  const QString &harvest)
{
    // leftJustified pads but does not cut: a line is 5 + 10 + 1 + 20 + 1 + 20 + 1 + 20 = 78
    // characters, and a text longer than its column pushes the later ones to the right.
    return QStringLiteral("     ") + scenario.leftJustified(10) + QLatin1Char(' ') + station.leftJustified(20)
           + QLatin1Char(' ') + emergence.leftJustified(20) + QLatin1Char(' ') + harvest.leftJustified(20);
}

} // namespace

TfrmInfo::TfrmInfo(int pageIndex, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmInfo>())
{
    ui->setupUi(this);
    ui->grdLocationsWithCrops->setHorizontalHeaderLabels(
        {tr("Scenario"), tr("Weather station"), tr("Emergence date"), tr("Harvest date")});
    // Filling with no rows still applies the least widths, so the headers fit even when no crop
    // can be chosen.
    FillTable(*ui->grdLocationsWithCrops, {}, cCropColumnWidths);
    for (QTableWidget *table : findChildren<QTableWidget *>())
        table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);

    connect(ui->lstCrops, &QListWidget::currentRowChanged, this, &TfrmInfo::lstCropsRowChanged);
    connect(ui->grdLocations, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) { grdLocationsRowChanged(row, previousRow); });
    const QList<std::pair<QRadioButton *, QString>> types = {{ui->rbtDitch, QStringLiteral("D")},
                                                             {ui->rbtPond, QStringLiteral("P")},
                                                             {ui->rbtStream, QStringLiteral("S")}};
    for (const auto &[button, code] : types) {
        // toggled also fires for the button being switched off, hence the test. The code is copied
        // into the lambda because the list ends with the constructor while the connection lives
        // on.
        connect(button, &QRadioButton::toggled, this, [this, code = code](bool checked) {
            if (checked)
                ShowScenariosWithWaterbodyType(code);
        });
    }
    connect(ui->btnPrint, &QPushButton::clicked, this, &TfrmInfo::btnPrintClick);
    connect(ui->btnShowMap, &QPushButton::clicked, this, &TfrmInfo::btnShowMapClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);

    const std::unique_ptr<TAggregationList> crops = dmPlovaADO->Reference().GetAllCrops(false);
    for (int i = crops->getFirstIndex(); i <= crops->getLastIndex(); ++i) {
        const TCrop &crop = *crops->getItemAs<TCrop>(i);
        // FCropIDs and the list items are appended in step, so a list row is also the index of its
        // CropID; sorting one side alone would pair captions with the wrong crops.
        FCropIDs << crop.CropID();
        ui->lstCrops->addItem(crop.Caption());
    }
    // With the signal connected above, this runs lstCropsRowChanged(0); with no crops nothing
    // becomes current and FCropID stays 0.
    ui->lstCrops->setCurrentRow(0);
    // FLocations must be filled before the first cell is selected: grdLocationsRowChanged ignores
    // rows outside it, and the crops and waterbody types would start empty.
    FLocations = dmPlovaADO->Reference().GetORBIKLocations();
    QVector<QStringList> locationRows;
    for (const TReferenceTables::TScenarioLocation &location : FLocations)
        locationRows << QStringList{location.LocationCaption, location.TypeCaption, location.MeteoCaption};
    FillTable(*ui->grdLocations, locationRows);
    ui->grdLocations->setCurrentCell(0, 0);
    ui->rbtDitch->setChecked(true);
    // The window's help topic is the active tab's, also for F1 on the Close button.
    const auto followTab = [this] {
        setProperty("helpTopic", ui->pgcInfo->currentWidget()->property("helpTopic"));
    };
    connect(ui->pgcInfo, &QTabWidget::currentChanged, this, followTab);
    ui->pgcInfo->setCurrentIndex(pageIndex);
    // currentChanged stays silent when pageIndex is the tab already shown, so the topic is set
    // once by hand.
    followTab();
}

TfrmInfo::~TfrmInfo() = default;

// Uses the scenarios kept by the last crop selection, without another query. Before a crop is
// chosen, the text holds crop 0 and the column headings alone.
QString TfrmInfo::CropPrintText()
{
    QStringList lines = {QString(), QStringLiteral("     Crop: ") + QString::number(FCropID), QString(),
                         TableLine(QStringLiteral("Scenario"), QStringLiteral("Weather Station"),
                                   QStringLiteral("Emergence Date"), QStringLiteral("Harvest Date"))};
    for (const TReferenceTables::TCropScenario &scenario : FCropScenarios)
        lines << TableLine(scenario.LocationCaption, scenario.MeteoCaption,
                           DateToDayStr(scenario.EmergenceDate), DateToDayStr(scenario.HarvestDate));
    return lines.join(QLatin1Char('\n'));
}

QString TfrmInfo::MapFile(const QString &locationCaption)
{
    // For example, the caption "D3_Ditch" has its separator at index 2, which gives
    // Data/Maps/D3.bmp.
    const int separator = locationCaption.indexOf(QLatin1Char('_'));
    if (separator < 0)
        return QString();
    return GetPlovaDir() + QStringLiteral("Data/Maps/") + locationCaption.left(separator)
           + QStringLiteral(".bmp");
}

void TfrmInfo::lstCropsRowChanged(int row)
{
    if (row < 0 || row >= FCropIDs.size())
        return;
    FCropID = FCropIDs[row];
    ui->grpScenariosWith->setTitle(tr(" Scenarios with ") + ui->lstCrops->item(row)->text());
    FCropScenarios = dmPlovaADO->Reference().GetCropScenarios(FCropID);
    QVector<QStringList> rows;
    for (const TReferenceTables::TCropScenario &scenario : FCropScenarios)
        rows << QStringList{scenario.LocationCaption, scenario.MeteoCaption,
                            DateToDayStr(scenario.EmergenceDate), DateToDayStr(scenario.HarvestDate)};
    FillTable(*ui->grdLocationsWithCrops, rows, cCropColumnWidths);
}

void TfrmInfo::grdLocationsRowChanged(int row, int previousRow)
{
    // currentCellChanged also fires on a move to another column of the same row; comparing with
    // the previous row spares the queries then. A row of -1 means no current cell.
    if (row < 0 || row >= int(FLocations.size()) || row == previousRow)
        return;
    FLocation = row;
    const int locationID = FLocations[row].LocationID;
    ui->grpCropsAt->setTitle(tr(" Crops at ") + FLocations[row].LocationCaption + QLatin1Char(' '));
    QVector<QStringList> crops;
    for (const TReferenceTables::TCropAtLocation &crop :
         dmPlovaADO->Reference().GetCropsAtLocation(locationID))
        crops << QStringList{crop.Caption, crop.IrrigationUsed};
    FillTable(*ui->grdCropsAtLocation, crops);
    ui->lstWaterbodyTypes->clear();
    ui->lstWaterbodyTypes->addItems(dmPlovaADO->Reference().GetWaterbodyTypes(locationID));
}

void TfrmInfo::ShowScenariosWithWaterbodyType(const QString &code)
{
    QVector<QStringList> rows;
    for (const TReferenceTables::TWaterbodyScenario &scenario :
         dmPlovaADO->Reference().GetLocationsAtWaterlayer(code))
        rows << QStringList{scenario.LocationCaption, scenario.HydrologyTypeCaption,
                            scenario.MeteoStationsCaption};
    FillTable(*ui->grdScenarios, rows);
}

void TfrmInfo::btnPrintClick()
{
    QPrinter printer;
    if (ChoosePrinter(this, printer))
        PrintFixedPitchText(printer, QStringLiteral("tempInfo.txt"), CropPrintText());
}

void TfrmInfo::btnShowMapClick()
{
    // FLocation starts at 0 even when there are no locations, so the size check has to come before
    // the access. A caption without a separator and a missing file end in the same message.
    const QString mapFile
        = FLocation < int(FLocations.size()) ? MapFile(FLocations[FLocation].LocationCaption) : QString();
    if (mapFile.isEmpty() || !QFileInfo(mapFile).isFile()) {
        InfoMes(tr("No map available of this scenario."));
        return;
    }
    TfrmSiteMap siteMap(mapFile, this);
    siteMap.exec();
}

void TfrmInfo::FillTable(QTableWidget &table, const QVector<QStringList> &rows,
                         const QVector<int> &leastWidths)
{
    // clearContents keeps the header labels. The table takes ownership of the items set below;
    // texts beyond its last column are dropped, and a short row leaves its remaining cells empty.
    table.clearContents();
    table.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size() && column < table.columnCount(); ++column)
            table.setItem(row, column, new QTableWidgetItem(rows[row][column]));
    FitColumnWidths(table, leastWidths);
}
