/*
 * Shows three views of the scenario data, each driven by a selection: a crop, a location or a
 * waterbody type. Selecting a crop or location moves the data module's dataset to the same row,
 * and its "current" queries then answer for that row. List rows and dataset rows must therefore
 * stay in the same order. The constructor connects the handlers before it selects anything, so the
 * first selections fill the dependent tables.
 */
#include "tfrminfo.h"
#include "ui_tfrminfo.h"

#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <ui/gridcolumns.h>
#include <ui/printtext.h>
#include <ui/tfrmsitemap.h>
#include <util/messages.h>
#include <util/plovadir.h>

#include <QFileInfo>
#include <QHeaderView>
#include <QPrinter>

namespace {

// The crop table's columns are at least as wide as designed, wider when
// their texts need it.
const QVector<int> cCropColumnWidths = {70, 105, 89, 89};

// The named fields of every row of `dataSet`, as text.
QVector<QStringList> Rows(TDataSet &dataSet, const QStringList &fields)
{
    QVector<QStringList> rows;
    // Walks the dataset from first to last and leaves its cursor at the end. Whoever needs a
    // certain row afterwards must move there again, as the selection handlers do with MoveTo.
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        QStringList row;
        for (const QString &field : fields)
            row << dataSet.FieldByName(field).toString();
        rows << row;
    }
    return rows;
}

} // namespace

TfrmInfo::TfrmInfo(int pageIndex, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmInfo>())
{
    ui->setupUi(this);
    ui->grdLocationsWithCrops->setHorizontalHeaderLabels(
        {tr("Scenario"), tr("Weather station"), tr("Emergence date"), tr("Harvest date")});
    // Has no rows yet; this only gives the empty table its designed widths.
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
        // Switching buttons toggles two of them, one off and one on; the test for `checked` runs
        // the query once, for the new choice.
        connect(button, &QRadioButton::toggled, this, [this, code = code](bool checked) {
            if (checked)
                ShowScenariosWithWaterbodyType(code);
        });
    }
    connect(ui->btnPrint, &QPushButton::clicked, this, &TfrmInfo::btnPrintClick);
    connect(ui->btnShowMap, &QPushButton::clicked, this, &TfrmInfo::btnShowMapClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);

    FCrops = &dmPlovaADO->OpenCrops();
    for (const QStringList &row : Rows(*FCrops, {QStringLiteral("Caption")}))
        ui->lstCrops->addItem(row.first());
    // Sets off lstCropsRowChanged, which returns at once unless FCrops has been set before.
    ui->lstCrops->setCurrentRow(0);
    FLocations = &dmPlovaADO->OpenORBIKLocations();
    FillTable(*ui->grdLocations,
              Rows(*FLocations, {QStringLiteral("LocationCaption"), QStringLiteral("TypeCaption"),
                                 QStringLiteral("MeteoCaption")}));
    // FLocations must be set by now, for the same reason.
    ui->grdLocations->setCurrentCell(0, 0);
    ui->rbtDitch->setChecked(true);
    // The window's help topic is the active tab's, also for F1 on the Close button.
    const auto followTab = [this] {
        setProperty("helpTopic", ui->pgcInfo->currentWidget()->property("helpTopic"));
    };
    connect(ui->pgcInfo, &QTabWidget::currentChanged, this, followTab);
    ui->pgcInfo->setCurrentIndex(pageIndex);
    // currentChanged stays silent when `pageIndex` is already the current tab, so the topic is
    // also set directly.
    followTab();
}

TfrmInfo::~TfrmInfo()
{
    // Both datasets belong to the data module: they are closed here, not deleted, and only while
    // the module exists.
    if (dmPlovaADO) {
        dmPlovaADO->CloseCrops();
        dmPlovaADO->CloseORBIKLocations();
    }
}

QString TfrmInfo::CropPrintText()
{
    // The crop is the one at the dataset's current row, so this relies on the last selection
    // having moved FCrops there.
    QStringList lines
        = {QString(), QStringLiteral("     Crop: ") + QString::number(dmPlovaADO->GetCurrentCropID()),
           QString()};
    dmPlovaADO->GetLocationsWithCrops(lines);
    return lines.join(QLatin1Char('\n'));
}

QString TfrmInfo::MapFile(const QString &locationCaption)
{
    // "D1_North" gives "Data/Maps/D1.bmp" under the program folder, so captions that share the
    // part before "_" share a map.
    const int separator = locationCaption.indexOf(QLatin1Char('_'));
    if (separator < 0)
        return QString();
    return GetPlovaDir() + QStringLiteral("Data/Maps/") + locationCaption.left(separator)
           + QStringLiteral(".bmp");
}

void TfrmInfo::lstCropsRowChanged(int row)
{
    if (!FCrops || row < 0)
        return;
    // The move comes first: the caption and the scenarios below are those of the current crop.
    FCrops->MoveTo(row);
    ui->grpScenariosWith->setTitle(tr(" Scenarios with ") + dmPlovaADO->GetCurrentCropCaption());
    TdmPlovaADO::TTextGrid grid;
    dmPlovaADO->GetLocationsWithCrops(grid);
    // The grid's first row is left out; the table has header labels of its own.
    FillTable(*ui->grdLocationsWithCrops, grid.mid(1), cCropColumnWidths);
}

void TfrmInfo::grdLocationsRowChanged(int row, int previousRow)
{
    // currentCellChanged also comes when only the column changes, as from row 2, column 0 to row
    // 2, column 1; the tables then stand already.
    if (!FLocations || row < 0 || row == previousRow)
        return;
    FLocations->MoveTo(row);
    // Asked before the caption is read, here as in btnShowMapClick; keep that order.
    const int locationID = dmPlovaADO->GetCurrentLocationID();
    ui->grpCropsAt->setTitle(tr(" Crops at ") + dmPlovaADO->currentLocationCaption + QLatin1Char(' '));
    FillTable(*ui->grdCropsAtLocation, Rows(dmPlovaADO->GetCropsAtLocation(locationID),
                                            {QStringLiteral("Caption"), QStringLiteral("IrrigationUsed")}));
    ui->lstWaterbodyTypes->clear();
    ui->lstWaterbodyTypes->addItems(dmPlovaADO->GetWaterbodyTypes(locationID));
}

void TfrmInfo::ShowScenariosWithWaterbodyType(const QString &code)
{
    FillTable(*ui->grdScenarios,
              Rows(dmPlovaADO->OpenLocationsAtWaterlayer(code),
                   {QStringLiteral("LocationCaption"), QStringLiteral("HydrologyTypeCaption"),
                    QStringLiteral("MeteoStationsCaption")}));
}

void TfrmInfo::btnPrintClick()
{
    QPrinter printer;
    if (ChoosePrinter(this, printer))
        PrintFixedPitchText(printer, QStringLiteral("tempInfo.txt"), CropPrintText());
}

void TfrmInfo::btnShowMapClick()
{
    // The ID itself is not needed here; the call precedes the reading of the caption.
    dmPlovaADO->GetCurrentLocationID();
    const QString mapFile = MapFile(dmPlovaADO->currentLocationCaption);
    // Covers both a caption without "_" and a map that is not on disk.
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
    // clearContents removes the cells but keeps the header labels, which clear would drop too.
    table.clearContents();
    // The rows must exist before setItem can place cells in them. A text beyond the last column is
    // left out: of five texts in a table of four columns, the fifth is not shown.
    table.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size() && column < table.columnCount(); ++column)
            table.setItem(row, column, new QTableWidgetItem(rows[row][column]));
    FitColumnWidths(table, leastWidths);
}
