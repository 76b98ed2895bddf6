/*
 * Drives the substance window through its own widgets over a library in a temporary folder, then
 * compares what the window shows with what the library holds. The fixture replaces the window's
 * confirmation, code question and file chooser with callbacks that log the question and return a
 * planned answer, so a test sets its answers before the click that triggers them. Widgets are
 * looked up by object name, and a click or typed text runs the same path as a user's. Closed
 * dialogs are deleted later, so tests that check for their end deliver the posted deletes first. A
 * derived fixture adds files to import, and the last tests check field widths and the question on
 * Escape.
 */
#include <drav/tdravattributes.h>
#include <drav/tdravstore.h>
#include <drav/tdravvalues.h>
#include <drav/tfrmdraverrors.h>
#include <drav/tfrmdravlinkedit.h>
#include <drav/tfrmdravsubstanceedit.h>
#include <drav/tfrmdravsubstances.h>

#include "dravexamples.h"

#include <support/qstringprinter.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture and so a new folder, library and log of questions. No window exists
// until the test calls Open(), which lets a test fill the library or the planned answers first.
class TfrmDravSubstancesTest : public ::testing::Test
{
protected:
    TfrmDravSubstancesTest()
    {
        // The remembered import folder goes to this test's own settings.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // QSettings applies a path only to objects created after this call, so it has to be set
        // before the window first reads or writes its settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           FDir.filePath(QStringLiteral("settings")));
    }

    // May be called again in one test: the new window replaces the old one but works on the same
    // library and the same planned answers.
    void Open(const QString &selectGuid = QString(), bool closeConfirmation = false)
    {
        FWindow = std::make_unique<TfrmDravSubstances>(FLibrary, selectGuid, closeConfirmation);
        // The callbacks capture the fixture and read the answer when the question comes, so a test
        // can change FAnswer between two clicks without opening the window again.
        FWindow->SetConfirmation([this](const QString &text) {
            FQuestions << text;
            return FAnswer;
        });
        // The user takes the proposed code unless a test plans another answer.
        FWindow->SetCodeQuestion([this](const QString &question, const QString &proposal) {
            // Question and proposal are logged as one text, for example "Code of the copy of
            // ExampleA: [ExampleA_2]", so one comparison covers both.
            FCodeQuestions << question + QStringLiteral(" [") + proposal + QLatin1Char(']');
            if (!FCodeAnswer)
                return std::optional<QString>(proposal);
            // FCodeAnswer = QString() is a set optional that holds an empty text. It passes the
            // test above and becomes nullopt here, which tells the window that the user cancelled.
            return FCodeAnswer->isEmpty() ? std::nullopt : FCodeAnswer;
        });
        // Title and start folder are logged in the same form as the code question; the third
        // argument is left out of the log and has no effect on the answer.
        FWindow->SetFileChooser([this](const QString &title, const QString &folder, const QString &) {
            FChooserCalls << title + QStringLiteral(" [") + folder + QLatin1Char(']');
            // Each answer is used up. With one file planned, the first question gets that file and
            // the second gets an empty path, the sign for cancel.
            return FChosenFiles.isEmpty() ? QString() : FChosenFiles.takeFirst();
        });
        // Widgets count as visible only when their window is shown, so the isVisible() checks of
        // the tests depend on this.
        FWindow->show();
    }

    // Uses EXPECT because the ASSERT macros need a function that returns void. A missing child is
    // therefore reported with its name, but null still goes back to the caller.
    template<typename T> T *Child(QWidget *parent, const char *name) const
    {
        T *child = parent->findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(child) << name;
        return child;
    }

    void Click(QWidget *parent, const char *button) const
    {
        QPushButton *target = Child<QPushButton>(parent, button);
        // A disabled button would swallow the click without an error, and the test would then fail
        // somewhere less clear. ASSERT leaves only this method, so the calling test runs on after
        // a failure here.
        ASSERT_TRUE(target && target->isEnabled()) << button;
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // Needs a dialog whose button box is named btnBox and has an Ok button. The dialog may refuse
    // its values and stay open, so callers check the outcome themselves.
    static void ClickOk(QDialog *dialog)
    {
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("btnBox"))->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    }

    static void Type(QDialog *dialog, const char *edit, const QString &text)
    {
        auto *target = dialog->findChild<QLineEdit *>(QLatin1String(edit));
        ASSERT_TRUE(target) << edit;
        // Key clicks insert at the cursor and keep what is there, so the old value must go first:
        // without this, typing 25 over "abc" would give a mix of both.
        target->clear();
        // Typed keys raise textEdited as a user's do, which setText() would not.
        QTest::keyClicks(target, text);
    }

