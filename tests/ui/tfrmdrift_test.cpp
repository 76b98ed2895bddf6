// The drift calculator window, driven headless on the pristine reference data.
//
// Expected figures were worked out with python3 from the drift formulas and
// the reference rows, or come from the published regression table
// (support/tpublisheddrift.h), not from this code.
#include <ui/tfrmdrift.h>

#include <db/tdmplovaado.h>
#include <drift/driftformat.h>
#include <ui/ttranslations.h>

#include <support/qstringprinter.h>
#include <support/tpublisheddrift.h>
#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>
#include <support/windowchecks.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <memory>

namespace {

// Positions in the pristine lists.
constexpr int cFruitEarly = 12;

constexpr int cAerial = 25; // the first of the extra drift-calculator crops
constexpr int cPond = 1;
// Position n - 1 stands for n applications, since the list begins with "1": position 2 is "3" and
// position 7, the last, is "8 or more".
constexpr int cThreeApplications = 2;
constexpr int cEightOrMore = 7;
// Position 0 holds "ORBIK values", so the distances start at position 1; position 6 reads "10".
constexpr int cMitigation10m = 6;

// The outputs for the published row over the water surface from `nearEdge`
// to `farEdge` (m from the crop), `rate` g/ha in `depth` m of water.
QStringList PublishedOutputs(const TPublishedRegression &row, double nearEdge, double farEdge, double rate,
                             double depth)
{
    // The divisor 1000 joins two factors: 1 g/ha is 0.1 mg/m², and the drift is a percentage,
    // 0.01. With 1000 g/ha and a mean of 1.9274 the loading is 1.9274, and 0.3 m of water turns it
    // into 6.4246, worked out from the unrounded mean. The strings stand in the order of
    // TfrmDriftTest::Outputs; the lists are compared as wholes, so both must change together.
    const double mean = PublishedStripMean(row, nearEdge, farEdge);
    return {FormatFixed(nearEdge, 6, 2),
            FormatFixed(farEdge, 6, 2),
            FormatFixed(PublishedPointDrift(row, nearEdge), 8, 4),
            FormatFixed(PublishedPointDrift(row, farEdge), 8, 4),
            FormatFixed(mean, 8, 4),
            FormatFixed(rate * mean / 1000, 8, 4),
            FormatFixed(rate * mean / 1000 / depth, 8, 4)};
}

// Works the window much as a user does: Open builds and shows it, Choose and EnterRate send it key
// events, and Text, Outputs and Series read back what it shows. Widgets are found by object name,
// so a renamed widget breaks these tests even when the window looks the same. The key events go
// straight to the named widget and do not move the focus there.
class TfrmDriftTest : public ::testing::Test
{
protected:
    void SetUp() override { FDm.Connect(FFolder.Database()); }

    /// The window, shown, so that it has run its first activation.
    TfrmDrift &Open()
    {
        // A second call puts a new window in place of the first and destroys that one, so
        // references and widget pointers taken from the earlier window must not be used
        // afterwards.
        FWindow = std::make_unique<TfrmDrift>(FDm);
        FWindow->show();
        return *FWindow;
    }

    // A match needs both the name and the type T; QWidget serves where the exact type does not
    // matter. A miss is recorded as a failure and gives null. It is an EXPECT because the ASSERT
    // macros cannot be used in a function that returns a value.
    template<typename T> T *Child(const char *name)
    {
        T *child = FWindow->findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QString Text(const char *name) { return Child<QLineEdit>(name)->text(); }

    /// Chooses an item the way the keyboard does: to the top, then down.
    void Choose(const char *combo, int index)
    {
        // The selection passes through the items in between, and each step is a change of its own:
        // position 25 takes 25 steps from the top. Down stops at the last item, so an index past
        // the end fails the check below. That ASSERT leaves this method, not the calling test.
        auto *list = Child<QComboBox>(combo);
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), index) << combo;
    }

