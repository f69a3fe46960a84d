// Files that are not what a reader expects where it expects one: a FIFO
// (which blocks an ordinary open until a writer comes), a device that never
// ends, a directory, a socket, a sparse file claiming gigabytes. Every reader
// the game opens a file with must answer at once, hold no more than its
// limit, and treat the file as one it cannot use.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "audio/WavFile.h"
#include "board/LevelFileReader.h"
#include "board/ListFileReader.h"
#include "hud/FontAtlas.h"
#include "md2/Md2Model.h"
#include "md2/Md2SharedFile.h"
#include "progress/LevelKey.h"
#include "progress/ProgressFile.h"
#include "resources/TgaImage.h"
#include "resources/WholeFile.h"
#include "tests/support/TempDir.h"

namespace {

constexpr off_t eightGiB = off_t{8} << 30;

// The places a test puts its hostile files.
struct HostileFiles {
    TempDir dir;
    std::string fifo = dir.file("fifo");
    std::string folder = dir.file("folder");
    std::string socketPath = dir.file("socket");
    std::string sparse = dir.file("sparse");
    int socketDescriptor = -1;

    HostileFiles() {
        if (::mkfifo(fifo.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo: " << std::strerror(errno);
        ::mkdir(folder.c_str(), 0700);
        const int sparseFile = ::open(sparse.c_str(), O_WRONLY | O_CREAT, 0600);
        if (sparseFile < 0 || ::ftruncate(sparseFile, eightGiB) != 0) ADD_FAILURE() << "no sparse file";
        if (sparseFile >= 0) ::close(sparseFile);
        socketDescriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
        if (::bind(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "bind: " << std::strerror(errno);
    }
    ~HostileFiles() { ::close(socketDescriptor); }
};

// A "VmRSS" or "VmHWM" line of this process's status, in bytes.
std::size_t memoryFigure(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stoul(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

// What became of one reader in a child process of its own, so that a reader
// that blocks is ended by an alarm instead of hanging the suite, and its
// memory is its own.
struct ChildRun {
    bool finished = false;  // neither blocked nor crashed
    bool refused = false;   // the reader answered that it could not use the file
    std::size_t residentGrowthBytes = 0;
};

ChildRun runInChild(const std::function<bool()>& refuses) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::alarm(10);
        const std::size_t before = memoryFigure("VmRSS");
        const bool refused = refuses();
        const std::size_t after = memoryFigure("VmHWM");
        const std::size_t growth = after > before ? after - before : 0;
        const char verdict = refused ? 'r' : 'a';
        [[maybe_unused]] const ssize_t sentVerdict = ::write(pipeEnds[1], &verdict, 1);
        [[maybe_unused]] const ssize_t sentGrowth = ::write(pipeEnds[1], &growth, sizeof growth);
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    ChildRun run;
    char verdict = 0;
    std::size_t growth = 0;
    const bool gotVerdict = ::read(pipeEnds[0], &verdict, 1) == 1;
    const bool gotGrowth = ::read(pipeEnds[0], &growth, sizeof growth) == static_cast<ssize_t>(sizeof growth);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.finished = gotVerdict && gotGrowth && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.refused = verdict == 'r';
    run.residentGrowthBytes = growth;
    return run;
}

struct Reader {
    const char* name;
    // True when the reader refused the file at path (took nothing from it).
    std::function<bool(const std::string& path)> refuses;
};

std::vector<Reader> everyReader() {
    return {
        {"level file", [](const std::string& path) { return !readLevelFile(path).opened; }},
        {"level list", [](const std::string& path) { return !readListFile(path).opened; }},
        {"level key", [](const std::string& path) { return !levelKeyOfFile(path).has_value(); }},
        {"model, own copy",
         [](const std::string& path) {
             Md2Model model;
             const bool refused = model.loadModelData(path.c_str(), Md2HeaderDump::skip) != 0;
             model.release();
             return refused;
         }},
        {"model, shared", [](const std::string& path) { return Md2SharedFile::shared(path.c_str()) == nullptr; }},
        {"texture", [](const std::string& path) { return readTgaFile(path).empty(); }},
        {"font metrics", [](const std::string& path) { return !readFontMetrics(path, nullptr).has_value(); }},
        {"sound", [](const std::string& path) { return readWavFile(path).empty(); }},
        {"progress", [](const std::string& path) { return !loadProgress(path).problem.empty(); }},
    };
}

}  // namespace

TEST(WholeFile, ReadsOnlyRegularFilesWithinTheLimit) {
    HostileFiles files;
    const std::string small = files.dir.write("small", "four");
    const std::string atLimit = files.dir.write("at-limit", std::string(100, 'x'));
    const std::string pastLimit = files.dir.write("past-limit", std::string(101, 'x'));
    struct Case {
        const char* what;
        std::string path;
        WholeFile::Outcome outcome;
        std::string reason;
    };
    const Case cases[] = {
        {"a small file", small, WholeFile::Outcome::Read, ""},
        {"a file at the limit", atLimit, WholeFile::Outcome::Read, ""},
        {"one byte past the limit", pastLimit, WholeFile::Outcome::Refused, "larger than 100 bytes"},
        {"a sparse 8 GiB file", files.sparse, WholeFile::Outcome::Refused, "larger than 100 bytes"},
        {"nothing there", files.dir.file("absent"), WholeFile::Outcome::Missing, ""},
        {"a path through a file", small + "/below", WholeFile::Outcome::Missing, ""},
        {"a FIFO without a writer", files.fifo, WholeFile::Outcome::Refused, "a FIFO, not a regular file"},
        {"a directory", files.folder, WholeFile::Outcome::Refused, "a directory, not a regular file"},
        {"a socket", files.socketPath, WholeFile::Outcome::Refused, "a socket, not a regular file"},
        {"a device that never ends", "/dev/zero", WholeFile::Outcome::Refused,
         "a character device, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WholeFile file = readWholeFile(c.path, 100);
        EXPECT_EQ(file.outcome, c.outcome);
        EXPECT_EQ(file.reason, c.reason);
        if (c.outcome != WholeFile::Outcome::Read) {
            EXPECT_TRUE(file.bytes.empty());
        }
    }
    EXPECT_EQ(readWholeFile(small, 100).bytes, "four");
    EXPECT_EQ(readWholeFile(atLimit, 100).bytes.size(), 100u);
}

TEST(WholeFile, NamesItsLimitsAsAPersonWould) {
    const std::pair<std::size_t, const char*> cases[] = {
        {1, "1 byte"},      {1000, "1000 bytes"},  {64 * 1024, "64 KiB"},
        {1 << 20, "1 MiB"}, {64u << 20, "64 MiB"}, {(1 << 20) + 1024, "1025 KiB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(describeByteCount(bytes), text) << bytes;
}

// Each reader in a child of its own: one that blocked on the FIFO would be
// ended by the child's alarm and counted as unfinished.
TEST(HostileFiles, EveryReaderRefusesThemAtOnceHoldingNoneOfThem) {
    HostileFiles files;
    const std::pair<const char*, std::string> places[] = {
        {"a FIFO", files.fifo},
        {"/dev/zero", "/dev/zero"},
        {"a directory", files.folder},
        {"a socket", files.socketPath},
        {"a sparse 8 GiB file", files.sparse},
    };
    constexpr std::size_t allowedGrowth = 16u << 20;
    for (const Reader& reader : everyReader()) {
        for (const auto& [place, path] : places) {
            SCOPED_TRACE(std::string(reader.name) + " given " + place);
            const ChildRun run = runInChild([&, filePath = path] { return reader.refuses(filePath); });
            EXPECT_TRUE(run.finished) << "blocked or crashed";
            EXPECT_TRUE(run.refused);
            EXPECT_LT(run.residentGrowthBytes, allowedGrowth);
        }
    }
}