    /// The codes in the substance table, in its order.
    QStringList Codes() const
    {
        // Column 1 holds the code. The order is that of the rows on screen, so a comparison with a
        // list also checks the sorting and the number of rows.
        auto *table = FWindow->findChild<QTableWidget *>(QStringLiteral("tblSubstances"));
        QStringList codes;
        for (int row = 0; row < table->rowCount(); ++row)
            codes << table->item(row, 1)->text();
        return codes;
    }

    QString SelectedCode() const
    {
        // Needs a current row: without a selection currentRow() is -1 and there is no item to
        // read.
        auto *table = FWindow->findChild<QTableWidget *>(QStringLiteral("tblSubstances"));
        return table->item(table->currentRow(), 1)->text();
    }

    // Declared first because FLibrary is built from its path. Members are destroyed in reverse
    // order, so the window goes before the library it works on, and the library before its folder.
    QTemporaryDir FDir;
    TDravLibrary FLibrary{FDir.path(), QLatin1Char('.')};
    std::unique_ptr<TfrmDravSubstances> FWindow;
    // The confirmation questions in the order asked. Tests compare the whole list, so a question
    // too many fails as well as a missing one.
    QStringList FQuestions;
    // Agrees unless a test says otherwise, and stays in force for later questions until it is
    // changed.
    bool FAnswer = true;
    QStringList FCodeQuestions;
    /// Empty: the proposal; an empty text is a cancelled question.
    std::optional<QString> FCodeAnswer;
    /// The answers of the file chooser in turn; none left is a cancel.
    QStringList FChosenFiles;
    // Holds one "title [folder]" entry per question, including questions that were cancelled.
    QStringList FChooserCalls;
};

