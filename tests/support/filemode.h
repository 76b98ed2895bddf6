// File modes as the system keeps them, for tests of who may read what the
// program creates.
#pragma once

#include <QFile>
#include <QString>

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
