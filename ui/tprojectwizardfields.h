// What both project wizards share: the substance pick list with its
// "(incomplete)" and "(ambiguous)" markers, the name, description and path
// fields with their rules, the name checks and the saving of the project.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TProject;

class TProjectWizardFields : public QObject
{
    Q_OBJECT

public:
    /// The wizard's controls that this class serves.
    struct TControls
    {
        QLineEdit *Name;
        QLineEdit *Description;
        /// Read-only display of the project's path.
        QLineEdit *Path;
        /// The "..." button of the path.
        QPushButton *ChoosePath;
        QComboBox *Substance;
        /// Says why the picked substance's runs could not be exported.
        QLabel *SubstanceWarning;
    };

    /// Works on the wizard's controls and project, which must outlive it.
    /// The name field takes at most 20 characters from the user; a longer
    /// name written by the wizard stays.
    TProjectWizardFields(const TControls &controls, TProject &project);

    /// Refills the substance pick list without signalling: the complete
    /// substances that pass the substance check by code, then the
    /// incomplete and the ambiguous ones with their marker, each group in
    /// library order. Selects the first entry.
    void FillSubstanceList();
    /// The GUID of the selected substance; empty when none is.
    QString SelectedSubstanceGUID() const;
    void ShowPath();

    /// Name and description from the fields into the project.
    void TransferNameAndDescription();
    /// Name and description from the project into the fields.
    void WriteNameAndDescription();

    /// Runs a check of the project's name (commands/projectcommands); what
    /// it refuses is warned of and makes the name field active.
    bool NameAccepted(const std::function<void()> &check);
    /// Saves the project with run creation (CreateProject). On failure
    /// shows one box, the cause followed by "Error creating runs", and
    /// makes `cancel` active.
    bool SaveProject(QWidget *cancel);

private:
    void NameChanged();
    void DescriptionChanged();
    void SetNameField(const QString &name);
    void ChoosePath();
    void ShowSubstanceWarning();

    TControls F;
    TProject &FProject;
};
