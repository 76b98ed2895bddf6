/*
 * Drives TfrmInfo, a window with tabs for crops, scenarios and waterbody types, and compares its
 * tables, titles and print text with known reference data. The constructor argument selects the
 * tab shown at the start. The fixture connects the global dmPlovaADO to the database in its own
 * program folder, which has to happen before a window is built. Tests that click show the window
 * first, then use the Click helpers and read the tables again through TableRows. Map pictures are
 * written into the same folder, so each test decides which maps exist.
 */
#include <db/tdmplovaado.h>
#include <ui/tfrminfo.h>
#include <ui/tfrmsitemap.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>
#include <support/windowinput.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The first crop scenarios of "Cereals, spring" in the reference data:
// scenario, weather station, emergence, harvest.
const QVector<QStringList> cSpringCerealRows = {
    {"D1_Ditch", "Station D1", "5-Apr", "20-Aug"},   {"D1_Stream", "Station D1", "5-Apr", "20-Aug"},
    {"D2_Ditch", "Station D2", "12-Apr", "27-Aug"},  {"D2_Stream", "Station D2", "12-Apr", "27-Aug"},
    {"D3_Ditch", "Station D3", "19-Apr", "3-Sep"},   {"D4_Pond", "Station D4", "29-Mar", "13-Aug"},
    {"D4_Stream", "Station D4", "29-Mar", "13-Aug"}, {"D5_Pond", "Station D5", "8-Mar", "22-Jul"},
    {"D5_Stream", "Station D5", "8-Mar", "22-Jul"},  {"R1_Pond", "Station R1", "22-Mar", "6-Aug"},
    {"R1_Stream", "Station R1", "22-Mar", "6-Aug"},  {"R4_Stream", "Station R4", "15-Mar", "29-Jul"},
};

// Owns the folder and the global data module for the length of one test. Windows are locals of the
// test bodies, so they are gone before the data module is reset.
class TfrmInfoTest : public ::testing::Test
{
protected:
    TfrmInfoTest()
    {
        // The members are constructed before this body runs, so FFolder can already supply the
        // path of the database.
        dmPlovaADO = std::make_unique<TdmPlovaADO>();
        dmPlovaADO->Connect(FFolder.Database());
    }
    // Resets the data module while FFolder still exists, because members are destroyed only after
    // the destructor body. Without this the global would keep a module connected to the folder's
    // database beyond the test.
    ~TfrmInfoTest() override { dmPlovaADO.reset(); }