    void EnterRate(const QString &rate)
    {
        // Typing alone does not commit the rate. Callers send Return afterwards, on which a
        // QLineEdit emits editingFinished, as it does when the focus leaves it. An empty rate just
        // leaves the field cleared.
        auto *edit = Child<QLineEdit>("edtRate");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, rate);
    }

    /// The outputs of the deposition and loading groups.
    QStringList Outputs()
    {
        // The order is near and far edge, the drift at each, the mean between them, mass loading
        // and concentration. So mid(2) in the tests skips the distances, and mid(5) picks the two
        // figures that depend on the rate.
        QStringList texts;
        for (const char *name : {"edtDistanceCropDrift1", "edtDistanceCropDrift2", "edtDrift1", "edtDrift2",
                                 "edtDrift3", "edtMassLoading", "edtConcentration"})
            texts << Text(name);
        return texts;
    }

    /// True when `next` comes right after `field` in the distance line, with no more than a gap between.
    bool Follows(const char *field, const char *next)
    {
        // The line closes up when the window lays itself out again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // right() is x + width - 1, so widgets that touch have a gap of 1. A field at x 100 with
        // width 50 ends at 149, and a neighbour at 155 gives 6, which passes; an overlap gives
        // zero or less. Both positions count from the parent, so the two widgets must share one.
        const int gap = Child<QWidget>(next)->x() - Child<QWidget>(field)->geometry().right();
        return gap > 0 && gap <= 12;
    }

    QXYSeries *Series(const QString &name)
    {
        // An area series has no points of its own, so its upper edge, a line series, is returned
        // in its place. A name that matches nothing records a failure and gives null.
        for (QAbstractSeries *series : Child<QChartView>("chtDrift")->chart()->series()) {
            if (series->name() != name)
                continue;
            if (auto *area = qobject_cast<QAreaSeries *>(series))
                return area->upperSeries();
            return qobject_cast<QXYSeries *>(series);
        }
        ADD_FAILURE() << "no series " << name.toStdString();
        return nullptr;
    }

    // Members are destroyed in reverse order: the window first, then the connection it was given,
    // and last the folder with the database file. Keep this order of declaration, or the window
    // could outlive its data module and the connection its file.
    TTestProgramFolder FFolder;
    TScriptedMessages::TGuard FMessages;
    TdmPlovaADO FDm;
    std::unique_ptr<TfrmDrift> FWindow;
};

TEST_F(TfrmDriftTest, has_the_groups_lists_and_read_only_outputs_of_the_calculator)
{
    TfrmDrift &window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calculation of drift loading into surface water"));

    QStringList captions;
    for (const char *name : {"grpInput", "grpDimensions", "grpRegression", "grpDeposition", "grpLoading"})
        captions << Child<QGroupBox>(name)->title();
    EXPECT_EQ(captions,
              (QStringList{" Input ", " Info: Dimensions of receiving water body and field site (m) ",
                           " Info: Drift regression terms to provide overall 90th percentile drift data ",
                           " Output:  Drift deposition in water body per drift event ",
                           " Output:  Drift loading onto water body "}));
    EXPECT_TRUE(Child<QGroupBox>("grpInput")->isEnabled());
    for (const char *name : {"grpDimensions", "grpRegression", "grpDeposition", "grpLoading"})
        EXPECT_FALSE(Child<QGroupBox>(name)->isEnabled()) << name;

    QStringList numbers;
    for (int i = 0; i < Child<QComboBox>("cmbNumber")->count(); ++i)
        numbers << Child<QComboBox>("cmbNumber")->itemText(i);
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8 or more"}));
    auto *crops = Child<QComboBox>("cmbCrop");
    ASSERT_EQ(crops->count(), 29) << "the offered crops and the extra drift-calculator crops";
    EXPECT_EQ(crops->itemText(cFruitEarly), QStringLiteral("Pome/stone fruit, early applns"));
    EXPECT_EQ(crops->itemText(cAerial), QStringLiteral("Application, aerial"));
    auto *water = Child<QComboBox>("cmbWater");
    ASSERT_EQ(water->count(), 3);
    EXPECT_EQ(water->itemText(cPond), QStringLiteral("orbik_pond"));
    auto *mitigation = Child<QComboBox>("cmbMitigation");
    ASSERT_EQ(mitigation->count(), 13);
    EXPECT_EQ(mitigation->itemText(0), QStringLiteral("ORBIK values"));
    EXPECT_EQ(mitigation->itemText(cMitigation10m), QStringLiteral("10"));

    // edtRate is the one line edit the user may fill; the others must be read-only and out of
    // reach of Tab. A line edit added to the window later falls under this rule too, unless it is
    // named here.
    for (auto *field : window.findChildren<QLineEdit *>()) {
        if (field->objectName() == QLatin1String("edtRate"))
            continue;
        EXPECT_TRUE(field->isReadOnly()) << field->objectName().toStdString();
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus) << field->objectName().toStdString();
    }
    EXPECT_EQ(Child<QPushButton>("btnSave")->text(), QStringLiteral("&Save Screen"));
    EXPECT_EQ(Child<QPushButton>("btnPrint")->text(), QStringLiteral("&Print"));
    EXPECT_EQ(Child<QPushButton>("btnClose")->text(), QStringLiteral("&Close"));
}

