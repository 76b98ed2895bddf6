/*
 * Computes how much spray drift lands on a water body from the chosen crop, number of
 * applications, waterbody, rate and distance option, and shows the figures beside a drift curve.
 * The text fields are the working state: the list handlers look up data, write it into read-only
 * fields, and CalculateDrift parses distances and the hinge back out of them. A handler must
 * therefore fill its fields before it calculates, and a change of number format can change
 * results. Crop, WaterLayer, nrOfApp and RegParams carry the current selection between handlers.
 * The window can also be printed or saved as a bitmap of itself.
 */
#include "tfrmdrift.h"

#include <drift/driftformat.h>
#include <drift/driftqueries.h>

#include <db/tdmplovaado.h>
#include <domain/taggregationlist.h>
#include <domain/tcrop.h>
#include <domain/twaterlayer.h>
#include <ui/printtext.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// Serves both as the first entry of the mitigation list and as the marker MitigationSelected
// compares against, so the entry and the test must keep using this one constant.
const QString cOrbikValues = QStringLiteral("ORBIK values");

// Left edge of the "--> Water" label in the distance line: after the
// bank-to-water field, or in its place when a mitigation distance is the
// whole distance from the crop to the water.
constexpr int cWaterLabelLeft = 385;
// The crop distance field ends at 150 + 70 = 220, so 226 leaves a gap of 6 pixels. The "--> Top of
// bank <--" label stands at the same position and has to be hidden whenever the water label moves
// here.
constexpr int cWaterLabelLeftMitigation = 226;

// Points of the plotted drift curve.
constexpr int cCurvePoints = 200;

// Hides widgets for the span of a scope.
class THiddenWidgets
{
public:
    // Keeps plain pointers and owns nothing, so the widgets must outlive the scope. Pass only
    // widgets that are visible, because the destructor shows every one of them whatever its state
    // was before.
    explicit THiddenWidgets(std::initializer_list<QWidget *> widgets)
        : FWidgets(widgets)
    {
        for (QWidget *widget : FWidgets)
            widget->hide();
    }
    // Runs on an exception as well, so a failed print still brings the buttons back.
    ~THiddenWidgets()
    {
        for (QWidget *widget : FWidgets)
            widget->show();
    }
    // A copy would show the widgets again as soon as the first of the two objects is destroyed,
    // while the other still needs them hidden.
    THiddenWidgets(const THiddenWidgets &) = delete;
    THiddenWidgets &operator=(const THiddenWidgets &) = delete;

private:
    QList<QWidget *> FWidgets;
};

// Creates a field that code fills and the user cannot change or reach with the keyboard. It has no
// parent yet: the caller must put it in a layout or call setParent, which then takes ownership.
QLineEdit *NewOutputField(const char *name, int width = 90)
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(width);
    return field;
}

QLabel *NewLabel(const QString &text, QWidget *parent = nullptr)
{
    return new QLabel(text, parent);
}

// Disables an information group, as the user edits nothing in it, but keeps
// its figures as legible as those of an enabled one.
void ShowAsInformation(QGroupBox *group)
{
    // Disabling the group disables its children too, and these inherit the palette set below.
    // WindowText covers the labels, Text and Base the contents and background of the fields.
    group->setEnabled(false);
    QPalette palette = group->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Base})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    group->setPalette(palette);
}

QPushButton *NewButton(const QString &text, const char *name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    // Return in the rate field must not press a button.
    button->setAutoDefault(false);
    // Hiding a button for a picture of the window must not move the others.
    QSizePolicy policy = button->sizePolicy();
    // The layout has a fixed size constraint, so without this the window could shrink while its
    // picture is being taken.
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

} // namespace

TfrmDrift::TfrmDrift(TdmPlovaADO &dm, QWidget *parent)
    : QDialog(parent)
    , FDm(dm)
{
    // The lists are created here, so this must come before the Fill methods. Nothing is calculated
    // yet; that waits for the first showEvent. The constructor is not covered by Guarded, so a
    // failure while filling the lists reaches the caller.
    BuildWindow();
    FillCrops();
    FillWater();
    FillMitigation();
}

TfrmDrift::~TfrmDrift() = default;

// ---- Layout ----