    static QVector<QStringList> TableRows(const QTableWidget &table)
    {
        QVector<QStringList> rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList texts;
            // QTableWidget returns null for a cell that was never given an item; such a cell is
            // read as an empty text.
            for (int column = 0; column < table.columnCount(); ++column)
                texts << (table.item(row, column) ? table.item(row, column)->text() : QString());
            rows << texts;
        }
        return rows;
    }

    // Needs a header item on every column, because the returned pointer is used directly.
    static QStringList Headers(const QTableWidget &table)
    {
        QStringList headers;
        for (int column = 0; column < table.columnCount(); ++column)
            headers << table.horizontalHeaderItem(column)->text();
        return headers;
    }

    static void ClickCrop(const TfrmInfo &window, const QString &caption)
    {
        auto *crops = Child<QListWidget>(window, "lstCrops");
        // Only the full caption matches, so "Cereals" alone would find nothing and stop the helper
        // here.
        const QList<QListWidgetItem *> found = crops->findItems(caption, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        // The click goes to a position in the viewport, so an item further down the list has to be
        // scrolled into view before its rectangle is taken.
        crops->scrollToItem(found.first());
        QTest::mouseClick(crops->viewport(), Qt::LeftButton, {},
                          crops->visualItemRect(found.first()).center());
    }

    // On the indicator: a radio button takes clicks on its indicator and text only.
    static void ClickRadio(const TfrmInfo &window, const char *name)
    {
        auto *button = Child<QRadioButton>(window, name);
        // Without a point, mouseClick would hit the centre of the button, which in a wide button
        // can lie to the right of the text. Six pixels from the left edge falls on the indicator.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    static void ClickLocation(const TfrmInfo &window, const QString &caption)
    {
        auto *locations = Child<QTableWidget>(window, "grdLocations");
        // Searches all columns of the table, so the check on the size also ensures that the
        // caption stands in just one cell.
        const QList<QTableWidgetItem *> found = locations->findItems(caption, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        locations->scrollToItem(found.first());
        QTest::mouseClick(locations->viewport(), Qt::LeftButton, {},
                          locations->visualItemRect(found.first()).center());
    }

    // A picture of one colour, so that a test can tell it on screen.
    void WriteMap(const QString &code, const QColor &color)
    {
        // Creates the missing folders too, and does nothing harmful when they are already there.
        QDir().mkpath(FFolder.File(QStringLiteral("Data/Maps")));
        // The format has no transparency and BMP keeps colours exactly, so the pixel read back on
        // screen can be compared for equality.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(color);
        ASSERT_TRUE(picture.save(FFolder.File(QStringLiteral("Data/Maps/%1.bmp").arg(code)), "BMP"));
    }

    TTestProgramFolder FFolder;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(TfrmInfoTest, opens_on_the_crop_tab_with_the_first_crop_selected)
{
    // The window is never shown in this test: the constructor alone has to select the crop and
    // fill the lists.
    TfrmInfo window(0);
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Informs on predefined features of ORBIK Surface Water Scenarios."));
    auto *pages = Child<QTabWidget>(window, "pgcInfo");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ((QStringList{pages->tabText(0), pages->tabText(1), pages->tabText(2)}),
              (QStringList{"Crops", "Scenario", "Waterbody Types"}));

    auto *crops = Child<QListWidget>(window, "lstCrops");
    ASSERT_EQ(crops->count(), 25);
    // Samples the first entry, one further down and the last, which pins the order without listing
    // all 25.
    EXPECT_EQ(crops->item(0)->text(), QStringLiteral("Cereals, winter"));
    EXPECT_EQ(crops->item(3)->text(), QStringLiteral("Cereals, spring"));
    EXPECT_EQ(crops->item(24)->text(), QStringLiteral("Vines, late applns"));
    EXPECT_EQ(crops->currentRow(), 0);
    EXPECT_EQ(Child<QGroupBox>(window, "grpScenariosWith")->title(),
              QStringLiteral(" Scenarios with Cereals, winter"));
    // Winter cereals are harvested in the following year; the date shows only day and month.
    const QVector<QStringList> rows = TableRows(*Child<QTableWidget>(window, "grdLocationsWithCrops"));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first(), (QStringList{"D1_Ditch", "Station D1", "20-Oct", "15-Aug"}));
}

TEST_F(TfrmInfoTest, crop_table_columns_are_as_wide_as_designed_or_as_their_texts)
{
    TfrmInfo window(0);
    window.show();
    // Fills the table with known rows, so that the widths are measured against real texts.
    ClickCrop(window, QStringLiteral("Cereals, spring"));
    auto *table = Child<QTableWidget>(window, "grdLocationsWithCrops");
    EXPECT_EQ(Headers(*table),
              (QStringList{"Scenario", "Weather station", "Emergence date", "Harvest date"}));
    const int designed[] = {70, 105, 89, 89};
    // The last column stretches over the rest of the table.
    for (int column = 0; column < 3; ++column) {
        // A lower bound and not an exact width, since a wider font may need more room than the
        // design gives. The checks below add the cell texts and the header as further lower
        // bounds.
        EXPECT_GE(table->columnWidth(column), designed[column]) << column;
        for (int row = 0; row < table->rowCount(); ++row) {
            EXPECT_GT(table->columnWidth(column),
                      table->fontMetrics().horizontalAdvance(table->item(row, column)->text()))
                << row << "," << column;
        }
        EXPECT_GE(table->columnWidth(column), table->horizontalHeader()->sectionSizeHint(column)) << column;
    }
    EXPECT_GE(table->columnWidth(3), designed[3]);
}

TEST_F(TfrmInfoTest, choosing_a_crop_lists_its_first_crop_scenarios)
{
    TfrmInfo window(0);
    window.show();
    ClickCrop(window, QStringLiteral("Cereals, spring"));
    EXPECT_EQ(Child<QGroupBox>(window, "grpScenariosWith")->title(),
              QStringLiteral(" Scenarios with Cereals, spring"));
    // Compares the whole table, so rows left over from the crop selected at the start would fail
    // the test as well.
    EXPECT_EQ(TableRows(*Child<QTableWidget>(window, "grdLocationsWithCrops")), cSpringCerealRows);
}

TEST_F(TfrmInfoTest, a_crop_that_is_also_second_crop_is_listed_once_per_scenario)
{
    TfrmInfo window(0);
    window.show();
    // This crop can be grown as first and as second crop in the same scenario, which could give
    // two rows for it; each scenario must still appear once.
    ClickCrop(window, QStringLiteral("Vegetables, leafy"));
    QStringList scenarios;
    for (const QStringList &row : TableRows(*Child<QTableWidget>(window, "grdLocationsWithCrops")))
        scenarios << row.first();
    EXPECT_EQ(scenarios.count(QStringLiteral("D6_Ditch")), 1);
    EXPECT_EQ(scenarios.count(QStringLiteral("R3_Stream")), 1);
}

TEST_F(TfrmInfoTest, print_text_of_a_crop_holds_its_id_and_scenario_table)
{
    TfrmInfo window(0);
    window.show();
    ClickCrop(window, QStringLiteral("Cereals, spring"));

    // The number is the crop's ID, not its position: this crop is at index 3 in the list. The
    // column headings also differ in capitals from those of the table on screen.
    QStringList expected = {QString(), QStringLiteral("     Crop: 4"), QString(),
                            QString::asprintf("     %-10s %-20s %-20s %-20s", "Scenario", "Weather Station",
                                              "Emergence Date", "Harvest Date")};
    for (const QStringList &row : cSpringCerealRows) {
        // Each value is padded on the right, so "D1_Ditch" gets two blanks to fill ten places and
        // one more as separator. The last column is padded too, so the lines end in blanks that
        // belong to the expected text.
        expected << QString::asprintf("     %-10s %-20s %-20s %-20s", qPrintable(row[0]), qPrintable(row[1]),
                                      qPrintable(row[2]), qPrintable(row[3]));
    }
    // Joining puts line breaks between the lines only, so the print text must not end with one.
    EXPECT_EQ(window.CropPrintText(), expected.join(QLatin1Char('\n')));
}

TEST_F(TfrmInfoTest, print_text_follows_the_selected_crop)
{
    TfrmInfo window(0);
    window.show();
    ClickCrop(window, QStringLiteral("Hops"));
    const QStringList lines = window.CropPrintText().split(QLatin1Char('\n'));
    // An empty line, the crop, another empty line and the headings make four, which leaves two
    // scenarios for this crop.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1], QStringLiteral("     Crop: 7"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("     R1_Pond    Station R1           18-Mar ")));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("     R1_Stream  Station R1")));
}

TEST_F(TfrmInfoTest, scenario_tab_shows_crops_and_waterbodies_of_the_selected_location)
{
    TfrmInfo window(1);
    window.show();
    EXPECT_EQ(Child<QTabWidget>(window, "pgcInfo")->currentIndex(), 1);
    auto *locations = Child<QTableWidget>(window, "grdLocations");
    EXPECT_EQ(Headers(*locations), (QStringList{"Scenario", "Type", "Weather station"}));
    ASSERT_EQ(locations->rowCount(), 15);
    EXPECT_EQ(TableRows(*locations).first(), (QStringList{"D1_Ditch", "drainage", "Station D1"}));
    // The first location is selected from the start, before any click.
    EXPECT_EQ(Child<QGroupBox>(window, "grpCropsAt")->title(), QStringLiteral(" Crops at D1_Ditch "));

    ClickLocation(window, QStringLiteral("R3_Stream"));
    // Reads the row through currentRow, which shows that the click moved the selection and not
    // only the title.
    EXPECT_EQ(TableRows(*locations)[locations->currentRow()],
              (QStringList{"R3_Stream", "runoff", "Station R3"}));
    EXPECT_EQ(Child<QGroupBox>(window, "grpCropsAt")->title(), QStringLiteral(" Crops at R3_Stream "));
    const QVector<QStringList> crops = TableRows(*Child<QTableWidget>(window, "grdCropsAtLocation"));
    EXPECT_EQ(crops.size(), 21);
    EXPECT_TRUE(crops.contains(QStringList{"Maize", "YES"}));
    EXPECT_TRUE(crops.contains(QStringList{"Cereals, winter", "NO"}));
    // Spring cereals have no row for R3_Stream in cSpringCerealRows, so they must not turn up here
    // with "NO"; crops that do not belong to the location are left out instead.
    EXPECT_FALSE(crops.contains(QStringList{"Cereals, spring", "NO"}));
    auto *waterbodies = Child<QListWidget>(window, "lstWaterbodyTypes");
    ASSERT_EQ(waterbodies->count(), 1);
    EXPECT_EQ(waterbodies->item(0)->text(), QStringLiteral("R3_Stream"));
    EXPECT_EQ(Child<QPushButton>(window, "btnShowMap")->text(), QStringLiteral("Show &Map"));
}

TEST_F(TfrmInfoTest, opening_on_the_waterbody_tab_shows_the_ditch_scenarios_at_once)
{
    // No click and no show: starting on this tab must already fill the table for the type that is
    // checked.
    TfrmInfo window(2);
    EXPECT_EQ(Child<QTabWidget>(window, "pgcInfo")->currentIndex(), 2);
    EXPECT_TRUE(Child<QRadioButton>(window, "rbtDitch")->isChecked());
    const QVector<QStringList> expected = {{"D1_Ditch", "variable water depth", "Station D1"},
                                           {"D2_Ditch", "variable water depth", "Station D2"},
                                           {"D3_Ditch", "variable water depth", "Station D3"},
                                           {"D6_Ditch", "variable water depth", "Station D6"}};
    EXPECT_EQ(TableRows(*Child<QTableWidget>(window, "grdScenarios")), expected);
}

TEST_F(TfrmInfoTest, choosing_a_waterbody_type_lists_its_scenarios)
{
    TfrmInfo window(2);
    window.show();
    ClickRadio(window, "rbtPond");
    const QVector<QStringList> ponds = {{"D4_Pond", "constant water depth", "Station D4"},
                                        {"D5_Pond", "constant water depth", "Station D5"},
                                        {"R1_Pond", "constant water depth", "Station R1"}};
    EXPECT_EQ(TableRows(*Child<QTableWidget>(window, "grdScenarios")), ponds);

    // Clicked after the ponds, so the exact list also shows that the table is replaced and not
    // added to. The 4 ditches, 3 ponds and 8 streams together make up the 15 locations of the
    // scenario tab.
    ClickRadio(window, "rbtStream");
    QStringList streams;
    for (const QStringList &row : TableRows(*Child<QTableWidget>(window, "grdScenarios")))
        streams << row.first();
    EXPECT_EQ(streams, (QStringList{"D1_Stream", "D2_Stream", "D4_Stream", "D5_Stream", "R1_Stream",
                                    "R2_Stream", "R3_Stream", "R4_Stream"}));
}

TEST_F(TfrmInfoTest, map_file_is_the_code_before_the_first_underscore)
{
    // No picture is written in this test, so the path is formed from the name alone, whether or
    // not the file exists.
    EXPECT_EQ(TfrmInfo::MapFile(QStringLiteral("R3_Stream")),
              FFolder.File(QStringLiteral("Data/Maps/R3.bmp")));
    EXPECT_EQ(TfrmInfo::MapFile(QStringLiteral("D1_Ditch_x")),
              FFolder.File(QStringLiteral("Data/Maps/D1.bmp")));
    // Without an underscore there is no code to take, and the result is empty instead of a path.
    EXPECT_EQ(TfrmInfo::MapFile(QStringLiteral("R3Stream")), QString());
}

TEST_F(TfrmInfoTest, show_map_without_the_picture_says_there_is_none)
{
    // A map of another scenario makes the folder exist, so the message can only be due to the
    // missing picture for R3.
    WriteMap(QStringLiteral("R1"), Qt::red);
    TfrmInfo window(1);
    window.show();
    ClickLocation(window, QStringLiteral("R3_Stream"));
    QTest::mouseClick(Child<QPushButton>(window, "btnShowMap"), Qt::LeftButton);
    EXPECT_EQ(FMessages->Texts(), QStringList{QStringLiteral("No map available of this scenario.")});
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Information")).size(), 1);
}

TEST_F(TfrmInfoTest, show_map_of_R3_Stream_opens_R3_bmp_in_the_site_map)
{
    WriteMap(QStringLiteral("R3"), QColor(0, 128, 255));
    TfrmInfo window(1);
    window.show();
    ClickLocation(window, QStringLiteral("R3_Stream"));

    // Both are filled from inside the timer callback. If it finds no site map they keep their
    // start values, an empty title and an invalid colour, and the checks at the end fail.
    QString title;
    QColor shown;
    // Runs inside the site map's modal loop: look at it, then close it.
    QTimer::singleShot(0, &window, [&] {
        // The cast gives null when another modal window, or none, is active, so the callback reads
        // only from a real site map.
        if (auto *siteMap = qobject_cast<TfrmSiteMap *>(QApplication::activeModalWidget())) {
            title = siteMap->windowTitle();
            const QPixmap map = siteMap->findChild<QLabel *>(QStringLiteral("imgMap"))->pixmap();
            shown = map.toImage().pixelColor(5, 5);
            // Ends the modal loop; until then the mouse click below does not return.
            siteMap->reject();
        }
    });
    // Must come after the timer is set up, since the click blocks while the site map is open. The
    // captured locals stay valid for the callback during that time.
    QTest::mouseClick(Child<QPushButton>(window, "btnShowMap"), Qt::LeftButton);

    // The title ends in a blank, which the exact comparison requires.
    EXPECT_EQ(title, QStringLiteral("Map of EU regional setting "));
    EXPECT_EQ(shown, QColor(0, 128, 255));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

TEST_F(TfrmInfoTest, close_button_closes_the_window)
{
    TfrmInfo window(0);
    window.show();
    auto *close = Child<QPushButton>(window, "btnClose");
    // The ampersand marks the shortcut letter; text() returns it although it is not drawn as a
    // character.
    EXPECT_EQ(close->text(), QStringLiteral("&Close"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
