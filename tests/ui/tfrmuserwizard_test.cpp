// The user-defined wizard, driven headless through its five steps: the
// button rules of each step, moving crops and scenarios between the lists,
// the name proposal, the refusals and a project stored with its runs.
#include "twizardtest.h"

#include <support/windowchecks.h>

#include <ui/tfrmuserwizard.h>
#include <ui/ttranslations.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// The tests send mouse and key events to controls found by object name, then read back the lists,
// the enabled buttons, the recorded messages and the stored projects. Open has to come first in
// every test, because the helpers work on the window it makes. ToScenarios is the short way to
// step 4 for tests whose subject lies there or beyond, and it counts on the window standing at
// step 1. What a test picks at one step decides what the next one offers, so the order of the
// presses matters.
class TfrmUserWizardTest : public TWizardTest
{
protected:
    // The library has to be filled before the window is made, since tests read the substance list
    // and the proposed name straight after this call.
    void Open(TLibrary contents = TLibrary::Examples)
    {
        LoadLibrary(contents);
        FWindow = std::make_unique<TfrmUserWizard>();
        FWindow->show();
    }

    template<typename T> T *Get(const char *name) const { return Child<T>(*FWindow, name); }
    QPushButton *Button(const char *name) const { return Get<QPushButton>(name); }
    QListWidget *List(const char *name) const { return Get<QListWidget>(name); }
    // A disabled button swallows the click without a word, so a press that came too early shows
    // only in a later check of the step or the lists.
    void Press(const char *button) const { QTest::mouseClick(Button(button), Qt::LeftButton); }
    void Toggle(const char *check) const
    {
        // Space flips the box from whatever state it is in. The three waterbody boxes start
        // checked, so the first toggle switches one off.
        Get<QCheckBox>(check)->setFocus();
        QTest::keyClick(Get<QCheckBox>(check), Qt::Key_Space);
    }

    /// Which of Back, Next and Finish are enabled, as "BNF" with "-" for a disabled one.
    QString Buttons() const
    {
        // The first part is made a QString so that the plus signs append characters; two plain
        // chars would be added as numbers. Back and Next enabled with Finish disabled gives "BN-".
        return QString(Button("btnBack")->isEnabled() ? 'B' : '-')
               + (Button("btnNext")->isEnabled() ? 'N' : '-')
               + (Button("btnFinish")->isEnabled() ? 'F' : '-');
    }

    /// From step 1 to step 4 with ExampleB, the crops given and all three waterbody types.
    void ToScenarios(const QStringList &crops)
    {
        // The crop list must not be empty: with no crop selected, Next stays disabled at step 2
        // and the walk ends there.
        Choose(Get<QComboBox>("cmbSubstance"), QStringLiteral("ExampleB"));
        Press("btnNext");
        for (const QString &crop : crops)
            DoubleClick(List("lstAvailableCrops"), crop);
        // The first of these two presses leaves the crops, the second leaves step 3 with its boxes
        // untouched.
        Press("btnNext");
        Press("btnNext");
        // A failed ASSERT returns from this helper only; the calling test runs on and fails again
        // further down.
        ASSERT_EQ(FWindow->Step(), 4);
    }

    std::unique_ptr<TfrmUserWizard> FWindow;
};

TEST_F(TfrmUserWizardTest, opens_at_the_substance_with_a_proposed_name)
{
    Open();
    EXPECT_EQ(FWindow->windowTitle(), QStringLiteral("Wizard"));
    EXPECT_EQ(FWindow->Step(), 1);
    EXPECT_EQ(Get<QStackedWidget>("pgcSteps")->currentWidget()->objectName(), QStringLiteral("pnlSubstance"));
    EXPECT_EQ(Items(Get<QComboBox>("cmbSubstance")), cMarkedSubstances);
    // The first substance is chosen on opening, which is why Next is enabled at once and the name
    // is "project_" followed by its code.
    EXPECT_EQ(Get<QLineEdit>("edtName")->text(), QStringLiteral("project_ExampleA"));
    EXPECT_EQ(Buttons(), QStringLiteral("-N-"));
    // The window's own focusWidget is asked because it also answers when the window is not the
    // active one, as can happen without a desktop.
    EXPECT_EQ(FWindow->focusWidget(), Get<QComboBox>("cmbSubstance"));
    EXPECT_EQ(Get<QLineEdit>("edtPath")->text(), cProjectsPath);
}