TEST_F(TfrmDriftTest, opens_on_the_first_crop_one_application_and_the_first_waterbody)
{
    TfrmDrift &window = Open();
    EXPECT_EQ(Child<QComboBox>("cmbCrop")->currentText(), QStringLiteral("Cereals, winter"));
    EXPECT_EQ(Child<QComboBox>("cmbWater")->currentText(), QStringLiteral("orbik_ditch"));
    EXPECT_EQ(Child<QComboBox>("cmbMitigation")->currentText(), QStringLiteral("ORBIK values"));
    EXPECT_EQ(window.focusWidget(), Child<QLineEdit>("edtRate"));
    EXPECT_EQ(Text("edtRate"), QStringLiteral("1000"));

    // Arable, one application: A = C = 2.7593, B = D = -0.9778, no hinge.
    EXPECT_EQ(Text("edtRegA"), QStringLiteral("2.7593"));
    EXPECT_EQ(Text("edtRegB"), QStringLiteral("-0.9778"));
    EXPECT_EQ(Text("edtRegC"), QStringLiteral("2.7593"));
    EXPECT_EQ(Text("edtRegD"), QStringLiteral("-0.9778"));
    // A hinge at 1000 m lies far beyond the water, so the first branch, A times x to the power B,
    // applies throughout. At 1 m that is A itself, 2.7593; at 2 m it is 2.7593 times 2^-0.9778, or
    // 1.4010.
    EXPECT_EQ(Text("edtChange"), QStringLiteral("1000.0"));
    // The ditch.
    EXPECT_EQ(Text("edtWidth"), QStringLiteral("1"));
    EXPECT_EQ(Text("edtDepth"), QStringLiteral("0.30"));
    EXPECT_EQ(Text("edtLength"), QStringLiteral("100"));
    EXPECT_EQ(Text("edtDistance"), QStringLiteral("0.50"));
    // 0.50 m from the crop to the bank and 0.50 m from the bank to the water put the near edge at
    // 1.00 m; the width of 1 m puts the far edge at 2.00 m.
    EXPECT_EQ(Text("edtDistanceCrop"), QStringLiteral("0.50"));
    EXPECT_EQ(Text("edtDrift"), QStringLiteral("90"));
    EXPECT_EQ(Text("edtApplications"), QStringLiteral("1"));
    // Water from 1 to 2 m; 1000 g/ha on 0.3 m of water.
    EXPECT_EQ(Outputs(), (QStringList{"1.00", "2.00", "2.7593", "1.4010", "1.9274", "1.9274", "6.4246"}));
}

TEST_F(TfrmDriftTest, shows_fruit_next_to_a_pond_with_three_applications_and_a_10_m_mitigation_distance)
{
    Open();
    EnterRate(QStringLiteral("250"));
    QTest::keyClick(Child<QLineEdit>("edtRate"), Qt::Key_Return);
    Choose("cmbCrop", cFruitEarly);
    Choose("cmbWater", cPond);
    Choose("cmbNumber", cThreeApplications);
    Choose("cmbMitigation", cMitigation10m);

    // Class 2, three applications.
    const TPublishedRegression &row = PublishedRegression(2, 3);
    EXPECT_EQ(Text("edtRegA"), QStringLiteral("58.7960"));
    EXPECT_EQ(Text("edtRegB"), QStringLiteral("-0.8171"));
    EXPECT_EQ(Text("edtRegC"), QStringLiteral("9598.8000"));
    EXPECT_EQ(Text("edtRegD"), QStringLiteral("-2.7706"));
    EXPECT_EQ(Text("edtChange"), QStringLiteral("13.6"));
    EXPECT_EQ(Text("edtDrift"), QStringLiteral("77"));
    EXPECT_EQ(Text("edtApplications"), QStringLiteral("3"));
    EXPECT_EQ(Text("edtWidth"), QStringLiteral("30"));
    EXPECT_EQ(Text("edtDepth"), QStringLiteral("1.00"));
    EXPECT_EQ(Text("edtLength"), QStringLiteral("30"));

    // The mitigation distance is the whole distance from the crop to the water.
    EXPECT_EQ(Text("edtDistanceCrop"), QStringLiteral("10"));
    // isHidden() reports the widget's own hide flag, whatever its parents do. The bank distance
    // has to go because it plays no part here: 3 m is not added to the 10 m.
    EXPECT_TRUE(Child<QLineEdit>("edtDistance")->isHidden());
    EXPECT_TRUE(Child<QLabel>("lblTopOfBank")->isHidden());
    // The water label closes up to the crop distance.
    EXPECT_TRUE(Follows("edtDistanceCrop", "lblWater"));
    // Near edge 10 m below the hinge 13.6 m, far edge 40 m beyond it; 250 g/ha on 1 m of water.
    EXPECT_EQ(Outputs(), PublishedOutputs(row, 10, 40, 250, 1.0));

    // The plot: the curve, the water surface from 10 to 40 m, the mean over it.
    QXYSeries *surface = Series(QStringLiteral("Water surface"));
    ASSERT_NE(surface, nullptr);
    // The hinge selects the branch separately for each edge. 10 m lies below 13.6 m and uses A and
    // B: 58.796 times 10^-0.8171 is about 8.96. 40 m lies beyond it and uses C and D: 9598.8 times
    // 40^-2.7706 is about 0.35.
    EXPECT_DOUBLE_EQ(surface->points().first().x(), 10);
    EXPECT_NEAR(surface->points().first().y(), PublishedPointDrift(row, 10), 1e-9);
    EXPECT_DOUBLE_EQ(surface->points().last().x(), 40);
    EXPECT_NEAR(surface->points().last().y(), PublishedPointDrift(row, 40), 1e-9);
    QXYSeries *mean = Series(QStringLiteral("Areic mean"));
    ASSERT_NE(mean, nullptr);
    ASSERT_EQ(mean->count(), 2);
    // The point is compared with its own y, which leaves just x under test; y is checked with a
    // tolerance below. The mean is drawn as a level line of two points across the water.
    EXPECT_EQ(mean->at(0), QPointF(10, mean->at(0).y()));
    EXPECT_EQ(mean->at(1), QPointF(40, mean->at(1).y()));
    EXPECT_NEAR(mean->at(0).y(), PublishedStripMean(row, 10, 40), 1e-9);
    EXPECT_NEAR(mean->at(1).y(), PublishedStripMean(row, 10, 40), 1e-9);
    QXYSeries *curve = Series(QStringLiteral("Drift deposition"));
    ASSERT_NE(curve, nullptr);
    // From half the near distance to the far edge plus the width.
    EXPECT_DOUBLE_EQ(curve->points().first().x(), 5);
    EXPECT_DOUBLE_EQ(curve->points().last().x(), 70);
    EXPECT_NEAR(curve->points().first().y(), PublishedPointDrift(row, 5), 1e-9);
}

