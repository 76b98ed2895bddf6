/*
 * Parses the log into a list of calls and answers each question by scanning that list by index, so
 * the order of the lines is the only clock. For a rename, Problems takes the paths logged earlier
 * under its source, asks LastChange for the call that last touched each one, and asks
 * SyncedBetween whether a sync followed in time. The disk is not read: paths are compared as text,
 * so a file must be spelled the same way throughout the log.
 */
#include "tsyncorder.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// Matched as prefixes: "open" also covers openat and open64, "unlink" also unlinkat.
const QStringList cEntryCalls{QStringLiteral("open"),   QStringLiteral("creat"), QStringLiteral("mkdir"),
                              QStringLiteral("unlink"), QStringLiteral("rmdir"), QStringLiteral("remove"),
                              QStringLiteral("rename"), QStringLiteral("link"),  QStringLiteral("symlink")};

// The added slash keeps siblings out: /r/p.plova-staging is not under /r/p.
bool IsUnder(const QString &path, const QString &root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

QString FolderOf(const QString &path)
{
    return QFileInfo(path).path();
}

} // namespace

TSyncOrder::TSyncOrder(const QStringList &log)
{
    for (const QString &line : log) {
        // Without the "kill " mark the number is field 0 and the call field 1 on every line.
        const QString text = line.startsWith(QStringLiteral("kill ")) ? line.mid(5) : line;
        const QString call = text.section(QLatin1Char(' '), 1, 1);
        if (call.isEmpty())
            continue;
        const QString rest = text.section(QLatin1Char(' '), 2);
        // The slash belongs to the search text but not to the 6 characters skipped: "/r/p from
        // /r/q" is cut at 4, and the source starts at 10 with its slash.
        const int from = rest.indexOf(QStringLiteral(" from /"));
        FCalls.append(from < 0 ? TCall{call, rest, {}} : TCall{call, rest.left(from), rest.mid(from + 6)});
    }
}

bool TSyncOrder::IsSync(int index) const
{
    return FCalls[index].Call == QStringLiteral("fsync") || FCalls[index].Call == QStringLiteral("fdatasync");
}

bool TSyncOrder::IsRename(int index) const
{
    return FCalls[index].Call.startsWith(QStringLiteral("rename"));
}

// Both ends are exclusive; FCalls.size() as `before` searches to the end of the log.
bool TSyncOrder::SyncedBetween(const QString &path, int after, int before) const
{
    for (int i = after + 1; i < before; ++i)
        if (IsSync(i) && FCalls[i].Path == path)
            return true;
    return false;
}

int TSyncOrder::LastChange(const QString &path, int before) const
{
    for (int i = before - 1; i >= 0; --i) {
        // A sync names the path but changes nothing, so it must not hide the change before it.
        if (IsSync(i))
            continue;
        const TCall &call = FCalls[i];
        // Creating, removing or renaming an entry changes its folder.
        const bool entry = std::any_of(cEntryCalls.begin(), cEntryCalls.end(),
                                       [&call](const QString &kind) { return call.Call.startsWith(kind); });
        if (call.Path == path || (entry && FolderOf(call.Path) == path)
            || (!call.From.isEmpty() && FolderOf(call.From) == path))
            return i;
    }
    return -1;
}

QStringList TSyncOrder::Problems() const
{
    QStringList problems;
    for (int i = 0; i < FCalls.size(); ++i) {
        const TCall &call = FCalls[i];
        if (IsRename(i)) {
            // Everything the rename publishes, and what it was made of.
            QSet<QString> published;
            for (int j = 0; j < i; ++j)
                if (IsUnder(FCalls[j].Path, call.From))
                    published << FCalls[j].Path;
            for (const QString &path : std::as_const(published)) {
                const int changed = LastChange(path, i);
                if (changed >= 0 && !SyncedBetween(path, changed, i))
                    problems
                        << QStringLiteral("%1 %2: %3 not synced before it").arg(call.Call, call.Path, path);
            }
            if (!SyncedBetween(FolderOf(call.Path), i, int(FCalls.size())))
                problems << QStringLiteral("%1 %2: its folder not synced after it").arg(call.Call, call.Path);
        } else if (call.Call.startsWith(QStringLiteral("unlink"))
                   && call.Path.endsWith(QStringLiteral("-journal"))
                   && !SyncedBetween(FolderOf(call.Path), i, int(FCalls.size()))) {
            problems << QStringLiteral("%1 %2: its folder not synced after it").arg(call.Call, call.Path);
        }
    }
    return problems;
}

int TSyncOrder::TreeRenames() const
{
    int renames = 0;
    // Moving the old folder aside is a rename too, but its source lacks the staging suffix.
    for (int i = 0; i < FCalls.size(); ++i)
        if (IsRename(i) && FCalls[i].From.endsWith(QStringLiteral(".plova-staging")))
            ++renames;
    return renames;
}
