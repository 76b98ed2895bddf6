/*
 * Drives the project and run window with simulated mouse and key events and compares three things:
 * the grid cells, the messages raised, and the rows and directories in the store. The base fixture
 * holds a test database and a scripted message guard, and its static helpers read the grids or
 * count rows by SQL. Most tests store a project copy first, open the window with that row current,
 * plan the answer to the coming question, click, and then check. That order matters, because the
 * window reads its list when it is constructed, and a question needs its answer before the click
 * that raises it. A derived fixture repeats the approach on a list long enough to be read in
 * pages.
 */
#include <ui/tfrmcopyproject.h>
#include <ui/tfrmfileview.h>
#include <ui/tfrmmain2.h>
#include <ui/tfrmprojectfiles.h>

#include <db/tdataset.h>
#include <db/tdmplovaado.h>
#include <db/treferencedata.h>
#include <domain/taggregationlist.h>
#include <domain/tproject.h>
#include <domain/trun.h>
#include <substances/runstatusrefresh.h>
#include <util/plovadir.h>

#include <support/columnfit.h>
#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/tstatementrecorder.h>
#include <support/tstoreclone.h>
#include <support/windowinput.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The substance test at the end accepts cExampleA without a message, while cExampleE makes it open
// a modal window and return false.
const QString cExampleA = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
const QString cExampleE = QStringLiteral("{6A1D0C2E-0005-4C00-9A00-00000000000E}");
// Tests compare this with the whole list of Information messages, so they also prove that the save
// reported once and that nothing else was reported.
const QString cSaved = QStringLiteral("All Projects and Runs are saved");
// Zero-based index of the check box column in the run grid, the last of the nine columns in the
// width lists below. It must follow any change in the column order, since Selection and the toggle
// checks read it.
constexpr int cSelectedColumn = 8;

// GoogleTest builds a new fixture object for each test, so database changes and planned answers
// are set up per test. The helpers are static where they need no fixture member and reach the
// store through dmPlovaADO.
class TfrmMain2Test : public ::testing::Test
{
protected:
    // Runs after the members are constructed, so FDatabase is ready here. The derived fixture
    // calls this first and clones projects afterwards.
    void SetUp() override { FDatabase.LoadSubstanceLibrary(); }

    /// A stored copy of project `fromID` under `name`, with its directory.
    int AddProject(const QString &name, int fromID = 1)
    {
        const std::unique_ptr<TProject> source = dmPlovaADO->Projects().GetProject(fromID);
        // The description given here shows up again in the copy test, where the dialog's proposal
        // turns it into "Copy_of_made by the test".
        const std::unique_ptr<TProject> copy
            = source->CopyProject(name, QStringLiteral("made by the test"), false);
        copy->SaveProject(false);
        // Drops whatever copying and saving reported, so that a test's own checks on Texts() start
        // from an empty list.
        FMessages->Clear();
        return copy->ID;
    }

    /// Keeps only the first run of the project.
    static void KeepOneRun(int projectID)
    {
        const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(projectID);
        // Starts one past the first index and includes the last, so a list indexed 0 to 2 loses
        // runs 1 and 2. The IDs come from the project loaded above, and that object is not used
        // after the loop. Call this before the window is built, so that the window reads the
        // shortened project.
        for (int i = project->Runs->getFirstIndex() + 1; i <= project->Runs->getLastIndex(); ++i)
            dmPlovaADO->Projects().RemoveRun(project->Runs->getItemAs<TRun>(i)->RunID);
    }

    // Runs a counting statement with its values bound to the question marks in order. toInt gives
    // 0 for a value that is not a number.
    static int Count(const QString &sql, const QVariantList &values = {})
    {
        return dmPlovaADO->SelectValue(sql, values).toInt();
    }