TEST_F(TfrmDriftTest, shows_hops_whose_curve_has_an_exponent_of_minus_1)
{
    // The usual integral, A / (B + 1) times x^(B + 1), divides by zero at B = -1, where a
    // logarithm takes its place. This row puts Hops on that path. The drift at 6 m is 58.2 / 6 =
    // 9.7, the part up to the hinge is 58.2 ln(2.55), about 54.5, and the total of about 79.1
    // spread over 30 m gives 2.6377.
    FDm.Execute(QLatin1String(cMinusOneHopsRow));
    Open();
    EnterRate(QStringLiteral("250"));
    QTest::keyClick(Child<QLineEdit>("edtRate"), Qt::Key_Return);
    const int hops = Child<QComboBox>("cmbCrop")->findText(QStringLiteral("Hops"));
    ASSERT_GE(hops, 0);
    Choose("cmbCrop", hops);
    Choose("cmbWater", cPond);

    EXPECT_EQ(Text("edtRegB"), QStringLiteral("-1.0000"));
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << FMessages->Texts().join('\n').toStdString();
    // Water from 3 + 3 to 36 m across the hinge at 15.3 m: 58.2 ln(15.3/6) plus the power part,
    // over 30 m (python3: 2.6376953609814016); 250 g/ha on 1 m of water.
    EXPECT_EQ(Outputs(), (QStringList{"6.00", "36.00", "9.7000", "0.3291", "2.6377", "0.6594", "0.6594"}));
}

TEST_F(TfrmDriftTest, switching_back_to_orbik_values_restores_the_crop_and_bank_distances)
{
    Open();
    EnterRate(QStringLiteral("250"));
    QTest::keyClick(Child<QLineEdit>("edtRate"), Qt::Key_Return);
    Choose("cmbCrop", cFruitEarly);
    Choose("cmbWater", cPond);
    Choose("cmbNumber", cThreeApplications);
    Choose("cmbMitigation", cMitigation10m);
    // Position 0 stands for the scenario's own distances, so the 10 m must give way to 3.00 + 3.00
    // and the hidden bank widgets must return to their places in the line.
    Choose("cmbMitigation", 0);

    EXPECT_EQ(Text("edtDistanceCrop"), QStringLiteral("3.00"));
    EXPECT_FALSE(Child<QLineEdit>("edtDistance")->isHidden());
    EXPECT_EQ(Text("edtDistance"), QStringLiteral("3.00"));
    EXPECT_FALSE(Child<QLabel>("lblTopOfBank")->isHidden());
    EXPECT_TRUE(Follows("edtDistanceCrop", "lblTopOfBank"));
    EXPECT_TRUE(Follows("lblTopOfBank", "edtDistance"));
    EXPECT_TRUE(Follows("edtDistance", "lblWater"));
    // Water from 3 + 3 = 6 m to 36 m.
    EXPECT_EQ(Outputs(), PublishedOutputs(PublishedRegression(2, 3), 6, 36, 250, 1.0));
}

TEST_F(TfrmDriftTest, eight_or_more_uses_the_rows_for_eight_applications)
{
    Open();
    // "8 or more" is not a number, yet it has to lead to the regression row for 8 applications,
    // while edtApplications goes on showing the list's text.
    Choose("cmbNumber", cEightOrMore);
    EXPECT_EQ(Text("edtApplications"), QStringLiteral("8 or more"));
    EXPECT_EQ(Text("edtDrift"), QStringLiteral("67"));
    EXPECT_EQ(Text("edtRegA"), QStringLiteral("1.5119"));
    EXPECT_EQ(Text("edtRegB"), QStringLiteral("-0.9832"));
    // 1000 g/ha on a ditch, 0.5 m + 0.5 m from the crop.
    EXPECT_EQ(Outputs(), PublishedOutputs(PublishedRegression(1, 8), 1, 2, 1000, 0.3));
}