void TfrmDrift::BuildWindow()
{
    setObjectName(QStringLiteral("frmDrift"));
    setWindowTitle(QStringLiteral("Calculation of drift loading into surface water"));

    auto *groups = new QVBoxLayout;
    groups->addWidget(BuildInputGroup());
    groups->addWidget(BuildDimensionsGroup());
    groups->addWidget(BuildRegressionGroup());
    groups->addWidget(BuildDepositionGroup());
    groups->addWidget(BuildLoadingGroup());
    groups->addWidget(BuildDataSources());
    groups->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(groups);
    columns->addWidget(BuildPlot(), 1);

    btnSave = NewButton(QStringLiteral("Save Screen"), "btnSave");
    btnPrint = NewButton(QStringLiteral("&Print"), "btnPrint");
    btnClose = NewButton(QStringLiteral("&Close"), "btnClose");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);

    auto *window = new QVBoxLayout(this);
    // The window takes its size from the layout and cannot be resized by the user.
    window->setSizeConstraint(QLayout::SetFixedSize);
    window->addLayout(columns);
    window->addLayout(buttons);

    // setTabOrder needs both widgets in the same window, so these calls must follow the addLayout
    // calls that give the widgets their parent. The output fields and the plot take no focus and
    // are left out.
    setTabOrder(edtRate, cmbNumber);
    setTabOrder(cmbNumber, cmbCrop);
    setTabOrder(cmbCrop, cmbWater);
    setTabOrder(cmbWater, cmbMitigation);
    setTabOrder(cmbMitigation, btnSave);
    setTabOrder(btnSave, btnPrint);
    setTabOrder(btnPrint, btnClose);

    // The activated signal comes only from a choice by the user, not from addItem or
    // setCurrentIndex. Filling the lists thus triggers no calculation, but code that sets an index
    // has to call the matching handler itself.
    connect(cmbCrop, &QComboBox::activated, this, [this] { Guarded(&TfrmDrift::cmbCropChange); });
    connect(cmbNumber, &QComboBox::activated, this, [this] { Guarded(&TfrmDrift::cmbNumberChange); });
    connect(cmbWater, &QComboBox::activated, this, [this] { Guarded(&TfrmDrift::cmbWaterChange); });
    connect(cmbMitigation, &QComboBox::activated, this, [this] { Guarded(&TfrmDrift::cmbMitigationChange); });
    // Recalculates when Return is pressed or the field loses focus, not at each keystroke, so a
    // half-typed rate raises no error.
    connect(edtRate, &QLineEdit::editingFinished, this, [this] { Guarded(&TfrmDrift::edtRateExit); });
    // Unlike the list signals, textChanged also fires when code calls setText with a different
    // text. Writing either distance field therefore updates the edge distances at once, before the
    // writing handler continues.
    connect(edtDistanceCrop, &QLineEdit::textChanged, this,
            [this] { Guarded(&TfrmDrift::edtDistanceCropChange); });
    connect(edtDistance, &QLineEdit::textChanged, this,
            [this] { Guarded(&TfrmDrift::edtDistanceCropChange); });
    connect(btnSave, &QPushButton::clicked, this, [this] { Guarded(&TfrmDrift::btnSaveClick); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { Guarded(&TfrmDrift::btnPrintClick); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

QGroupBox *TfrmDrift::BuildInputGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Input "));
    group->setObjectName(QStringLiteral("grpInput"));

    edtRate = new QLineEdit(QStringLiteral("1000"));
    edtRate->setObjectName(QStringLiteral("edtRate"));
    edtRate->setFixedWidth(90);
    cmbNumber = new QComboBox;
    cmbNumber->setObjectName(QStringLiteral("cmbNumber"));
    // The position matters, not the text: cmbNumberChange takes index + 1 as the number of
    // applications. "3" at index 2 gives 3, and "8 or more" at index 7 gives 8. Inserting or
    // reordering entries would break this.
    cmbNumber->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                         QStringLiteral("8 or more")});
    cmbCrop = new QComboBox;
    cmbCrop->setObjectName(QStringLiteral("cmbCrop"));
    cmbWater = new QComboBox;
    cmbWater->setObjectName(QStringLiteral("cmbWater"));
    cmbMitigation = new QComboBox;
    cmbMitigation->setObjectName(QStringLiteral("cmbMitigation"));

    auto *grid = new QGridLayout(group);
    grid->addWidget(NewLabel(QStringLiteral("Application Rate (g ai/ha):")), 0, 0);
    grid->addWidget(edtRate, 0, 1, Qt::AlignLeft);
    grid->addWidget(NewLabel(QStringLiteral("Number of Applications:")), 1, 0);
    grid->addWidget(cmbNumber, 1, 1, Qt::AlignLeft);
    grid->addWidget(NewLabel(QStringLiteral("Crop:")), 2, 0);
    grid->addWidget(cmbCrop, 2, 1);
    grid->addWidget(NewLabel(QStringLiteral("Waterbody:")), 3, 0);
    grid->addWidget(cmbWater, 3, 1);
    grid->addWidget(NewLabel(QStringLiteral("Use ORBIK (step 3) or mitigation distances (m)?")), 4, 0);
    grid->addWidget(cmbMitigation, 4, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox *TfrmDrift::BuildDimensionsGroup()
{
    auto *group
        = new QGroupBox(QStringLiteral(" Info: Dimensions of receiving water body and field site (m) "));
    group->setObjectName(QStringLiteral("grpDimensions"));

    edtWidth = NewOutputField("edtWidth", 60);
    edtDepth = NewOutputField("edtDepth", 60);
    edtLength = NewOutputField("edtLength", 60);
    auto *sizes = new QHBoxLayout;
    sizes->addWidget(NewLabel(QStringLiteral("Width:")));
    sizes->addWidget(edtWidth);
    sizes->addSpacing(12);
    sizes->addWidget(NewLabel(QStringLiteral("Depth:")));
    sizes->addWidget(edtDepth);
    sizes->addSpacing(12);
    sizes->addWidget(NewLabel(QStringLiteral("Length:")));
    sizes->addWidget(edtLength);
    sizes->addStretch();

    // Placed by hand: the "--> Water" label moves between two fixed positions.
    auto *distances = new QWidget;
    distances->setFixedSize(450, 24);
    NewLabel(QStringLiteral("Distance:"), distances)->move(0, 4);
    NewLabel(QStringLiteral("Crop <--"), distances)->move(90, 4);
    edtDistanceCrop = NewOutputField("edtDistanceCrop", 70);
    edtDistanceCrop->setParent(distances);
    edtDistanceCrop->move(150, 1);
    lblTopOfBank = NewLabel(QStringLiteral("--> Top of bank <--"), distances);
    lblTopOfBank->setObjectName(QStringLiteral("lblTopOfBank"));
    lblTopOfBank->move(cWaterLabelLeftMitigation, 4);
    edtDistance = NewOutputField("edtDistance", 42);
    edtDistance->setParent(distances);
    // The field starts at 385 - 45 = 340 and is 42 wide, so it ends at 382, just before the water
    // label at 385. Changing either number means checking the other.
    edtDistance->move(cWaterLabelLeft - 45, 1);
    lblWater = NewLabel(QStringLiteral("--> Water"), distances);
    lblWater->setObjectName(QStringLiteral("lblWater"));
    lblWater->move(cWaterLabelLeft, 4);

    auto *rows = new QVBoxLayout(group);
    rows->addLayout(sizes);
    rows->addWidget(distances);
    ShowAsInformation(group);
    return group;
}

QGroupBox *TfrmDrift::BuildRegressionGroup()
{
    auto *group = new QGroupBox(
        QStringLiteral(" Info: Drift regression terms to provide overall 90th percentile drift data "));
    group->setObjectName(QStringLiteral("grpRegression"));

    edtRegA = NewOutputField("edtRegA", 80);
    edtRegB = NewOutputField("edtRegB", 80);
    edtRegC = NewOutputField("edtRegC", 80);
    edtRegD = NewOutputField("edtRegD", 80);
    edtChange = NewOutputField("edtChange", 80);

    auto *terms = new QHBoxLayout;
    terms->addWidget(NewLabel(QStringLiteral("A:")));
    terms->addWidget(edtRegA);
    terms->addWidget(NewLabel(QStringLiteral("B:")));
    terms->addWidget(edtRegB);
    terms->addWidget(NewLabel(QStringLiteral("C:")));
    terms->addWidget(edtRegC);
    terms->addWidget(NewLabel(QStringLiteral("D:")));
    terms->addWidget(edtRegD);
    terms->addStretch();
    auto *hinge = new QHBoxLayout;
    hinge->addWidget(NewLabel(QStringLiteral("Distance for change in regression (m):")));
    hinge->addWidget(edtChange);
    hinge->addStretch();

    auto *rows = new QVBoxLayout(group);
    rows->addWidget(NewLabel(QStringLiteral("Regression parameters")));
    rows->addLayout(terms);
    rows->addLayout(hinge);
    ShowAsInformation(group);
    return group;
}

QGroupBox *TfrmDrift::BuildDepositionGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Output:  Drift deposition in water body per drift event "));
    group->setObjectName(QStringLiteral("grpDeposition"));

    edtDrift = NewOutputField("edtDrift", 40);
    edtApplications = NewOutputField("edtApplications", 70);
    auto *percentile = new QHBoxLayout;
    percentile->addWidget(NewLabel(QStringLiteral("Drift percentile per event:")));
    percentile->addWidget(edtDrift);
    percentile->addWidget(NewLabel(QStringLiteral("based on a total of ")));
    percentile->addWidget(edtApplications);
    percentile->addWidget(NewLabel(QStringLiteral("applications.")));
    percentile->addStretch();

    edtDistanceCropDrift1 = NewOutputField("edtDistanceCropDrift1");
    edtDistanceCropDrift2 = NewOutputField("edtDistanceCropDrift2");
    edtDrift1 = NewOutputField("edtDrift1");
    edtDrift2 = NewOutputField("edtDrift2");
    edtDrift3 = NewOutputField("edtDrift3");
    auto *table = new QGridLayout;
    table->addWidget(NewLabel(QStringLiteral("at edge nearest field")), 0, 1);
    table->addWidget(NewLabel(QStringLiteral("farthest from field")), 0, 2);
    table->addWidget(NewLabel(QStringLiteral("areic mean")), 0, 3);
    table->addWidget(NewLabel(QStringLiteral("Distance from crop: (m)")), 1, 0);
    table->addWidget(edtDistanceCropDrift1, 1, 1);
    table->addWidget(edtDistanceCropDrift2, 1, 2);
    table->addWidget(NewLabel(QStringLiteral("% of application rate:")), 2, 0);
    table->addWidget(edtDrift1, 2, 1);
    table->addWidget(edtDrift2, 2, 2);
    table->addWidget(edtDrift3, 2, 3);
    table->setColumnStretch(4, 1);

    auto *rows = new QVBoxLayout(group);
    rows->addLayout(percentile);
    rows->addLayout(table);
    ShowAsInformation(group);
    return group;
}

QGroupBox *TfrmDrift::BuildLoadingGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Output:  Drift loading onto water body "));
    group->setObjectName(QStringLiteral("grpLoading"));

    edtMassLoading = NewOutputField("edtMassLoading");
    edtConcentration = NewOutputField("edtConcentration");
    auto *grid = new QGridLayout(group);
    grid->addWidget(NewLabel(QStringLiteral("Mass loading per drift event:")), 0, 0);
    grid->addWidget(edtMassLoading, 0, 1);
    grid->addWidget(NewLabel(QStringLiteral("mg per m2 of water surface area.")), 0, 2);
    grid->addWidget(NewLabel(QStringLiteral("Nominal concentration in water,\nresulting from drift event:")),
                    1, 0);
    grid->addWidget(edtConcentration, 1, 1);
    grid->addWidget(NewLabel(QStringLiteral("ug/L (for comparison with modelling result)")), 1, 2);
    grid->setColumnStretch(2, 1);
    ShowAsInformation(group);
    return group;
}

