// Each wrapper counts its call when it changes something under the root
// folder, then hands it to the C library. Only the dynamic calls are seen:
// the program's, Qt's, SQLite's and the embedded database engine's, not
// the C library's calls to itself.
#undef _FORTIFY_SOURCE

#include "writekiller.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace {

// While false, the wrappers only pass calls on, so whatever runs before arming takes no numbers.
std::atomic<bool> gArmed{false};
// Atomic, so calls from several threads each get a number of their own.
std::atomic<long> gCount{0};
// The first counted call is number 1, so 0 never matches and nothing is killed.
long gKillAt = 0;
std::string gRoot;
// -1 while no log is open.
int gLog = -1;

// RTLD_NEXT searches the libraries after this one. Calling the function by its plain name would
// land in the wrapper again and recurse.
template<typename TFunction> TFunction Next(const char *name)
{
    return reinterpret_cast<TFunction>(dlsym(RTLD_NEXT, name));
}

// Asks the kernel for the path behind the descriptor. readlink writes no terminating zero, so the
// string is built from the returned length. A failure gives an empty string, which UnderRoot
// rejects.
std::string FdPath(int fd)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    return length > 0 ? std::string(target, size_t(length)) : std::string();
}

// Only joins: "a.txt" with the current folder /r gives /r/a.txt, while ".." and symbolic links
// stay as written. A null path gives an empty string and so is not counted.
std::string AbsolutePath(int dirfd, const char *path)
{
    if (!path)
        return {};
    if (path[0] == '/')
        return path;
    std::string base;
    if (dirfd == AT_FDCWD) {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd))
            base = cwd;
    } else {
        base = FdPath(dirfd);
    }
    return base + "/" + path;
}

// The character after the prefix must end the name: with root /r/p, /r/p/a is inside and /r/p2 is
// not. An empty root holds nothing, so nothing is counted then.
bool UnderRoot(const std::string &path)
{
    return !gRoot.empty() && path.compare(0, gRoot.size(), gRoot) == 0
           && (path.size() == gRoot.size() || path[gRoot.size()] == '/');
}

// `from` names the source of a rename in the log.
void Count(const char *call, const std::string &path, const std::string &from = {})
{
    if (!UnderRoot(path))
        return;
    // Taken once and kept in n, because another thread may raise gCount before the line is
    // written.
    const long n = ++gCount;
    const bool kill = n == gKillAt;
    if (gLog >= 0) {
        // Written before the signal, so the fatal call is in the log too, as in "kill 7 rename
        // /r/p from /r/q". TSyncOrder parses this format.
        const std::string line = (kill ? "kill " : "") + std::to_string(n) + " " + call + " " + path
                                 + (from.empty() ? "" : " from " + from) + "\n";
        // Goes straight to the next write, so that logging does not pass through the counting
        // wrapper.
        static const auto writeNext = Next<ssize_t (*)(int, const void *, size_t)>("write");
        (void)!writeNext(gLog, line.data(), line.size());
    }
    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed. The wrappers count
    // before they forward: with killAt 3 the third counted call is never carried out.
    if (kill)
        raise(SIGKILL);
}

void CountPath(const char *call, int dirfd, const char *path)
{
    if (gArmed)
        Count(call, AbsolutePath(dirfd, path));
}

void CountRename(const char *call, int fromDir, const char *from, int toDir, const char *to)
{
    // The target decides whether the rename counts; the source is only logged.
    if (gArmed)
        Count(call, AbsolutePath(toDir, to), AbsolutePath(fromDir, from));
}