TEST_F(TfrmDriftTest, an_aerial_crop_fixes_one_application_until_the_user_chooses_again)
{
    Open();
    Choose("cmbCrop", cAerial);
    auto *number = Child<QComboBox>("cmbNumber");
    EXPECT_EQ(Child<QComboBox>("cmbCrop")->currentText(), QStringLiteral("Application, aerial"));
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(number->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Text("edtRegA"), QStringLiteral("50.4700"));
    EXPECT_EQ(Text("edtChange"), QStringLiteral("16.2"));
    // The crop's own 5 m to the bank, 0.5 m to the ditch.
    EXPECT_EQ(Outputs(), PublishedOutputs(PublishedRegression(7, 1), 5.5, 6.5, 1000, 0.3));

    // Leaving the aerial crop unlocks the list but picks no other number: "1" stays until the user
    // chooses.
    Choose("cmbCrop", 1);
    EXPECT_TRUE(number->isEnabled());
    EXPECT_EQ(number->currentText(), QStringLiteral("1"));
    Choose("cmbNumber", cThreeApplications);
    EXPECT_EQ(Text("edtDrift"), QStringLiteral("77"));

    // The number stands at 3 now, whereas it was already 1 at the first aerial choice. So this
    // round is the one that shows the crop resetting the number, with the drift field going from
    // 77 back to 90.
    Choose("cmbCrop", cAerial);
    EXPECT_FALSE(number->isEnabled());
    EXPECT_EQ(number->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Text("edtApplications"), QStringLiteral("1"));
    EXPECT_EQ(Text("edtDrift"), QStringLiteral("90"));
}

TEST_F(TfrmDriftTest, the_rate_is_read_only_when_the_field_is_left)
{
    Open();
    const QStringList before = Outputs();
    // Typing must not recalculate, or half-typed rates such as "5" and "50" would be worked out on
    // the way to 500.
    EnterRate(QStringLiteral("500"));
    EXPECT_EQ(Outputs(), before);
    QTest::keyClick(Child<QLineEdit>("edtRate"), Qt::Key_Return);
    EXPECT_EQ(Text("edtMassLoading"), QStringLiteral("0.9637"));
    EXPECT_EQ(Text("edtConcentration"), QStringLiteral("3.2123"));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

TEST_F(TfrmDriftTest, an_empty_rate_leaves_mass_loading_and_concentration_as_they_were)
{
    Open();
    // An empty field is no error, unlike "abc": there is no message, and just the two figures that
    // need the rate are skipped while the other five follow the new choice.
    EnterRate(QString());
    QTest::keyClick(Child<QLineEdit>("edtRate"), Qt::Key_Return);
    Choose("cmbNumber", cEightOrMore);
    // The deposition follows; the loading keeps the figures for 1000 g/ha and one application.
    const QStringList eight = PublishedOutputs(PublishedRegression(1, 8), 1, 2, 1000, 0.3);
    const QStringList one = PublishedOutputs(PublishedRegression(1, 1), 1, 2, 1000, 0.3);
    EXPECT_EQ(Outputs(), eight.mid(0, 5) + one.mid(5));
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

TEST_F(TfrmDriftTest, a_rate_that_is_not_a_number_is_reported_and_clears_the_results_until_it_is_mended)
{
    Open();
    Choose("cmbNumber", cEightOrMore);
    const QStringList before = Outputs();
    EnterRate(QStringLiteral("abc"));
    QTest::keyClick(Child<QLineEdit>("edtRate"), Qt::Key_Return);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              QStringList{QStringLiteral("'abc' is not a valid floating point value\nWrite numbers as 0.5")});
    // No figure stays beside "abc", not even the deposition, which does not need the rate.
    const QStringList cleared = {before.at(0), before.at(1), "", "", "", "", ""};
    EXPECT_EQ(Outputs(), cleared);
    EXPECT_TRUE(Series(QStringLiteral("Drift deposition"))->points().isEmpty());
    // Home goes from position 7 to 0 in one step, which makes one recalculation. "abc" is still in
    // the field, so there is one more report and the total is 2.
    Choose("cmbNumber", 0);
    EXPECT_EQ(Outputs().mid(2), cleared.mid(2));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")).size(), 2);

    // The rate is mended before the list is walked, because each of the seven steps down
    // recalculates and would report "abc" again. The total staying at 2 shows that the new text is
    // the one being read.
    EnterRate(QStringLiteral("1000"));
    Choose("cmbNumber", cEightOrMore);
    QTest::keyClick(Child<QLineEdit>("edtRate"), Qt::Key_Return);
    EXPECT_EQ(Outputs(), before);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")).size(), 2);
}

TEST_F(TfrmDriftTest, a_mitigation_distance_that_is_not_a_number_is_reported_and_clears_the_results)
{
    FDm.Execute(
        QStringLiteral("UPDATE OrbikMitigation SET MitigationDistance = '10 m' WHERE MitigationID = 6"));
    Open();
    // 5 m: the published arable values 0.5719342 at 5 m and 0.5224362 over 5-6 m.
    Choose("cmbMitigation", cMitigation10m - 1);
    const QStringList before = Outputs();
    EXPECT_EQ(before, (QStringList{"5.00", "6.00", "0.5719", "0.4785", "0.5224", "0.5224", "1.7415"}));
    QTest::keyClick(Child<QComboBox>("cmbMitigation"), Qt::Key_Down);
    EXPECT_EQ(Text("edtDistanceCrop"), QStringLiteral("10 m"));
    EXPECT_TRUE(Text("edtDistanceCropDrift1").isEmpty());
    EXPECT_TRUE(Text("edtDistanceCropDrift2").isEmpty());
    // The bad value comes from the reference data and not from typing, so the message lacks the
    // hint on writing numbers that the rate's message carries.
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              QStringList{QStringLiteral("'10 m' is not a valid floating point value")});
    EXPECT_EQ(Outputs().mid(2), QStringList(5, QString()));
}

