#include "progress/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The temporary file from its creation to the rename: on every way out that
// does not reach the rename it is closed and removed.
class PendingFile {
public:
    explicit PendingFile(const std::string& target) : path(target + ".tmp-XXXXXX") {
        // mkstemp opens with mode 0600: the progress is the player's own.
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

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) return "cannot create folder " + folder.string() + ": " + folderError.message();

    PendingFile pending(path);
    if (!pending.created()) return cannotWrite(path, errno);
    if (!pending.writeAll(bytes) || !pending.flushAndClose()) return cannotWrite(path, errno);
    if (!pending.renameOver(path)) return cannotWrite(path, errno);
    flushFolder(folder);
    return std::nullopt;
}
