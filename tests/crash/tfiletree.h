// The files and directories under a folder with the bytes of each file, and
// the verdict on a tree found after a crash against the trees before and
// after the interrupted action.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class TFileTree
{
public:
    /// A line of a file that differs from run to run (a time stamp): the
    /// text `pattern` matches in files whose name ends in `fileSuffix` is
    /// replaced by "<masked>".
    struct TMask
    {
        QString FileSuffix;
        QRegularExpression Pattern;
    };

    /// Reads the tree under `root`; paths relative to it. Entries whose
    /// relative path starts with one of `excluded` are left out.
    static TFileTree Read(const QString &root, const QStringList &excluded, const QList<TMask> &masks = {});

    /// Relative path -> bytes of a file; no value for a directory.
    std::map<QString, std::optional<QByteArray>> Entries;

    bool operator==(const TFileTree &other) const { return Entries == other.Entries; }
    bool operator!=(const TFileTree &other) const { return !(*this == other); }
};

/// A crashed tree seen against the trees before and after the action.
struct TTreeVerdict
{
    enum class TVersion { Old, New, Mixed };

    TVersion Version = TVersion::Mixed;
    /// Files whose bytes are neither the old nor the new ones (or that
    /// neither tree has).
    QStringList Partial;
    /// For a mixed tree, each entry that differs from one of the trees:
    /// "path: old", "path: new", "path: missing", "path: partial", "path: extra directory".
    QStringList Differences;

    static TTreeVerdict Of(const TFileTree &found, const TFileTree &oldTree, const TFileTree &newTree);
};

/// Copies the folder `from` with everything in it to `to`, which must not exist.
bool CopyFolder(const QString &from, const QString &to);
