#include "resources/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

WholeFile unreadable(int errorNumber) {
    WholeFile result;
    result.outcome = WholeFile::Outcome::Unreadable;
    result.error = std::strerror(errorNumber);
    return result;
}

}  // namespace

WholeFile readWholeFile(const std::string& path, std::size_t maxBytes) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // A path through a regular file cannot name a file either: nothing is
        // there to read, and a writer will say why it cannot put one there.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return unreadable(errno);
    }
    WholeFile result;
    result.outcome = WholeFile::Outcome::Read;
    char chunk[4096];
    while (result.bytes.size() <= maxBytes) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // A directory opens on Linux and fails here, with its own reason.
            result = unreadable(errno);
            break;
        }
        result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    if (result.outcome == WholeFile::Outcome::Read && result.bytes.size() > maxBytes) {
        result.outcome = WholeFile::Outcome::TooLarge;
        result.bytes.clear();
    }
    return result;
}
