#include "resources/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>

#include "resources/Console.h"

namespace {

WholeFile withOutcome(WholeFile::Outcome outcome, std::string reason) {
    WholeFile result;
    result.outcome = outcome;
    result.reason = std::move(reason);
    return result;
}

const char* kindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "a special file";
}

WholeFile notRegular(mode_t mode) {
    return withOutcome(WholeFile::Outcome::Refused, std::string(kindOfFile(mode)) + ", not a regular file");
}

// Closes the descriptor on every way out.
class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        // O_NONBLOCK: opening a FIFO for reading waits for a writer without it.
        : descriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

}  // namespace

WholeFile readWholeFile(const std::string& path, std::size_t maxBytes) {
    const OpenFile file(path);
    if (file.descriptor < 0) {
        // A path through a regular file cannot name a file either: nothing is
        // there to read, and a writer will say why it cannot put one there.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        const int openError = errno;
        // A socket does not open at all; it is still no file to read.
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return notRegular(status.st_mode);
        return withOutcome(WholeFile::Outcome::Unreadable, std::strerror(openError));
    }
    struct stat status {};
    if (::fstat(file.descriptor, &status) != 0) {
        return withOutcome(WholeFile::Outcome::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) return notRegular(status.st_mode);
    const std::string tooLarge = "larger than " + describeByteCount(maxBytes);
    // A sparse file claims gigabytes it would take minutes to read as zeros.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        return withOutcome(WholeFile::Outcome::Refused, tooLarge);

    WholeFile result;
    result.outcome = WholeFile::Outcome::Read;
    result.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[65536];
    // The file may grow while it is read: the limit holds for what is read too.
    while (result.bytes.size() <= maxBytes) {
        const ssize_t got = ::read(file.descriptor, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return withOutcome(WholeFile::Outcome::Unreadable, std::strerror(errno));
        }
        result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    if (result.bytes.size() > maxBytes) return withOutcome(WholeFile::Outcome::Refused, tooLarge);
    return result;
}

std::string describeByteCount(std::size_t bytes) {
    constexpr std::size_t kib = 1024;
    constexpr std::size_t mib = kib * kib;
    if (bytes >= mib && bytes % mib == 0) return std::to_string(bytes / mib) + " MiB";
    if (bytes >= kib && bytes % kib == 0) return std::to_string(bytes / kib) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

void reportRefusedFile(const std::string& path, const WholeFile& file) {
    if (file.outcome == WholeFile::Outcome::Refused) reportRefusedFile(path, file.reason);
}

void reportRefusedFile(const std::string& path, const std::string& refusal) {
    static std::set<std::string> named;
    if (refusal.empty() || !named.insert(path).second) return;
    printMessage("Cannot use " + path + ": " + refusal);
}
