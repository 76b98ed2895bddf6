/*
 * Builds the launcher window and runs the program's start-up steps inside its constructor, so the
 * caller learns the result from HelpWasCreatedOK() and not from an exception. Commands are wired
 * before those steps run. Both exit commands go through close(), so the database connection is
 * closed in one place, closeEvent.
 */
#include "tfrmhelp.h"
#include "ui_tfrmhelp.h"

#include <app/startup.h>
#include <db/tdmplovaado.h>
#include <util/eplovaerror.h>
#include <util/messages.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TfrmHelp::TfrmHelp(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TfrmHelp>())
{
    ui->setupUi(this);
    ConnectCommands();
    // Without a screen the window keeps its default place. For a 1920x1080 area and a 400x300
    // window the centres are (959,539) and (199,149), giving the position (760,390).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        RunMainWindowCreation();
        // Reached only when every step succeeded; after an exception the flag keeps its initial
        // false.
        FHelpWasCreatedOK = true;
    } catch (const std::exception &error) {
        ShowErrorBox(ExceptionMessage(error));
    }
    // Override cursors form a stack, so this one call after the catch balances the push above on
    // both paths.
    QGuiApplication::restoreOverrideCursor();
}

TfrmHelp::~TfrmHelp() = default;

void TfrmHelp::RestoreOrBringForward()
{
    // Only a minimised window is changed, because showNormal() would also undo a maximised state.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TfrmHelp::closeEvent(QCloseEvent *event)
{
    // The data module is a global owned elsewhere and may be empty here.
    if (dmPlovaADO)
        dmPlovaADO->CloseDataBasePLOVA();
    QGuiApplication::restoreOverrideCursor();
    event->accept();
}

void TfrmHelp::ConnectCommands()
{
    connect(ui->actExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->btnExit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnDrift, &QPushButton::clicked, this,
            [] { InfoMes(QStringLiteral("Is done automatically when writing KAVREN input files!")); });

    // Commands whose windows and shells are not part of the program yet.
    const QList<QWidget *> pending = {ui->btnSubstances, ui->btnOrbikWizard, ui->btnUserWizard,
                                      ui->btnRuns, ui->btnScenarios, ui->btnDriftCalculator,
                                      ui->btnHelp, ui->btnIntroduction, ui->btnVersions,
                                      ui->btnMACRO, ui->btnPRZM, ui->btnKAVREN};
    for (QWidget *widget : pending)
        widget->setEnabled(false);
    const QList<QAction *> pendingActions = {
        ui->actSubstances, ui->actRuns, ui->actCrops, ui->actMaps, ui->actWaterbodyTypes,
        ui->actDrift, ui->actHelpManual, ui->actWhatsNew, ui->actOrbikWebsite,
        ui->actEmailSupport, ui->actPlovaWebsite, ui->actVersions, ui->actAbout};
    for (QAction *action : pendingActions)
        action->setEnabled(false);
}
