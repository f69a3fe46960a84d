#include "progress/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Linux's own bound on the links one path may pass through.
constexpr int maxLinkHops = 40;
// What a file made afresh may be: the progress is the player's own.
constexpr mode_t newFileMode = 0600;
// A temporary file's name is the target's, this, and mkstemp's six letters.
constexpr std::string_view temporaryMark = ".tmp-";
constexpr std::string_view uniqueLetters = "XXXXXX";

struct WriteTarget {
    std::string path;
    std::string problem;  // why there is none
};

// The file a write to path replaces: path itself, or the end of its chain of
// links. Whatever is not a link ends the chain, a missing file too; whether
// it can be written is for the write to find out.
WriteTarget writeTarget(const std::string& path) {
    fs::path current(path);
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {current.string(), ""};
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error) return {"", "cannot follow the link " + current.string() + ": " + error.message()};
        // The kernel reads a relative link from the link's own folder.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return {"", "cannot write " + path + ": more than " + std::to_string(maxLinkHops) + " links lead on from it"};
}

// The permission bits the new file takes: those of the file it replaces.
mode_t modeReplacing(const std::string& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return newFileMode;
    return status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

// The temporary file from its creation to the rename: on every way out that
// does not reach the rename it is closed and removed.
class PendingFile {
public:
    explicit PendingFile(const std::string& target)
        : path(target + std::string(temporaryMark) + std::string(uniqueLetters)) {
        // mkstemp opens with mode 0600, so that no one else may read the file
        // before it has its final mode.
        descriptor = ::mkstemp(path.data());
    }
    ~PendingFile() {
        if (descriptor >= 0) ::close(descriptor);
        if (descriptor != notCreated && !renamed) ::unlink(path.c_str());
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool created() const { return descriptor >= 0; }

    // Each step leaves errno set when it returns false.
    bool writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }
    bool setMode(mode_t mode) { return ::fchmod(descriptor, mode) == 0; }
    bool flushAndClose() {
        const bool flushed = ::fsync(descriptor) == 0;
        const int flushError = errno;
        const bool closed = ::close(descriptor) == 0;
        descriptor = closedAlready;
        if (!flushed) errno = flushError;
        return flushed && closed;
    }
    bool renameOver(const std::string& target) {
        renamed = std::rename(path.c_str(), target.c_str()) == 0;
        return renamed;
    }

private:
    static constexpr int notCreated = -1;
    static constexpr int closedAlready = -2;
    std::string path;
    int descriptor = notCreated;
    bool renamed = false;
};

std::string cannotWrite(const std::string& path, int errorNumber) {
    return "cannot write " + path + ": " + std::strerror(errorNumber);
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Makes the rename itself last through a power cut. Failing here costs
// nothing the caller could act on: the new file is in place, and at worst a
// crash in the next moments brings back the old one, which is whole.
void flushFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes,
                                               const std::function<void()>& beforeRename) {
    const WriteTarget target = writeTarget(path);
    if (!target.problem.empty()) return target.problem;
    PendingFile pending(target.path);
    if (!pending.created()) return cannotWrite(target.path, errno);
    if (!pending.writeAll(bytes) || !pending.setMode(modeReplacing(target.path)) || !pending.flushAndClose())
        return cannotWrite(target.path, errno);
    if (beforeRename) beforeRename();
    if (!pending.renameOver(target.path)) return cannotWrite(target.path, errno);
    flushFolder(folderOf(target.path));
    return std::nullopt;
}

void removeStaleTemporaries(const std::string& path) {
    const WriteTarget target = writeTarget(path);
    if (!target.problem.empty()) return;
    const fs::path file(target.path);
    const std::string prefix = file.filename().string() + std::string(temporaryMark);
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(file), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Only what mkstemp would have named: a player's own file that
        // happens to start the same way is left alone.
        if (name.size() == prefix.size() + uniqueLetters.size() && name.compare(0, prefix.size(), prefix) == 0)
            ::unlink(entry->path().c_str());
    }
}
