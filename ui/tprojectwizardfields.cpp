#include "tprojectwizardfields.h"

#include <commands/projectcommands.h>
#include <db/tdmplovaado.h>
#include <domain/tproject.h>
#include <substances/substancestates.h>
#include <ui/processextendedascii.h>
#include <util/eplovaerror.h>
#include <util/files.h>
#include <util/messages.h>
#include <util/plovadir.h>
#include <util/registry.h>

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int cNameLength = 20;

} // namespace

TProjectWizardFields::TProjectWizardFields(const TControls &controls, TProject &project)
    : F(controls)
    , FProject(project)
{
    // The user may type at most 20 characters; a longer name that the
    // wizard proposes stays as it is and may only get shorter.
    F.Name->setMaxLength(cNameLength);
    connect(F.Name, &QLineEdit::textChanged, this,
            [this](const QString &text) { F.Name->setMaxLength(std::max<int>(cNameLength, text.size())); });
    F.Path->setReadOnly(true);
    connect(F.Name, &QLineEdit::textChanged, this, &TProjectWizardFields::NameChanged);
    connect(F.Description, &QLineEdit::textChanged, this, &TProjectWizardFields::DescriptionChanged);
    connect(F.ChoosePath, &QPushButton::clicked, this, &TProjectWizardFields::ChoosePath);
    connect(F.Substance, &QComboBox::currentIndexChanged, this, &TProjectWizardFields::ShowSubstanceWarning);
}

void TProjectWizardFields::ShowSubstanceWarning()
{
    const QString warning = F.Substance->currentData(Qt::ToolTipRole).toString();
    F.SubstanceWarning->setText(warning);
    F.SubstanceWarning->setVisible(!warning.isEmpty());
}

void TProjectWizardFields::FillSubstanceList()
{
    const QSignalBlocker blocker(F.Substance);
    F.Substance->clear();
    for (const TListedSubstance &substance : ListSubstances()) {
        F.Substance->addItem(substance.Code + SubstanceStateMarker(substance.State), substance.GUID);
        F.Substance->setItemData(F.Substance->count() - 1, SubstanceStateWarning(substance.State),
                                 Qt::ToolTipRole);
    }
    if (F.Substance->count() > 0)
        F.Substance->setCurrentIndex(0);
    ShowSubstanceWarning();
}

QString TProjectWizardFields::SelectedSubstanceGUID() const
{
    return F.Substance->currentData().toString();
}

void TProjectWizardFields::ShowPath()
{
    F.Path->setText(FProject.GetPath());
}

void TProjectWizardFields::TransferNameAndDescription()
{
    FProject.SetName(F.Name->text());
    FProject.SetDescription(F.Description->text());
}

void TProjectWizardFields::WriteNameAndDescription()
{
    SetNameField(FProject.GetName());
    F.Description->setText(FProject.Description);
}

void TProjectWizardFields::RefuseName(const QString &text)
{
    Warning(text);
    F.Name->setFocus();
}

bool TProjectWizardFields::NameIsFree()
{
    if (dmPlovaADO->IsUniqueProjectName(F.Name->text()))
        return true;
    RefuseName(QStringLiteral("Project name already exists"));
    return false;
}

bool TProjectWizardFields::SaveProject(QWidget *cancel)
{
    QString failure;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        try {
            CreateProject(FProject);
        } catch (const std::exception &error) {
            failure = ExceptionMessage(error);
        }
    }
    if (failure.isEmpty())
        return true;
    // One box: the cause, then what it means.
    ShowErrorBox(failure + QLatin1Char('\n') + QStringLiteral("Error creating runs"));
    cancel->setFocus();
    return false;
}

void TProjectWizardFields::NameChanged()
{
    ProcessExtendedAscii(F.Name);
    const QString previous = FProject.GetName();
    try {
        FProject.SetName(F.Name->text());
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
        SetNameField(previous);
    }
    ShowPath();
}

void TProjectWizardFields::DescriptionChanged()
{
    ProcessExtendedAscii(F.Description);
    try {
        FProject.SetDescription(F.Description->text());
    } catch (const EPlovaError &error) {
        ShowErrorBox(error.Message());
        F.Description->setText(FProject.Description);
    }
}

void TProjectWizardFields::SetNameField(const QString &name)
{
    // setText would cut the text to the limit.
    F.Name->setMaxLength(std::max<int>(cNameLength, name.size()));
    F.Name->setText(name);
}

void TProjectWizardFields::ChoosePath()
{
    QString chosen = ChooseDirectory(tr("Project path"), FProject.GetPath());
    if (chosen.isEmpty())
        return;
    if (!chosen.endsWith(QLatin1Char('/')))
        chosen += QLatin1Char('/');
    if (!ForceDirectories(chosen)) {
        Warning(QStringLiteral("Cannot create the directory %1").arg(chosen));
        return;
    }
    if (chosen != cProjectsPath && Ask(QStringLiteral("Save as default project path?"))) {
        cProjectsPath = chosen;
        WriteRegistryKeyValue(TRootKey::CurrentUser, cRegSoftWareKey, cRegDataPathWritten, chosen);
    }
    FProject.SetPath(chosen);
    ShowPath();
}