TEST_F(TfrmDravSubstancesTest, creates_a_parent_once_its_values_are_valid)
{
    Open();
    Click(FWindow.get(), "btnNewParent");
    // A QPointer turns null when the dialog is deleted, which lets the test tell a deleted dialog
    // from one that is only hidden.
    QPointer<TfrmDravSubstanceEdit> dialog = FWindow->findChild<TfrmDravSubstanceEdit *>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->isVisible());

    Type(dialog, "edtCode", QStringLiteral("Mine"));
    // Two fields are wrong in different ways, one not a number and one above the limit of 2000, to
    // show that a single Ok reports both and not just the first.
    Type(dialog, "edtDT50REF", QStringLiteral("abc"));
    Type(dialog, "edtMOLMASS", QStringLiteral("5000"));
    ClickOk(dialog);
    auto *lblError = dialog->findChild<QLabel *>(QStringLiteral("lblError"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(lblError->isVisible());
    // One line per bad field, then a hint on how to write numbers. The valid code "Mine" adds no
    // line.
    EXPECT_EQ(lblError->text().toStdString(), "DT50REF: \"abc\" is not a number\n"
                                              "MOLMASS: 5000 is outside the range ≥ 10 and ≤ 2000 g/mol\n"
                                              "Write numbers as 0.5");
    // The refused dialog must not leave a half-valid record behind, although its code was already
    // acceptable.
    EXPECT_TRUE(FLibrary.SubstanceGuids().isEmpty());

    // Only the two bad fields are typed again; the code must have survived the refusal, as the
    // stored record shows below.
    Type(dialog, "edtDT50REF", QStringLiteral("25"));
    Type(dialog, "edtMOLMASS", QStringLiteral("301.5"));
    ClickOk(dialog);
    // A deferred delete waits for an event loop, which the test does not run. Without this call
    // the dialog would still exist and the next check would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    ASSERT_EQ(FLibrary.SubstanceGuids().size(), 1);
    const TDravSubstance created = *FLibrary.Store().Substance(FLibrary.SubstanceGuids().front());
    EXPECT_EQ(created.Code().toStdString(), "Mine");
    EXPECT_EQ(created.Values.value(QStringLiteral("DT50REF")).toStdString(), "25");
    EXPECT_FALSE(created.IsLocked());
    EXPECT_EQ(Codes(), QStringList{"Mine"});
    // The new record must also become the selected one, since the window's other buttons act on
    // the selection.
    EXPECT_EQ(SelectedCode().toStdString(), "Mine");
}

TEST_F(TfrmDravSubstancesTest, a_locked_record_can_only_be_copied_and_the_copy_deleted_after_asking)
{
    ImportExamples(FLibrary);
    // The GUID passed here preselects the record, so no click in the table is needed before the
    // buttons are checked.
    Open(cExampleA);
    EXPECT_EQ(SelectedCode().toStdString(), "ExampleA");
    // The same button serves both cases: it reads "View" for a locked record and "Edit" for the
    // unlocked copy further down.
    EXPECT_EQ(Child<QPushButton>(FWindow.get(), "btnEdit")->text(), QStringLiteral("&View"));
    EXPECT_FALSE(Child<QPushButton>(FWindow.get(), "btnDelete")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(FWindow.get(), "btnAddLink")->isEnabled());
    EXPECT_EQ(Child<QLabel>(FWindow.get(), "lblStatus")->text(),
              QStringLiteral("ExampleA is locked: it can be viewed and copied, but not edited or deleted."));

    Click(FWindow.get(), "btnCopy");
    // ExampleA is taken, so the window proposes the code with "_2" added. The fixture accepts the
    // proposal because no other answer is planned.
    EXPECT_EQ(FCodeQuestions, QStringList{QStringLiteral("Code of the copy of ExampleA: [ExampleA_2]")});
    // The selection moves to the copy, which is what makes the delete clicks below act on the copy
    // and not on the locked original.
    EXPECT_EQ(SelectedCode().toStdString(), "ExampleA_2");
    EXPECT_EQ(Child<QPushButton>(FWindow.get(), "btnEdit")->text(), QStringLiteral("&Edit"));

    // Refusal comes first: once the record is deleted there would be nothing left to show that
    // "no" keeps it.
    FAnswer = false;
    Click(FWindow.get(), "btnDelete");
    EXPECT_TRUE(Codes().contains(QStringLiteral("ExampleA_2")));
    FAnswer = true;
    Click(FWindow.get(), "btnDelete");
    EXPECT_FALSE(Codes().contains(QStringLiteral("ExampleA_2")));
    // Two equal entries, one for the refused and one for the accepted click, so neither deletion
    // went ahead without asking.
    EXPECT_EQ(FQuestions,
              QStringList(2, QStringLiteral("Delete ExampleA_2 and the links it takes part in?")));
    // The seven examples remain: the copy made eight, and its deletion took away that one record
    // only.
    EXPECT_EQ(FLibrary.SubstanceGuids().size(), 7);
}

TEST_F(TfrmDravSubstancesTest, copy_takes_the_code_the_user_gives_and_refuses_one_in_use)
{
    ImportExamples(FLibrary);
    Open(cExampleA);
    // Counted before the copies, so the checks below hold for whatever number of examples is
    // imported.
    const int records = FLibrary.SubstanceGuids().size();

    // This is a set but empty answer, hence a cancel. Resetting the optional instead would accept
    // the proposed code.
    FCodeAnswer = QString();
    Click(FWindow.get(), "btnCopy");
    EXPECT_EQ(FLibrary.SubstanceGuids().size(), records) << "a cancelled question copies nothing";

    // ExampleB belongs to another example. The window refuses it in the status label and makes no
    // record, rather than storing a second record under that code.
    FCodeAnswer = QStringLiteral("ExampleB");
    Click(FWindow.get(), "btnCopy");
    EXPECT_EQ(Child<QLabel>(FWindow.get(), "lblStatus")->text(),
              QStringLiteral("ExampleB is already the code of another record"));
    EXPECT_EQ(FLibrary.SubstanceGuids().size(), records);

    FCodeAnswer = QStringLiteral("MyOwnA");
    Click(FWindow.get(), "btnCopy");
    EXPECT_EQ(SelectedCode().toStdString(), "MyOwnA");
    EXPECT_EQ(FLibrary.SubstanceGuids().size(), records + 1);
}

TEST_F(TfrmDravSubstancesTest, a_locked_record_opens_read_only_with_descriptions_units_and_check_boxes)
{
    ImportExamples(FLibrary);
    Open(cExampleA);
    auto *table = Child<QTableWidget>(FWindow.get(), "tblSubstances");
    // The rectangle is in viewport coordinates, so the mouse events below go to the viewport and
    // not to the table widget itself.
    const QRect cell = table->visualItemRect(table->item(table->currentRow(), 1));
    // An item view takes a double click as such only on the cell that was pressed before, so the
    // plain click has to come first, as it does with a real mouse.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QPointer<TfrmDravSubstanceEdit> dialog = FWindow->findChild<TfrmDravSubstanceEdit *>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ExampleA (parent, locked: view only)"));

    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("btnBox"));
    // isHidden() tells that the button itself was hidden, whether or not its parents are on
    // screen.
    EXPECT_TRUE(buttons->button(QDialogButtonBox::Ok)->isHidden());
    // With nothing to save or discard, the Cancel button stays in place but is labelled as a close
    // button.
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Close"));

    // Beside the code: its description and its unit, in the row of its field.
    const auto rowTexts = [&](const char *field) {
        // The cast relies on the field sitting directly in a widget whose layout is a grid. The
        // field's own position in that grid gives the row to read.
        auto *grid = static_cast<QGridLayout *>(
            dialog->findChild<QWidget *>(QLatin1String(field))->parentWidget()->layout());
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(dialog->findChild<QWidget *>(QLatin1String(field))), &row,
                              &column, &rowSpan, &columnSpan);
        QStringList texts;
        for (int c = 0; c < grid->columnCount(); ++c) {
            // The cast gives null for widgets that are not labels, so the field itself is skipped
            // and the texts come out in column order: name, description, unit.
            if (auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, c)->widget()))
                texts << label->text();
        }
        return texts;
    };
    const QStringList molmass = rowTexts("edtMOLMASS");
    ASSERT_GE(molmass.size(), 3);
    // Only the first three labels are compared, so further labels in the row do not matter. The
    // description comes from the attribute table, which keeps the test in step with it.
    EXPECT_EQ(molmass.mid(0, 3),
              (QStringList{"MOLMASS", TDravAttributes::Get("MOLMASS").Description, "g/mol"}));
    auto *biphasic = dialog->findChild<QCheckBox *>(QStringLiteral("edtOPTTRABIP"));
    ASSERT_TRUE(biphasic);
    // A check box has no read-only state like a line edit, so a locked record disables it. The
    // loop over the line edits above does not cover it.
    EXPECT_FALSE(biphasic->isEnabled());
    EXPECT_EQ(rowTexts("edtOPTTRABIP").at(1), QStringLiteral("Biphasic transformation in soil"));

    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(TfrmDravSubstancesTest, a_yes_no_attribute_is_a_check_box_that_stores_yes_no_or_nothing)
{
    ImportExamples(FLibrary);
    Open(cExampleA);
    // The example itself is locked and could only be viewed, so the test edits a copy.
    Click(FWindow.get(), "btnCopy");
    Click(FWindow.get(), "btnEdit");
    QPointer<TfrmDravSubstanceEdit> dialog = FWindow->findChild<TfrmDravSubstanceEdit *>();
    ASSERT_TRUE(dialog);
    auto *biphasic = dialog->findChild<QCheckBox *>(QStringLiteral("edtOPTTRABIP"));
    ASSERT_TRUE(biphasic);
    biphasic->setCheckState(Qt::Checked);
    ClickOk(dialog);
    // The GUID is found through the code that the copy was given by default. It stays the same
    // through both edits and is used to read the record again.
    const QString copy = FLibrary.Store().GuidsByCode(QStringLiteral("ExampleA_2")).front();
    EXPECT_EQ(FLibrary.Store().Substance(copy)->Values.value(QStringLiteral("OPTTRABIP")),
              TDravValues::cTrue);

    // Opening the editor a second time checks the way back, from the stored text to the state of
    // the box.
    Click(FWindow.get(), "btnEdit");
    dialog = FWindow->findChild<TfrmDravSubstanceEdit *>();
    ASSERT_TRUE(dialog);
    biphasic = dialog->findChild<QCheckBox *>(QStringLiteral("edtOPTTRABIP"));
    EXPECT_EQ(biphasic->checkState(), Qt::Checked);
    // The middle state stands for "no value". The check below wants the key gone from the record,
    // not stored with an empty text.
    biphasic->setCheckState(Qt::PartiallyChecked);
    ClickOk(dialog);
    EXPECT_FALSE(FLibrary.Store().Substance(copy)->Values.contains(QStringLiteral("OPTTRABIP")));
}

