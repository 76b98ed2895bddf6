/*
 * Turns the layer table into include roots, a layer number for each folder and a list of upward
 * edges, then holds the includes of a source tree against them. The constructor completes and
 * checks the table before a tree can be read. For each source file the include's name is resolved
 * to a file of the tree, that file to its listed folder, and the two folders are compared by
 * layer. An include that breaks the order must match an upward edge. The edges used are gathered
 * across all files, so the leftover ones can be reported last.
 */
#include "tincluderules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>

namespace {

// Line numbers count from 1. The text is put in last, so a percent sign in it is not taken for a
// place marker.
[[noreturn]] void Fail(int line, const QString &text)
{
    throw std::runtime_error(QStringLiteral("layer table line %1: %2").arg(line).arg(text).toStdString());
}

// The same spelling serves as the key of the used edges and as the text in messages, so both sides
// of a comparison must come from here.
QString EdgeKey(const QString &from, const QString &to)
{
    return from + QStringLiteral(" -> ") + to;
}

// The endings are compared with case, and files with other endings are not checked.
bool IsSource(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".cpp")) || fileName.endsWith(QLatin1String(".h"));
}

// The source files under `dir`, relative to `root`, sorted; build folders and
// hidden folders are skipped.
void CollectSources(const QDir &root, const QDir &dir, QStringList &files)
{
    // Hidden entries stay out because the filter does not ask for them. Leaving out "." and ".."
    // keeps the recursion from running in circles.
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            const QDir sub(entry.filePath());
            // Only subfolders are tested, so the root is read even when it holds a CMakeCache.txt
            // itself.
            if (!sub.exists(QStringLiteral("CMakeCache.txt")))
                CollectSources(root, sub, files);
        } else if (IsSource(entry.fileName())) {
            files << root.relativeFilePath(entry.filePath());
        }
    }
}

} // namespace

// Edges are checked after all lines are read, so an edge may stand above the lines that list its
// folders. The first fault found ends the reading.
TIncludeRules::TIncludeRules(const QString &table)
{
    const QStringList lines = table.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        ReadLine(lines[i].trimmed(), i + 1);
    // A roots line that names no folder ends up here too. The line reported is the last piece of
    // the split text, which is the empty one after a closing newline.
    if (FRoots.isEmpty())
        Fail(lines.size(), QStringLiteral("no \"roots\" line"));
    for (const TEdge &edge : FUpward) {
        // This must come before the layers are compared, because the lookup with brackets would
        // add a missing folder as layer 0.
        for (const QString &folder : {edge.From, edge.To})
            if (!FLayerOf.contains(folder))
                Fail(edge.Line, QStringLiteral("%1 is not a listed folder").arg(folder));
        // Equal layers are refused too, so the table cannot allow an include between two folders
        // of one line.
        if (FLayerOf[edge.From] >= FLayerOf[edge.To])
            Fail(edge.Line, QStringLiteral("%1 is not an upward edge").arg(EdgeKey(edge.From, edge.To)));
    }
}

TIncludeRules TIncludeRules::FromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(path).toStdString());
    return TIncludeRules(QString::fromUtf8(file.readAll()));
}

