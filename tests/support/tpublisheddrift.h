// The published drift regression table of the EU surface-water scenarios,
// as the tests expect the reference tables to hold it, and the mean of one of
// its curves over a strip worked out here on its own, so that a test never
// takes the expected drift from the program.
#pragma once

#include <DBUpdater/tfrmdbupdate.h>
#include <db/tdmplovaado.h>
#include <drift/driftqueries.h>

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

struct TPublishedRegression
{
    int DriftClass;
    int Applications;
    double A, B, C, D;
    /// The hinge distance (m): A·x^B below it, C·x^D from it on.
    double H;
};

/// All 49 rows, 5 significant figures; one curve is C = A, D = B, H = 1000.
// clang-format off
inline constexpr TPublishedRegression cPublishedRegressions[] = {
    {1, 1, 2.7593, -0.9778, 2.7593, -0.9778, 1000},
    {1, 2, 2.4376, -1.0100, 2.4376, -1.0100, 1000},
    {1, 3, 2.0244, -0.9956, 2.0244, -0.9956, 1000},
    {1, 4, 1.8619, -0.9861, 1.8619, -0.9861, 1000},
    {1, 5, 1.7942, -0.9943, 1.7942, -0.9943, 1000},
    {1, 6, 1.6314, -0.9861, 1.6314, -0.9861, 1000},
    {1, 7, 1.5784, -0.9811, 1.5784, -0.9811, 1000},
    {1, 8, 1.5119, -0.9832, 1.5119, -0.9832, 1000},
    {2, 1, 66.702, -0.7520, 3867.9, -2.4183, 11.4},
    {2, 2, 62.272, -0.8116, 7961.7, -2.6854, 13.3},
    {2, 3, 58.796, -0.8171, 9598.8, -2.7706, 13.6},
    {2, 4, 58.947, -0.8331, 8609.8, -2.7592, 13.3},
    {2, 5, 58.111, -0.8391, 7684.6, -2.7366, 13.1},
    {2, 6, 58.829, -0.8644, 7065.6, -2.7323, 13.0},
    {2, 7, 59.912, -0.8838, 7292.9, -2.7463, 13.2},
    {2, 8, 59.395, -0.8941, 7750.9, -2.7752, 13.3},
    {3, 1, 60.396, -1.2249, 210.7, -1.7599, 10.3},
    {3, 2, 42.002, -1.1306, 298.76, -1.9464, 11.1},
    {3, 3, 40.12, -1.1769, 247.78, -1.9299, 11.2},
    {3, 4, 36.273, -1.1616, 201.98, -1.8769, 11.0},
    {3, 5, 34.591, -1.1533, 197.08, -1.8799, 11.0},
    {3, 6, 31.64, -1.1239, 228.69, -1.9519, 10.9},
    {3, 7, 31.561, -1.1318, 281.84, -2.0087, 12.1},
    {3, 8, 29.136, -1.1048, 256.33, -1.9902, 11.7},
    {4, 1, 15.793, -1.6080, 15.793, -1.6080, 1000},
    {4, 2, 15.461, -1.6599, 15.461, -1.6599, 1000},
    {4, 3, 16.887, -1.7223, 16.887, -1.7223, 1000},
    {4, 4, 16.484, -1.7172, 16.484, -1.7172, 1000},
    {4, 5, 15.648, -1.7072, 15.648, -1.7072, 1000},
    {4, 6, 15.119, -1.6999, 15.119, -1.6999, 1000},
    {4, 7, 14.675, -1.6936, 14.675, -1.6936, 1000},
    {4, 8, 14.948, -1.7177, 14.948, -1.7177, 1000},
    {5, 1, 44.769, -1.5643, 44.769, -1.5643, 1000},
    {5, 2, 40.262, -1.5771, 40.262, -1.5771, 1000},
    {5, 3, 39.314, -1.5842, 39.314, -1.5842, 1000},
    {5, 4, 37.401, -1.5746, 37.401, -1.5746, 1000},
    {5, 5, 37.767, -1.5829, 37.767, -1.5829, 1000},
    {5, 6, 36.908, -1.5905, 36.908, -1.5905, 1000},
    {5, 7, 35.498, -1.5844, 35.498, -1.5844, 1000},
    {5, 8, 35.094, -1.5819, 35.094, -1.5819, 1000},
    {6, 1, 58.247, -1.0042, 8654.9, -2.8354, 15.3},
    {6, 2, 66.243, -1.2001, 5555.3, -2.8231, 15.3},
    {6, 3, 60.397, -1.2132, 4060.9, -2.7625, 15.1},
    {6, 4, 58.559, -1.2171, 3670.4, -2.7619, 14.6},
    {6, 5, 59.548, -1.2481, 2860.6, -2.7036, 14.3},
    {6, 6, 60.136, -1.2699, 2954, -2.7269, 14.5},
    {6, 7, 59.774, -1.2813, 3191.6, -2.7665, 14.6},
    {6, 8, 53.2, -1.2469, 3010.1, -2.7549, 14.6},
    {7, 1, 50.47, -0.3819, 281.1, -0.9989, 16.2},
};
// clang-format on