QWidget *TfrmDrift::BuildDataSources()
{
    auto *sources = new QWidget;
    auto *lines = new QVBoxLayout(sources);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);

    auto *heading = NewLabel(QStringLiteral("Data sources:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    lines->addWidget(heading);

    const QStringList citations = {
        QStringLiteral(
            "Drift data: field trials of spray drift from arable, fruit, vine and hop crops and from "
            "aerial application (Ganzelmeier et al., 1995; Rautmann et al., 2001)."),
        QStringLiteral(
            "Percentiles: the percentile of one drift event that keeps the overall 90th percentile "
            "for the number of applications (ORBIK surface water scenarios working group)."),
        QStringLiteral(
            "Regressions: power functions of the distance fitted to those percentiles per drift crop "
            "class, changing at the hinge distance (ORBIK surface water scenarios working group)."),
    };
    for (const QString &citation : citations) {
        auto *line = NewLabel(citation);
        QFont small = line->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        line->setFont(small);
        line->setWordWrap(true);
        lines->addWidget(line);
    }
    // Makes the long citations wrap; otherwise they could widen the whole column and, with the
    // fixed size constraint, the window.
    sources->setMaximumWidth(560);
    return sources;
}

// Creates the three series empty; CalculateDrift fills them and sets the axis ranges. The chart
// takes ownership of the series and axes added to it, and the view takes ownership of the chart,
// so the member pointers are valid only as long as the view exists.
QChartView *TfrmDrift::BuildPlot()
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Drift curve"));
    chart->legend()->setAlignment(Qt::AlignBottom);

    FSurfaceSeries = new QAreaSeries;
    FSurfaceSeries->setName(QStringLiteral("Water surface"));
    // With no lower series, the area is filled down to the bottom edge of the plot. That is zero
    // deposition, because CalculateDrift starts the Y axis at 0.
    FSurfaceSeries->setUpperSeries(new QLineSeries(FSurfaceSeries));
    FSurfaceSeries->setColor(QColor(120, 170, 230, 150));
    FSurfaceSeries->setBorderColor(QColor(60, 110, 190));
    FCurveSeries = new QLineSeries;
    FCurveSeries->setName(QStringLiteral("Drift deposition"));
    FCurveSeries->setPen(QPen(QColor(40, 40, 40), 2));
    FMeanSeries = new QLineSeries;
    FMeanSeries->setName(QStringLiteral("Areic mean"));
    FMeanSeries->setPen(QPen(QColor(200, 40, 40), 2, Qt::DashLine));
    chart->addSeries(FSurfaceSeries);
    chart->addSeries(FCurveSeries);
    chart->addSeries(FMeanSeries);

    FAxisX = new QValueAxis;
    FAxisX->setTitleText(QStringLiteral("Distance from crop (m)"));
    FAxisY = new QValueAxis;
    FAxisY->setTitleText(QStringLiteral("Deposition (% of application rate)"));
    chart->addAxis(FAxisX, Qt::AlignBottom);
    chart->addAxis(FAxisY, Qt::AlignLeft);
    // A series can be attached only to axes the chart already has, so this loop must follow both
    // the addSeries and the addAxis calls. Without it the series would not follow the ranges set
    // on the axes.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(FAxisX);
        series->attachAxis(FAxisY);
    }

    auto *view = new QChartView(chart);
    view->setObjectName(QStringLiteral("chtDrift"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(460, 420);
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

// ---- Lists ----

void TfrmDrift::FillCrops()
{
    // The list entries are added in the order of AllCrops, and cmbCropChange finds the crop again
    // by position: entry 0 is the item at getFirstIndex(), entry 1 the next. Sorting the list or
    // adding an entry of another kind would select the wrong crop.
    AllCrops = FDm.GetAllCrops(true);
    for (int i = AllCrops->getFirstIndex(); i <= AllCrops->getLastIndex(); ++i)
        cmbCrop->addItem(static_cast<TCrop *>(AllCrops->getItem(i))->Caption());
}

void TfrmDrift::FillWater()
{
    // cmbWaterChange passes the chosen text to GetWaterLayer, so these entries are lookup keys as
    // well as captions and must not be reworded for display.
    cmbWater->addItems(FDm.GetAllOrbikWaterbodyTypes());
}

void TfrmDrift::FillMitigation()
{
    // Entries after the first are copied as text into the crop distance field and parsed there, so
    // each must be a plain number without a unit.
    cmbMitigation->addItem(cOrbikValues);
    cmbMitigation->addItems(GetMitigationDistances(FDm));
    cmbMitigation->setCurrentIndex(0);
}

// ---- Event handlers ----

void TfrmDrift::Guarded(void (TfrmDrift::*handler)())
{
    // Shows the error here, since an exception must not escape from a slot into Qt's event loop. A
    // handler called directly by another shares the outer guard, so its exception ends both; one
    // started by textChanged has a guard of its own, and the code that set the text carries on.
    try {
        (this->*handler)();
    } catch (const std::exception &error) {
        ShowErrorBox(ExceptionMessage(error));
    }
}

void TfrmDrift::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once, and running FormActivate again would reset the user's
    // choices. The flag is set before the call, so a failure is reported once and not repeated at
    // the next show.
    if (FActivated)
        return;
    FActivated = true;
    Guarded(&TfrmDrift::FormActivate);
}

// Selects the first entry of each list and calls the handlers by hand, as setCurrentIndex does not
// emit activated. The water body comes last, so its calculation finds the regression terms and the
// crop distance already in place.
void TfrmDrift::FormActivate()
{
    cmbCrop->setCurrentIndex(0);
    cmbCropChange();
    cmbNumber->setCurrentIndex(0);
    cmbNumberChange();
    cmbWater->setCurrentIndex(0);
    cmbWaterChange();
    edtRate->setFocus();
}

// Maps the list position back to the crop and refreshes what depends on it: the regression terms,
// the number of applications and the distance to the bank. With no entry selected Crop becomes
// null, and CalculateDrift then returns without doing anything.
void TfrmDrift::cmbCropChange()
{
    const int index = cmbCrop->currentIndex();
    Crop = index >= 0 ? static_cast<TCrop *>(AllCrops->getItem(AllCrops->getFirstIndex() + index)) : nullptr;
    if (Crop) {
        // Aerial application is handled as a single application: the number is set to 1 and
        // locked. Choosing another crop unlocks the list but leaves it at 1; the earlier number is
        // not restored.
        const bool aerial = Crop->GanzelmeierCode() == cAerialDriftClass;
        if (aerial)
            cmbNumber->setCurrentIndex(0);
        cmbNumber->setEnabled(!aerial);
        cmbNumberChange();
        ShowRegressionParams();
        UpdateDistanceCrop();
    }
    // Needed although cmbNumberChange has calculated already, because that run still used the
    // distance of the previous crop.
    CalculateDrift();
}

void TfrmDrift::cmbNumberChange()
{
    // Must be set before ShowRegressionParams and the percentile lookup, as both depend on it.
    nrOfApp = cmbNumber->currentIndex() + 1;
    if (Crop)
        ShowRegressionParams();
    edtApplications->setText(cmbNumber->currentText());
    // The leading :: selects the free function that looks up the percentile; without it the member
    // GetDrift, which takes a distance and a hinge, would hide it.
    edtDrift->setText(QString::number(::GetDrift(FDm, nrOfApp)));
    CalculateDrift();
}

void TfrmDrift::cmbWaterChange()
{
    WaterLayer = FDm.GetWaterLayer(cmbWater->currentText());
    if (WaterLayer) {
        // The width is written before the bank distance, because setting edtDistance can start
        // edtDistanceCropChange at once, and that reads the width field.
        edtWidth->setText(QString::number(WaterLayer->Width()));
        edtLength->setText(QString::number(WaterLayer->TotalLength()));
        edtDepth->setText(FormatNumber(WaterLayer->Depth(), 4, 2));
        edtDistance->setText(FormatNumber(WaterLayer->DistanceBankWater(), 4, 2));
    } else {
        edtWidth->clear();
        edtDepth->clear();
        edtDistance->clear();
    }
    // The far edge follows the width even when the bank distance stays the same.
    edtDistanceCropChange();
    CalculateDrift();
}

void TfrmDrift::cmbMitigationChange()
{
    UpdateDistanceCrop();
    CalculateDrift();
}

void TfrmDrift::edtRateExit()
{
    CalculateDrift();
}

// Derives the distances from the crop to the near and far edge of the water out of the texts of
// the distance and width fields. With a crop distance of 1, a bank distance of 0.5 and a width of
// 1, the near edge is at 1.5 and the far edge at 2.5. If one of the inputs does not parse, both
// results are cleared instead of keeping values of an earlier selection.
void TfrmDrift::edtDistanceCropChange()
{
    const bool mitigation = MitigationSelected();
    const std::optional<double> cropDistance = TryParseFloat(edtDistanceCrop->text());
    // A mitigation distance already reaches from the crop to the water, so the bank part counts as
    // zero even though the hidden field still holds its text.
    const std::optional<double> bankDistance = mitigation ? 0.0 : TryParseFloat(edtDistance->text());
    const std::optional<double> width = TryParseFloat(edtWidth->text());
    if (!cropDistance || !bankDistance || !width) {
        edtDistanceCropDrift1->clear();
        edtDistanceCropDrift2->clear();
        return;
    }
    // The sums are made in single precision before formatting. Switching to double could change
    // the last digit shown, and with it the drift, since CalculateDrift reads these fields back.
    const float nearEdge = float(*cropDistance) + float(*bankDistance);
    const float farEdge = float(*width) + nearEdge;
    edtDistanceCropDrift1->setText(FormatFixed(nearEdge, 6, 2));
    edtDistanceCropDrift2->setText(FormatFixed(farEdge, 6, 2));
}

void TfrmDrift::btnPrintClick()
{
    QPrinter printer;
    if (ChoosePrinter(this, printer))
        PrintScreen(printer);
}

void TfrmDrift::btnSaveClick()
{
    QString fileName
        = ChooseSaveFile(QStringLiteral("Save Screen"), QString(), QStringLiteral("Bitmap (*.bmp)"));
    if (fileName.isEmpty())
        return;
    // "drift" becomes "drift.bmp", a name the user has not yet confirmed, hence the second
    // question. "drift.v2" already has a suffix and stays as it is; SaveScreen writes a bitmap
    // under that name too.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        // The chooser asked about the name without the extension.
        fileName += QStringLiteral(".bmp");
        if (QFileInfo::exists(fileName)
            && !Ask(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(fileName)))
            return;
    }
    SaveScreen(fileName);
}

