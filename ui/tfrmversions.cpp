/*
 * Builds the whole versions window in its constructor, reading the versions once and putting them
 * into labels; nothing is refreshed later. The program, database and reference data go into one
 * grid, the drift calculator and the models into a second one inside a group box, and AddValue
 * adds the captioned rows of both. The database connection must be open before the window or
 * ReferenceDataVersion is used, since both query dmPlovaADO.
 */
#include "tfrmversions.h"

#include <db/tdmplovaado.h>
#include <db/treferencedata.h>
#include <drift/driftcalculation.h>
#include <ui/tmodelversions.h>
#include <util/plovadir.h>
#include <util/programversion.h>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmVersions::TfrmVersions(QWidget *parent)
    : QDialog(parent)
    , FDatabaseVersion(
          QStringLiteral("v. %1 (internal version %2, April 2015)").arg(3).arg(dmPlovaADO->GetDBVersion()))
{
    setWindowTitle(tr("Versions"));

    auto *lblTitle = new QLabel(QStringLiteral("PLOVA"), this);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(titleFont.pointSize() * 2);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    auto *program = new QGridLayout;
    AddValue(*program, 0, QStringLiteral("model = shell:"), QStringLiteral("lblProgramVersion"),
             ProgramVersion());
    AddValue(*program, 0, QStringLiteral("database:"), QStringLiteral("lblDatabaseVersion"),
             FDatabaseVersion);
    AddValue(*program, 0, tr("reference data:"), QStringLiteral("lblReferenceData"), ReferenceDataVersion());

    // GetPlovaDir ends in a slash, so the folder name can follow directly.
    const TModelVersions macro(GetPlovaDir() + QStringLiteral("MACRO/versionnum.dat"));
    const TModelVersions przm(GetPlovaDir() + QStringLiteral("PRZM/versionnum.dat"));
    const TModelVersions kavren(GetPlovaDir() + QStringLiteral("KAVREN/versionnum.dat"));
    const QString drift = QString::fromLatin1(DriftVersion);

    auto *grpInstalled = new QGroupBox(tr(" Installed versions "), this);
    auto *installed = new QGridLayout(grpInstalled);
    // A model's name takes a row of its own in column 0; its captions and values follow below in
    // columns 1 and 2.
    const auto addModel = [&](const QString &model) {
        installed->addWidget(new QLabel(model, grpInstalled), installed->rowCount(), 0);
    };
    addModel(tr("Drift calculator:"));
    // The drift calculator reads no versionnum.dat; one constant stands for both its model and its
    // database.
    AddValue(*installed, 1, QStringLiteral("model = shell:"), QStringLiteral("lblDriftModel"), drift);
    AddValue(*installed, 1, QStringLiteral("database:"), QStringLiteral("lblDriftDatabase"), drift);
    addModel(QStringLiteral("MACRO:"));
    // Value leaves a line without "=" unchanged, blanks included, so MACRO's values are trimmed
    // here.
    AddValue(*installed, 1, QStringLiteral("model:"), QStringLiteral("lblMacroModel"),
             macro.Value(2).trimmed());
    AddValue(*installed, 1, QStringLiteral("shell:"), QStringLiteral("lblMacroShell"),
             macro.Value(3).trimmed());
    AddValue(*installed, 1, QStringLiteral("database:"), QStringLiteral("lblMacroDatabase"),
             macro.Value(4).trimmed());
    addModel(QStringLiteral("PRZM:"));
    AddValue(*installed, 1, QStringLiteral("model:"), QStringLiteral("lblPRZMModel"), przm.Value(2));
    AddValue(*installed, 1, QStringLiteral("shell:"), QStringLiteral("lblPRZMShell"), przm.Value(3));
    AddValue(*installed, 1, QStringLiteral("data files:"), QStringLiteral("lblPRZMDataFiles"), przm.Value(4));
    addModel(QStringLiteral("KAVREN:"));
    AddValue(*installed, 1, QStringLiteral("model:"), QStringLiteral("lblKAVRENModel"), kavren.Value(2));
    AddValue(*installed, 1, QStringLiteral("shell:"), QStringLiteral("lblKAVRENShell"), kavren.Value(3));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    // Close has the reject role, so pressing it makes the box emit rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(new QLabel(QStringLiteral("Plovarine"), this));
    layout->addLayout(program);
    layout->addWidget(grpInstalled);
    layout->addWidget(buttons);
}

QString TfrmVersions::ProgramVersion()
{
    return cProgramVersion;
}

QString TfrmVersions::ReferenceDataVersion()
{
    const std::vector<TReferenceTable> tables = TReferenceData::Recorded(dmPlovaADO->Database());
    const auto provisional = std::count_if(tables.begin(), tables.end(), [](const TReferenceTable &table) {
        return table.Status == TReferenceData::cProvisional;
    });
    // Version 2 with 12 recorded tables, 3 of them cProvisional, gives "v. 2, 3 of 12 tables
    // provisional".
    return tr("v. %1, %2 of %3 tables provisional")
        .arg(TReferenceData::Version(dmPlovaADO->Database()))
        .arg(provisional)
        .arg(tables.size());
}

void TfrmVersions::AddValue(QGridLayout &grid, int column, const QString &caption, const QString &name,
                            const QString &value)
{
    // The labels' parent is the widget the grid lays out: grpInstalled for the installed grid, the
    // dialog for the program grid, which has no parent until addLayout.
    QWidget *owner = grid.parentWidget() ? grid.parentWidget() : this;
    // Read once before anything is added, because the caption raises rowCount and the value would
    // land one row lower. An empty QGridLayout already counts one row, so the first entry goes
    // into row 1.
    const int row = grid.rowCount();
    grid.addWidget(new QLabel(caption, owner), row, column);
    auto *lblValue = new QLabel(value, owner);
    lblValue->setObjectName(name);
    lblValue->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid.addWidget(lblValue, row, column + 1);
}