TEST_F(TfrmDravSubstancesTest, a_missing_code_is_reported_by_the_label_of_its_field)
{
    Open();
    Click(FWindow.get(), "btnNewParent");
    QPointer<TfrmDravSubstanceEdit> dialog = FWindow->findChild<TfrmDravSubstanceEdit *>();
    ASSERT_TRUE(dialog);
    ClickOk(dialog);
    // The message starts with the field's label, "Code". The hint on how to write numbers is
    // absent because no number was wrong.
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("lblError"))->text(),
              QStringLiteral("Code: a code is required"));
}

TEST_F(TfrmDravSubstancesTest, adds_a_metabolite_link_once_the_fraction_is_valid)
{
    ImportExamples(FLibrary);
    Open(cExampleA);
    // Adding a link is disabled for the locked example. The copy is selected once it is made, so
    // the next click acts on it.
    Click(FWindow.get(), "btnCopy");
    Click(FWindow.get(), "btnAddLink");
    QPointer<TfrmDravLinkEdit> dialog = FWindow->findChild<TfrmDravLinkEdit *>();
    ASSERT_TRUE(dialog);
    auto *metabolite = dialog->findChild<QComboBox *>(QStringLiteral("cmbMetabolite"));
    // The entry is found by its text, so the order of the list does not matter. A missing text
    // would give -1 and leave nothing selected.
    metabolite->setCurrentIndex(metabolite->findText(QStringLiteral("ExampleD-M1")));
    // A fraction lies between 0 and 1, so 2 is refused and 0.2 is accepted later in the same
    // dialog.
    Type(dialog, "edtFraction", QStringLiteral("2"));
    ClickOk(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // The message names the attribute FRAPRTDAU, and the dialog stays open so that the value can
    // be corrected.
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("lblError"))->text().toStdString(),
              "FRAPRTDAU: 2 is outside the range ≥ 0 and ≤ 1");

    Type(dialog, "edtFraction", QStringLiteral("0.2"));
    ClickOk(dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    auto *links = Child<QTableWidget>(FWindow.get(), "tblLinks");
    // Exactly one row: the refused attempt with 2 left no link behind.
    ASSERT_EQ(links->rowCount(), 1);
    EXPECT_EQ(links->item(0, 1)->text().toStdString(), "ExampleD-M1");
    EXPECT_EQ(links->item(0, 2)->text().toStdString(), "0.2");
    // Refreshing the tables after the new link must not move the selection away from the parent.
    EXPECT_EQ(SelectedCode().toStdString(), "ExampleA_2");
}

