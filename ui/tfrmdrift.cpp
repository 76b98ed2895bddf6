/*
 * Runs the drift calculator window: builds its widgets in code, turns rate, number of
 * applications, crop, water body and mitigation distance into figures and a plotted curve, and
 * prints or saves a picture of itself. The combo box handlers first refresh the members and fields
 * that depend on their choice (Crop, nrOfApp, RegParams, WaterLayer, the distances) and then call
 * CalculateDrift, which works from these members and returns at once while crop or water body is
 * unknown. Apart from Close, the slots run through Guarded, so the code below them reports trouble
 * by throwing.
 */
#include "tfrmdrift.h"

#include <drift/driftfigures.h>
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
#include <QCoreApplication>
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
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// The mitigation choice that keeps the scenario's own distances.
QString OrbikValues()
{
    // The text is also the marker for "no mitigation": MitigationSelected compares the current
    // entry with it. The list entry and the comparison must therefore both come from this
    // function, or the ORBIK entry would be parsed as a distance.
    return QCoreApplication::translate("TfrmDrift", "ORBIK values");
}

// Width the plot gets when the screen has room for it.
constexpr int cPlotWidth = 460;
// What a window manager's frame and title bar take of the screen.
constexpr int cFrameAllowance = 16;
constexpr int cTitleAllowance = 40;

// Points of the plotted drift curve.
constexpr int cCurvePoints = 200;

// Hides widgets for the span of a scope.
class THiddenWidgets
{
public:
    explicit THiddenWidgets(std::initializer_list<QWidget *> widgets)
        : FWidgets(widgets)
    {
        for (QWidget *widget : FWidgets)
            widget->hide();
    }
    // Runs on an exception too, so the buttons come back when PrintScreen throws. It shows every
    // widget it was given, whatever its state before, so pass only widgets that are visible.
    ~THiddenWidgets()
    {
        for (QWidget *widget : FWidgets)
            widget->show();
    }
    // A copy would show the widgets at its own end, while the scope of the first object still
    // needs them hidden.
    THiddenWidgets(const THiddenWidgets &) = delete;
    THiddenWidgets &operator=(const THiddenWidgets &) = delete;

private:
    QList<QWidget *> FWidgets;
};

QLineEdit *NewOutputField(const char *name, int width = 90)
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    // Tab and mouse clicks pass the field by, which leaves the tab order to the inputs and the
    // buttons.
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(width);
    // The window's own background: a figure to read, not a field to fill in.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    return field;
}

QLabel *NewLabel(const QString &text)
{
    return new QLabel(text);
}

// A label whose access key moves the focus to `buddy`.
QLabel *NewBuddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

// Disables an information group, as the user edits nothing in it, but keeps
// its figures as legible as those of an enabled one.
void ShowAsInformation(QGroupBox *group)
{
    group->setEnabled(false);
    QPalette palette = group->palette();
    // Child widgets inherit these colours for the roles they have not set themselves. The output
    // fields bring their own Base from NewOutputField and take the text colour from here.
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
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

} // namespace