TEST_F(TfrmDriftTest, a_waterbody_gone_from_the_reference_data_clears_its_fields_and_stops_the_calculation)
{
    Open();
    const QStringList before = Outputs();
    // Deleted after the window has opened, so the list still offers the pond while its row is gone
    // and the choice finds nothing to show.
    FDm.Execute(QStringLiteral("DELETE FROM WaterLayer WHERE Caption = 'orbik_pond'"));
    Choose("cmbWater", cPond);
    EXPECT_TRUE(Text("edtWidth").isEmpty());
    EXPECT_TRUE(Text("edtDepth").isEmpty());
    EXPECT_TRUE(Text("edtDistance").isEmpty());
    EXPECT_TRUE(Text("edtDistanceCropDrift1").isEmpty());
    EXPECT_TRUE(Text("edtDistanceCropDrift2").isEmpty());
    // Unlike a bad number, a missing waterbody leaves the earlier drift and loading figures
    // standing.
    EXPECT_EQ(Outputs().mid(2), before.mid(2));
    // Nothing is calculated, so no field is read and nothing is reported.
    QTest::keyClick(Child<QLineEdit>("edtRate"), Qt::Key_Return);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
}

TEST_F(TfrmDriftTest, save_screen_writes_a_bitmap_without_the_print_and_save_buttons)
{
    TfrmDrift &window = Open();
    const QImage withButtons = window.grab().toImage();
    // The planned name has no extension, and the file is expected as drift.bmp. The plan must come
    // before the click, which is what asks for the name.
    FMessages->PlanChoice(FFolder.File(QStringLiteral("drift")));
    QTest::mouseClick(Child<QPushButton>("btnSave"), Qt::LeftButton);

    const QString file = FFolder.File(QStringLiteral("drift.bmp"));
    QFile bitmap(file);
    ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly));
    EXPECT_EQ(bitmap.read(2), QByteArray("BM"));
    const QImage saved(file);
    ASSERT_EQ(saved.size(), withButtons.size());
    // Cuts a button's rectangle out of a picture by its place in the window. Both cuts are
    // converted to one pixel format, since images in different formats compare as unequal even
    // when their pixels look alike.
    const auto region = [&](const QImage &image, const char *button) {
        const QWidget *widget = Child<QPushButton>(button);
        return image.copy(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()))
            .convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_NE(region(saved, "btnSave"), region(withButtons, "btnSave"));
    EXPECT_NE(region(saved, "btnPrint"), region(withButtons, "btnPrint"));
    EXPECT_EQ(region(saved, "btnClose"), region(withButtons, "btnClose"));
    EXPECT_FALSE(Child<QPushButton>("btnSave")->isHidden());
    EXPECT_FALSE(Child<QPushButton>("btnPrint")->isHidden());
    EXPECT_TRUE(FMessages->Texts(QStringLiteral("Error")).isEmpty());
}