TEST_F(TfrmDravSubstancesTest, shows_what_is_missing_and_asks_before_closing)
{
    ImportExamples(FLibrary);
    FLibrary.SetModelVersions(cMacro);
    // The second argument turns on the question before closing. The other tests leave it off.
    Open(cExampleE, true);
    Click(FWindow.get(), "btnProblems");
    auto *errors = FWindow->findChild<TfrmDravErrors *>();
    ASSERT_TRUE(errors);
    EXPECT_TRUE(errors->isVisible());
    auto *messages = errors->findChild<QListWidget *>(QStringLiteral("lstMessages"));
    ASSERT_EQ(messages->count(), 1);
    // Only the start is compared: the test fixes which attribute is missing and leaves the rest of
    // the wording free.
    EXPECT_TRUE(messages->item(0)->text().startsWith(QStringLiteral("DT50REF (")));
    errors->close();

    // The refused close has to come first, since the second click needs a window that is still
    // open.
    FAnswer = false;
    Click(FWindow.get(), "btnClose");
    EXPECT_TRUE(FWindow->isVisible());
    FAnswer = true;
    Click(FWindow.get(), "btnClose");
    EXPECT_FALSE(FWindow->isVisible());
    EXPECT_EQ(FQuestions, QStringList(2, QStringLiteral("Close the substance library?")));
}

