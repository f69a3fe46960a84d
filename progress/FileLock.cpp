#include "progress/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace {

// Short beside a save's own few milliseconds, long enough not to spin.
constexpr std::chrono::milliseconds pollInterval{10};

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
    descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        reason = "cannot open the lock file " + path + ": " +
                 (errno == ELOOP ? std::string("it is a symbolic link") : std::strerror(errno));
        return;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = "the lock file " + path + " is not a regular file";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Where the system keeps no such locks (a browser's one process, a
        // network file system without its lock service), there are no turns
        // to take; the save goes on as it would without them.
        if (errno == ENOSYS || errno == ENOLCK) break;
        if (errno != EWOULDBLOCK) {
            reason = "cannot lock " + path + ": " + std::strerror(errno);
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            current = State::Busy;
            reason = path + " was still held by another game after " + std::to_string(wait.count()) + " ms";
            return;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pollInterval, deadline - now));
    }
    current = State::Held;
}

FileLock::~FileLock() {
    // Closing the lock file's only descriptor releases the lock.
    if (descriptor >= 0) ::close(descriptor);
}