// A call on an open file or directory; the standard streams never count.
void CountFd(const char *call, int fd)
{
    if (!gArmed || fd <= STDERR_FILENO)
        return;
    struct stat status;
    // Pipes, sockets and terminals drop out here. Directories stay in, since the sync of a folder
    // has to reach the log.
    if (fstat(fd, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
        return;
    Count(call, FdPath(fd));
}

// Opening counts when it truncates or creates a file.
void CountOpen(const char *call, int dirfd, const char *path, int flags)
{
    if (!gArmed)
        return;
    const std::string absolute = AbsolutePath(dirfd, path);
    struct stat status;
    // Has to be asked before the file is opened, as afterwards it would exist in either case.
    // Opening an existing file with O_CREAT alone does not count.
    const bool creates = (flags & O_CREAT) && stat(absolute.c_str(), &status) != 0;
    // O_TMPFILE includes the bit of O_DIRECTORY, so all its bits are compared; a plain test would
    // also match the opening of a folder.
    if (creates || (flags & O_TRUNC) || (flags & O_TMPFILE) == O_TMPFILE)
        Count(call, absolute);
}

mode_t ModeArgument(int flags, va_list arguments)
{
    // Reading an argument the caller did not pass is undefined, hence the test of the flags first.
    // The result 0 stands for a mode that is not used.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

// Every open and openat variant: the 64-bit forms are the same call here.
int OpenAt(const char *call, int dirfd, const char *path, int flags, mode_t mode)
{
    static const auto next = Next<int (*)(int, const char *, int, ...)>("openat");
    // Comes before the call, because CountOpen checks whether the file exists yet.
    CountOpen(call, dirfd, path, flags);
    return next(dirfd, path, flags, mode);
}

} // namespace

extern "C" {

// Takes the root and the log from the environment and starts the count afresh, so killAt is
// relative to this call. It may be called again: the log then stays open and further lines are
// appended.
__attribute__((visibility("default"))) void PlovaCrashArm(long killAt)
{
    const char *root = getenv("PLOVA_CRASH_ROOT");
    gRoot = root ? root : "";
    // UnderRoot expects the slash behind the root, not in it: "/r/" becomes "/r".
    while (gRoot.size() > 1 && gRoot.back() == '/')
        gRoot.pop_back();
    const char *log = getenv("PLOVA_CRASH_LOG");
    // Uses the next open directly, so opening the log is not itself a counted call.
    static const auto openNext = Next<int (*)(const char *, int, ...)>("open");
    if (log && *log && gLog < 0)
        gLog = openNext(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    gKillAt = killAt;
    gCount = 0;
    // Set last, so a wrapper on another thread that sees it true finds the root, the log and the
    // limit in place.
    gArmed = true;
}

// The calls counted since the last arming. Syncs, creating opens, renames and removals are in it
// as well as writes.
__attribute__((visibility("default"))) long PlovaCrashWrites()
{
    return gCount;
}

// The pattern of the wrappers below: look up the next function once, count, then forward the
// arguments and the result unchanged. Counting comes first, so a call that then fails has its
// number too, and one that writes only part of the buffer counts as one.
ssize_t write(int fd, const void *buffer, size_t count)
{
    static const auto next = Next<decltype(&write)>("write");
    CountFd("write", fd);
    return next(fd, buffer, count);
}

ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    static const auto next = Next<decltype(&pwrite)>("pwrite");
    CountFd("pwrite", fd);
    return next(fd, buffer, count, offset);
}

// A symbol of its own: programs built for 64-bit offsets call this name, and would bypass the
// count if only pwrite were wrapped.
ssize_t pwrite64(int fd, const void *buffer, size_t count, off64_t offset)
{
    static const auto next = Next<decltype(&pwrite64)>("pwrite64");
    CountFd("pwrite64", fd);
    return next(fd, buffer, count, offset);
}

// One number for the whole vector, however many buffers it has, so a kill cannot fall between
// them.
ssize_t writev(int fd, const struct iovec *vector, int count)
{
    static const auto next = Next<decltype(&writev)>("writev");
    CountFd("writev", fd);
    return next(fd, vector, count);
}

ssize_t pwritev(int fd, const struct iovec *vector, int count, off_t offset)
{
    static const auto next = Next<decltype(&pwritev)>("pwritev");
    CountFd("pwritev", fd);
    return next(fd, vector, count, offset);
}

ssize_t pwritev64(int fd, const struct iovec *vector, int count, off64_t offset)
{
    static const auto next = Next<decltype(&pwritev64)>("pwritev64");
    CountFd("pwritev64", fd);
    return next(fd, vector, count, offset);
}

ssize_t pwritev2(int fd, const struct iovec *vector, int count, off_t offset, int flags)
{
    static const auto next = Next<decltype(&pwritev2)>("pwritev2");
    CountFd("pwritev2", fd);
    return next(fd, vector, count, offset, flags);
}

// Only the target's descriptor counts, as the source is merely read.
ssize_t copy_file_range(int in, off64_t *inOffset, int out, off64_t *outOffset, size_t count,
                        unsigned int flags)
{
    static const auto next = Next<decltype(&copy_file_range)>("copy_file_range");
    CountFd("copy_file_range", out);
    return next(in, inOffset, out, outOffset, count, flags);
}

// The target comes first here, unlike in copy_file_range.
ssize_t sendfile(int out, int in, off_t *offset, size_t count)
{
    static const auto next = Next<decltype(&sendfile)>("sendfile");
    CountFd("sendfile", out);
    return next(out, in, offset, count);
}

ssize_t sendfile64(int out, int in, off64_t *offset, size_t count)
{
    static const auto next = Next<decltype(&sendfile64)>("sendfile64");
    CountFd("sendfile64", out);
    return next(out, in, offset, count);
}

int ftruncate(int fd, off_t length)
{
    static const auto next = Next<decltype(&ftruncate)>("ftruncate");
    CountFd("ftruncate", fd);
    return next(fd, length);
}

int ftruncate64(int fd, off64_t length)
{
    static const auto next = Next<decltype(&ftruncate64)>("ftruncate64");
    CountFd("ftruncate64", fd);
    return next(fd, length);
}

// Has no descriptor to ask, so the path argument itself is resolved, against the current folder
// when relative.
int truncate(const char *path, off_t length)
{
    static const auto next = Next<decltype(&truncate)>("truncate");
    CountPath("truncate", AT_FDCWD, path);
    return next(path, length);
}

int truncate64(const char *path, off64_t length)
{
    static const auto next = Next<decltype(&truncate64)>("truncate64");
    CountPath("truncate64", AT_FDCWD, path);
    return next(path, length);
}

// Counted whatever the mode, which is passed on but not logged.
int fallocate(int fd, int mode, off_t offset, off_t length)
{
    static const auto next = Next<decltype(&fallocate)>("fallocate");
    CountFd("fallocate", fd);
    return next(fd, mode, offset, length);
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length)
{
    static const auto next = Next<decltype(&fallocate64)>("fallocate64");
    CountFd("fallocate64", fd);
    return next(fd, mode, offset, length);
}

// Reports failure by its return value rather than errno, so the result must be handed back as it
// is.
int posix_fallocate(int fd, off_t offset, off_t length)
{
    static const auto next = Next<decltype(&posix_fallocate)>("posix_fallocate");
    CountFd("posix_fallocate", fd);
    return next(fd, offset, length);
}

int posix_fallocate64(int fd, off64_t offset, off64_t length)
{
    static const auto next = Next<decltype(&posix_fallocate64)>("posix_fallocate64");
    CountFd("posix_fallocate64", fd);
    return next(fd, offset, length);
}

// Changes no bytes, yet it counts: a kill can then fall between a write and its sync, and
// TSyncOrder finds the sync in the log.
int fsync(int fd)
{
    static const auto next = Next<decltype(&fsync)>("fsync");
    CountFd("fsync", fd);
    return next(fd);
}

int fdatasync(int fd)
{
    static const auto next = Next<decltype(&fdatasync)>("fdatasync");
    CountFd("fdatasync", fd);
    return next(fd);
}

// The mode argument exists only for flags that create a file.
#define PLOVA_MODE_ARGUMENT(flags)                                                                           \
    va_list arguments;                                                                                       \
    va_start(arguments, flags);                                                                              \
    const mode_t mode = ModeArgument(flags, arguments);                                                      \
    va_end(arguments)

// The mode is fetched by a macro because va_start must stand in the variadic function itself.
int open(const char *path, int flags, ...)
{
    PLOVA_MODE_ARGUMENT(flags);
    return OpenAt("open", AT_FDCWD, path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    PLOVA_MODE_ARGUMENT(flags);
    return OpenAt("open64", AT_FDCWD, path, flags, mode);
}

// A relative path is resolved against dirfd, both for the count and in the call.
int openat(int dirfd, const char *path, int flags, ...)
{
    PLOVA_MODE_ARGUMENT(flags);
    return OpenAt("openat", dirfd, path, flags, mode);
}

int openat64(int dirfd, const char *path, int flags, ...)
{
    PLOVA_MODE_ARGUMENT(flags);
    return OpenAt("openat64", dirfd, path, flags, mode);
}

// Equals an open with these two flags. O_TRUNC makes it count under the root even when the file
// exists.
int creat(const char *path, mode_t mode)
{
    static const auto next = Next<decltype(&creat)>("creat");
    CountOpen("creat", AT_FDCWD, path, O_CREAT | O_TRUNC);
    return next(path, mode);
}

int creat64(const char *path, mode_t mode)
{
    static const auto next = Next<decltype(&creat64)>("creat64");
    CountOpen("creat64", AT_FDCWD, path, O_CREAT | O_TRUNC);
    return next(path, mode);
}

// The logged names of the three rename calls must begin with "rename", as TSyncOrder knows them by
// that prefix.
int rename(const char *from, const char *to)
{
    static const auto next = Next<decltype(&rename)>("rename");
    CountRename("rename", AT_FDCWD, from, AT_FDCWD, to);
    return next(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static const auto next = Next<decltype(&renameat)>("renameat");
    CountRename("renameat", fromDir, from, toDir, to);
    return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    static const auto next = Next<decltype(&renameat2)>("renameat2");
    CountRename("renameat2", fromDir, from, toDir, to);
    return next(fromDir, from, toDir, to, flags);
}

// The new name is what changes the folder, so `to` is counted; the existing file is not logged.
int link(const char *from, const char *to)
{
    static const auto next = Next<decltype(&link)>("link");
    CountPath("link", AT_FDCWD, to);
    return next(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    static const auto next = Next<decltype(&linkat)>("linkat");
    CountPath("linkat", toDir, to);
    return next(fromDir, from, toDir, to, flags);
}

// `target` is only the text stored in the link, so the link's own path decides.
int symlink(const char *target, const char *path)
{
    static const auto next = Next<decltype(&symlink)>("symlink");
    CountPath("symlink", AT_FDCWD, path);
    return next(target, path);
}

// TSyncOrder looks for this name when it checks that a journal's removal was synced.
int unlink(const char *path)
{
    static const auto next = Next<decltype(&unlink)>("unlink");
    CountPath("unlink", AT_FDCWD, path);
    return next(path);
}

// With AT_REMOVEDIR this removes a folder, and is logged under the same name.
int unlinkat(int dirfd, const char *path, int flags)
{
    static const auto next = Next<decltype(&unlinkat)>("unlinkat");
    CountPath("unlinkat", dirfd, path);
    return next(dirfd, path, flags);
}

// Counted here once; the unlink or rmdir the C library does for it inside itself does not reach
// the wrappers.
int remove(const char *path)
{
    static const auto next = Next<decltype(&remove)>("remove");
    CountPath("remove", AT_FDCWD, path);
    return next(path);
}

int rmdir(const char *path)
{
    static const auto next = Next<decltype(&rmdir)>("rmdir");
    CountPath("rmdir", AT_FDCWD, path);
    return next(path);
}

// Counts even if the folder exists already and the call fails, so repeated attempts to create a
// path take numbers too.
int mkdir(const char *path, mode_t mode)
{
    static const auto next = Next<decltype(&mkdir)>("mkdir");
    CountPath("mkdir", AT_FDCWD, path);
    return next(path, mode);
}

int mkdirat(int dirfd, const char *path, mode_t mode)
{
    static const auto next = Next<decltype(&mkdirat)>("mkdirat");
    CountPath("mkdirat", dirfd, path);
    return next(dirfd, path, mode);
}

} // extern "C"