// Import: the files are picked in turn, the second may be cancelled.
class TfrmDravImportTest : public TfrmDravSubstancesTest
{
protected:
    // Returns the full path, ready to be planned as an answer of the chooser. The file is closed
    // when the method returns, so its content is complete before an import reads it.
    QString Write(const QString &folder, const QString &name, const QByteArray &text) const
    {
        // Does nothing if the folder exists, so several files can go to the same one.
        QDir().mkpath(FDir.filePath(folder));
        const QString path = FDir.filePath(folder + QLatin1Char('/') + name);
        QFile file(path);
        // WriteOnly empties an existing file of that name, so a second call replaces the text.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Importing a copy makes the test's own folder the one to be remembered, not the folder of the
    // shipped examples.
    QString Copy(const QString &folder, const QString &name) const
    {
        QFile shipped(ExampleFile(name));
        EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
        return Write(folder, name, shipped.readAll());
    }

    // Needs an open window. The label holds the result of the last action, so read it straight
    // after the click in question.
    QString Status() const { return FWindow->findChild<QLabel *>(QStringLiteral("lblStatus"))->text(); }
};

// The expected titles, shared by the import tests. The second tells the user that Cancel is a
// valid answer there, while a cancel at the first question ends the import.
const QString cSubstancesTitle = QStringLiteral("Import: the substances file");
const QString cMetabolitesTitle = QStringLiteral("Import: the metabolites file (Cancel: none)");

TEST_F(TfrmDravImportTest, imports_both_files_editable_and_starts_the_next_import_in_their_folder)
{
    FChosenFiles = {Copy(QStringLiteral("in"), QStringLiteral("Substances.csv")),
                    Copy(QStringLiteral("in"), QStringLiteral("Metabolites.csv"))};
    Open();
    Click(FWindow.get(), "btnImport");
    const QString folder = FDir.filePath(QStringLiteral("in"));
    // Joined into one text so that a failure prints both calls readably. The first question starts
    // in the home folder because nothing is remembered yet, the second already in the folder of
    // the file just chosen.
    EXPECT_EQ(FChooserCalls.join(QLatin1Char('\n')),
              QStringList({cSubstancesTitle + QStringLiteral(" [") + QDir::homePath() + "]",
                           cMetabolitesTitle + QStringLiteral(" [") + folder + "]"})
                  .join(QLatin1Char('\n')));
    EXPECT_EQ(Status(), QStringLiteral("Imported Substances.csv and Metabolites.csv."));
    EXPECT_EQ(FLibrary.SubstanceGuids().size(), 7);
    EXPECT_EQ(FLibrary.MetaboliteGuids().size(), 7);
    EXPECT_TRUE(Codes().contains(QStringLiteral("ExampleC-M2")));
    // The same records are locked when ImportExamples() loads them. Through the window they arrive
    // as the user's own and can be edited.
    EXPECT_FALSE(FLibrary.Store().Substance(cExampleA)->IsLocked());
    EXPECT_FALSE(FLibrary.Store().Substance(cExampleCM2)->IsLocked());

    // Another window, another day: the chooser opens where the files were.
    FChooserCalls.clear();
    Open();
    Click(FWindow.get(), "btnImport");
    // No files are planned any more, so this import ends at its first question. One entry is
    // enough to show that the remembered folder reached a new window.
    EXPECT_EQ(FChooserCalls, QStringList{cSubstancesTitle + QStringLiteral(" [") + folder + "]"});
}

TEST_F(TfrmDravImportTest, the_metabolites_file_is_optional_and_a_cancelled_first_choice_imports_nothing)
{
    Open();
    // With no planned files the chooser returns an empty path at once.
    Click(FWindow.get(), "btnImport");
    EXPECT_EQ(FChooserCalls.size(), 1) << "no second question after a cancel";
    EXPECT_TRUE(FLibrary.SubstanceGuids().isEmpty());

    // One file for two questions: the substances file is chosen, and the metabolites question gets
    // the cancel.
    FChosenFiles = {Copy(QStringLiteral("in"), QStringLiteral("Substances.csv"))};
    Click(FWindow.get(), "btnImport");
    EXPECT_EQ(Status(), QStringLiteral("Imported Substances.csv."));
    EXPECT_EQ(FLibrary.SubstanceGuids().size(), 7);
    EXPECT_TRUE(FLibrary.MetaboliteGuids().isEmpty());
}

TEST_F(TfrmDravImportTest, a_bad_row_in_the_second_file_imports_neither_and_is_shown_in_the_error_window)
{
    const QByteArray parent = "{6A1D0C2E-0099-4C00-9A00-000000000099}";
    // The first file is valid on its own, so an empty library afterwards proves that the fault in
    // the second file also held back the first.
    FChosenFiles = {Write(QStringLiteral("in"), QStringLiteral("Mine.csv"),
                          "SubstanceGUID,SubstanceCode\n" + parent + ",Mine\n"),
                    Write(QStringLiteral("in"), QStringLiteral("MineMetabolites.csv"),
                          "PARENTGUID,COMPARTMENTID,FRAPRTDAU,SubstanceGUID,SubstanceCode\n" + parent
                              + ",1,2.0,{6A1D0C2E-0099-4C00-9A01-000000000099},Mine-M1\n")};
    Open();
    Click(FWindow.get(), "btnImport");

    EXPECT_TRUE(FLibrary.SubstanceGuids().isEmpty());
    EXPECT_TRUE(FLibrary.MetaboliteGuids().isEmpty());
    EXPECT_TRUE(Codes().isEmpty());
    auto *errors = FWindow->findChild<TfrmDravErrors *>();
    ASSERT_TRUE(errors);
    EXPECT_TRUE(errors->isVisible());
    // The window that lists missing values elsewhere is used here under the title of the import.
    EXPECT_EQ(errors->windowTitle(), QStringLiteral("Import"));
    EXPECT_EQ(Child<QLabel>(errors, "lblTitle")->text(),
              QStringLiteral("Nothing was imported from Mine.csv and MineMetabolites.csv:"));
    auto *messages = Child<QListWidget>(errors, "lstMessages");
    ASSERT_EQ(messages->count(), 1);
    // The row number counts the header as row 1, so the only data row is 2. FRAPRTDAU is the third
    // name in the header, and its value 2.0 is shown as written in the file.
    EXPECT_EQ(messages->item(0)->text(),
              QStringLiteral(
                  "MineMetabolites.csv, row 2, column 3 (FRAPRTDAU): 2.0 is outside the range ≥ 0 and ≤ 1"));
}

// A shipped (locked) record is never replaced from the window; the user's
// own stored records are replaced only when the user agrees.
TEST_F(TfrmDravImportTest, refuses_locked_records_and_asks_before_replacing_stored_ones)
{
    ImportExamples(FLibrary);
    // Taken before the import and compared after it, so that any change to the record's data would
    // show, not just a lost lock.
    const QString checksum = FLibrary.Checksum(cExampleA);
    FChosenFiles = {Copy(QStringLiteral("in"), QStringLiteral("Substances.csv"))};
    Open();
    Click(FWindow.get(), "btnImport");
    // Locked records are refused outright: asking would suggest that the user could agree to it.
    EXPECT_TRUE(FQuestions.isEmpty());
    auto *errors = FWindow->findChild<TfrmDravErrors *>();
    ASSERT_TRUE(errors);
    auto *messages = Child<QListWidget>(errors, "lstMessages");
    // One message for each of the seven locked records, not just for the first.
    ASSERT_EQ(messages->count(), 7);
    EXPECT_EQ(messages->item(0)->text(), "ExampleA (" + cExampleA + ") is locked and cannot be replaced");
    EXPECT_TRUE(FLibrary.Store().Substance(cExampleA)->IsLocked());
    EXPECT_EQ(FLibrary.Checksum(cExampleA), checksum);

    const QByteArray mine = "{6A1D0C2E-0099-4C00-9A00-000000000099}";
    // The file holds 20 and the stored record below starts with 10, so the half-life alone tells
    // which of the two won.
    const QString file = Write(QStringLiteral("in"), QStringLiteral("Mine.csv"),
                               "SubstanceGUID,SubstanceCode,DT50REF\n" + mine + ",Mine,20\n");
    FLibrary.ImportSubstances(Write(QStringLiteral("in"), QStringLiteral("Old.csv"),
                                    "SubstanceGUID,SubstanceCode,DT50REF\n" + mine + ",Mine,10\n"),
                              ExampleFormat(), false, TDravReplace::Always);
    // Looks the record up again on each call, because the import may have replaced it since.
    const auto halfLife = [&] {
        return FLibrary.Store().Substance(QString::fromLatin1(mine))->Values.value(QStringLiteral("DT50REF"));
    };
    const QString question
        = "Replace the stored records Mine (" + QString::fromLatin1(mine) + ") with those of the import?";
    // "No" has to come first: after an accepted import the value would be 20 already, and a
    // refusal could no longer be told from a replacement.
    for (const bool answer : {false, true}) {
        FAnswer = answer;
        FQuestions.clear();
        // The previous import used up the planned file, so it is planned again for each round.
        FChosenFiles = {file};
        Click(FWindow.get(), "btnImport");
        EXPECT_EQ(FQuestions, QStringList{question});
        EXPECT_EQ(halfLife(), answer ? QStringLiteral("20") : QStringLiteral("10"));
    }
    EXPECT_FALSE(FLibrary.Store().Substance(QString::fromLatin1(mine))->IsLocked());
}

} // namespace