// ---- Calculation ----

bool TfrmDrift::MitigationSelected() const
{
    return cmbMitigation->currentText() != cOrbikValues;
}

// Requires Crop to be set; both callers check it. The lookup returns the four terms and hands back
// the hinge distance through its last argument. RegParams keeps the terms unformatted for the
// calculation, whereas the hinge is used later as it is formatted in edtChange.
void TfrmDrift::ShowRegressionParams()
{
    float distanceChange = 0;
    RegParams = GetRegressionParams(FDm, Crop->GanzelmeierCode(), nrOfApp, distanceChange);
    edtRegA->setText(FormatFixed(RegParams[0], 8, 4));
    edtRegB->setText(FormatFixed(RegParams[1], 8, 4));
    edtRegC->setText(FormatFixed(RegParams[2], 8, 4));
    edtRegD->setText(FormatFixed(RegParams[3], 8, 4));
    edtChange->setText(FormatFixed(double(distanceChange), 6, 1));
}

// Switches the distance line between two forms: crop to bank plus bank to water, or one mitigation
// distance for the whole way. Without mitigation and without a crop the distance text stays
// unchanged.
void TfrmDrift::UpdateDistanceCrop()
{
    const bool mitigation = MitigationSelected();
    edtDistance->setVisible(!mitigation);
    lblTopOfBank->setVisible(!mitigation);
    lblWater->move(mitigation ? cWaterLabelLeftMitigation : cWaterLabelLeft, lblWater->y());
    if (mitigation)
        edtDistanceCrop->setText(cmbMitigation->currentText());
    else if (Crop)
        edtDistanceCrop->setText(FormatFixed(Crop->DistanceToBank(), 4, 2));
    // The near edge depends on the choice even when the text stays the same.
    edtDistanceCropChange();
}