    // Gives 1 while the project is stored and 0 once it is deleted, whatever the grid shows at
    // that moment.
    static int ProjectRows(int projectID)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM Projects WHERE ProjectID = ?"), {projectID});
    }

    static int StoredRuns(int projectID)
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE ProjectID = ?"), {projectID});
    }

    // Looks at the store and not at the grid, which is how the tests tell a pending toggle from a
    // saved one: after a double click the grid shows Unchecked while this count stays the same
    // until the save.
    static int RunsNotSelected(int projectID)
    {
        return Count(
            QStringLiteral("SELECT COUNT(*) FROM Runs WHERE ProjectID = ? AND SelectedForExport = 'NO'"),
            {projectID});
    }

    /// The visible projects, listed as the program lists them.
    static int ListedProjects()
    {
        // The inner join leaves out projects without runs, and DISTINCT counts a project with
        // several runs once. Projects whose Orbik is not 'YES' are hidden from the list.
        return Count(QStringLiteral("SELECT COUNT(DISTINCT p.ProjectID) FROM Projects p JOIN Runs r ON "
                                    "r.ProjectID = p.ProjectID WHERE p.Orbik = 'YES'"));
    }

    static QTableView *Projects(const QWidget &window) { return Child<QTableView>(window, "grdProjects"); }
    static QTableView *Runs(const QWidget &window) { return Child<QTableView>(window, "grdRuns"); }

    // Collects the cells from top to bottom as the grid shows them, so the result follows the
    // sorting. In a paged list this touches every row and makes the remaining pages load.
    static QStringList Column(const QTableView *grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < RowCount(grid); ++row)
            texts << CellText(grid, row, column);
        return texts;
    }

    // Column 0 of the project grid holds the ID as text, which is why the tests identify the
    // current project by it and not by its row number, which shifts after a removal.
    static int CurrentID(const QWidget &window)
    {
        return CellText(Projects(window), CurrentRow(Projects(window)), 0).toInt();
    }

    static QPoint RowCentre(QTableView *grid, int row)
    {
        const QModelIndex cell = grid->model()->index(row, 1);
        // Scrolling has to come before visualRect: the rectangle is in viewport coordinates, and
        // for a row outside the visible part the click would land beside the viewport. Column 1 is
        // used because it lies away from the check box column, so a plain row click toggles
        // nothing.
        grid->scrollTo(cell);
        return grid->visualRect(cell).center();
    }

    static void ClickRow(QTableView *grid, int row)
    {
        // Sent to the viewport and not to the grid, since the viewport is the widget that receives
        // mouse events in an item view and the point is relative to it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowCentre(grid, row));
    }

    // Gives one state per row, so a test can compare it with a list of RowCount equal states and
    // catch a single deviating run.
    static QList<Qt::CheckState> Selection(const QTableView *grid)
    {
        QList<Qt::CheckState> states;
        for (int row = 0; row < RowCount(grid); ++row)
            states << CheckState(grid, row, cSelectedColumn);
        return states;
    }

    static void DoubleClickRow(QTableView *grid, int row)
    {
        const QPoint centre = RowCentre(grid, row);
        // An item view takes a double click as such only on the cell that was pressed just before,
        // so a single click goes first. Both use the centre computed once, which keeps them on the
        // same cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    }

    static void ClickHeader(QTableView *grid, int column)
    {
        QHeaderView *header = grid->horizontalHeader();
        // The viewport position takes horizontal scrolling into account, and half the section size
        // moves the point to the middle. With unscrolled sections 64 and 224 wide, column 1 begins
        // at 64 and is clicked at 64 + 112 = 176. The header is not scrolled here, so the column
        // must be in view.
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    /// The shown window with the row of project `projectID` current.
    static void ShowWithCurrent(TfrmMain2 &window, int projectID)
    {
        // The window has to be shown first, as the click depends on a laid-out grid and showing
        // the window itself moves the current row to the last project.
        window.show();
        const QStringList ids = Column(Projects(window), 0);
        const int row = int(ids.indexOf(QString::number(projectID)));
        // indexOf gives -1 for a project that is not listed. A failed ASSERT leaves this helper
        // only, so the calling test goes on and reports its own failures after this one.
        ASSERT_GE(row, 0);
        ClickRow(Projects(window), row);
        ASSERT_EQ(CurrentID(window), projectID);
    }

    // Declared before FMessages, so it is constructed first and destroyed last: the message guard
    // never outlives the database.
    TPlovaDatabase FDatabase;
    // Records the texts shown, by kind, and supplies the planned answers: PlanAnswer for questions
    // with two outcomes, PlanYesNoCancel for those with three. Plan the answer before the click
    // that asks.
    TScriptedMessages::TGuard FMessages;
};

// The list is ordered by project ID, so the copy made last stands in the last row, which is the
// row the window makes current when it is shown.
TEST_F(TfrmMain2Test, opening_lists_the_projects_and_shows_the_runs_of_the_last_one)
{
    const int added = AddProject(QStringLiteral("Added"));
    TfrmMain2 window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Overview of composed projects"));
    QTableView *projects = Projects(window);
    ASSERT_EQ(RowCount(projects), ListedProjects());
    EXPECT_EQ(CellText(projects, RowCount(projects) - 1, 1), QStringLiteral("Added"));
    EXPECT_EQ(CurrentRow(projects), RowCount(projects) - 1);
    EXPECT_EQ(CellText(projects, RowCount(projects) - 1, 4), QDir(cProjectsPath).filePath("Added"));

    const std::unique_ptr<TProject> stored = dmPlovaADO->Projects().GetProject(added);
    QTableView *runs = Runs(window);
    ASSERT_EQ(RowCount(runs), stored->Runs->size());
    const TRun &first = *stored->Runs->getItemAs<TRun>(stored->Runs->getFirstIndex());
    EXPECT_EQ(CellText(runs, 0, 0), QString::number(first.RunID));
    EXPECT_EQ(CellText(runs, 0, 1), first.Name);
    // removeDuplicates returns how many entries it removed. Five equal names would give 4, so a
    // result of the row count minus one means that all runs show the same substance.
    EXPECT_EQ(Column(runs, 2).removeDuplicates(), RowCount(runs) - 1);
    EXPECT_EQ(CellText(runs, 0, 2), stored->GetSubstanceName());
    EXPECT_FALSE(CellText(runs, 0, 2).isEmpty());
    EXPECT_EQ(CellText(runs, 0, 3), first.GetCropCaption());
    EXPECT_EQ(CellText(runs, 0, 7), QString::number(first.NumberOfApplications));
    EXPECT_EQ(Selection(runs), QList<Qt::CheckState>(RowCount(runs), Qt::Checked));
    ExpectColumnsFit(*runs, {64, 224, 89, 152, 90, 64, 68, 54, 124});
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

// The runs read for a project: GetRuns' statement names its project.
QStringList ProjectsWhoseRunsWereRead(const QStringList &statements)
{
    // Compiled once and kept for later calls. The group captures the project ID, and the space
    // after it is part of the pattern, so the digits must be followed by more of the statement.
    // Rewording the run query means adapting this pattern, or the tests will find no reads at all.
    static const QRegularExpression runs(
        QStringLiteral("FROM Runs r JOIN RunStatus s .* r\\.ProjectID = (\\d+) "));
    // The IDs come out in the order of reading, and a project read twice appears twice, so
    // comparing the list also catches needless repeat reads.
    QStringList projects;
    for (const QString &sql : statements) {
        const QRegularExpressionMatch match = runs.match(sql);
        if (match.hasMatch())
            projects << match.captured(1);
    }
    return projects;
}

// Guards the cost of opening: with more than a hundred projects listed, runs may be read for two
// of them only.
TEST_F(TfrmMain2Test, opening_reads_the_runs_of_the_projects_shown_only)
{
    TStoreClone::CopyProjects(dmPlovaADO->Database(), 40);
    // Created before the window, so that the statements issued by its constructor are recorded
    // too.
    TStatementRecorder recorder;
    TfrmMain2 window;
    window.show();
    QTableView *projects = Projects(window);
    ASSERT_EQ(RowCount(projects), ListedProjects());
    ASSERT_GT(RowCount(projects), 100);
    const QString last = CellText(projects, RowCount(projects) - 1, 0);
    // Project 1 is current when the window is constructed and the last one once it is shown, hence
    // two reads in this order. The check comes before the GetProject call below, which goes to the
    // same store and may add statements of its own.
    EXPECT_EQ(ProjectsWhoseRunsWereRead(recorder.Statements()), (QStringList{QStringLiteral("1"), last}));
    EXPECT_EQ(CellText(projects, 50, 5),
              dmPlovaADO->Projects().GetProject(CellText(projects, 50, 0).toInt())->CanExport()
                  ? QStringLiteral("OK")
                  : QStringLiteral("Not OK"));

    projects->setCurrentIndex(projects->model()->index(50, 0));
    // Moving the current row reads the runs of the new project on demand. Just the last entry is
    // compared, since the list also holds the earlier reads.
    EXPECT_EQ(ProjectsWhoseRunsWereRead(recorder.Statements()).last(), CellText(projects, 50, 0));
    EXPECT_EQ(RowCount(Runs(window)), StoredRuns(CellText(projects, 50, 0).toInt()));
}

// A list of 1,203 projects: seven pages of rows read as they are shown.
class TfrmMain2PagesTest : public TfrmMain2Test
{
protected:
    void SetUp() override
    {
        // The base set-up comes first so that the substance library is loaded, and the clones are
        // stored before any test constructs its window.
        TfrmMain2Test::SetUp();
        TStoreClone::CopyProjects(dmPlovaADO->Database(), 400);
    }

    /// The IDs the store lists, in the list's order.
    static QStringList ListedIDs()
    {
        // Uses the same conditions as ListedProjects but keeps the IDs, sorted as the grid is
        // expected to show them. Index n of the result therefore belongs to grid row n.
        const TDataSet rows = dmPlovaADO->Query(
            QStringLiteral("SELECT DISTINCT p.ProjectID FROM Projects p JOIN Runs r ON "
                           "r.ProjectID = p.ProjectID WHERE p.Orbik = 'YES' ORDER BY p.ProjectID"));
        QStringList ids;
        // Walks a copy of the data set as the cursor. No rows means that Eof holds at once and the
        // list stays empty.
        for (TDataSet row = rows; !row.Eof(); row.Next())
            ids << row.Field(0).toString();
        return ids;
    }

    /// How many pages of project rows were read.
    static int PagesRead(const TStatementRecorder &recorder)
    {
        const QStringList statements = recorder.Statements();
        // A page read is recognised by the word BETWEEN in its statement. A page query written
        // another way would count as 0, and another statement with that word would be counted as a
        // page.
        return int(std::count_if(statements.begin(), statements.end(),
                                 [](const QString &sql) { return sql.contains(QStringLiteral("BETWEEN")); }));
    }
};

TEST_F(TfrmMain2PagesTest, the_whole_list_counts_and_comes_in_order_though_read_a_page_at_a_time)
{
    const QStringList listed = ListedIDs();
    ASSERT_GT(listed.size(), 1200);
    TStatementRecorder recorder;
    TfrmMain2 window;
    // The window is deliberately not shown yet: the count is already complete at this point,
    // although just the first page of rows has been read.
    QTableView *projects = Projects(window);
    EXPECT_EQ(RowCount(projects), listed.size());
    // The first project is current: its page alone is read.
    EXPECT_EQ(PagesRead(recorder), 1);
    window.show();
    EXPECT_EQ(CellText(projects, CurrentRow(projects), 0), listed.last());
    // Reads column 0 of every row and so forces the pages that were still open, which proves that
    // they join without gaps or repeats.
    EXPECT_EQ(Column(projects, 0), listed);
    // With 1,203 rows in seven pages, a page holds 200. Rows 199 and 200 are the two sides of the
    // first page boundary, 601 lies in the fourth page (600 to 799), and the last row lies in the
    // short seventh page.
    for (const int row : {199, 200, 601, int(listed.size()) - 1}) {
        const std::unique_ptr<TProject> stored = dmPlovaADO->Projects().GetProject(listed[row].toInt());
        EXPECT_EQ(CellText(projects, row, 1), stored->GetName()) << row;
        EXPECT_EQ(CellText(projects, row, 4), stored->GetPath()) << row;
    }
}

TEST_F(TfrmMain2PagesTest, a_row_of_a_page_not_yet_read_becomes_current_and_keeps_its_changes)
{
    const QStringList listed = ListedIDs();
    TfrmMain2 window;
    window.show();
    QTableView *projects = Projects(window);
    // Row 500 is in the third page (400 to 599), while opening needed the first page and the one
    // around the last row.
    const int row = 500;
    ClickRow(projects, row);
    const int id = listed[row].toInt();
    ASSERT_EQ(CurrentID(window), id);
    EXPECT_EQ(RowCount(Runs(window)), StoredRuns(id));
    EXPECT_EQ(CellText(projects, row, 5), dmPlovaADO->Projects().GetProject(id)->CanExport()
                                              ? QStringLiteral("OK")
                                              : QStringLiteral("Not OK"));

    DoubleClickRow(Runs(window), 0);
    // Leaving row 500 with a toggled run raises the save question, and Yes stores the toggle
    // before row 900 becomes current. The count of 1 below reads the store and confirms it.
    FMessages->PlanYesNoCancel(TYesNoCancel::Yes);
    ClickRow(projects, 900);
    EXPECT_EQ(CurrentID(window), listed[900].toInt());
    EXPECT_EQ(RunsNotSelected(id), 1);

    // The removed row leaves the count at once and the store at the save.
    FMessages->PlanAnswer(true);
    Click(window, "btnRemoveProject");
    EXPECT_EQ(RowCount(projects), listed.size() - 1);
    // The rows below move up by one, so the place of the removed project now shows the next ID.
    // This also checks that rows and pages still match after a removal in the middle.
    EXPECT_EQ(CellText(projects, 900, 0), listed[901]);
    Click(window, "btnSave");
    EXPECT_EQ(ProjectRows(listed[900].toInt()), 0);
    QStringList left = listed;
    left.removeAt(900);
    EXPECT_EQ(ListedIDs(), left);
    EXPECT_EQ(Column(projects, 0), left);
    // The toggle stored earlier for another project must survive both the removal and this later
    // save.
    EXPECT_EQ(RunsNotSelected(id), 1);
}

TEST_F(TfrmMain2PagesTest, a_project_gone_from_the_store_after_the_list_was_read_shows_its_id_only)
{
    const QStringList listed = ListedIDs();
    TfrmMain2 window;
    // The window already holds the list of IDs, but row 700 lies in a page it has not read.
    // Removing all runs of that project makes the list's join drop it, so the later page read
    // finds no data for an ID that still has a row.
    const std::unique_ptr<TProject> project = dmPlovaADO->Projects().GetProject(listed[700].toInt());
    for (int i = project->Runs->getFirstIndex(); i <= project->Runs->getLastIndex(); ++i)
        dmPlovaADO->Projects().RemoveRun(project->Runs->getItemAs<TRun>(i)->RunID);
    window.show();
    QTableView *projects = Projects(window);
    EXPECT_EQ(CellText(projects, 700, 0), listed[700]);
    EXPECT_EQ(CellText(projects, 700, 1), QString());
    // The gap must stay in its own row: the neighbour keeps its ID and name and does not slide
    // into the empty place.
    EXPECT_EQ(CellText(projects, 701, 0), listed[701]);
    EXPECT_FALSE(CellText(projects, 701, 1).isEmpty());
    ClickRow(projects, 700);
    EXPECT_EQ(RowCount(Runs(window)), 0);
    Click(window, "btnSave");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")), QStringList{cSaved});
    // Saving reads the list again even though nothing was changed here, and the vanished project
    // then loses its row.
    EXPECT_EQ(RowCount(projects), listed.size() - 1);
}

TEST_F(TfrmMain2Test, return_in_a_grid_or_on_a_button_starts_nothing)
{
    TfrmMain2 window;
    window.show();
    // A widget receives the keyboard focus only in the active window, so without this the setFocus
    // calls below would not take effect.
    QApplication::setActiveWindow(&window);
    // In a dialog, Return presses the default button, so a button marked as default would start
    // its action from within a grid.
    for (QPushButton *button : window.findChildren<QPushButton *>())
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    for (QTableView *grid : {Projects(window), Runs(window)}) {
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
    }
    auto *exportButton = Child<QPushButton>(window, "btnExport");
    exportButton->setFocus();
    QTest::keyClick(exportButton, Qt::Key_Return);
    EXPECT_EQ(FMessages->Texts(), QStringList());
    EXPECT_TRUE(window.isVisible());
    // The focused button takes the space bar: the example project may not be exported yet.
    QTest::keyClick(exportButton, Qt::Key_Space);
    // The one message comes from the press of the space bar and shows that the button did have the
    // focus, so the silence after Return was not for lack of it.
    EXPECT_EQ(FMessages->Texts().size(), 1);
}

// The first window lives in its own block and is gone before the run status is refreshed. The
// second one is built afterwards and reads the new status, which turns the cell to OK and empties
// its tool tip.
TEST_F(TfrmMain2Test, the_status_cell_says_why_a_project_may_not_be_exported)
{
    {
        TfrmMain2 window;
        const QModelIndex status = Projects(window)->model()->index(0, 5);
        EXPECT_EQ(status.data().toString(), QStringLiteral("Not OK"));
        EXPECT_EQ(status.data(Qt::ToolTipRole).toString(),
                  QStringLiteral("The run status has not been checked yet."));
    }
    UpdateRunStatusForAllProjects();
    TfrmMain2 window;
    const QModelIndex status = Projects(window)->model()->index(0, 5);
    EXPECT_EQ(status.data().toString(), QStringLiteral("OK"));
    EXPECT_EQ(status.data(Qt::ToolTipRole).toString(), QString());
}

TEST_F(TfrmMain2Test, a_project_exported_with_older_reference_data_is_marked)
{
    // The version is read and not written as a fixed number, so new reference data does not break
    // the test. If it were 7, project 1 would be marked "v. 6, older", project 2 would show "v.
    // 7", and project 3, which gets no version here, an empty cell.
    const int current = TReferenceData::Version(dmPlovaADO->Database());
    dmPlovaADO->Execute(QStringLiteral("UPDATE Projects SET ExportedReferenceData = ? WHERE ProjectID = 1"),
                        {current - 1});
    dmPlovaADO->Execute(QStringLiteral("UPDATE Projects SET ExportedReferenceData = ? WHERE ProjectID = 2"),
                        {current});
    TfrmMain2 window;
    const QAbstractItemModel &projects = *Projects(window)->model();
    EXPECT_EQ(projects.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Reference data"));
    const QStringList ids = Column(Projects(window), 0);
    // Finds the row by project ID, so the test does not depend on the order of the list, and reads
    // column 6 in the wanted role.
    const auto cell = [&](const char *id, int role) {
        return projects.index(int(ids.indexOf(QLatin1String(id))), 6).data(role).toString();
    };
    EXPECT_EQ(cell("1", Qt::DisplayRole), QStringLiteral("v. %1, older").arg(current - 1));
    EXPECT_EQ(
        cell("1", Qt::ToolTipRole),
        QStringLiteral("Exported with reference data v. %1; the reference data is now v. %2. Export again "
                       "for results on it.")
            .arg(current - 1)
            .arg(current));
    EXPECT_EQ(cell("2", Qt::DisplayRole), QStringLiteral("v. %1").arg(current));
    EXPECT_EQ(cell("2", Qt::ToolTipRole), QString());
    EXPECT_EQ(cell("3", Qt::DisplayRole), QString());
}

TEST_F(TfrmMain2Test, without_projects_the_window_opens_empty_and_has_nothing_to_remove)
{
    // Hides all projects from the list without deleting them, as the list takes those with Orbik
    // 'YES' only.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Projects SET Orbik = 'NO'"));
    TfrmMain2 window;
    window.show();
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              QStringList{QStringLiteral("Please, first create projects")});
    EXPECT_EQ(RowCount(Projects(window)), 0);
    EXPECT_EQ(RowCount(Runs(window)), 0);
    // Forgets the message given at opening, so that the last check sees just the answers of the
    // two buttons.
    FMessages->Clear();
    Click(window, "btnRemoveProject");
    Click(window, "btnRemoveRun");
    EXPECT_EQ(FMessages->Texts(),
              (QStringList{QStringLiteral("No projects available."), QStringLiteral("No runs available.")}));
}

// No answer is planned, because the refusal must come before any question. Two rows with two
// buttons each give four errors, alternating between the project text and the run text.
TEST_F(TfrmMain2Test, rows_one_and_two_refuse_both_removals)
{
    TfrmMain2 window;
    window.show();
    for (int row : {0, 1}) {
        ClickRow(Projects(window), row);
        Click(window, "btnRemoveProject");
        Click(window, "btnRemoveRun");
    }
    const QString project = QStringLiteral("Not allowed to delete example project");
    const QString run = QStringLiteral("Not allowed to delete a run from an example project");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")), (QStringList{project, run, project, run}));
    EXPECT_EQ(RowCount(Projects(window)), ListedProjects());
}

TEST_F(TfrmMain2Test, a_double_click_toggles_the_selection_and_save_stores_it)
{
    const int added = AddProject(QStringLiteral("Toggled"));
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    QTableView *runs = Runs(window);
    DoubleClickRow(runs, 0);
    EXPECT_EQ(CheckState(runs, 0, cSelectedColumn), Qt::Unchecked);
    // The toggle exists in the window only. The store follows at the save and not at the click.
    EXPECT_EQ(RunsNotSelected(added), 0);
    Click(window, "btnSave");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")), QStringList{cSaved});
    EXPECT_EQ(RunsNotSelected(added), 1);
    // Saving reads the grids again. The same project must still be current, and the box must now
    // show the value that was stored.
    EXPECT_EQ(CurrentID(window), added);
    EXPECT_EQ(CheckState(Runs(window), 0, cSelectedColumn), Qt::Unchecked);

    // Back again: a second double click and close with Yes.
    DoubleClickRow(Runs(window), 0);
    FMessages->PlanYesNoCancel(TYesNoCancel::Yes);
    Click(window, "btnClose");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(RunsNotSelected(added), 0);
}

TEST_F(TfrmMain2Test, a_click_on_the_check_box_or_space_toggles_the_selection)
{
    const int added = AddProject(QStringLiteral("Clicked"));
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    QTableView *runs = Runs(window);
    const QModelIndex cell = runs->model()->index(0, cSelectedColumn);
    QStyleOptionViewItem option;
    option.initFrom(runs);
    option.rect = runs->visualRect(cell);
    // The style gives a rectangle for the check indicator only if the option says that the item
    // has one. The click goes to the middle of that rectangle, since a click elsewhere in the cell
    // would not test the box itself.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = runs->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, runs);
    QTest::mouseClick(runs->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(CheckState(runs, 0, cSelectedColumn), Qt::Unchecked);

    // Makes row 1 current through its caption cell, so the space bar is shown to toggle the run
    // from a column without a check box. Row 2 stays checked, which proves that just the current
    // row changed.
    ClickCell(runs, 1, 1);
    QTest::keyClick(runs, Qt::Key_Space);
    EXPECT_EQ(CheckState(runs, 1, cSelectedColumn), Qt::Unchecked);
    EXPECT_EQ(CheckState(runs, 2, cSelectedColumn), Qt::Checked);
    Click(window, "btnSave");
    EXPECT_EQ(RunsNotSelected(added), 2);
}

TEST_F(TfrmMain2Test, the_column_widths_stay_across_a_reload)
{
    const int added = AddProject(QStringLiteral("Widths"));
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    QTableView *runs = Runs(window);
    // The user widens the caption column.
    runs->horizontalHeader()->resizeSection(1, 400);
    // Taken after the widening, so the list contains the 400 set by the user and not the width
    // from the opening.
    QList<int> widths;
    for (int column = 0; column < runs->model()->columnCount(); ++column)
        widths << runs->columnWidth(column);
    // Gives the save a real change to store. The save then rebuilds the grid's rows, which is the
    // moment at which the widths could be lost.
    DoubleClickRow(runs, 0);
    Click(window, "btnSave");
    ASSERT_EQ(CurrentID(window), added);
    for (int column = 0; column < runs->model()->columnCount(); ++column)
        EXPECT_EQ(runs->columnWidth(column), widths[column]) << column;
    ExpectColumnsFit(*runs, {64, 224, 89, 152, 90, 64, 68, 54, 124});
}

TEST_F(TfrmMain2Test, the_check_box_sets_every_run)
{
    const int added = AddProject(QStringLiteral("Checked"));
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    auto *all = Child<QCheckBox>(window, "chkSelectAll");
    EXPECT_TRUE(all->isChecked());
    // A check box reacts on its indicator and label only, and the middle of a wide widget may lie
    // beyond both. Four pixels from the left edge hits the indicator.
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(4, all->height() / 2));
    EXPECT_FALSE(all->isChecked());
    QTableView *runs = Runs(window);
    EXPECT_EQ(Selection(runs), QList<Qt::CheckState>(RowCount(runs), Qt::Unchecked));
    Click(window, "btnSave");
    EXPECT_EQ(RunsNotSelected(added), StoredRuns(added));
}

TEST_F(TfrmMain2Test, closing_with_changes_asks_and_cancel_keeps_the_window_and_the_change)
{
    const int added = AddProject(QStringLiteral("Pending"));
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    DoubleClickRow(Runs(window), 0);
    FMessages->PlanYesNoCancel(TYesNoCancel::Cancel);
    // Closes the window directly here and by its button further down: both ways must pass the same
    // question.
    window.close();
    EXPECT_EQ(FMessages->Texts(QStringLiteral("AskYesNoCancel")),
              QStringList{QStringLiteral("Projects and/or Runs are modified, do you want to save first?")});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(CheckState(Runs(window), 0, cSelectedColumn), Qt::Unchecked);

    FMessages->PlanYesNoCancel(TYesNoCancel::No);
    Click(window, "btnClose");
    EXPECT_FALSE(window.isVisible());
    // No closes the window without writing, so the store still has every run selected and no save
    // is reported.
    EXPECT_EQ(RunsNotSelected(added), 0);
    EXPECT_TRUE(FMessages->Texts(QStringLiteral("Information")).isEmpty());
}

TEST_F(TfrmMain2Test, changing_the_project_row_with_no_drops_the_change_and_with_yes_stores_it)
{
    // Both copies are stored before the window opens and have neighbouring IDs, so the row after
    // the first project is the second one.
    const int first = AddProject(QStringLiteral("First"));
    const int second = AddProject(QStringLiteral("Second"));
    TfrmMain2 window;
    ShowWithCurrent(window, first);
    const int firstRow = CurrentRow(Projects(window));

    DoubleClickRow(Runs(window), 0);
    FMessages->PlanYesNoCancel(TYesNoCancel::No);
    ClickRow(Projects(window), firstRow + 1);
    EXPECT_EQ(CurrentID(window), second);
    EXPECT_EQ(RunsNotSelected(first), 0);

    ClickRow(Projects(window), firstRow);
    // The dropped toggle must not linger in memory: on return the run shows its stored state
    // again. That step back asked nothing, as no change was pending.
    EXPECT_EQ(CheckState(Runs(window), 0, cSelectedColumn), Qt::Checked);
    DoubleClickRow(Runs(window), 0);
    FMessages->PlanYesNoCancel(TYesNoCancel::Yes);
    ClickRow(Projects(window), firstRow + 1);
    EXPECT_EQ(RunsNotSelected(first), 1);
    EXPECT_EQ(CurrentID(window), second);
    // The question at a row change speaks of runs only, whereas the one at closing names projects
    // as well. Exactly two entries prove that it was asked once for each toggle.
    EXPECT_EQ(FMessages->Texts(QStringLiteral("AskYesNoCancel")),
              QStringList(2, QStringLiteral("Runs are modified, do you want to save first?")));
    // Nothing pending any more: closing asks nothing.
    Click(window, "btnClose");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(FMessages->Texts(QStringLiteral("AskYesNoCancel")).size(), 2);
}

TEST_F(TfrmMain2Test, cancel_at_the_row_change_keeps_the_row_and_the_change)
{
    const int first = AddProject(QStringLiteral("First"));
    AddProject(QStringLiteral("Second"));
    TfrmMain2 window;
    ShowWithCurrent(window, first);
    const int firstRow = CurrentRow(Projects(window));
    DoubleClickRow(Runs(window), 0);
    FMessages->PlanYesNoCancel(TYesNoCancel::Cancel);
    ClickRow(Projects(window), firstRow + 1);
    EXPECT_EQ(CurrentRow(Projects(window)), firstRow);
    // The current cell and the selected rows are separate states in Qt. Putting back one without
    // the other would highlight a different project from the one whose runs are shown.
    EXPECT_EQ(Projects(window)->selectionModel()->selectedRows().value(0).row(), firstRow);
    EXPECT_EQ(CheckState(Runs(window), 0, cSelectedColumn), Qt::Unchecked);
    Click(window, "btnSave");
    EXPECT_EQ(RunsNotSelected(first), 1);
}

TEST_F(TfrmMain2Test, cancel_at_a_row_change_by_keyboard_keeps_the_row)
{
    const int first = AddProject(QStringLiteral("First"));
    AddProject(QStringLiteral("Second"));
    TfrmMain2 window;
    ShowWithCurrent(window, first);
    const int firstRow = CurrentRow(Projects(window));
    DoubleClickRow(Runs(window), 0);
    FMessages->PlanYesNoCancel(TYesNoCancel::Cancel);
    QTest::keyClick(Projects(window), Qt::Key_Down);
    // Handles events still queued by the key press before the checks, so that work postponed to
    // the event loop has been done.
    QCoreApplication::processEvents();
    EXPECT_EQ(CurrentRow(Projects(window)), firstRow);
    EXPECT_EQ(Projects(window)->selectionModel()->selectedRows().value(0).row(), firstRow);
    EXPECT_EQ(CheckState(Runs(window), 0, cSelectedColumn), Qt::Unchecked);
    // Going back to the old row is itself a row change, and it must not raise the question a
    // second time.
    EXPECT_EQ(FMessages->Texts(QStringLiteral("AskYesNoCancel")).size(), 1);
}

TEST_F(TfrmMain2Test, removing_a_project_drops_its_pending_run_changes)
{
    const int first = AddProject(QStringLiteral("First"));
    const int second = AddProject(QStringLiteral("Second"));
    TfrmMain2 window;
    ShowWithCurrent(window, first);
    DoubleClickRow(Runs(window), 0);
    FMessages->PlanAnswer(true);
    Click(window, "btnRemoveProject");
    // Removal makes the second project current while a toggle is pending. The usual question is
    // left out, because the changed run belongs to the project being removed.
    EXPECT_TRUE(FMessages->Texts(QStringLiteral("AskYesNoCancel")).isEmpty());
    EXPECT_EQ(CurrentID(window), second);
    // The runs of the next project must all be checked: the dropped change may not pass to the
    // project that takes over the current row.
    EXPECT_EQ(Selection(Runs(window)), QList<Qt::CheckState>(RowCount(Runs(window)), Qt::Checked));
    // The removal itself is still pending, so closing asks, and Yes carries it out. Only the first
    // project may be gone after that.
    FMessages->PlanYesNoCancel(TYesNoCancel::Yes);
    Click(window, "btnClose");
    EXPECT_EQ(ProjectRows(first), 0);
    EXPECT_EQ(ProjectRows(second), 1);
    EXPECT_EQ(RunsNotSelected(second), 0);
}

TEST_F(TfrmMain2Test, a_removed_project_goes_from_store_and_disk_at_the_save)
{
    const int added = AddProject(QStringLiteral("Doomed"));
    const QString directory = dmPlovaADO->Projects().GetProject(added)->GetPath();
    ASSERT_TRUE(QFileInfo::exists(directory));
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    const int rows = RowCount(Projects(window));

    // The declined question comes first and must leave the row in place. Both questions are
    // recorded, hence the two equal texts below.
    FMessages->PlanAnswer(false);
    Click(window, "btnRemoveProject");
    EXPECT_EQ(RowCount(Projects(window)), rows);

    FMessages->PlanAnswer(true);
    Click(window, "btnRemoveProject");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Ask")), QStringList(2, QStringLiteral("Are you sure?")));
    EXPECT_EQ(RowCount(Projects(window)), rows - 1);
    EXPECT_FALSE(Column(Projects(window), 0).contains(QString::number(added)));
    // Up to the save the removal affects the grid only: the stored row and the directory are both
    // still there. The save then deletes the project, its runs and its directory together.
    EXPECT_EQ(ProjectRows(added), 1);
    EXPECT_TRUE(QFileInfo::exists(directory));

    Click(window, "btnSave");
    EXPECT_EQ(ProjectRows(added), 0);
    EXPECT_EQ(StoredRuns(added), 0);
    EXPECT_FALSE(QFileInfo::exists(directory));
    EXPECT_EQ(RowCount(Projects(window)), rows - 1);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")), QStringList{cSaved});
}

TEST_F(TfrmMain2Test, a_removed_run_row_is_deleted_from_the_store_when_saved)
{
    const int added = AddProject(QStringLiteral("Trimmed"));
    const int before = StoredRuns(added);
    // With one run the button would take the other path, which removes the whole project at once.
    ASSERT_GT(before, 1);
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    QTableView *runs = Runs(window);
    const int rows = RowCount(runs);
    ClickRow(runs, 1);
    // Caption and ID are read before the removal, since row 1 shows another run afterwards.
    const QString caption = CellText(runs, 1, 1);
    const int runID = CellText(runs, 1, 0).toInt();
    FMessages->PlanAnswer(true);
    Click(window, "btnRemoveRun");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Ask")),
              QStringList{QStringLiteral("Remove run: %1 ?").arg(caption)});
    EXPECT_EQ(RowCount(runs), rows - 1);
    EXPECT_EQ(StoredRuns(added), before);

    Click(window, "btnSave");
    EXPECT_EQ(StoredRuns(added), before - 1);
    // The status rows of the run have to go with it, or they would refer to a run that no longer
    // exists.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM RunStatus WHERE RunID = ?"), {runID}), 0);
    EXPECT_EQ(RowCount(Runs(window)), rows - 1);
}

TEST_F(TfrmMain2Test, removing_the_only_run_removes_the_project_at_once)
{
    const int added = AddProject(QStringLiteral("Single"));
    KeepOneRun(added);
    const QString directory = dmPlovaADO->Projects().GetProject(added)->GetPath();
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    ASSERT_EQ(RowCount(Runs(window)), 1);
    const int rows = RowCount(Projects(window));

    FMessages->PlanAnswer(false);
    Click(window, "btnRemoveRun");
    EXPECT_EQ(ProjectRows(added), 1);

    FMessages->PlanAnswer(true);
    Click(window, "btnRemoveRun");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Confirm")),
              QStringList(2, QStringLiteral("Remove of last run of the project includes removal of the whole "
                                            "project. Are you sure?")));
    // Checked without a press of the save button: unlike other removals, this one reaches the
    // store and the disk immediately. That is why no save message appears and closing needs no
    // planned answer.
    EXPECT_EQ(ProjectRows(added), 0);
    EXPECT_EQ(StoredRuns(added), 0);
    EXPECT_FALSE(QFileInfo::exists(directory));
    EXPECT_EQ(RowCount(Projects(window)), rows - 1);
    EXPECT_TRUE(FMessages->Texts(QStringLiteral("Information")).isEmpty());
    Click(window, "btnClose");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TfrmMain2Test, a_refused_removal_of_the_last_run_keeps_the_project_in_both_grids)
{
    const int added = AddProject(QStringLiteral("Contested"));
    KeepOneRun(added);
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    const int rows = RowCount(Projects(window));
    // Another user saves the project meanwhile.
    dmPlovaADO->Execute(
        QStringLiteral("UPDATE Projects SET ChangeCount = ChangeCount + 1 WHERE ProjectID = ?"), {added});

    FMessages->PlanAnswer(true);
    Click(window, "btnRemoveRun");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              QStringList{QStringLiteral("The project \"Contested\" was changed by another user since you "
                                         "opened it. Reload it and make your change again.")});
    EXPECT_EQ(ProjectRows(added), 1);
    EXPECT_EQ(StoredRuns(added), 1);
    EXPECT_EQ(RowCount(Projects(window)), rows);
    EXPECT_EQ(CurrentID(window), added);
    EXPECT_EQ(RowCount(Runs(window)), 1);
}