TEST_F(TfrmUserWizardTest, a_marked_substance_proposes_enter_projectname)
{
    Open();
    const auto *warning = Get<QLabel>("lblSubstanceWarning");
    // The entry's text carries a mark behind the code. Such a choice replaces the whole proposal,
    // prefix included, and brings up the warning label.
    Choose(Get<QComboBox>("cmbSubstance"), QStringLiteral("ExampleE(incomplete)"));
    EXPECT_EQ(Get<QLineEdit>("edtName")->text(), QStringLiteral("enter_projectname"));
    EXPECT_TRUE(warning->isVisible());
    EXPECT_TRUE(warning->text().startsWith(QStringLiteral("This substance lacks attributes")));
    // An unmarked choice has to undo both effects, so the name is proposed afresh and the label
    // disappears.
    Choose(Get<QComboBox>("cmbSubstance"), QStringLiteral("ExampleD"));
    EXPECT_EQ(Get<QLineEdit>("edtName")->text(), QStringLiteral("project_ExampleD"));
    EXPECT_FALSE(warning->isVisible());
    // The warning is a label in the window and no message box, so nothing may have been recorded
    // here.
    EXPECT_TRUE(FMessages->Shown().empty());
}

TEST_F(TfrmUserWizardTest, an_empty_library_proposes_project_and_keeps_next_disabled)
{
    Open(TLibrary::Empty);
    EXPECT_EQ(Get<QComboBox>("cmbSubstance")->count(), 0);
    // With no code to append, the bare prefix is left.
    EXPECT_EQ(Get<QLineEdit>("edtName")->text(), QStringLiteral("project_"));
    EXPECT_EQ(Buttons(), QStringLiteral("---"));
}

TEST_F(TfrmUserWizardTest, a_proposed_name_may_be_longer_than_the_user_may_type)
{
    Open(TLibrary::LongCode);
    Choose(Get<QComboBox>("cmbSubstance"), QStringLiteral("ExampleWithALongCode"));
    auto *name = Get<QLineEdit>("edtName");
    // The proposal has 28 characters, 8 for "project_" and 20 for the code, while typing stops at
    // 20. Setting the text from the program must therefore not cut it.
    ASSERT_EQ(name->text(), QStringLiteral("project_ExampleWithALongCode"));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, 'x');
    EXPECT_EQ(name->text(), QStringLiteral("project_ExampleWithALongCode"));
    // Deleting one character leaves 27, still over 20, so the "x" is refused again although there
    // seems to be room for it.
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, 'x');
    EXPECT_EQ(name->text(), QStringLiteral("project_ExampleWithALongCod"));
    // Of the 26 letters typed, the first 20, a to t, stay.
    Retype(name, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(name->text(), QStringLiteral("abcdefghijklmnopqrst"));
}

TEST_F(TfrmUserWizardTest, return_goes_on_to_the_next_step_and_at_the_last_one_finishes)
{
    Open();
    EXPECT_EQ(Get<QLabel>("lblStep")->text(), QStringLiteral("Step 1 of 5"));
    Choose(Get<QComboBox>("cmbSubstance"), QStringLiteral("ExampleB"));
    // The combo box has no use for Return and passes it up to the dialog, which clicks its default
    // button. Next must hold that role for this to work.
    QTest::keyClick(Get<QComboBox>("cmbSubstance"), Qt::Key_Return);
    EXPECT_EQ(FWindow->Step(), 2);
    EXPECT_TRUE(Button("btnNext")->isDefault());
    EXPECT_FALSE(Button("btnFinish")->isDefault());

    // Back to step 1, where ToScenarios expects to begin.
    Press("btnBack");
    ToScenarios({QStringLiteral("Cereals, winter")});
    Press("btnAddAllScenarios");
    Press("btnNext");
    ASSERT_EQ(FWindow->Step(), 5);
    EXPECT_EQ(Get<QLabel>("lblStep")->text(), QStringLiteral("Step 5 of 5"));
    // The default has to move along at the last step: Next is disabled there, and Return would
    // otherwise do nothing.
    EXPECT_TRUE(Button("btnFinish")->isDefault());
    EXPECT_FALSE(Button("btnNext")->isDefault());
}

