// The drift curve, its mean over the water surface, mass loading,
// concentration, and the drift of one application.
//
// Expected values were worked out with python3 from the formulas (not with
// this code), or are the published drift values of the reference data, or
// come from the published regression table (support/tpublisheddrift.h).
#include <drift/driftcalculation.h>

#include <db/tdmplovaado.h>
#include <domain/tcrop.h>
#include <domain/twaterlayer.h>
#include <util/eplovaerror.h>

#include <support/qstringprinter.h>
#include <support/tpublisheddrift.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

void ExpectRelative(double actual, double expected, double tolerance)
{
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected)) << "expected " << expected;
}

QString ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EPlovaError &error) {
        return error.Message();
    }
    return QString();
}

// Branches far apart, so that a wrong case shows.
const TRegParams cSteep = {10, -0.5, 200, -2};

struct TMeanCase
{
    const char *name;
    TRegParams params;
    int width;
    double distCropBank;
    double distBankWater;
    double distChange;
    double expected;
};

void PrintTo(const TMeanCase &c, std::ostream *os)
{
    *os << c.name;
}

class GetMeanDepositionTest : public ::testing::TestWithParam<TMeanCase>
{
};

TEST_P(GetMeanDepositionTest, averages_the_curve_over_the_water_surface)
{
    const TMeanCase &c = GetParam();
    ExpectRelative(GetMeanDeposition(c.params, c.width, c.distCropBank, c.distBankWater, c.distChange),
                   c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetMeanDepositionTest,
    ::testing::Values(
        // X1 = 1.5, X2 = 3.5: A and B only.
        TMeanCase{"hinge beyond the far edge", cSteep, 2, 1, 0.5, 10, 6.460838219953818},
        // X1 = 6, X2 = 9: C and D only.
        TMeanCase{"near edge beyond the hinge", cSteep, 3, 5, 1, 4, 3.7037037037037037},
        // X1 = 2, X2 = 7, both parts.
        TMeanCase{"hinge between the edges", cSteep, 5, 1.5, 0.5, 4, 6.628860036221906},
        // X1 = 2, X2 = 4 from here on.
        TMeanCase{"hinge at the far edge", cSteep, 2, 1.5, 0.5, 4, 5.857864376269049},
        // Within the tolerance: still A and B only (both parts would give 5.859739727877943).
        TMeanCase{"hinge 0.0005 short of the far edge", cSteep, 2, 1.5, 0.5, 3.9995, 5.857864376269049},
        // Beyond the tolerance: both parts.
        TMeanCase{"hinge 0.002 short of the far edge", cSteep, 2, 1.5, 0.5, 3.998, 5.8653700042393115},
        // Both parts, the first one empty.
        TMeanCase{"hinge at the near edge", cSteep, 2, 1.5, 0.5, 2, 25.0},
        // 0^0.5 = 0: 10 * 1 / 0.5.
        TMeanCase{"near edge at the crop", cSteep, 1, 0, 0, 10, 20.0}));

// Published values for one application, % of rate.
const TRegParams cArable = {2.7593, -0.9778, 2.7593, -0.9778};
const double cArableHinge = double(float(1000));
const TRegParams cFruitEarly = {66.702, -0.752, 3867.9, -2.4183};
const double cFruitEarlyHinge = double(float(11.4));
const TRegParams cFruitLate = {60.396, -1.2249, 210.70, -1.7599};
const double cFruitLateHinge = double(float(10.3));

struct TPublishedCase
{
    const char *name;
    const TRegParams *params;
    double hinge;
    double distance;
    double expected;
};

void PrintTo(const TPublishedCase &c, std::ostream *os)
{
    *os << c.name << " at " << c.distance << " m";
}

class PublishedPointDriftTest : public ::testing::TestWithParam<TPublishedCase>
{
};

TEST_P(PublishedPointDriftTest, matches_the_published_value)
{
    const TPublishedCase &c = GetParam();
    ExpectRelative(GetPointDrift(*c.params, c.hinge, c.distance), c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Published, PublishedPointDriftTest,
    ::testing::Values(TPublishedCase{"arable", &cArable, cArableHinge, 1, 2.7593000},
                      TPublishedCase{"arable", &cArable, cArableHinge, 3, 0.9424748},
                      TPublishedCase{"arable", &cArable, cArableHinge, 5, 0.5719342},
                      TPublishedCase{"fruit early", &cFruitEarly, cFruitEarlyHinge, 1, 66.702000},
                      TPublishedCase{"fruit early", &cFruitEarly, cFruitEarlyHinge, 3, 29.1973659},
                      TPublishedCase{"fruit early", &cFruitEarly, cFruitEarlyHinge, 5, 19.8844422},
                      TPublishedCase{"fruit early", &cFruitEarly, cFruitEarlyHinge, 20, 2.7618138},
                      TPublishedCase{"fruit early", &cFruitEarly, cFruitEarlyHinge, 50, 0.3012008},
                      TPublishedCase{"fruit late", &cFruitLate, cFruitLateHinge, 3, 15.7246994},
                      TPublishedCase{"fruit late", &cFruitLate, cFruitLateHinge, 5, 8.4108487},
                      TPublishedCase{"fruit late", &cFruitLate, cFruitLateHinge, 20, 1.0813887},
                      TPublishedCase{"fruit late", &cFruitLate, cFruitLateHinge, 50, 0.2155992}));

class PublishedStripMeanTest : public ::testing::TestWithParam<TPublishedCase>
{
};

TEST_P(PublishedStripMeanTest, matches_the_published_mean_over_a_1_m_strip)
{
    const TPublishedCase &c = GetParam();
    ExpectRelative(GetMeanDeposition(*c.params, 1, c.distance, 0, c.hinge), c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Published, PublishedStripMeanTest,
    ::testing::Values(TPublishedCase{"arable", &cArable, cArableHinge, 1, 1.9273922},
                      TPublishedCase{"arable", &cArable, cArableHinge, 3, 0.8160023},
                      TPublishedCase{"arable", &cArable, cArableHinge, 5, 0.5224362},
                      TPublishedCase{"fruit early", &cFruitEarly, cFruitEarlyHinge, 3, 26.1193421},
                      TPublishedCase{"fruit early", &cFruitEarly, cFruitEarlyHinge, 5, 18.5428680},
                      TPublishedCase{"fruit early", &cFruitEarly, cFruitEarlyHinge, 20, 2.6038558},
                      TPublishedCase{"fruit early", &cFruitEarly, cFruitEarlyHinge, 50, 0.2940792}));

TEST(DriftConcentrationTest, matches_the_published_concentrations_of_100_g_per_ha_on_arable_land)
{
    const auto concentration = [](double distance) {
        return GetConcentration(1, 100, GetMassLoading(100, GetPointDrift(cArable, cArableHinge, distance)),
                                0.30);
    };
    ExpectRelative(concentration(1), 0.91976667, 1e-6);
    ExpectRelative(concentration(5), 0.19064473, 1e-6);
}

TEST(DriftLoadingTest, mass_loading_is_rate_times_percent_over_1000_and_concentration_is_over_the_depth)
{
    EXPECT_DOUBLE_EQ(GetMassLoading(2000, 2.5), 5.0);
    EXPECT_DOUBLE_EQ(GetMassLoading(0, 2.5), 0.0);
    // Width and length do not enter the concentration.
    EXPECT_DOUBLE_EQ(GetConcentration(1, 100, 0.6, 0.3), 2.0);
    EXPECT_DOUBLE_EQ(GetConcentration(30, 30, 0.6, 0.3), 2.0);
}

QString MeanError(const TRegParams &params, int width, double distCropBank, double distBankWater,
                  double distChange)
{
    return ErrorOf([&] { GetMeanDeposition(params, width, distCropBank, distBankWater, distChange); });
}

TEST(DriftBadDataTest, undefined_means_are_clear_errors_not_infinities)
{
    EXPECT_EQ(MeanError(cSteep, 0, 1.5, 0.5, 10),
              QStringLiteral(
                  "The mean drift deposition cannot be computed: the water surface has a width of 0 m."));
    // The integral of x^-1.5 from 0 diverges.
    EXPECT_EQ(
        MeanError({10, -1.5, 200, -2}, 1, 0, 0, 10),
        QStringLiteral("The mean drift deposition between 0 m and 1 m from the crop is not a finite number; "
                       "check the distances and the drift regression."));
    // So does the integral of x^-1 from 0.
    EXPECT_EQ(
        MeanError({10, -1, 200, -2}, 1, 0, 0, 10),
        QStringLiteral("The mean drift deposition between 0 m and 1 m from the crop is not a finite number; "
                       "check the distances and the drift regression."));
    EXPECT_EQ(ErrorOf([] { GetConcentration(1, 100, 0.6, 0); }),
              QStringLiteral("The concentration cannot be computed: the water depth is 0 m."));
    EXPECT_EQ(ErrorOf([] { GetPointDrift(cSteep, 4, 0); }),
              QStringLiteral("The drift deposition at 0 m from the crop is not a finite number; "
                             "check the distance and the drift regression."));
}

TEST(DriftBadDataTest, an_exponent_of_minus_1_in_the_unused_part_does_no_harm)
{
    // A and B only: D = -1 is never divided by.
    ExpectRelative(GetMeanDeposition({10, -0.5, 200, -1}, 2, 1, 0.5, 10), 6.460838219953818, 1e-12);
}

// An exponent of -1: the strip integral of A·x^-1 is A·ln(x2/x1). Expected
// values from python3, the closed form checked against Simpson's rule with
// 200,000 intervals per part (agreeing to 1e-14).
const TRegParams cHops = {58.2, -1.0, 8655.0, -2.84};
const double cHopsHinge = double(float(15.3));

INSTANTIATE_TEST_SUITE_P(
    MinusOneExponent, GetMeanDepositionTest,
    ::testing::Values(
        // Hops next to a stream, X1 = 4, X2 = 5: 58.2 ln(5/4).
        TMeanCase{"hops before the hinge", cHops, 1, 3, 1, cHopsHinge, 12.986954686487008},
        // Hops next to a pond, X1 = 6, X2 = 36: 58.2 ln(15.3/6) and the power part beyond.
        TMeanCase{"hops across the hinge", cHops, 30, 3, 3, cHopsHinge, 2.6376953609814016},
        // X1 = 6, X2 = 9: 200 ln(1.5) / 3.
        TMeanCase{"D = -1 beyond the hinge", {10, -0.5, 200, -1}, 3, 5, 1, 4, 27.03100720721096},
        // X1 = 2, X2 = 7: 10 ln(2) + 200 ln(7/4), over 5.
        TMeanCase{"B and D = -1 across the hinge", {10, -1, 200, -1}, 5, 1.5, 0.5, 4, 23.770925878536797},
        // X1 = 1.5, X2 = 3.5: 10 ln(3.5/1.5) / 2.
        TMeanCase{"B = -1", {10, -1, 200, -2}, 2, 1, 0.5, 10, 4.236489301936018},
        TMeanCase{"B 0.0005 above -1 counts as -1", {10, -0.9995, 200, -2}, 2, 1, 0.5, 10, 4.236489301936018},
        TMeanCase{"B 0.0005 below -1 counts as -1", {10, -1.0005, 200, -2}, 2, 1, 0.5, 10, 4.236489301936018},
        // Beyond the tolerance the power formula: 10 (3.5^-0.002 - 1.5^-0.002) / -0.002 / 2.
        TMeanCase{"B 0.002 below -1 is a power", {10, -1.002, 200, -2}, 2, 1, 0.5, 10, 4.229470563857359},
        TMeanCase{"B 0.002 above -1 is a power", {10, -0.998, 200, -2}, 2, 1, 0.5, 10, 4.243520702990607},
        // The hinge at the near edge: the empty first part adds nothing.
        TMeanCase{"B = -1 on an empty first part", {10, -1, 200, -2}, 2, 1.5, 0.5, 2, 25.0},
        // The hinge at the crop edge, also the near edge: the empty part from 0 adds nothing either;
        // 200 (1^0.5 - 0^0.5) / 0.5.
        TMeanCase{"B = -1 from the crop edge, empty", {10, -1, 200, -0.5}, 1, 0, 0, 0, 400.0}));

TEST(DriftCurveTest, samples_the_curve_in_distance_order_with_the_hinge)
{
    const QVector<QPointF> curve = GetDriftCurve(cSteep, 4, 2, 7, 6);
    // 2, 3, 4, 5, 6, 7: the hinge is one of the samples and is not repeated.
    ASSERT_EQ(curve.size(), 6);
    EXPECT_DOUBLE_EQ(curve.first().x(), 2);
    EXPECT_DOUBLE_EQ(curve.first().y(), 10 / std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(curve.at(2).x(), 4);
    EXPECT_DOUBLE_EQ(curve.at(2).y(), 200.0 / 16);
    EXPECT_DOUBLE_EQ(curve.last().y(), 200.0 / 49);

    const QVector<QPointF> between = GetDriftCurve(cSteep, 3.5, 2, 7, 2);
    ASSERT_EQ(between.size(), 3);
    EXPECT_DOUBLE_EQ(between.at(1).x(), 3.5);
    EXPECT_DOUBLE_EQ(between.at(1).y(), 200 / 12.25);
}

// ---- The drift of one application ----

const TCrop cArableCrop(1, QStringLiteral("Cereals, winter"), 1, 0.5);
const TCrop cFruitCrop(13, QStringLiteral("Pome/stone fruit, early applns"), 2, 3.0);
const TCrop cHopsCrop(7, QStringLiteral("Hops"), 6, 3.0);
const TCrop cNoDriftCrop(29, QStringLiteral("No drift (incorp or seed trtmt)"), 8, 0.5);
const TWaterLayer cDitch(16, QStringLiteral("orbik_ditch"), 1, 0, 100, 0.3, 0.5);
const TWaterLayer cPond(17, QStringLiteral("orbik_pond"), 30, 0, 30, 1.0, 3.0);

struct TLoadingCase
{
    const char *name;
    const char *method;
    int nrOfApplications;
    const TCrop *crop;
    double rate;
    const TWaterLayer *water;
    bool computed;
    double deposition;
    double massLoading;
    double concentration;
};

void PrintTo(const TLoadingCase &c, std::ostream *os)
{
    *os << c.name;
}

// A case whose figures come from the published row of the class over the
// water surface from `nearEdge` on.
TLoadingCase PublishedCase(const char *name, const char *method, int nrOfApplications, const TCrop *crop,
                           double rate, const TWaterLayer *water, int driftClass, double nearEdge)
{
    const double deposition = PublishedStripMean(PublishedRegression(driftClass, nrOfApplications), nearEdge,
                                                 nearEdge + water->Width());
    const double massLoading = rate * deposition / 1000;
    return {name,  method, nrOfApplications, crop,        rate,
            water, true,   deposition,       massLoading, massLoading / water->Depth()};
}

class DriftDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDm.Connect(FFolder.Database());
        // A class-7 row for three applications that must never be used.
        FDm.Execute(
            QStringLiteral("INSERT INTO OrbikRegression (GanzelmeierID, NrOfApplications, ParamA, ParamB, "
                           "ParamC, ParamD, DistanceChange) VALUES (7, 3, 1, -1.5, 1, -1.5, 1)"));
    }

    TTestProgramFolder FFolder;
    TdmPlovaADO FDm;
};

class CalculateDriftLoadingTest : public DriftDatabaseTest, public ::testing::WithParamInterface<TLoadingCase>
{
};

TEST_P(CalculateDriftLoadingTest, computes_the_drift_of_one_application)
{
    const TLoadingCase &c = GetParam();
    double deposition = -1, massLoading = -1, concentration = -1;
    EXPECT_EQ(CalculateDriftLoading(FDm, QLatin1String(c.method), c.nrOfApplications, c.crop, c.rate, c.water,
                                    deposition, massLoading, concentration),
              c.computed);
    if (c.deposition == 0) {
        EXPECT_EQ(deposition, 0);
    } else {
        // 1e-9: the stored hinge is single precision.
        ExpectRelative(deposition, c.deposition, 1e-9);
    }
    if (c.massLoading == 0) {
        EXPECT_EQ(massLoading, 0);
        EXPECT_EQ(concentration, 0);
    } else {
        ExpectRelative(massLoading, c.massLoading, 1e-9);
        ExpectRelative(concentration, c.concentration, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, CalculateDriftLoadingTest,
    ::testing::Values(
        // Class 7, one-application row, 5 m + 0.5 m: the fruit crop's class and 3 m are ignored.
        PublishedCase("aerial, three applications", "aerial appl.", 3, &cFruitCrop, 2000, &cDitch, 7, 5.5),
        // The crop's class 2, X1 = 3 + 3, X2 = 36, both parts of the curve.
        TLoadingCase{"air blast on fruit next to a pond", "air blast", 1, &cFruitCrop, 500, &cPond, true,
                     4.729679447564883, 2.3648397237824414, 2.3648397237824414},
        PublishedCase("ground spray, two applications", "ground spray", 2, &cArableCrop, 1000, &cDitch, 1,
                      1.0),
        // Not in the method list: the crop's class, as any drift method.
        PublishedCase("a method not in the list", "hand held", 2, &cArableCrop, 1000, &cDitch, 1, 1.0),
        TLoadingCase{"granular application gives no drift", "granular appl.", 1, &cFruitCrop, 500, &cPond,
                     false, 0, 0, 0},
        TLoadingCase{"soil incorporation gives no drift", "soil incorp.", 1, &cFruitCrop, 500, &cPond, false,
                     0, 0, 0},
        // A missing application: deposition, but nothing loaded.
        TLoadingCase{"a rate of 0", "air blast", 1, &cFruitCrop, 0, &cPond, true, 4.729679447564883, 0, 0},
        // No regression rows: all zero, still computed.
        TLoadingCase{"a class without regression", "ground spray", 1, &cNoDriftCrop, 1000, &cDitch, true, 0,
                     0, 0},
        // Class 6, X1 = 3 + 3, X2 = 36, across the hinge.
        PublishedCase("air blast on hops next to a pond", "air blast", 1, &cHopsCrop, 800, &cPond, 6, 6.0),
        PublishedCase("air blast on hops, three applications", "air blast", 3, &cHopsCrop, 800, &cDitch, 6,
                      3.5),
        TLoadingCase{"no crop", "ground spray", 1, nullptr, 1000, &cDitch, false, 0, 0, 0},
        TLoadingCase{"no waterbody", "ground spray", 1, &cArableCrop, 1000, nullptr, false, 0, 0, 0}));

class CalculateDriftLoadingBadDataTest : public DriftDatabaseTest
{
};

TEST_F(CalculateDriftLoadingBadDataTest, a_waterbody_of_depth_0_is_an_error_and_leaves_the_outputs_at_0)
{
    const TWaterLayer dry(99, QStringLiteral("orbik_dry"), 1, 0, 100, 0, 0.5);
    double deposition = -1, massLoading = -1, concentration = -1;
    EXPECT_THROW(CalculateDriftLoading(FDm, QStringLiteral("ground spray"), 1, &cArableCrop, 1000, &dry,
                                       deposition, massLoading, concentration),
                 EPlovaError);
    EXPECT_EQ(deposition, 0);
    EXPECT_EQ(massLoading, 0);
    EXPECT_EQ(concentration, 0);
}

} // namespace