TEST_F(TfrmMain2Test, the_last_run_left_in_the_grid_takes_the_project_with_it)
{
    const int added = AddProject(QStringLiteral("Emptied"));
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    // Every pass asks once, so every pass plans one answer. These removals are still pending when
    // the loop ends: the store holds all runs while the grid shows one. The final click therefore
    // proves that the grid's count decides, and that the runs still stored go along with the
    // project.
    while (RowCount(Runs(window)) > 1) {
        FMessages->PlanAnswer(true);
        Click(window, "btnRemoveRun");
    }
    FMessages->PlanAnswer(true);
    Click(window, "btnRemoveRun");
    EXPECT_EQ(ProjectRows(added), 0);
    EXPECT_EQ(StoredRuns(added), 0);
    EXPECT_FALSE(Column(Projects(window), 0).contains(QString::number(added)));
}

TEST_F(TfrmMain2Test, copy_project_stores_a_copy_under_the_new_name)
{
    const int source = AddProject(QStringLiteral("Source"));
    TfrmMain2 window;
    ShowWithCurrent(window, source);
    const int rows = RowCount(Projects(window));
    QString proposed;
    // Registered before the click, because the click does not return until the modal dialog is
    // closed. A failed ASSERT inside the handler leaves the handler only, not the test.
    WhenModal(&window, [&](QWidget *modal) {
        auto *dialog = qobject_cast<TfrmCopyProject *>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Copy Project"));
        auto *name = Child<QLineEdit>(*dialog, "edtNewName");
        proposed = name->text();
        // Selects the proposed name so that the typing replaces it instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Duplicate"));
        QTest::mouseClick(Child<QPushButton>(*dialog, "btnOK"), Qt::LeftButton);
    });
    Click(window, "btnCopyProject");
    EXPECT_EQ(proposed, QStringLiteral("Copy_of_Source"));

    // Filled by the call below, which returns false for a name in use and hands back the ID of the
    // project that has it.
    int copyID = 0;
    EXPECT_FALSE(dmPlovaADO->Projects().IsUniqueProjectName(QStringLiteral("Duplicate"), copyID));
    EXPECT_EQ(StoredRuns(copyID), StoredRuns(source));
    EXPECT_TRUE(QFileInfo::exists(QDir(cProjectsPath).filePath(QStringLiteral("Duplicate"))));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")).last(),
              QStringLiteral("New project created: Duplicate"));
    EXPECT_EQ(RowCount(Projects(window)), rows + 1);
    EXPECT_TRUE(Column(Projects(window), 1).contains(QStringLiteral("Duplicate")));
    // The new copy has the highest ID and so the last row. Its description was left as proposed,
    // with the prefix before the source's text.
    EXPECT_EQ(Column(Projects(window), 2).value(RowCount(Projects(window)) - 1),
              QStringLiteral("Copy_of_made by the test"));
}

