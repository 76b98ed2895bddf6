/*
 * Turns a folder into a map from relative path to content, and compares three such maps to tell
 * whether a crash left the old state, the new state or a mixture. Exclusion and masking happen
 * while reading, so the verdict needs only plain equality of entries, with absence counting as a
 * state of its own. Copying walks a folder with the same iterator settings as reading, hidden
 * entries included.
 */
#include "tfiletree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace {

// What a tree holds at a path: nothing, a directory (empty inner value) or a file.
using TEntry = std::optional<std::optional<QByteArray>>;

// The outer value tells whether the path exists, the inner one whether it is a file, so a
// directory never compares equal to a missing path.
TEntry At(const TFileTree &tree, const QString &path)
{
    const auto entry = tree.Entries.find(path);
    return entry == tree.Entries.end() ? TEntry() : TEntry(entry->second);
}

// Prefixes are compared as text, not by path component: "data/" keeps the entry "data" itself,
// while "data" would also drop "database.txt".
bool Excluded(const QString &path, const QStringList &excluded)
{
    for (const QString &prefix : excluded)
        if (path.startsWith(prefix))
            return true;
    return false;
}

QByteArray Masked(const QString &path, QByteArray bytes, const QList<TFileTree::TMask> &masks)
{
    // Latin-1 maps each byte to one character and back, so bytes outside a match survive even in
    // binary files.
    for (const TFileTree::TMask &mask : masks) {
        if (path.endsWith(mask.FileSuffix))
            bytes = QString::fromLatin1(bytes).replace(mask.Pattern, QStringLiteral("<masked>")).toLatin1();
    }
    return bytes;
}

} // namespace

TFileTree TFileTree::Read(const QString &root, const QStringList &excluded, const QList<TMask> &masks)
{
    TFileTree tree;
    const QDir base(root);
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString relative = base.relativeFilePath(path);
        if (Excluded(relative, excluded))
            continue;
        const QFileInfo info = entries.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            tree.Entries[relative] = std::nullopt;
            continue;
        }
        QFile file(path);
        // An unreadable file is recorded as such: it matches neither tree.
        tree.Entries[relative] = file.open(QIODevice::ReadOnly) ? Masked(relative, file.readAll(), masks)
                                                                : QByteArray("<unreadable>");
    }
    return tree;
}

TTreeVerdict TTreeVerdict::Of(const TFileTree &found, const TFileTree &oldTree, const TFileTree &newTree)
{
    // The union also brings in paths missing from the found tree; its sorted order becomes the
    // order of Differences.
    std::set<QString> paths;
    for (const TFileTree *tree : {&found, &oldTree, &newTree})
        for (const auto &entry : tree->Entries)
            paths.insert(entry.first);

    TTreeVerdict verdict;
    bool allOld = true;
    bool allNew = true;
    for (const QString &path : paths) {
        const TEntry entry = At(found, path);
        // Absence can match too: a directory that only the new tree has, when not found, counts as
        // old.
        const bool isOld = entry == At(oldTree, path);
        const bool isNew = entry == At(newTree, path);
        allOld = allOld && isOld;
        allNew = allNew && isNew;
        if (isOld && isNew)
            continue;
        if (isOld || isNew) {
            verdict.Differences << path + (isOld ? QStringLiteral(": old") : QStringLiteral(": new"));
        } else if (!entry) {
            verdict.Differences << path + QStringLiteral(": missing");
        } else if (*entry) {
            verdict.Differences << path + QStringLiteral(": partial");
            verdict.Partial << path;
        } else {
            verdict.Differences << path + QStringLiteral(": extra directory");
        }
    }
    // Old wins when both trees are equal and the found one matches them.
    verdict.Version = allOld ? TVersion::Old : allNew ? TVersion::New : TVersion::Mixed;
    if (verdict.Version != TVersion::Mixed)
        verdict.Differences.clear();
    return verdict;
}

bool CopyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    const QDir target(to);
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString copy = target.filePath(source.relativeFilePath(path));
        // QFile::copy neither creates parent directories nor overwrites, so a file already at the
        // target ends the copy with false, leaving what was copied so far.
        const bool copied = entries.fileInfo().isDir() ? QDir().mkpath(copy) : QFile::copy(path, copy);
        if (!copied)
            return false;
    }
    return true;
}