TEST_F(TfrmUserWizardTest, walks_the_five_steps_to_a_stored_project)
{
    Open();
    Choose(Get<QComboBox>("cmbSubstance"), QStringLiteral("ExampleB"));
    Press("btnNext");
    EXPECT_EQ(FWindow->Step(), 2);
    EXPECT_EQ(List("lstAvailableCrops")->count(), 25);
    // Next waits for a first crop.
    EXPECT_EQ(Buttons(), QStringLiteral("B--"));
    EXPECT_EQ(FWindow->focusWidget(), List("lstAvailableCrops"));
    Click(List("lstAvailableCrops"), QStringLiteral("Maize"));
    // Control adds the second crop to the selection; a plain click would drop Maize.
    Click(List("lstAvailableCrops"), QStringLiteral("Vegetables, root"), Qt::ControlModifier);
    Press("btnAddCrop");
    // The lower row is moved first, so the vegetables come out above Maize.
    EXPECT_EQ(Items(List("lstSelectedCrops")), (QStringList{"Vegetables, root", "Maize"}));
    EXPECT_EQ(Buttons(), QStringLiteral("BN-"));

    Press("btnNext");
    EXPECT_EQ(FWindow->Step(), 3);
    for (const char *check : {"chkDitch", "chkPond", "chkStream"})
        EXPECT_TRUE(Get<QCheckBox>(check)->isChecked()) << check;
    Toggle("chkPond");
    // Two types are still checked, so the way on stays open.
    EXPECT_EQ(Buttons(), QStringLiteral("BN-"));

    Press("btnNext");
    EXPECT_EQ(FWindow->Step(), 4);
    // With ponds switched off no scenario ending in _Pond is offered, and the rest depend on the
    // two crops.
    EXPECT_EQ(Items(List("lstAvailableScenarios")),
              (QStringList{"D3_Ditch", "D4_Stream", "D5_Stream", "D6_Ditch", "R1_Stream", "R2_Stream",
                           "R3_Stream", "R4_Stream"}));
    EXPECT_EQ(Buttons(), QStringLiteral("B--"));
    DoubleClick(List("lstAvailableScenarios"), QStringLiteral("R2_Stream"));
    DoubleClick(List("lstAvailableScenarios"), QStringLiteral("D3_Ditch"));
    // R2 was added first but D3 stands first: selected scenarios are sorted, while selected crops
    // keep the order in which they were moved.
    EXPECT_EQ(Items(List("lstSelectedScenarios")), (QStringList{"D3_Ditch", "R2_Stream"}));

    Press("btnNext");
    EXPECT_EQ(FWindow->Step(), 5);
    EXPECT_EQ(Buttons(), QStringLiteral("B-F"));
    EXPECT_EQ(Get<QLineEdit>("edtName")->text(), QStringLiteral("project_ExampleB"));
    EXPECT_EQ(FWindow->focusWidget(), Get<QLineEdit>("edtName"));
    Retype(Get<QLineEdit>("edtName"), QStringLiteral("user_one"));
    Press("btnFinish");

    EXPECT_EQ(FWindow->result(), QDialog::Accepted);
    // Maize and root vegetables at D3 and R2; root vegetables are grown
    // twice a season at R2.
    EXPECT_EQ(FMessages->Texts(), QStringList{"Created runs: 5"});
    // The store must hold the number the message gave: one run each for maize at D3 and R2, one
    // for root vegetables at D3 and two at R2.
    EXPECT_EQ(RunsOf(QStringLiteral("user_one")), 5);
    // Override cursors are stacked, so null means that each one set while storing was also
    // restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(TfrmUserWizardTest, going_back_keeps_the_choices_and_back_stops_at_step_one)
{
    Open();
    Choose(Get<QComboBox>("cmbSubstance"), QStringLiteral("ExampleC"));
    Press("btnNext");
    DoubleClick(List("lstAvailableCrops"), QStringLiteral("Maize"));
    Press("btnNext");
    Toggle("chkStream");
    // Left with the stream box just switched off, to see at the end whether that survives two
    // steps back and two forward.
    Press("btnBack");
    EXPECT_EQ(FWindow->Step(), 2);
    EXPECT_EQ(Items(List("lstSelectedCrops")), QStringList{"Maize"});
    Press("btnBack");
    EXPECT_EQ(FWindow->Step(), 1);
    EXPECT_EQ(Get<QComboBox>("cmbSubstance")->currentText(), QStringLiteral("ExampleC"));
    EXPECT_EQ(Buttons(), QStringLiteral("-N-"));
    // No crop is picked again on the way. Step 2 lets the second press through only because Maize
    // is still selected.
    Press("btnNext");
    Press("btnNext");
    EXPECT_FALSE(Get<QCheckBox>("chkStream")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("chkDitch")->isChecked());
}

TEST_F(TfrmUserWizardTest, moving_selected_crops_takes_them_last_first_and_selects_near_the_first)
{
    Open();
    Press("btnNext");
    QListWidget *available = List("lstAvailableCrops");
    // Pins the row of the first crop to be moved; the check of the new selection below relies on
    // it being row 1.
    ASSERT_EQ(available->item(1)->text(), QStringLiteral("Cereals, winter"));
    Click(available, QStringLiteral("Cereals, winter"));
    Click(available, QStringLiteral("Citrus"), Qt::ControlModifier);
    Click(available, QStringLiteral("Hops"), Qt::ControlModifier);
    Press("btnAddCrop");
    // Moving runs from the bottom row up and appends each crop, so Hops, the lowest, comes first.
    EXPECT_EQ(Items(List("lstSelectedCrops")), (QStringList{"Hops", "Citrus", "Cereals, winter"}));
    EXPECT_EQ(FWindow->focusWidget(), available);
    ASSERT_EQ(available->selectedItems().size(), 1);
    // The selection lands on the row where the first moved crop stood, now filled by a crop that
    // followed it, so the user can go on from there.
    EXPECT_EQ(available->selectedItems().first(), available->item(1));

    // Back into the sorted list, wherever the crop belongs.
    Click(List("lstSelectedCrops"), QStringLiteral("Citrus"));
    Press("btnRemoveCrop");
    EXPECT_EQ(Items(List("lstSelectedCrops")), (QStringList{"Hops", "Cereals, winter"}));
    // Cereals, winter is still on the other side, so only Cereals, spring sorts before Citrus.
    EXPECT_EQ(available->item(1)->text(), QStringLiteral("Citrus"));
    QStringList sorted = Items(available);
    sorted.sort();
    EXPECT_EQ(Items(available), sorted);
}

TEST_F(TfrmUserWizardTest, moving_all_crops_sets_the_buttons)
{
    Open();
    Press("btnNext");
    EXPECT_FALSE(Button("btnRemoveCrop")->isEnabled());
    EXPECT_FALSE(Button("btnRemoveAllCrops")->isEnabled());
    Press("btnAddAllCrops");
    EXPECT_EQ(List("lstAvailableCrops")->count(), 0);
    EXPECT_EQ(List("lstSelectedCrops")->count(), 25);
    // Moving everything keeps the order of the list, whereas a moved selection comes out reversed.
    EXPECT_EQ(List("lstSelectedCrops")->item(0)->text(), QStringLiteral("Cereals, spring"));
    EXPECT_FALSE(Button("btnAddCrop")->isEnabled());
    EXPECT_FALSE(Button("btnAddAllCrops")->isEnabled());
    EXPECT_TRUE(Button("btnRemoveCrop")->isEnabled());
    EXPECT_EQ(Buttons(), QStringLiteral("BN-"));
    Press("btnRemoveAllCrops");
    EXPECT_EQ(List("lstAvailableCrops")->count(), 25);
    // Emptying the selected list takes Next away again; the rule holds after every change and not
    // just on entering the step.
    EXPECT_EQ(Buttons(), QStringLiteral("B--"));
    EXPECT_FALSE(Button("btnRemoveAllCrops")->isEnabled());
}

TEST_F(TfrmUserWizardTest, every_step_has_its_own_access_keys_and_the_arrows_move_by_keyboard)
{
    Open();
    // Access keys act only in the active window, and showing it headless need not activate it.
    QApplication::setActiveWindow(FWindow.get());
    // A button's access key clicks it a moment after the press, as a button does.
    const auto press = [this](const char *button, int key, Qt::KeyboardModifiers more = {}) {
        // The spy must be listening before the key goes out. The wait then runs the event loop
        // until the delayed click arrives and fails if it does not come in time.
        QSignalSpy clicked(Button(button), &QPushButton::clicked);
        QTest::keyClick(FWindow.get(), Qt::Key(key), Qt::AltModifier | more);
        EXPECT_TRUE(clicked.wait()) << button;
    };
    for (int step = 1; step <= 5; ++step) {
        ASSERT_EQ(FWindow->Step(), step);
        EXPECT_EQ(Get<QLabel>("lblStep")->text(), QStringLiteral("Step %1 of 5").arg(step));
        EXPECT_EQ(AccessKeyProblems(*FWindow), QStringList()) << step;
        if (step == 2) {
            QTest::keyClick(FWindow.get(), Qt::Key_V, Qt::AltModifier);
            ASSERT_EQ(FWindow->focusWidget(), List("lstAvailableCrops"));
            // The arrow key both moves to a crop and selects it. The text is read back, so the
            // test does not depend on which row that is.
            QTest::keyClick(List("lstAvailableCrops"), Qt::Key_Down);
            const QString crop = List("lstAvailableCrops")->currentItem()->text();
            press("btnAddCrop", Qt::Key_Right);
            EXPECT_EQ(Items(List("lstSelectedCrops")), QStringList{crop});
            press("btnRemoveAllCrops", Qt::Key_Left, Qt::ShiftModifier);
            EXPECT_EQ(List("lstSelectedCrops")->count(), 0);
            // All crops go back over so that Next is enabled for the press at the end of the
            // round.
            press("btnAddAllCrops", Qt::Key_Right, Qt::ShiftModifier);
            EXPECT_EQ(List("lstAvailableCrops")->count(), 0);
        }
        if (step == 4) {
            // The same keys now move the scenarios.
            press("btnAddAllScenarios", Qt::Key_Right, Qt::ShiftModifier);
            EXPECT_EQ(List("lstAvailableScenarios")->count(), 0);
            EXPECT_GT(List("lstSelectedScenarios")->count(), 0);
        }
        if (step < 5)
            press("btnNext", Qt::Key_N);
    }
    // In English the name takes Alt+A, as Alt+N already belongs to Next.
    QTest::keyClick(FWindow.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(FWindow->focusWidget(), Get<QLineEdit>("edtName"));
}

TEST_F(TfrmUserWizardTest, speaks_german_under_the_german_catalogue_with_its_own_access_keys_at_every_step)
{
    // Made before the window, so that this is built with German texts, and held in a named
    // variable so that it outlives every check.
    const TTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    Open();
    EXPECT_EQ(FWindow->windowTitle(), QStringLiteral("Assistent"));
    EXPECT_EQ(ShownText(*Button("btnBack")), QStringLiteral("< Zurück"));
    EXPECT_EQ(ShownText(*Button("btnNext")), QStringLiteral("Weiter >"));
    EXPECT_EQ(ShownText(*Button("btnFinish")), QStringLiteral("Fertigstellen"));
    // Only the start is compared, because the key's name follows in the brackets.
    EXPECT_TRUE(Button("btnAddCrop")->toolTip().startsWith(QStringLiteral("Die ausgewählten hinzufügen (")));
    // A pick is passed at steps 2 and 4 alone, where Next needs a selection; any step but 2 would
    // look in the scenario list.
    const auto next = [this](const QString &pick) {
        if (!pick.isEmpty())
            DoubleClick(List(FWindow->Step() == 2 ? "lstAvailableCrops" : "lstAvailableScenarios"), pick);
        Press("btnNext");
    };
    for (int step = 1; step <= 5; ++step) {
        ASSERT_EQ(FWindow->Step(), step);
        EXPECT_EQ(Get<QLabel>("lblStep")->text(), QStringLiteral("Schritt %1 von 5").arg(step));
        EXPECT_EQ(AccessKeyProblems(*FWindow), QStringList()) << step;
        if (step == 2)
            next(QStringLiteral("Maize"));
        else if (step == 4)
            next(QStringLiteral("D3_Ditch"));
        else if (step < 5)
            next(QString());
    }
    // "Weiter" has no N, which leaves that letter free for the name in German.
    EXPECT_EQ(Get<QLabel>("lblName")->text(), QStringLiteral("&Name:"));
}

TEST_F(TfrmUserWizardTest, removing_a_crop_drops_the_scenarios_it_alone_allowed)
{
    Open();
    ToScenarios({QStringLiteral("Cereals, winter"), QStringLiteral("Maize")});
    // D1 is offered for winter cereals but not for maize, D3 for maize too, so the two must part
    // ways once the cereals are gone.
    DoubleClick(List("lstAvailableScenarios"), QStringLiteral("D1_Ditch"));
    DoubleClick(List("lstAvailableScenarios"), QStringLiteral("D3_Ditch"));
    Press("btnBack");
    Press("btnBack");
    DoubleClick(List("lstSelectedCrops"), QStringLiteral("Cereals, winter"));
    Press("btnNext");
    Press("btnNext");
    // The selection is matched against the remaining crops: D3 stays selected without being picked
    // again, and D1 is gone from both lists.
    EXPECT_EQ(Items(List("lstSelectedScenarios")), QStringList{"D3_Ditch"});
    EXPECT_FALSE(Items(List("lstAvailableScenarios")).contains(QStringLiteral("D1_Ditch")));

    DoubleClick(List("lstSelectedScenarios"), QStringLiteral("D3_Ditch"));
    EXPECT_EQ(Buttons(), QStringLiteral("B--"));
    DoubleClick(List("lstAvailableScenarios"), QStringLiteral("D3_Ditch"));
    Press("btnNext");
    EXPECT_EQ(Buttons(), QStringLiteral("B-F"));
    Retype(Get<QLineEdit>("edtName"), QStringLiteral("maize_d3"));
    Press("btnFinish");
    // One crop at one scenario makes one run.
    EXPECT_EQ(RunsOf(QStringLiteral("maize_d3")), 1);
}

TEST_F(TfrmUserWizardTest, no_waterbody_type_leaves_no_scenario)
{
    Open();
    Press("btnNext");
    DoubleClick(List("lstAvailableCrops"), QStringLiteral("Maize"));
    Press("btnNext");
    for (const char *check : {"chkDitch", "chkPond", "chkStream"})
        Toggle(check);
    Press("btnNext");
    // A scenario is offered only for a checked type, so with none checked there is nothing to pick
    // and Next stays disabled.
    EXPECT_EQ(List("lstAvailableScenarios")->count(), 0);
    EXPECT_EQ(List("lstSelectedScenarios")->count(), 0);
    EXPECT_EQ(Buttons(), QStringLiteral("B--"));
    EXPECT_FALSE(Button("btnAddAllScenarios")->isEnabled());
}

TEST_F(TfrmUserWizardTest, finish_refuses_an_empty_name_and_a_stored_name)
{
    Open();
    ToScenarios({QStringLiteral("Maize")});
    DoubleClick(List("lstAvailableScenarios"), QStringLiteral("D3_Ditch"));
    Press("btnNext");
    // Counted before the first attempt, so that one comparison at the end covers both refusals.
    const int before = Projects();

    Get<QLineEdit>("edtName")->clear();
    Press("btnFinish");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")), QStringList{"Enter project name"});
    EXPECT_EQ(FWindow->focusWidget(), Get<QLineEdit>("edtName"));

    Retype(Get<QLineEdit>("edtName"), QStringLiteral("example_POMEFRUIT"));
    Press("btnFinish");
    // The recorded texts add up over the test, so the first warning is still in the list.
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")),
              (QStringList{"Enter project name", "Project name already exists"}));
    // A refusal leaves the window open at the last step, where the name can be corrected.
    EXPECT_TRUE(FWindow->isVisible());
    EXPECT_EQ(FWindow->Step(), 5);
    EXPECT_EQ(Projects(), before);
}

TEST_F(TfrmUserWizardTest, cancel_stores_nothing)
{
    Open();
    ToScenarios({QStringLiteral("Maize")});
    Press("btnAddAllScenarios");
    // By now a crop and all its scenarios are chosen, so there would be runs to store.
    const int before = Projects();
    Press("btnCancel");
    EXPECT_EQ(FWindow->result(), QDialog::Rejected);
    EXPECT_EQ(Projects(), before);
}

} // namespace
