// The substance library's import of many metabolites: all formed from one
// parent, against the same number spread over as many parents (the
// baseline). Each set is imported into a fresh store; only the metabolite
// file is timed. Prints one line per figure:
//   figure=<name> program_ms=<x> baseline_ms=<y> ratio=<r>
// Argument: the number of metabolites (default 50000).
#include <drav/tdravimporter.h>
#include <drav/tdravlibrary.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int cDefaultCount = 50000;

QString Guid(int group, int number)
{
    return QStringLiteral("{6A1D0C2E-%1-4C00-9B00-%2}")
        .arg(group, 4, 16, QLatin1Char('0'))
        .arg(number, 12, 16, QLatin1Char('0'))
        .toUpper();
}

void Write(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        qFatal("Cannot write %s", qPrintable(path));
}

/// Milliseconds to import `count` metabolites formed from `parents` parents
/// (metabolite i from parent i modulo `parents`), fractions adding up to 0.5
/// per parent at most.
qint64 ImportMilliseconds(int count, int parents)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("No temporary folder");
    QString substances = QStringLiteral("SubstanceGUID,SubstanceCode\n");
    for (int parent = 0; parent < parents; ++parent)
        substances += QStringLiteral("%1,P%2\n").arg(Guid(1, parent)).arg(parent);
    const QString fraction = QString::number(0.5 / count, 'g', 15);
    QString metabolites = QStringLiteral("PARENTGUID,COMPARTMENTID,FRAPRTDAU,SubstanceGUID,SubstanceCode\n");
    for (int metabolite = 0; metabolite < count; ++metabolite)
        metabolites += QStringLiteral("%1,1,%2,%3,M%4\n")
                           .arg(Guid(1, metabolite % parents), fraction, Guid(2, metabolite))
                           .arg(metabolite);
    const QDir dir(folder.path());
    Write(dir.filePath(QStringLiteral("Substances.csv")), substances);
    Write(dir.filePath(QStringLiteral("Metabolites.csv")), metabolites);

    const TDravCsvFormat format{QLatin1Char(','), QLatin1Char('.'), QLatin1Char('"')};
    TDravLibrary library(folder.path(), QLatin1Char('.'));
    library.ImportSubstances(dir.filePath(QStringLiteral("Substances.csv")), format, true,
                             TDravReplace::Always);
    QElapsedTimer timer;
    timer.start();
    library.ImportMetabolites(dir.filePath(QStringLiteral("Metabolites.csv")), format, true,
                              TDravReplace::Always);
    const qint64 elapsed = timer.elapsed();
    if (library.MetaboliteGuids().size() != count)
        qFatal("The import stored %d metabolites, not %d", int(library.MetaboliteGuids().size()), count);
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : cDefaultCount;
    if (count < 1) {
        std::fprintf(stderr, "usage: %s [number of metabolites]\n", argv[0]);
        return 2;
    }
    const qint64 baseline = ImportMilliseconds(count, count);
    const qint64 program = ImportMilliseconds(count, 1);
    std::printf("figure=metabolites_of_one_parent program_ms=%lld baseline_ms=%lld ratio=%.2f\n",
                static_cast<long long>(program), static_cast<long long>(baseline),
                static_cast<double>(program) / static_cast<double>(qMax<qint64>(baseline, 1)));
    return 0;
}
