// The shipped example files and identifiers, and small file helpers for the
// library's tests.
#pragma once

#include <drav/tdravimporter.h>
#include <drav/tdravlibrary.h>

#include <QDir>
#include <QFile>
#include <QString>

// Gives the tests the identifiers of the example records and helpers to import the example files
// and to read and write small text files. ImportExamples builds on ExampleFile and ExampleFormat
// and fills a library in the order it needs, substances before metabolites. The constants are
// inline, so several test files of one program can include them without duplicate definitions.
inline const QString cExampleA = QStringLiteral("{6A1D0C2E-0001-4C00-9A00-00000000000A}");
inline const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");
// ExampleB forms one metabolite in soil and a different one in water, which lets tests tell the
// compartments apart.
inline const QString cExampleBSoil = QStringLiteral("{6A1D0C2E-0002-4C00-9A01-00000000000B}");
inline const QString cExampleBWater = QStringLiteral("{6A1D0C2E-0002-4C00-9A02-00000000000B}");
inline const QString cExampleC = QStringLiteral("{6A1D0C2E-0003-4C00-9A00-00000000000C}");
// A chain in soil: the second metabolite is formed from the first, not directly from ExampleC.
inline const QString cExampleCM1 = QStringLiteral("{6A1D0C2E-0003-4C00-9A01-00000000000C}");
inline const QString cExampleCM2 = QStringLiteral("{6A1D0C2E-0003-4C00-9A02-00000000000C}");
inline const QString cExampleD = QStringLiteral("{6A1D0C2E-0004-4C00-9A00-00000000000D}");
inline const QString cExampleE = QStringLiteral("{6A1D0C2E-0005-4C00-9A00-00000000000E}");
// Two substances that share the code ExampleF, so a lookup by code finds both.
inline const QString cExampleF1 = QStringLiteral("{6A1D0C2E-0006-4C00-9A00-00000000000F}");
inline const QString cExampleF2 = QStringLiteral("{6A1D0C2E-0007-4C00-9A00-000000000010}");

inline const QString cMacro = QStringLiteral("MODEL=MACRO/SHELL=ORBIK_PLOVA;1");
inline const QString cPrzm = QStringLiteral("MODEL=PRZM/SHELL=ORBIK_PLOVA;1");
inline const QString cKavren = QStringLiteral("MODEL=KAVREN/SHELL=ORBIK_KAVREN;1");

inline QString ExampleFile(const QString &name)
{
    // PLOVA_SOURCE_DIR has to be a string literal, since it is joined with the next literal at
    // compile time.
    return QStringLiteral(PLOVA_SOURCE_DIR "/drav/") + name;
}

inline TDravCsvFormat ExampleFormat()
{
    // The order is field separator, decimal separator, quote.
    return {QLatin1Char(','), QLatin1Char('.'), QLatin1Char('"')};
}

// Stores the records locked; a test that needs an unlocked record has to import its own.
inline void ImportExamples(TDravLibrary &library)
{
    library.ImportSubstances(ExampleFile(QStringLiteral("Substances.csv")), ExampleFormat(), true,
                             TDravReplace::Always);
    library.ImportMetabolites(ExampleFile(QStringLiteral("Metabolites.csv")), ExampleFormat(), true,
                              TDravReplace::Always);
}

inline QString ReadText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

/// Writes `text` to `name` in `folder`; returns the path.
inline QString WriteText(const QString &folder, const QString &name, const QString &text)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // Truncating lets a test write the same name again with shorter text. The file is closed when
    // the function returns, so the content is complete before an importer opens it.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
    return path;
}