TEST_F(TfrmMain2Test, a_copy_under_a_taken_or_refused_name_stores_nothing)
{
    const int source = AddProject(QStringLiteral("Source"));
    // Taken after the source project was stored, so comparing it at the end covers every user
    // table and shows even a partly written copy.
    const QStringList before = TPlovaDatabase::UserTableContents();
    TfrmMain2 window;
    ShowWithCurrent(window, source);
    FMessages->PlanAnswer(true);
    // "SOURCE" differs from the stored "Source" in case only and still counts as taken, so names
    // are compared without regard to case. Just this first name uses the planned answer; the
    // second is refused with a plain error.
    for (const QString &newName : {QStringLiteral("SOURCE"), QStringLiteral("bad+name")}) {
        WhenModal(&window, [newName](QWidget *modal) {
            auto *name = Child<QLineEdit>(*modal, "edtNewName");
            name->setText(newName);
            QTest::mouseClick(Child<QPushButton>(*modal, "btnOK"), Qt::LeftButton);
        });
        Click(window, "btnCopyProject");
    }
    EXPECT_EQ(FMessages->Texts(QStringLiteral("ErrorOkCancel")),
              QStringList{QStringLiteral("New project name is not unique.")});
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              (QStringList{QStringLiteral("Failed to make a copy of the project."),
                           QStringLiteral("invalid characters: <space> = / \\ ( ) * : ? \" < > | , . ")}));
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_FALSE(QFileInfo::exists(QDir(cProjectsPath).filePath(QStringLiteral("bad+name"))));
}