/// Gives the hops row for one application an exponent of -1, as the
/// previous release had it: no published row has one, a user's store may.
inline constexpr char cMinusOneHopsRow[]
    = "UPDATE OrbikRegression SET ParamA = 58.2, ParamB = -1.0, ParamC = 8655.0, ParamD = -2.84, "
      "DistanceChange = 15.3 WHERE GanzelmeierID = 6 AND NrOfApplications = 1";

/// The previous release's rows (early and late vines swapped, rows scaled
/// or rounded): INSERT statements for an emptied table.
inline constexpr char cPreviousDriftRows[] = PLOVA_SOURCE_DIR "/tests/fixtures/orbikregression_previous.sql";

/// The schema version whose step writes the published rows; 0 when there
/// is no such step.
inline int PublishedDriftVersion()
{
    for (const TfrmDBUpdate::TUpdateStep &step : TfrmDBUpdate::UpdateSteps())
        if (step.Title == QLatin1String("published drift regressions"))
            return step.From + 1;
    return 0;
}

/// The drift class of aerial application: one row, for any number of applications.
inline constexpr int cPublishedAerialClass = 7;

/// The row of the class for the number of applications.
inline const TPublishedRegression &PublishedRegression(int driftClass, int applications)
{
    if (driftClass == cPublishedAerialClass)
        applications = 1;
    for (const TPublishedRegression &row : cPublishedRegressions)
        if (row.DriftClass == driftClass && row.Applications == applications)
            return row;
    throw std::out_of_range("no published drift regression for class " + std::to_string(driftClass) + " and "
                            + std::to_string(applications) + " applications");
}

/// % of the rate at x m from the crop.
inline double PublishedPointDrift(const TPublishedRegression &row, double x)
{
    return x < row.H ? row.A * std::pow(x, row.B) : row.C * std::pow(x, row.D);
}

/// The mean of the row's curve from x1 to x2 (x1 < x2): the integral of each
/// part over the strip, a part with exponent -1 giving its logarithm.
inline double PublishedStripMean(const TPublishedRegression &row, double x1, double x2)
{
    const auto integral = [](double k, double e, double from, double to) {
        if (from >= to)
            return 0.0;
        return e == -1 ? k * std::log(to / from)
                       : k * (std::pow(to, e + 1) - std::pow(from, e + 1)) / (e + 1);
    };
    const double hinge = std::fmin(std::fmax(row.H, x1), x2);
    return (integral(row.A, row.B, x1, hinge) + integral(row.C, row.D, hinge, x2)) / (x2 - x1);
}

/// The store of `dm` holds the published rows and no others, each as
/// GetRegressionParams reads it (the hinge in single precision).
inline void ExpectPublishedRegressions(TdmPlovaADO &dm)
{
    EXPECT_EQ(dm.SelectValue(QStringLiteral("SELECT COUNT(*) FROM OrbikRegression")).toInt(),
              int(std::size(cPublishedRegressions)));
    for (const TPublishedRegression &row : cPublishedRegressions) {
        float hinge = -1;
        EXPECT_EQ(GetRegressionParams(dm, row.DriftClass, row.Applications, hinge),
                  (TRegParams{row.A, row.B, row.C, row.D}))
            << "class " << row.DriftClass << ", " << row.Applications << " applications";
        EXPECT_EQ(hinge, float(row.H)) << "class " << row.DriftClass << ", " << row.Applications;
    }
}
