// The user-defined wizard: a new project in five steps (substance, crops,
// waterbody types, scenarios allowed for those, name and path).
#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class QListWidget;
class QPushButton;
class TAggregationList;
class TProject;
class TProjectWizardFields;

namespace Ui {
class TfrmUserWizard;
}

class TfrmUserWizard : public QDialog
{
    Q_OBJECT

public:
    /// Fills the substance pick list and the crop lists, proposes a name
    /// for the first substance and shows step 1.
    explicit TfrmUserWizard(QWidget *parent = nullptr);
    ~TfrmUserWizard() override;

    /// 1 to 5.
    int Step() const { return FStep; }

private:
    /// An available and a selected list with the buttons that move items
    /// between them.
    struct TListPair
    {
        QListWidget *Available;
        QListWidget *Selected;
        QPushButton *Add;
        QPushButton *AddAll;
        QPushButton *Remove;
        QPushButton *RemoveAll;
    };

    void ConnectListPair(const TListPair &pair);
    /// Moves the selected items of `from`, last first, to the other list of
    /// the pair and selects one item of `from` near the first one moved.
    void MoveSelected(const TListPair &pair, QListWidget *from);
    void MoveAll(const TListPair &pair, QListWidget *from);
    /// Adding needs available items; removing and "Next >" selected ones.
    void SetListButtons(const TListPair &pair);

    /// Every step begins by taking the controls into the project and ends
    /// by writing the project back into them.
    void GoToStep(int step);
    void TransferControlsToProject();
    void WriteProjectToControls();
    void FillCropLists();
    void FillScenarioLists();
    /// The LocationIDs of the scenarios listed as selected, in list order.
    QList<int> SelectedScenarioIDs() const;

    /// Takes the substance and proposes a name for it (ProposeProjectName).
    void SubstanceChanged();
    void btnFinishClick();

    std::unique_ptr<Ui::TfrmUserWizard> ui;
    std::unique_ptr<TProject> FProject;
    std::unique_ptr<TProjectWizardFields> FFields;
    /// The offered crops (TCrop), for the window's lifetime.
    std::unique_ptr<TAggregationList> FCrops;
    /// The scenarios (TLocation) allowed for the project's crops and
    /// waterbody types when step 4 was last entered.
    std::unique_ptr<TAggregationList> FAllowedLocations;
    TListPair FCropLists;
    TListPair FScenarioLists;
    int FStep = 1;
};