TEST_F(TfrmMain2Test, a_copy_with_a_line_break_or_without_room_for_its_directory_stores_nothing)
{
    const int source = AddProject(QStringLiteral("Source"));
    const QString blocked = QDir(cProjectsPath).filePath(QStringLiteral("Blocked"));
    // An ordinary file under the project's name stands where the directory should be, so the
    // directory cannot be created. The temporary QFile closes at the end of the statement and
    // leaves the file on disk.
    ASSERT_TRUE(QFile(blocked).open(QIODevice::WriteOnly));
    const QStringList before = TPlovaDatabase::UserTableContents();
    TfrmMain2 window;
    ShowWithCurrent(window, source);
    const std::pair<QString, QString> attempts[] = {{QStringLiteral("Lines"), QStringLiteral("two\nlines")},
                                                    {QStringLiteral("Blocked"), QStringLiteral("fine")}};
    for (const auto &[newName, newDescription] : attempts) {
        // The names are captured through initialisers because C++17 does not let a lambda capture
        // a structured binding directly.
        WhenModal(&window, [newName = newName, newDescription = newDescription](QWidget *modal) {
            Child<QLineEdit>(*modal, "edtNewName")->setText(newName);
            Child<QLineEdit>(*modal, "edtNewDescription")->setText(newDescription);
            QTest::mouseClick(Child<QPushButton>(*modal, "btnOK"), Qt::LeftButton);
        });
        Click(window, "btnCopyProject");
    }
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              (QStringList{QStringLiteral("invalid characters: <space> = / \\ ( ) * : ? \" < > | , . "),
                           QStringLiteral("Cannot create the directory ") + blocked}));
    // Neither "Created runs" nor "New project created".
    EXPECT_TRUE(FMessages->Texts(QStringLiteral("Information")).isEmpty());
    // The second attempt fails at the directory, yet no table may differ: either the copy exists
    // with its directory or nothing is stored.
    EXPECT_EQ(TPlovaDatabase::UserTableContents(), before);
    EXPECT_TRUE(QFileInfo(blocked).isFile());
}