namespace {

// The field's text from its first to its last character, without scrolling.
bool ShowsWhole(QLineEdit &edit, const QString &text)
{
    // The field scrolls its text when it paints.
    const auto cursorAfter = [&edit](void (QLineEdit::*move)(bool)) {
        (edit.*move)(false);
        // Grabbing the field makes it paint, so the cursor rectangle read next is the one after
        // scrolling.
        edit.grab();
        return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    edit.setText(text);
    const int start = cursorAfter(&QLineEdit::home);
    // If the text fits, the cursor travels its full width from start to end. If not, the field
    // scrolls and the end cursor stays inside it: a text of 120 pixels in a field of 80 gives a
    // distance of about 80, which is less than 120.
    return cursorAfter(&QLineEdit::end) - start >= edit.fontMetrics().horizontalAdvance(text);
}

TEST_F(TfrmDravSubstancesTest, value_fields_show_the_longest_values_their_format_writes)
{
    Open();
    Click(FWindow.get(), "btnNewParent");
    auto *dialog = FWindow->findChild<TfrmDravSubstanceEdit *>();
    ASSERT_TRUE(dialog);
    int checked = 0;
    for (const TDravAttribute &attribute : TDravAttributes::All()) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edt") + attribute.Name);
        // Skips attributes outside the model role and those without a line edit, such as the
        // yes/no attributes, which are check boxes.
        if (attribute.Role != TDravRole::Model || !edit)
            continue;
        // The minus sign takes room only where the range allows negative values.
        const QString sign = attribute.Min < 0 ? QStringLiteral("-") : QString();
        // For integers the limit with the larger magnitude is the widest: with Min -10 and Max 500
        // the text is "-500". Other numbers are tried with fifteen significant digits in three
        // shapes: leading zeros, an exponent and a plain decimal.
        const QStringList longest
            = attribute.Type == TDravType::Integer
                  ? QStringList{sign + QString::number(std::max(-attribute.Min, attribute.Max))}
                  : QStringList{sign + QStringLiteral("0.000123456789012345"),
                                sign + QStringLiteral("1.23456789012345e-100"),
                                sign + QStringLiteral("123456.789012345")};
        for (const QString &text : longest) {
            EXPECT_TRUE(ShowsWhole(*edit, text)) << attribute.Name.toStdString() << " " << text.toStdString();
            ++checked;
        }
    }
    // Guards against a loop that finds no fields, for example after a change of object names, and
    // would then pass without testing anything.
    EXPECT_GT(checked, 60);
    // And no column beyond the right edge.
    auto *scroll = dialog->findChild<QScrollArea *>();
    // The preferred width of the content must fit the visible area, or the user would have to
    // scroll sideways to see the last column.
    EXPECT_LE(scroll->widget()->sizeHint().width(), scroll->viewport()->width());
}

TEST_F(TfrmDravSubstancesTest, escape_with_typed_changes_asks_whether_to_save_them_first)
{
    // One way of leaving the dialog with Escape: what was typed, how the save question is
    // answered, and what must follow. Answer has no effect when Asked is false.
    struct TCase
    {
        const char *Typed;
        QMessageBox::StandardButton Answer;
        bool Asked;
        bool StaysOpen;
        bool Stored;
    };
    // With nothing typed there is no question. Cancel keeps the dialog, No drops the input, Yes
    // stores it, and Yes with a bad value keeps the dialog open because the record is refused.
    const TCase cases[] = {
        {"", QMessageBox::Yes, false, false, false},   {"Mine", QMessageBox::Cancel, true, true, false},
        {"Mine", QMessageBox::No, true, false, false}, {"Mine", QMessageBox::Yes, true, false, true},
        {"abc", QMessageBox::Yes, true, true, false}, // refused: DT50REF is typed as the code below
    };
    for (const TCase &c : cases) {
        Open();
        Click(FWindow.get(), "btnNewParent");
        QPointer<TfrmDravSubstanceEdit> dialog = FWindow->findChild<TfrmDravSubstanceEdit *>();
        ASSERT_TRUE(dialog);
        QStringList questions;
        // Set on the dialog itself, which exists only after the click. The callback refers to
        // locals of this round, so it belongs to this dialog alone.
        dialog->SetSaveQuestion([&](const QString &question) {
            questions << question;
            return c.Answer;
        });
        const QString typed = QLatin1String(c.Typed);
        // An empty case must not touch the fields at all, since typing is what makes the data
        // modified.
        if (!typed.isEmpty()) {
            Type(dialog, "edtCode", typed);
            Type(dialog, "edtDT50REF", typed == QStringLiteral("abc") ? typed : QStringLiteral("25"));
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Deletes a dialog that has closed, so the pointer is null below. One that stays open is
        // not affected.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(questions, c.Asked ? QStringList{QStringLiteral(
                                 "The substance data are modified, do you want to save first?")}
                                     : QStringList())
            << c.Typed << " " << c.Answer;
        // Null and hidden both count as closed, which is why the pointer is tested before it is
        // used.
        EXPECT_EQ(dialog && dialog->isVisible(), c.StaysOpen) << c.Typed << " " << c.Answer;
        EXPECT_EQ(FLibrary.SubstanceGuids().size(), c.Stored ? 1 : 0) << c.Typed << " " << c.Answer;
        if (c.StaysOpen) {
            // A dialog that stays open must still hold what the user typed, after a cancel as well
            // as after a refusal.
            EXPECT_EQ(Child<QLineEdit>(dialog, "edtCode")->text(), typed);
        }
        // All cases share one library, so a stored record has to go before the next case counts
        // from zero.
        for (const QString &guid : FLibrary.SubstanceGuids())
            FLibrary.Editor().DeleteSubstance(guid);
    }
}

} // namespace