TfrmDrift::TfrmDrift(TdmPlovaADO &dm, QWidget *parent)
    : QDialog(parent)
    , FDm(dm)
{
    // The widgets must exist before the lists are filled. Filling calculates nothing yet, because
    // the combo boxes are connected through activated, which only a choice by the user emits;
    // FormActivate starts the first calculation.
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
    setWindowTitle(tr("Calculation of drift loading into surface water"));

    auto *inputs = new QWidget;
    // FitInto looks this widget up by its object name, and the splitter "splDrift" likewise. A
    // changed name here would give it a null pointer there.
    inputs->setObjectName(QStringLiteral("pnlGroups"));
    auto *groups = new QVBoxLayout(inputs);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->addWidget(BuildInputGroup());
    groups->addWidget(BuildDimensionsGroup());
    groups->addWidget(BuildRegressionGroup());
    groups->addWidget(BuildDepositionGroup());
    groups->addWidget(BuildLoadingGroup());
    // Takes up spare height, so that the groups keep their natural height at the top of a tall
    // window.
    groups->addStretch();

    // On a small screen the groups scroll and the plot gives way, so that
    // the buttons below always stay in sight.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrGroups"));
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *columns = new QSplitter(Qt::Horizontal);
    columns->setObjectName(QStringLiteral("splDrift"));
    columns->setChildrenCollapsible(false);
    auto *plot = new QWidget;
    auto *plotColumn = new QVBoxLayout(plot);
    plotColumn->setContentsMargins(0, 0, 0, 0);
    plotColumn->addWidget(BuildPlot(), 1);
    plotColumn->addWidget(BuildDataSources());
    columns->addWidget(scroll);
    columns->addWidget(plot);
    // Index 1 is the plot column: extra width goes there when the window grows, while the groups
    // keep theirs.
    columns->setStretchFactor(1, 1);

    btnSave = NewButton(tr("&Save Screen"), "btnSave");
    btnPrint = NewButton(tr("&Print"), "btnPrint");
    btnClose = NewButton(tr("&Close"), "btnClose");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);

    auto *window = new QVBoxLayout(this);
    window->addWidget(columns, 1);
    window->addLayout(buttons);

    // Follows the layouts, because setTabOrder links only widgets that are already in the same
    // window. Each call hangs the second widget behind the first, so the calls have to run in the
    // order of the chain.
    setTabOrder(edtRate, cmbNumber);
    setTabOrder(cmbNumber, cmbCrop);
    setTabOrder(cmbCrop, cmbWater);
    setTabOrder(cmbWater, cmbMitigation);
    setTabOrder(cmbMitigation, btnSave);
    setTabOrder(btnSave, btnPrint);
    setTabOrder(btnPrint, btnClose);

    // setCurrentIndex does not emit activated, so code that selects an entry itself has to call
    // the handler as well, as FormActivate and cmbCropChange do.
    connect(cmbCrop, &QComboBox::activated, this, [this] { Guarded(&TfrmDrift::cmbCropChange); });
    connect(cmbNumber, &QComboBox::activated, this, [this] { Guarded(&TfrmDrift::cmbNumberChange); });
    connect(cmbWater, &QComboBox::activated, this, [this] { Guarded(&TfrmDrift::cmbWaterChange); });
    connect(cmbMitigation, &QComboBox::activated, this, [this] { Guarded(&TfrmDrift::cmbMitigationChange); });
    // Comes on Return or when the field loses the focus, so a half-typed rate is not parsed.
    connect(edtRate, &QLineEdit::editingFinished, this, [this] { Guarded(&TfrmDrift::edtRateExit); });
    // Unlike activated, textChanged also follows setText, so the handlers that fill the two
    // distance fields update the edges of the water through it, though only when the text really
    // differs.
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
    auto *group = new QGroupBox(tr(" Input "));
    group->setObjectName(QStringLiteral("grpInput"));

    edtRate = new QLineEdit(QStringLiteral("1000"));
    edtRate->setObjectName(QStringLiteral("edtRate"));
    edtRate->setFixedWidth(90);
    cmbNumber = new QComboBox;
    cmbNumber->setObjectName(QStringLiteral("cmbNumber"));
    // The order carries meaning: cmbNumberChange takes the index plus one as the number, so "3" at
    // index 2 gives 3 and "8 or more" at index 7 gives 8.
    cmbNumber->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), tr("8 or more")});
    cmbCrop = new QComboBox;
    cmbCrop->setObjectName(QStringLiteral("cmbCrop"));
    cmbWater = new QComboBox;
    cmbWater->setObjectName(QStringLiteral("cmbWater"));
    cmbMitigation = new QComboBox;
    cmbMitigation->setObjectName(QStringLiteral("cmbMitigation"));

    auto *grid = new QGridLayout(group);
    grid->addWidget(NewBuddyLabel(tr("Application &Rate (g ai/ha):"), edtRate), 0, 0);
    grid->addWidget(edtRate, 0, 1, Qt::AlignLeft);
    grid->addWidget(NewBuddyLabel(tr("&Number of Applications:"), cmbNumber), 1, 0);
    grid->addWidget(cmbNumber, 1, 1, Qt::AlignLeft);
    grid->addWidget(NewBuddyLabel(tr("Cr&op:"), cmbCrop), 2, 0);
    grid->addWidget(cmbCrop, 2, 1);
    grid->addWidget(NewBuddyLabel(tr("&Waterbody:"), cmbWater), 3, 0);
    grid->addWidget(cmbWater, 3, 1);
    grid->addWidget(NewBuddyLabel(tr("&Use ORBIK (step 3) or mitigation distances (m)?"), cmbMitigation), 4,
                    0);
    grid->addWidget(cmbMitigation, 4, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox *TfrmDrift::BuildDimensionsGroup()
{
    auto *group = new QGroupBox(tr(" Info: Dimensions of receiving water body and field site (m) "));
    group->setObjectName(QStringLiteral("grpDimensions"));

    // More than display: edtDistanceCropChange parses the text of edtWidth, edtDistanceCrop and
    // edtDistance to work out the edges, so these three must hold plain numbers without a unit.
    edtWidth = NewOutputField("edtWidth", 60);
    edtDepth = NewOutputField("edtDepth", 60);
    edtLength = NewOutputField("edtLength", 60);
    auto *sizes = new QHBoxLayout;
    sizes->addWidget(NewLabel(tr("Width:")));
    sizes->addWidget(edtWidth);
    sizes->addSpacing(12);
    sizes->addWidget(NewLabel(tr("Depth:")));
    sizes->addWidget(edtDepth);
    sizes->addSpacing(12);
    sizes->addWidget(NewLabel(tr("Length:")));
    sizes->addWidget(edtLength);
    sizes->addStretch();

    // With a mitigation distance the bank-to-water part is hidden and the
    // "--> Water" label closes up to the crop distance.
    edtDistanceCrop = NewOutputField("edtDistanceCrop", 70);
    lblTopOfBank = NewLabel(tr("--> Top of bank <--"));
    lblTopOfBank->setObjectName(QStringLiteral("lblTopOfBank"));
    edtDistance = NewOutputField("edtDistance", 42);
    lblWater = NewLabel(tr("--> Water"));
    lblWater->setObjectName(QStringLiteral("lblWater"));
    auto *distances = new QHBoxLayout;
    distances->addWidget(NewLabel(tr("Distance:")));
    distances->addSpacing(12);
    distances->addWidget(NewLabel(tr("Crop <--")));
    distances->addWidget(edtDistanceCrop);
    distances->addWidget(lblTopOfBank);
    distances->addWidget(edtDistance);
    distances->addWidget(lblWater);
    distances->addStretch();

    auto *rows = new QVBoxLayout(group);
    rows->addLayout(sizes);
    rows->addLayout(distances);
    ShowAsInformation(group);
    return group;
}

QGroupBox *TfrmDrift::BuildRegressionGroup()
{
    auto *group
        = new QGroupBox(tr(" Info: Drift regression terms to provide overall 90th percentile drift data "));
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
    hinge->addWidget(NewLabel(tr("Distance for change in regression (m):")));
    hinge->addWidget(edtChange);
    hinge->addStretch();

    auto *rows = new QVBoxLayout(group);
    rows->addWidget(NewLabel(tr("Regression parameters")));
    rows->addLayout(terms);
    rows->addLayout(hinge);
    ShowAsInformation(group);
    return group;
}

QGroupBox *TfrmDrift::BuildDepositionGroup()
{
    auto *group = new QGroupBox(tr(" Output:  Drift deposition in water body per drift event "));
    group->setObjectName(QStringLiteral("grpDeposition"));

    // edtDrift takes the percentile of one event; the depositions go to edtDrift1 (near edge),
    // edtDrift2 (far edge) and edtDrift3 (mean).
    edtDrift = NewOutputField("edtDrift", 40);
    edtApplications = NewOutputField("edtApplications", 70);
    auto *percentile = new QHBoxLayout;
    percentile->addWidget(NewLabel(tr("Drift percentile per event:")));
    percentile->addWidget(edtDrift);
    percentile->addWidget(NewLabel(tr("based on a total of ")));
    percentile->addWidget(edtApplications);
    percentile->addWidget(NewLabel(tr("applications.")));
    percentile->addStretch();

    edtDistanceCropDrift1 = NewOutputField("edtDistanceCropDrift1");
    edtDistanceCropDrift2 = NewOutputField("edtDistanceCropDrift2");
    edtDrift1 = NewOutputField("edtDrift1");
    edtDrift2 = NewOutputField("edtDrift2");
    edtDrift3 = NewOutputField("edtDrift3");
    auto *table = new QGridLayout;
    table->addWidget(NewLabel(tr("at edge nearest field")), 0, 1);
    table->addWidget(NewLabel(tr("farthest from field")), 0, 2);
    table->addWidget(NewLabel(tr("areic mean")), 0, 3);
    table->addWidget(NewLabel(tr("Distance from crop: (m)")), 1, 0);
    table->addWidget(edtDistanceCropDrift1, 1, 1);
    table->addWidget(edtDistanceCropDrift2, 1, 2);
    table->addWidget(NewLabel(tr("% of application rate:")), 2, 0);
    table->addWidget(edtDrift1, 2, 1);
    table->addWidget(edtDrift2, 2, 2);
    table->addWidget(edtDrift3, 2, 3);
    // Column 4 is empty and takes the spare width, which keeps the three columns of figures
    // together.
    table->setColumnStretch(4, 1);

    auto *rows = new QVBoxLayout(group);
    rows->addLayout(percentile);
    rows->addLayout(table);
    ShowAsInformation(group);
    return group;
}

QGroupBox *TfrmDrift::BuildLoadingGroup()
{
    auto *group = new QGroupBox(tr(" Output:  Drift loading onto water body "));
    group->setObjectName(QStringLiteral("grpLoading"));

    edtMassLoading = NewOutputField("edtMassLoading");
    edtConcentration = NewOutputField("edtConcentration");
    auto *grid = new QGridLayout(group);
    grid->addWidget(NewLabel(tr("Mass loading per drift event:")), 0, 0);
    grid->addWidget(edtMassLoading, 0, 1);
    grid->addWidget(NewLabel(tr("mg per m2 of water surface area.")), 0, 2);
    grid->addWidget(NewLabel(tr("Nominal concentration in water,\nresulting from drift event:")), 1, 0);
    grid->addWidget(edtConcentration, 1, 1);
    grid->addWidget(NewLabel(tr("ug/L (for comparison with modelling result)")), 1, 2);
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

    auto *heading = NewLabel(tr("Data sources:"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    lines->addWidget(heading);

    const QStringList citations = {
        tr("Drift data: field trials of spray drift from arable, fruit, vine and hop crops and from "
           "aerial application (Ganzelmeier et al., 1995; Rautmann et al., 2001)."),
        tr("Percentiles: the percentile of one drift event that keeps the overall 90th percentile "
           "for the number of applications (ORBIK surface water scenarios working group)."),
        tr("Regressions: power functions of the distance fitted to those percentiles per drift crop "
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
    return sources;
}

QChartView *TfrmDrift::BuildPlot()
{
    auto *chart = new QChart;
    chart->setTitle(tr("Drift curve"));
    chart->legend()->setAlignment(Qt::AlignBottom);

    FSurfaceSeries = new QAreaSeries;
    FSurfaceSeries->setName(tr("Water surface"));
    // The area series does not take ownership of its upper line, so the line is made its child and
    // goes with it. There is no lower line: the area is filled down to the bottom of the plot.
    FSurfaceSeries->setUpperSeries(new QLineSeries(FSurfaceSeries));
    FSurfaceSeries->setColor(QColor(120, 170, 230, 150));
    FSurfaceSeries->setBorderColor(QColor(60, 110, 190));
    FCurveSeries = new QLineSeries;
    FCurveSeries->setName(tr("Drift deposition"));
    FCurveSeries->setPen(QPen(QColor(40, 40, 40), 2));
    FMeanSeries = new QLineSeries;
    FMeanSeries->setName(tr("Areic mean"));
    FMeanSeries->setPen(QPen(QColor(200, 40, 40), 2, Qt::DashLine));
    // Series are drawn in the order they are added, so the filled water surface lies behind the
    // curve and the mean.
    chart->addSeries(FSurfaceSeries);
    chart->addSeries(FCurveSeries);
    chart->addSeries(FMeanSeries);

    FAxisX = new QValueAxis;
    FAxisX->setTitleText(tr("Distance from crop (m)"));
    FAxisY = new QValueAxis;
    FAxisY->setTitleText(tr("Deposition (% of application rate)"));
    chart->addAxis(FAxisX, Qt::AlignBottom);
    chart->addAxis(FAxisY, Qt::AlignLeft);
    // A series can be attached only to an axis the chart already holds, and only once it is in the
    // chart itself, hence this loop after both.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(FAxisX);
        series->attachAxis(FAxisY);
    }

    auto *view = new QChartView(chart);
    view->setObjectName(QStringLiteral("chtDrift"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(200, 160);
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

// ---- Lists ----

void TfrmDrift::FillCrops()
{
    AllCrops = FDm.Reference().GetAllCrops(true);
    // Every item gets an entry, in list order, because cmbCropChange turns the combo index back
    // into a list position. Sorting the box or skipping a crop here would select the wrong one.
    for (int i = AllCrops->getFirstIndex(); i <= AllCrops->getLastIndex(); ++i)
        cmbCrop->addItem(static_cast<TCrop *>(AllCrops->getItem(i))->Caption());
}

void TfrmDrift::FillWater()
{
    cmbWater->addItems(FDm.Reference().GetAllOrbikWaterbodyTypes());
}

void TfrmDrift::FillMitigation()
{
    // Stands at index 0 and is the starting choice. The entries after it are distances as text,
    // which CalculateDrift parses as numbers.
    cmbMitigation->addItem(OrbikValues());
    cmbMitigation->addItems(GetMitigationDistances(FDm));
    cmbMitigation->setCurrentIndex(0);
}

// ---- Event handlers ----

void TfrmDrift::Guarded(void (TfrmDrift::*handler)())
{
    // An exception must not leave a slot and pass through Qt's event loop, so it ends here as a
    // message. What the handler had changed before it threw stays changed.
    try {
        (this->*handler)();
    } catch (const std::exception &error) {
        ShowErrorBox(ExceptionMessage(error));
    }
}

void TfrmDrift::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FActivated)
        return;
    // Set before the call, so that the starting choices are made once: a later show keeps what the
    // user chose, and a failing FormActivate, whose message box runs an event loop, is not entered
    // again.
    FActivated = true;
    Guarded(&TfrmDrift::FormActivate);
}

void TfrmDrift::FormActivate()
{
    // Each selection is followed by its handler, as the signal does not fire for it. The water
    // body comes last: crop, number and regression terms are in place by then, so its
    // CalculateDrift has everything it needs. The mitigation choice needs no step here, since
    // cmbCropChange calls UpdateDistanceCrop.
    cmbCrop->setCurrentIndex(0);
    cmbCropChange();
    cmbNumber->setCurrentIndex(0);
    cmbNumberChange();
    cmbWater->setCurrentIndex(0);
    cmbWaterChange();
    edtRate->setFocus();
}

void TfrmDrift::cmbCropChange()
{
    const int index = cmbCrop->currentIndex();
    // The combo index counts from 0, the list from getFirstIndex(): with a first index of 1, entry
    // 0 is item 1. An index of -1, as in an empty box, gives a null Crop, which the other methods
    // test for.
    Crop = index >= 0 ? static_cast<TCrop *>(AllCrops->getItem(AllCrops->getFirstIndex() + index)) : nullptr;
    if (Crop) {
        // For the aerial class the number of applications is fixed at one and the box locked.
        // Going back to another crop unlocks the box but leaves it at one; the earlier number is
        // not restored.
        const bool aerial = Crop->GanzelmeierCode() == cAerialDriftClass;
        if (aerial)
            cmbNumber->setCurrentIndex(0);
        cmbNumber->setEnabled(!aerial);
        // Called by hand because setting the index above does not emit activated; nrOfApp must
        // match the box before the regression terms are looked up.
        cmbNumberChange();
        ShowRegressionParams();
        UpdateDistanceCrop();
    }
    CalculateDrift();
}

void TfrmDrift::cmbNumberChange()
{
    // Set first, because both the regression lookup and the percentile below depend on it. The
    // terms in turn have to be renewed before CalculateDrift, which draws the curve from
    // RegParams.
    nrOfApp = cmbNumber->currentIndex() + 1;
    if (Crop)
        ShowRegressionParams();
    edtApplications->setText(cmbNumber->currentText());
    edtDrift->setText(QString::number(::GetDrift(FDm, nrOfApp)));
    CalculateDrift();
}

void TfrmDrift::cmbWaterChange()
{
    WaterLayer = FDm.Reference().GetWaterLayer(cmbWater->currentText());
    if (WaterLayer) {
        // The width goes in before the bank distance: changing edtDistance runs
        // edtDistanceCropChange at once, and that adds this width to get the far edge.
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
    // Only refreshes what the window shows about distances; CalculateDrift reads the mitigation
    // choice from the combo box itself, not from these fields.
    UpdateDistanceCrop();
    CalculateDrift();
}

void TfrmDrift::edtRateExit()
{
    CalculateDrift();
}

void TfrmDrift::edtDistanceCropChange()
{
    const bool mitigation = MitigationSelected();
    const std::optional<double> cropDistance = TryParseFloat(edtDistanceCrop->text());
    // A mitigation distance already reaches to the water, so the bank part counts as 0, whatever
    // text the hidden field still holds.
    const std::optional<double> bankDistance = mitigation ? 0.0 : TryParseFloat(edtDistance->text());
    const std::optional<double> width = TryParseFloat(edtWidth->text());
    if (!cropDistance || !bankDistance || !width) {
        edtDistanceCropDrift1->clear();
        edtDistanceCropDrift2->clear();
        return;
    }
    // With 1.00 to the bank, 0.50 on to the water and a width of 30, the edges are 1.50 and 31.50;
    // with a mitigation distance of 10 they are 10.00 and 40.00.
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
    QString fileName = ChooseSaveFile(tr("Save Screen"), QString(), tr("Bitmap (*.bmp)"));
    if (fileName.isEmpty())
        return;
    // "drift" becomes "drift.bmp", and the question about replacing is asked here for that longer
    // name. A name with an extension is kept as typed.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        // The chooser asked about the name without the extension.
        fileName += QStringLiteral(".bmp");
        if (QFileInfo::exists(fileName)
            && !Ask(tr("%1 already exists.\nDo you want to replace it?").arg(fileName)))
            return;
    }
    SaveScreen(fileName);
}

// ---- Calculation ----

bool TfrmDrift::MitigationSelected() const
{
    return cmbMitigation->currentText() != OrbikValues();
}

void TfrmDrift::ShowRegressionParams()
{
    // Filled in by the call below. Crop must not be null here, which both callers check, and
    // nrOfApp must be up to date.
    float distanceChange = 0;
    RegParams = GetRegressionParams(FDm, Crop->GanzelmeierCode(), nrOfApp, distanceChange);
    edtRegA->setText(FormatFixed(RegParams[0], 8, 4));
    edtRegB->setText(FormatFixed(RegParams[1], 8, 4));
    edtRegC->setText(FormatFixed(RegParams[2], 8, 4));
    edtRegD->setText(FormatFixed(RegParams[3], 8, 4));
    edtChange->setText(FormatFixed(double(distanceChange), 6, 1));
}

void TfrmDrift::UpdateDistanceCrop()
{
    const bool mitigation = MitigationSelected();
    // Hides the bank part when a mitigation distance is chosen, as that distance covers the whole
    // way from crop to water. Otherwise the crop's own distance to the bank is shown, with the
    // bank-to-water distance beside it.
    edtDistance->setVisible(!mitigation);
    lblTopOfBank->setVisible(!mitigation);
    if (mitigation)
        edtDistanceCrop->setText(cmbMitigation->currentText());
    else if (Crop)
        edtDistanceCrop->setText(FormatFixed(Crop->DistanceToBank(), 4, 2));
    // The near edge depends on the choice even when the text stays the same.
    edtDistanceCropChange();
}

void TfrmDrift::CalculateDrift()
{
    // Handlers call this in the middle of setting up the window too. Until both choices are known
    // there is nothing to work out, and the fields stay as they are.
    if (!Crop || !WaterLayer)
        return;

    // A field that is not a number clears the results, so that no figure
    // stays on screen (or in a saved screen) beside an entry it does not
    // belong to.
    const bool withRate = !edtRate->text().isEmpty();
    std::optional<double> rate;
    std::optional<double> mitigation;
    try {
        if (withRate)
            rate = ParseTypedFloat(edtRate->text());
        if (MitigationSelected())
            mitigation = ParseFloat(cmbMitigation->currentText());
    } catch (const std::exception &) {
        ClearResults();
        // Passed on so that Guarded shows the message; here only the outdated figures are removed.
        throw;
    }
    const TDriftFigures figures
        = CalculateDriftFigures(FDm, *Crop, nrOfApp, *WaterLayer, mitigation, std::nullopt, rate);
    const double mean = figures.MeanDeposition;
    const double surfaceNear = figures.CropDistance + figures.BankDistance;
    const double surfaceFar = surfaceNear + WaterLayer->Width();
    const double H = figures.DistanceChange;
    // The plot runs from half the near edge to one water width past the far edge: edges 1.5 and
    // 31.5 give 0.75 to 61.5. It does not start at 0, where a falling power function has no finite
    // value.
    const QVector<QPointF> curve
        = GetDriftCurve(RegParams, H, surfaceNear / 2, surfaceFar + (surfaceFar - surfaceNear), cCurvePoints);
    // The same curve, cut to the stretch between the edges, so the top of the filled area follows
    // the drift curve. Half the points will do for this shorter stretch.
    const QVector<QPointF> surface = GetDriftCurve(RegParams, H, surfaceNear, surfaceFar, cCurvePoints / 2);

    edtDrift1->setText(FormatFixed(figures.NearDeposition, 8, 4));
    edtDrift2->setText(FormatFixed(figures.FarDeposition, 8, 4));
    edtDrift3->setText(FormatFixed(mean, 8, 4));
    if (withRate) {
        edtMassLoading->setText(FormatFixed(*figures.MassLoading, 8, 4));
        edtConcentration->setText(FormatFixed(*figures.Concentration, 8, 4));
    }

    FCurveSeries->replace(curve);
    FSurfaceSeries->upperSeries()->replace(surface);
    // Two points of equal height make a level line that spans just the water surface.
    FMeanSeries->replace({QPointF(surfaceNear, mean), QPointF(surfaceFar, mean)});
    double top = 0;
    for (const QPointF &point : curve)
        top = std::max(top, point.y());
    FAxisX->setRange(0, curve.last().x());
    // Leaves a tenth of headroom, so a highest point of 2.5 gives 2.75, which applyNiceNumbers
    // then rounds outwards. A curve that is zero throughout gets 1, because an axis needs a range
    // above zero.
    FAxisY->setRange(0, top > 0 ? top * 1.1 : 1);
    // Ticks at round steps (1, 2 or 5 times a power of ten), not at odd thirds.
    FAxisX->applyNiceNumbers();
    FAxisY->applyNiceNumbers();
}

void TfrmDrift::ClearResults()
{
    // Takes away just the results. The inputs, the regression terms and the axes stay, and the
    // emptied series are filled again by the next calculation that succeeds.
    for (QLineEdit *field : {edtDrift1, edtDrift2, edtDrift3, edtMassLoading, edtConcentration})
        field->clear();
    FCurveSeries->clear();
    FSurfaceSeries->upperSeries()->clear();
    FMeanSeries->clear();
}

// ---- Size ----

void TfrmDrift::FitInto(const QRect &available)
{
    // The whole window when there is room: every group unscrolled beside the plot.
    const QWidget *groups = findChild<QWidget *>(QStringLiteral("pnlGroups"));
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const QSize buttons = btnClose->sizeHint();
    // With margins of 9, a spacing of 6, groups of 600 by 700 and buttons 24 high, this asks for 9
    // + 600 + 460 + 9 + 6 = 1084 by 9 + 700 + 6 + 24 + 9 = 748.
    const QSize wanted(margins.left() + groups->sizeHint().width() + cPlotWidth + margins.right() + spacing,
                       margins.top() + groups->sizeHint().height() + spacing + buttons.height()
                           + margins.bottom());
    // Room for the frame the window manager adds.
    const QSize room = available.size() - QSize(cFrameAllowance, cTitleAllowance);
    // The minimum is applied last and so wins over the room on a very small screen. An available
    // area of 1024 by 768 leaves room for 1008 by 728, which cuts the 1084 by 748 of the example
    // above to that size.
    resize(wanted.boundedTo(room).expandedTo(minimumSizeHint()));
    // The groups keep their width (and room for a scroll bar); the plot takes the rest.
    auto *columns = findChild<QSplitter *>(QStringLiteral("splDrift"));
    // When the height is cut, a vertical scroll bar appears beside the groups. Without width set
    // aside for it, it would cover part of them and bring on a horizontal one. At 1008 wide,
    // groups of 600 and a bar of 16 leave the plot 392.
    const int groupsWidth = groups->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    columns->setSizes({groupsWidth, std::max(0, width() - groupsWidth)});
}

// ---- Print and Save Screen ----

void TfrmDrift::PrintScreen(QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    // Declared before anything can throw, so that the buttons return on every way out of this
    // method. Their places stay empty in the picture, as NewButton keeps the space of a hidden
    // button.
    const THiddenWidgets hidden({btnSave, btnPrint, btnClose});
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPlovaError(tr("The window could not be printed."));
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The smaller ratio fits the whole window on the page without distorting it: a page of 4800 by
    // 7000 device pixels and a window of 1000 by 700 give 4.8 and 10, so 4.8 is used.
    const double scale = std::min(page.width() / width(), page.height() / height());
    painter.scale(scale, scale);
    render(&painter);
    painter.end();
}

void TfrmDrift::SaveScreen(const QString &fileName)
{
    // Declared outside the block, so that the buttons are back on screen before the file is
    // written and before a failure is reported. Close is not hidden here and appears in the saved
    // picture, unlike in the printed one.
    QImage image;
    {
        const THiddenWidgets hidden({btnPrint, btnSave});
        // grab() renders the window itself rather than copying the screen, so other windows lying
        // over it do not get into the picture.
        image = grab().toImage();
    }
    // The format is named, so the file holds a bitmap whatever extension the user typed.
    if (!image.save(fileName, "BMP"))
        throw EPlovaError(tr("The screen could not be saved as \"%1\".").arg(fileName));
}