TEST_F(TfrmMain2Test, copy_with_pending_changes_asks_first_and_cancel_abandons_it)
{
    const int source = AddProject(QStringLiteral("Source"));
    TfrmMain2 window;
    ShowWithCurrent(window, source);
    DoubleClickRow(Runs(window), 0);
    const int projects = ListedProjects();
    bool dialogShown = false;
    // Set once, ahead of both clicks. The first click ends at the question, so the dialog appears
    // at the second, where it is rejected.
    WhenModal(&window, [&](QWidget *modal) {
        dialogShown = true;
        qobject_cast<QDialog *>(modal)->reject();
    });
    FMessages->PlanAnswer(false);
    Click(window, "btnCopyProject");
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Confirm")),
              QStringList{QStringLiteral("Projects or Runs are modified, do you want to save first?")});
    // Declining abandons the copy and does not save on the way: the toggle is still pending in the
    // window.
    EXPECT_EQ(RunsNotSelected(source), 0);

    // OK saves first, then the dialog comes; cancelling it copies nothing.
    FMessages->PlanAnswer(true);
    Click(window, "btnCopyProject");
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(RunsNotSelected(source), 1);
    EXPECT_EQ(ListedProjects(), projects);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")), QStringList{cSaved});
}

TEST_F(TfrmMain2Test, the_copy_dialog_proposes_names_and_limits_typing)
{
    const QString twenty = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    TfrmCopyProject dialog(twenty, QStringLiteral("old"));
    dialog.show();
    auto *name = Child<QLineEdit>(dialog, "edtNewName");
    EXPECT_EQ(Child<QLineEdit>(dialog, "edtName")->text(), twenty);
    EXPECT_TRUE(Child<QLineEdit>(dialog, "edtName")->isReadOnly());
    EXPECT_EQ(dialog.NewName(), QStringLiteral("Copy_of_") + twenty);
    // The prefix has 8 characters, so 8 + 20 = 28. The proposal may exceed the limit of 20 that
    // applies to typing and must not be cut off.
    EXPECT_EQ(dialog.NewName().size(), 28);
    EXPECT_EQ(dialog.NewDescription(), QStringLiteral("Copy_of_old"));
    // Accepts the dialog's own focus widget as well, since the application reports none while the
    // window is not active.
    EXPECT_EQ(QApplication::focusWidget() == name || dialog.focusWidget() == name, true);

    // Moves the cursor to the end without selecting. With text still selected, the typed letter
    // would replace it and shorten the name instead of being refused.
    name->end(false);
    QTest::keyClick(name, Qt::Key_X);
    EXPECT_EQ(dialog.NewName().size(), 28);
    name->clear();
    QTest::keyClicks(name, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    // Of the 26 letters typed, the first 20 are kept and the rest are ignored.
    EXPECT_EQ(dialog.NewName(), QStringLiteral("abcdefghijklmnopqrst"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("ab"));
    // Sends the accented letter as a key event with its text given outright. The field ignores it
    // but goes on accepting input, so the name ends as "abc".
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QStringLiteral("\u00e9"), Qt::NoModifier);
    QTest::keyClicks(name, QStringLiteral("c"));
    EXPECT_EQ(dialog.NewName(), QStringLiteral("abc"));
}

TEST_F(TfrmMain2Test, view_report_shows_the_report_or_says_it_is_missing)
{
    const int added = AddProject(QStringLiteral("Reported"));
    const QString directory = dmPlovaADO->Projects().GetProject(added)->GetPath();
    // A stored path may end in a separator; the report name does not double it.
    dmPlovaADO->Execute(QStringLiteral("UPDATE Projects SET Path = ? WHERE ProjectID = ?"),
                        {directory + QLatin1Char('/'), added});
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    Click(window, "btnViewReport");
    EXPECT_EQ(FMessages->Texts(),
              QStringList{QStringLiteral(
                  "Report not available. Please create it with aid 'Export ORBIK input...' button")});

    // The report's name is built from the project's name and stands directly in its directory. The
    // expected path has a single separator, although the stored path now ends in one.
    const QString report = directory + QStringLiteral("/Reported_report.txt");
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("report\r\n");
    // Closed before the window opens the report, so that the text is on disk by then.
    file.close();
    QString shown;
    WhenModal(&window, [&](QWidget *modal) {
        auto *view = qobject_cast<TfrmFileView *>(modal);
        ASSERT_NE(view, nullptr);
        shown = view->FileName();
        view->reject();
    });
    Click(window, "btnViewReport");
    EXPECT_EQ(shown, report);
}

TEST_F(TfrmMain2Test, the_run_grid_sorts_by_a_clicked_column_and_a_third_click_undoes_it)
{
    const int added = AddProject(QStringLiteral("Sorted"));
    TfrmMain2 window;
    ShowWithCurrent(window, added);
    QTableView *runs = Runs(window);
    const QStringList runOrder = Column(runs, 0);
    QStringList ascending = Column(runs, 1);
    ascending.sort();
    // Makes sure that the descending order differs from the unsorted one. If they were equal, the
    // second click could not be told from the third.
    ASSERT_NE(QStringList(ascending.crbegin(), ascending.crend()), Column(runs, 1));

    // Three clicks on the same header go through ascending, descending and back to the order in
    // which the runs were first listed.
    ClickHeader(runs, 1);
    EXPECT_EQ(Column(runs, 1), ascending);
    ClickHeader(runs, 1);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(Column(runs, 1), descending);
    ClickHeader(runs, 1);
    EXPECT_EQ(Column(runs, 0), runOrder);

    // Sorted rows keep their runs: a toggled row is stored for its own run.
    ClickHeader(runs, 1);
    // Row 0 now shows whichever run sorts first, so its ID is read from the grid. A save that went
    // by row number would mark a different run, and the count by RunID would be 0.
    const int runID = CellText(runs, 0, 0).toInt();
    DoubleClickRow(runs, 0);
    Click(window, "btnSave");
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Runs WHERE RunID = ? AND SelectedForExport = 'NO'"),
                    {runID}),
              1);
    EXPECT_EQ(RunsNotSelected(added), 1);
}