// Expects a trimmed line. Edges are recognised before the line is split into words, or their parts
// would be taken for folder names.
void TIncludeRules::ReadLine(const QString &line, int number)
{
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return;
    // For "a -> b: why" the captures are a, b and why. The second one stops at the first colon
    // that fits, so a reason may hold colons. The reason may match as empty here and is refused
    // below.
    static const QRegularExpression edge(QStringLiteral("^(\\S+)\\s*->\\s*(\\S+?)\\s*:\\s*(.*)$"));
    if (line.contains(QLatin1String("->"))) {
        const QRegularExpressionMatch match = edge.match(line);
        if (!match.hasMatch() || match.captured(3).isEmpty())
            Fail(number, QStringLiteral("an edge is \"from -> to: reason\""));
        FUpward.append({match.captured(1), match.captured(2), number});
        return;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = line.split(blanks, Qt::SkipEmptyParts);
    if (words.first() == QLatin1String("roots")) {
        words.removeFirst();
        FRoots = words;
        return;
    }
    // Each layer line is one layer above the lines before it.
    const int layer = number;
    // Folders on one line share a number and are peers. Blank and comment lines leave gaps in the
    // numbers, which do not matter because only their order is compared.
    for (const QString &folder : words) {
        // Folders are added one by one, so a name repeated within the same line is caught as well.
        if (FLayerOf.contains(folder))
            Fail(number, QStringLiteral("%1 is listed twice").arg(folder));
        FLayerOf.insert(folder, layer);
    }
}

// Walks up from the file until a listed folder is met: core/low/deeper/nested.cpp gives
// core/low/deeper, then core/low. The path must be relative, since the walk ends at ".". A file
// directly in the root therefore belongs to no folder.
QString TIncludeRules::FolderOf(const QString &relativePath) const
{
    QString folder = QFileInfo(relativePath).path();
    while (folder != QLatin1String(".") && !FLayerOf.contains(folder))
        folder = QFileInfo(folder).path();
    return folder == QLatin1String(".") ? QString() : folder;
}

QString TIncludeRules::IncludedFile(const QString &sourceDir, const QString &includingFile, bool quoted,
                                    const QString &name) const
{
    const QDir root(sourceDir);
    QStringList candidates;
    // A quoted name is looked up beside the including file first, as the
    // compiler does, then in the include roots.
    if (quoted)
        candidates << QFileInfo(includingFile).path() + QLatin1Char('/') + name;
    for (const QString &includeRoot : FRoots)
        candidates << includeRoot + QLatin1Char('/') + name;
    // The first candidate that exists wins, so the order of the list decides between files of the
    // same name.
    for (const QString &candidate : candidates) {
        // Folders are later compared as text, so "./ui/window.h" must become "ui/window.h".
        // Cleaning also brings a path that leaves the tree to the front as "../", where the next
        // test drops it.
        const QString path = QDir::cleanPath(candidate);
        if (!path.startsWith(QLatin1String("../")) && QFileInfo(root.filePath(path)).isFile())
            return path;
    }
    return QString();
}

// Both folders must be listed, because an unknown one would count as layer 0. Peers have equal
// numbers and are refused, while a folder may include itself.
bool TIncludeRules::Allows(const QString &from, const QString &to) const
{
    return from == to || FLayerOf.value(to) < FLayerOf.value(from);
}

void TIncludeRules::CheckFile(const QString &sourceDir, const QString &relativePath, QStringList &violations,
                              QSet<QString> &usedEdges) const
{
    const QString from = FolderOf(relativePath);
    // One message stands for the whole file, since without a layer for it none of its includes can
    // be judged.
    if (from.isEmpty()) {
        violations << QStringLiteral("%1: its folder is not in the layer table").arg(relativePath);
        return;
    }
    QFile file(QDir(sourceDir).filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        violations << QStringLiteral("%1: cannot be read").arg(relativePath);
        return;
    }
    // Judges each line by itself, so an include in an inactive conditional block counts too. The
    // opening sign is captured to tell the quoted form, and blanks around the hash are accepted.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
    QTextStream in(&file);
    // The count is raised in the loop header so that the lines skipped with continue are counted
    // too.
    for (int number = 1; !in.atEnd(); ++number) {
        const QRegularExpressionMatch match = include.match(in.readLine());
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(2);
        const QString included
            = IncludedFile(sourceDir, relativePath, match.captured(1) == QLatin1String("\""), name);
        // System, library and generated headers end here, as no file of the tree answers to them.
        if (included.isEmpty())
            continue;
        const QString to = FolderOf(included);
        if (to.isEmpty()) {
            violations << QStringLiteral("%1:%2: includes %3, whose folder is not in the layer table")
                              .arg(relativePath)
                              .arg(number)
                              .arg(included);
        } else if (!Allows(from, to)) {
            const QString key = EdgeKey(from, to);
            // Edges are consulted only after the layers have refused the include, so an edge is
            // marked as used only by an include that needs it.
            if (std::any_of(FUpward.begin(), FUpward.end(),
                            [&](const TEdge &edge) { return EdgeKey(edge.From, edge.To) == key; }))
                usedEdges.insert(key);
            else
                violations << QStringLiteral("%1:%2: %3 includes %4 (%5), which is not below it")
                                  .arg(relativePath)
                                  .arg(number)
                                  .arg(from, to, name);
        }
    }
}

QStringList TIncludeRules::Violations(const QString &sourceDir) const
{
    const QDir root(sourceDir);
    QStringList files;
    CollectSources(root, root, files);
    QStringList violations;
    QSet<QString> usedEdges;
    for (const QString &file : files)
        CheckFile(sourceDir, file, violations, usedEdges);
    // Must follow the loop over the files: until the last one is read, an edge may still turn out
    // to be needed.
    for (const TEdge &edge : FUpward)
        if (!usedEdges.contains(EdgeKey(edge.From, edge.To)))
            violations << QStringLiteral("layer table line %1: no include needs %2 any more: delete the line")
                              .arg(edge.Line)
                              .arg(EdgeKey(edge.From, edge.To));
    return violations;
}