// Takes the distance first and the hinge second, while GetPointDrift expects them the other way
// round. Both are doubles, so the compiler would not notice a swap.
double TfrmDrift::GetDrift(double x, double H) const
{
    return GetPointDrift(RegParams, H, x);
}

// Reads the fields, computes the drift at both edges, the mean over the water surface, the loading
// and the concentration, and then updates fields and plot. It does nothing until both a crop and a
// water body are selected.
void TfrmDrift::CalculateDrift()
{
    if (!Crop || !WaterLayer)
        return;

    // Everything is read and computed before anything is shown, so that a
    // field that is not a number leaves all outputs as they were.
    const double cropDistance = ParseFloat(edtDistanceCrop->text());
    const double H = ParseFloat(edtChange->text());
    const double nearDistance = ParseFloat(edtDistanceCropDrift1->text());
    const double farDistance = ParseFloat(edtDistanceCropDrift2->text());
    // An empty rate is accepted. The percentages and the curve do not depend on it, so only the
    // two loading outputs are skipped.
    const bool withRate = !edtRate->text().isEmpty();
    const double rate = withRate ? ParseFloat(edtRate->text()) : 0;

    const double nearDrift = GetDrift(nearDistance, H);
    const double farDrift = GetDrift(farDistance, H);
    const double bankDistance = MitigationSelected() ? 0 : WaterLayer->DistanceBankWater();
    const double mean = GetMeanDeposition(RegParams, WaterLayer->Width(), cropDistance, bankDistance, H);
    const double massLoading = GetMassLoading(rate, mean);
    const double concentration = withRate ? GetConcentration(WaterLayer->Width(), WaterLayer->TotalLength(),
                                                             massLoading, WaterLayer->Depth())
                                          : 0;
    const double surfaceNear = cropDistance + bankDistance;
    const double surfaceFar = surfaceNear + WaterLayer->Width();
    // The curve starts at half the distance to the water and runs one water width beyond the far
    // edge. With a near edge at 1.5 and a far edge at 2.5 that is 0.75 to 3.5, so the surface lies
    // within the plotted part.
    const QVector<QPointF> curve
        = GetDriftCurve(RegParams, H, surfaceNear / 2, surfaceFar + (surfaceFar - surfaceNear), cCurvePoints);
    const QVector<QPointF> surface = GetDriftCurve(RegParams, H, surfaceNear, surfaceFar, cCurvePoints / 2);

    edtDrift1->setText(FormatFixed(nearDrift, 8, 4));
    edtDrift2->setText(FormatFixed(farDrift, 8, 4));
    edtDrift3->setText(FormatFixed(mean, 8, 4));
    if (withRate) {
        edtMassLoading->setText(FormatFixed(massLoading, 8, 4));
        edtConcentration->setText(FormatFixed(concentration, 8, 4));
    }

    FCurveSeries->replace(curve);
    FSurfaceSeries->upperSeries()->replace(surface);
    // Two points suffice: the mean is a level line from the near to the far edge of the water.
    FMeanSeries->replace({QPointF(surfaceNear, mean), QPointF(surfaceFar, mean)});
    double top = 0;
    for (const QPointF &point : curve)
        top = std::max(top, point.y());
    FAxisX->setRange(0, curve.last().x());
    // Leaves 10 percent of space above the highest point, so a maximum of 2 gives an axis up to
    // 2.2. If the curve is zero throughout, 1 is used, as a range from 0 to 0 could not be drawn.
    FAxisY->setRange(0, top > 0 ? top * 1.1 : 1);
}

// ---- Print and Save Screen ----

void TfrmDrift::PrintScreen(QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    // All three buttons are left out of the print and return when the method ends, also when the
    // exception below is thrown.
    const THiddenWidgets hidden({btnSave, btnPrint, btnClose});
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPlovaError(QStringLiteral("The window could not be printed."));
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The smaller ratio makes the whole window fit without distortion. A page of 4800 by 6600
    // pixels and a window of 1200 by 800 give ratios of 4 and 8.25, so 4 is used and the width
    // fills the page.
    const double scale = std::min(page.width() / width(), page.height() / height());
    painter.scale(scale, scale);
    render(&painter);
    painter.end();
}

void TfrmDrift::SaveScreen(const QString &fileName)
{
    QImage image;
    {
        // The inner scope ends before the file is written, so the buttons are back by the time a
        // failure is reported. The Close button stays in the picture.
        const THiddenWidgets hidden({btnPrint, btnSave});
        image = grab().toImage();
    }
    // The format is given explicitly, so the extension in the file name does not decide what is
    // written.
    if (!image.save(fileName, "BMP"))
        throw EPlovaError(QStringLiteral("The screen could not be saved as \"%1\".").arg(fileName));
}