TEST_F(TfrmMain2Test, the_substance_test_accepts_complete_substances_only)
{
    TfrmMain2 window;
    // Called on a window that is not shown, since the test of a substance does not depend on the
    // grids being visible.
    EXPECT_TRUE(window.CheckSubstanceComplete(cExampleA));
    EXPECT_TRUE(FMessages->Texts().isEmpty());

    EXPECT_FALSE(window.CheckSubstanceComplete(QStringLiteral("{00000000-0000-0000-0000-000000000000}")));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")), QStringList{QStringLiteral("Unknown substance.")});

    bool libraryWindowShown = false;
    WhenModal(&window, [&](QWidget *modal) {
        libraryWindowShown = true;
        qobject_cast<QDialog *>(modal)->reject();
    });
    EXPECT_FALSE(window.CheckSubstanceComplete(cExampleE));
    EXPECT_TRUE(libraryWindowShown);
    // Still the one message from the unknown substance: an incomplete one opens the library window
    // instead of reporting an error, and the result is false after that window is rejected.
    EXPECT_EQ(FMessages->Texts().size(), 1);
}

TEST_F(TfrmMain2Test, export_writes_the_chosen_outputs_and_keeps_the_project_row)
{
    const int exported = AddProject(QStringLiteral("Exported"));
    // As at start-up: the example substance is complete, so its runs may be exported.
    UpdateRunStatusForAllProjects();
    TfrmMain2 window;
    ShowWithCurrent(window, exported);
    auto *button = Child<QPushButton>(window, "btnExport");
    ASSERT_TRUE(button->isEnabled());
    const QString path = QDir(cProjectsPath).filePath(QStringLiteral("Exported"));
    bool optionsShown = false;
    WhenModal(&window, [&](QWidget *modal) {
        auto *dialog = qobject_cast<TfrmProjectFiles *>(modal);
        ASSERT_NE(dialog, nullptr);
        optionsShown = true;
        EXPECT_EQ(Child<QLineEdit>(*dialog, "edtPath")->text(), path);
        // Neither model is installed here: the report and the KAVREN tables only.
        EXPECT_FALSE(Child<QCheckBox>(*dialog, "chkPRZM")->isEnabled());
        EXPECT_FALSE(Child<QCheckBox>(*dialog, "chkMACRO")->isEnabled());
        QTest::mouseClick(Child<QPushButton>(*dialog, "btnOK"), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_TRUE(optionsShown);
    // The complete message list has one entry, so the export raised no question or error besides
    // its closing report.
    EXPECT_EQ(FMessages->Texts(), QStringList{QStringLiteral("Saved all files at subdirectory ") + path});
    EXPECT_TRUE(QFileInfo::exists(QDir(path).filePath(QStringLiteral("Exported_report.txt"))));
    // The directories for all three outputs are created, including those for the two models whose
    // boxes are disabled.
    for (const char *dir : {"KAVREN", "PRZM", "MACRO"})
        EXPECT_TRUE(QFileInfo(QDir(path).filePath(QLatin1String(dir))).isDir()) << dir;
    EXPECT_EQ(CurrentID(window), exported);
    // A busy cursor set during the export must be taken back; left in place, it would stay over
    // the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
