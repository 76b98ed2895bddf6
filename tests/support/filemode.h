// File modes as the system keeps them, for tests of who may read what the
// program creates.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <utility>
#include <vector>

#include <sys/stat.h>

/// The permission bits of `path` (for example 0600); -1 when it cannot be read.
inline int FileMode(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return static_cast<int>(status.st_mode & 07777);
}

/// Clears the umask for its lifetime, so that a mode a test sees is the
/// program's own choice.
class TNoUmask
{
public:
    TNoUmask()
        : FSaved(::umask(0))
    {}
    ~TNoUmask() { ::umask(FSaved); }
    TNoUmask(const TNoUmask &) = delete;
    TNoUmask &operator=(const TNoUmask &) = delete;

private:
    const mode_t FSaved;
};

/// Takes every write permission off a folder and everything in it, as an
/// installation leaves its files, and gives the modes back at its end.
class TReadOnlyTree
{
public:
    explicit TReadOnlyTree(const QString &folder)
    {
        Lock(folder);
        QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            Lock(entries.next());
    }
    ~TReadOnlyTree()
    {
        for (const auto &[path, mode] : FSaved)
            ::chmod(QFile::encodeName(path).constData(), mode);
    }
    TReadOnlyTree(const TReadOnlyTree &) = delete;
    TReadOnlyTree &operator=(const TReadOnlyTree &) = delete;

private:
    void Lock(const QString &path)
    {
        const int mode = FileMode(path);
        if (mode < 0)
            return;
        FSaved.emplace_back(path, static_cast<mode_t>(mode));
        ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode) & ~0222u);
    }

    std::vector<std::pair<QString, mode_t>> FSaved;
};