TEST_F(TfrmDriftTest, save_screen_reports_a_folder_that_does_not_exist_and_a_cancel_saves_nothing)
{
    Open();
    const QString file = FFolder.File(QStringLiteral("no/such/folder/drift.bmp"));
    FMessages->PlanChoice(file);
    QTest::mouseClick(Child<QPushButton>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")),
              QStringList{QStringLiteral("The screen could not be saved as \"%1\".").arg(file)});
    EXPECT_FALSE(QFile::exists(file));

    // This choice is the cancel: the total stays at 1, the error from the first attempt.
    FMessages->PlanChoice(QString());
    QTest::mouseClick(Child<QPushButton>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Error")).size(), 1);
}

TEST_F(TfrmDriftTest, save_screen_asks_before_replacing_a_file_it_added_the_extension_to)
{
    Open();
    QFile existing(FFolder.File(QStringLiteral("drift.bmp")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();

    // The chosen name "drift" does not exist yet; it meets the existing file only once ".bmp" has
    // been added. A file dialog cannot have asked about that, so the window has to ask itself, and
    // a "no" must leave the old contents in place.
    FMessages->PlanChoice(FFolder.File(QStringLiteral("drift")));
    FMessages->PlanAnswer(false);
    QTest::mouseClick(Child<QPushButton>("btnSave"), Qt::LeftButton);
    ASSERT_EQ(FMessages->Texts(QStringLiteral("Ask")).size(), 1);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old"));
}

TEST_F(TfrmDriftTest, print_renders_the_window_into_a_portrait_pdf_and_shows_the_buttons_again)
{
    TfrmDrift &window = Open();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = FFolder.File(QStringLiteral("drift.pdf"));
    printer.setOutputFileName(file);
    // Landscape is set on purpose, so that the Portrait found below must come from PrintScreen.
    printer.setPageOrientation(QPageLayout::Landscape);
    window.PrintScreen(printer);

    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    for (const char *name : {"btnSave", "btnPrint", "btnClose"})
        EXPECT_FALSE(Child<QPushButton>(name)->isHidden()) << name;
}

TEST_F(TfrmDriftTest, close_and_escape_cancel_the_dialog)
{
    TfrmDrift &window = Open();
    QTest::mouseClick(Child<QPushButton>("btnClose"), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());

    window.show();
    // The result of a QDialog starts at 0, which is Rejected, and the close button has just set it
    // as well. Starting from Accepted makes sure that the Rejected below comes from Escape; show()
    // does not reset the result.
    window.setResult(QDialog::Accepted);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

} // namespace

namespace {

struct TScreenCase
{
    const char *Name;
    // At scale 1.5 a 1280x1024 screen measures 853x682 in these pixels, and the 30 pixel panel
    // takes 20 of them, which leaves 853x662.
    QSize Available; // the screen area below the panels, in the window's own pixels
};

// GoogleTest finds this function through the argument's type and uses it to print the parameter,
// so it must stay in the namespace of TScreenCase. Without it, the output would show the raw bytes
// of the struct.
void PrintTo(const TScreenCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TfrmDriftScreenTest : public TfrmDriftTest, public ::testing::WithParamInterface<TScreenCase>
{
};

TEST_P(TfrmDriftScreenTest, fits_the_screen_with_every_button_in_sight)
{
    const QRect available(QPoint(0, 0), GetParam().Available);
    // Open() is not used here because it shows the window at once, and the limit has to be set
    // before the first show.
    FWindow = std::make_unique<TfrmDrift>(FDm);
    FWindow->FitInto(available);
    FWindow->show();

    EXPECT_LE(FWindow->width(), available.width());
    EXPECT_LE(FWindow->height(), available.height());
    for (const char *name : {"btnSave", "btnPrint", "btnClose", "edtRate", "cmbMitigation"}) {
        const QWidget *widget = Child<QWidget>(name);
        // The widgets sit in nested parents, so their position is first mapped to the window.
        // contains() fails as soon as part of the widget sticks out.
        const QRect inWindow(widget->mapTo(FWindow.get(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(FWindow->rect().contains(inWindow)) << name;
        EXPECT_TRUE(widget->isVisible()) << name;
    }
    // What does not fit scrolls into view: the last output of the window.
    auto *scroll = Child<QScrollArea>("scrGroups");
    auto *concentration = Child<QLineEdit>("edtConcentration");
    // The field may lie out of view at first. It is measured against the viewport after scrolling,
    // because that is the part of the column a user sees.
    scroll->ensureWidgetVisible(concentration);
    const QRect shown(concentration->mapTo(scroll->viewport(), QPoint(0, 0)), concentration->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
}

INSTANTIATE_TEST_SUITE_P(Screens, TfrmDriftScreenTest,
                         // 1366x768 and 1280x1024 less a 30 pixel panel; at 1.5 times scaling
                         // 1280x1024 offers 853x682 of the window's pixels.
                         ::testing::Values(TScreenCase{"laptop_1366x768", QSize(1366, 738)},
                                           TScreenCase{"sxga_at_scale_1_5", QSize(853, 662)},
                                           TScreenCase{"sxga_at_scale_1", QSize(1280, 994)}),
                         [](const ::testing::TestParamInfo<TScreenCase> &info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // hence "1_5" for a scale of 1.5. The names must also differ from one
                             // another.
                             return std::string(info.param.Name);
                         });

TEST_F(TfrmDriftTest, at_1366x768_every_group_shows_without_scrolling)
{
    FWindow = std::make_unique<TfrmDrift>(FDm);
    FWindow->FitInto(QRect(0, 0, 1366, 738));
    FWindow->show();
    // Delivers pending layout work; without it the scroll ranges read below could still be those
    // from before the final layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto *scroll = Child<QScrollArea>("scrGroups");
    // Nothing to scroll to: the whole column is in view.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
}

TEST_F(TfrmDriftTest, outputs_look_read_only_and_unlike_the_rate_field)
{
    TfrmDrift &window = Open();
    // The background right of the text, inside the frame.
    const auto background = [&](const char *name) {
        auto *field = Child<QLineEdit>(name);
        return field->grab().toImage().pixelColor(field->width() - 5, field->height() / 2);
    };
    // The rate field sets the contrast: an output must differ from it and blend into the window's
    // own background.
    const QColor input = background("edtRate");
    const QColor windowColour = window.palette().color(QPalette::Window);
    for (const char *name : {"edtWidth", "edtRegA", "edtDrift1", "edtMassLoading"}) {
        EXPECT_NE(background(name), input) << name;
        EXPECT_EQ(background(name), windowColour) << name;
    }
}

} // namespace

namespace {

TEST_F(TfrmDriftTest, the_keyboard_reaches_every_input_and_button_in_order_and_by_access_key)
{
    TfrmDrift &window = Open();
    EXPECT_EQ(AccessKeyProblems(window), QStringList());

    QStringList order;
    QWidget *widget = Child<QWidget>("edtRate");
    // Takes eight stops along the focus chain from the rate on, passing over widgets that are
    // disabled or take no focus, such as the output fields. Comparing them with a list of eight
    // leaves no room for another stop before btnClose.
    for (int i = 0; i < 8; ++i, widget = widget->nextInFocusChain()) {
        while (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled())
            widget = widget->nextInFocusChain();
        order << widget->objectName();
    }
    EXPECT_EQ(order, (QStringList{"edtRate", "cmbNumber", "cmbCrop", "cmbWater", "cmbMitigation", "btnSave",
                                  "btnPrint", "btnClose"}));

    // An access key works in the active window, and QApplication::focusWidget() is null while no
    // window is active.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>("cmbWater"));
}

TEST_F(TfrmDriftTest, speaks_german_under_the_german_catalogue_and_shows_the_same_figures)
{
    Open();
    const QStringList english = Outputs();
    // The catalogue object has to exist before the second window is built, and as a named constant
    // it lives until the end of the test. The English figures were copied as strings because
    // Open() destroys the first window.
    const TTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    TfrmDrift &window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Berechnung des Abdrifteintrags in Oberflächengewässer"));
    // The scenario's own distances, chosen by their German name.
    EXPECT_EQ(Child<QComboBox>("cmbMitigation")->currentText(), QStringLiteral("ORBIK-Werte"));
    // The figures must agree to the last character, decimal point included, although German writes
    // a comma.
    EXPECT_EQ(Outputs(), english);
    EXPECT_TRUE(FMessages->Texts().isEmpty()) << FMessages->Texts().join('\n').toStdString();
    EXPECT_EQ(AccessKeyProblems(window), QStringList());
}

// The step between two ticks is 1, 2, 2.5 or 5 times a power of ten.
bool IsRoundStep(double step)
{
    // For 0.25 the logarithm is about -0.6, rounded down to -1, so the power is 0.1 and the
    // mantissa 2.5. The 10.0 in the list catches a step a hair below a power of ten, such as
    // 0.9999999999999, whose mantissa comes out near 10 instead of 1. A zero or negative step
    // leads to NaN, which matches nothing and gives false.
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double mantissa = step / power;
    for (const double round : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (std::abs(mantissa - round) < 1e-9)
            return true;
    }
    return false;
}

TEST_F(TfrmDriftTest, the_plot_has_its_ticks_at_round_steps_and_shows_the_whole_curve)
{
    Open();
    for (const int mitigation : {0, cMitigation10m}) {
        for (const int crop : {0, cFruitEarly, cAerial}) {
            Choose("cmbCrop", crop);
            Choose("cmbMitigation", mitigation);
            QChart *chart = Child<QChartView>("chtDrift")->chart();
            for (QAbstractAxis *abstract : chart->axes()) {
                auto *axis = qobject_cast<QValueAxis *>(abstract);
                ASSERT_NE(axis, nullptr);
                // n ticks bound n - 1 intervals: an axis from 0 to 10 with 5 ticks has a step of
                // 2.5. QValueAxis keeps at least 2 ticks, so the divisor is not zero.
                const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
                EXPECT_TRUE(IsRoundStep(step)) << axis->titleText().toStdString() << " " << step << " crop "
                                               << crop << " mitigation " << mitigation;
                EXPECT_EQ(axis->min(), 0);
            }
            const QXYSeries *curve = Series(QStringLiteral("Drift deposition"));
            ASSERT_FALSE(curve->points().isEmpty());
            auto *x = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).front());
            // Rounding the range to even steps must not cut off the curve, so the axis has to
            // reach at least its last point.
            EXPECT_GE(x->max(), curve->points().last().x());
        }
    }
}

} // namespace
