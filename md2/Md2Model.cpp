#include "md2/Md2Model.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "md2/Md2Animation.h"
#include "md2/Md2HeaderLog.h"
#include "md2/Md2Placement.h"
#include "md2/Md2Pose.h"
#include "md2/Md2SharedFile.h"
#include "resources/Console.h"
#include "resources/WholeFile.h"

namespace {

// The text of every dump this process has written, by path. A model shared
// by hundreds of squares is loaded as often; its dump is written once, and
// again only when its text changes or the file is gone.
std::map<std::string, std::string>& writtenDumps() {
    static std::map<std::string, std::string> written;
    return written;
}

}  // namespace

std::int32_t Md2Model::loadModelData(const char* modelPath, Md2HeaderDump dump) {
    if (!readFile(modelPath)) return 1;
    // The whole file is checked, and its tables copied aside, before anything
    // of the previous load is dropped: a refused file or a failed allocation
    // leaves the model as it was.
    if (checkMd2File(fileData, fileSize) != Md2Fault::none) return 1;
    const Md2Header fileHeader = readMd2Header(fileData);
    Md2Tables tables;
    if (!processData(fileHeader, tables)) return 1;

    clear();
    takeTables(fileHeader, tables,
               std::make_shared<const Md2CornerIndex>(indexMd2Corners(tables.triangles, fileHeader.numTriangles)),
               modelPath, dump);
    return 0;
}

std::int32_t Md2Model::loadSharedModelData(const char* modelPath, Md2HeaderDump dump) {
    std::shared_ptr<Md2SharedFile> file = Md2SharedFile::shared(modelPath);
    if (!file) return 1;

    dropFileData();
    clear();
    sharedFile = std::move(file);
    fileData = reinterpret_cast<std::uint8_t*>(sharedFile->bytes.data());
    fileSize = sharedFile->bytes.size();
    takeTables(sharedFile->file.header, sharedFile->file.tables,
               std::shared_ptr<const Md2CornerIndex>(sharedFile, &sharedFile->corners), modelPath, dump);
    return 0;
}

void Md2Model::takeTables(const Md2Header& fileHeader, const Md2Tables& tables,
                          std::shared_ptr<const Md2CornerIndex> index, const char* modelPath, Md2HeaderDump dump) {
    header = fileHeader;
    texCoords = tables.texCoords;
    triangles = tables.triangles;
    frames = tables.frames;
    cornerIndex = std::move(index);
    allocateVertices();
    if (dump == Md2HeaderDump::write) writeHeaderLog(modelPath);
    decodeFrame(0);
}

void Md2Model::buildCorners(float* block) const {
    buildMd2Corners(vertices, texCoords, header.skinWidth, header.skinHeight, corners().distinct, scale, block);
}

void Md2Model::dropFileData() {
    const bool shared = sharedFile && fileData == reinterpret_cast<std::uint8_t*>(sharedFile->bytes.data());
    if (!shared) std::free(fileData);
    fileData = nullptr;
    fileSize = 0;
}

bool Md2Model::readFile(const char* modelPath) {
    const WholeFile file = readWholeFile(modelPath, maxMd2FileBytes);
    reportRefusedFile(modelPath, file);
    if (file.outcome != WholeFile::Outcome::Read) return false;
    // A file that opens replaces what the model held, even when it then
    // turns out empty or unsound.
    dropFileData();
    if (file.bytes.empty()) return false;
    fileData = static_cast<std::uint8_t*>(std::calloc(file.bytes.size(), 1));
    if (fileData == nullptr) return false;
    fileSize = file.bytes.size();
    std::memcpy(fileData, file.bytes.data(), fileSize);
    return true;
}

void Md2Model::clear() {
    if (sharedFile) {
        sharedFile.reset();
    } else {
        Md2Tables tables{texCoords, triangles, frames};
        freeMd2Tables(tables, header.numFrames);
    }
    texCoords = nullptr;
    triangles = nullptr;
    frames = nullptr;
    cornerIndex.reset();
}

const Md2CornerIndex& Md2Model::corners() const {
    static const Md2CornerIndex none;
    return cornerIndex ? *cornerIndex : none;
}

bool Md2Model::processData(const Md2Header& fileHeader, Md2Tables& tables) const {
    return copyMd2Tables(fileData, fileHeader, tables);
}

void Md2Model::allocateVertices() {
    std::free(vertices);
    vertices = nullptr;
    if (header.numVertices == 0) return;
    // calloc, not new[]: a frameless file may claim any vertex count, and a
    // huge zeroed pose must fail or stay untouched rather than be written.
    vertices = static_cast<Md2Vertex*>(std::calloc(static_cast<std::size_t>(header.numVertices), sizeof(Md2Vertex)));
    if (vertices == nullptr) printRaw("Error at md2ProcessData\n");
}

void Md2Model::writeHeaderLog(const char* modelPath) const {
    const std::string dumpPath = md2HeaderLogPath(modelPath);
    if (dumpPath.empty()) return;
    const std::string text = md2HeaderLogText(modelPath, header, frames);
    struct stat existing {};
    const auto known = writtenDumps().find(dumpPath);
    if (known != writtenDumps().end() && known->second == text && stat(dumpPath.c_str(), &existing) == 0) return;
    // Never through a symbolic link, whose target may be anything of the
    // player's, nor into anything but a regular file (a FIFO would block).
    const int dump = ::open(dumpPath.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (dump < 0) return;
    struct stat opened {};
    if (fstat(dump, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(dump);
        return;
    }
    // Truncating a file frees its blocks, which costs milliseconds on some
    // file systems; overwriting in place and cutting only what is left over
    // gives the same file at a fraction of the cost. Like a dump that cannot
    // be opened, one that cannot be written or cut is let be.
    bool whole = true;
    std::string_view rest = text;
    while (whole && !rest.empty()) {
        const ssize_t written = ::write(dump, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        whole = written > 0;
        if (whole) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    const off_t length = static_cast<off_t>(text.size());
    if (whole && opened.st_size > length) whole = ftruncate(dump, length) == 0;
    ::close(dump);
    if (whole) writtenDumps()[dumpPath] = text;
}

void Md2Model::release() {
    dropFileData();
    std::free(vertices);
    vertices = nullptr;
    clear();
    header = Md2Header{};
}

void Md2Model::decodeFrame(int frameIndex) {
    if (frameIndex < 0 || frameIndex >= header.numFrames || vertices == nullptr) return;
    decodeMd2Frame(frames[frameIndex], header.numVertices, vertices);
}

void Md2Model::animate(double dt) {
    const Md2AnimationStep step = advanceMd2Animation(header.numFrames, currentFrame, frameTime, dt);
    currentFrame = step.currentFrame;
    frameTime = step.frameTime;
    interpolate(step.fraction, step.nextFrame, step.currentFrame);
}

void Md2Model::interpolate(float fraction, int nextFrame, int frame) {
    const auto inside = [this](int index) { return index >= 0 && index < header.numFrames; };
    if (!inside(frame) || !inside(nextFrame) || vertices == nullptr) return;
    blendMd2Frames(frames[frame], frames[nextFrame], fraction, header.numVertices, vertices);
}

void Md2Model::setModelMatrix(glm::mat4 m) {
    modelMatrix = m;
}

void Md2Model::rotate(float angle, glm::vec3 axis) {
    modelMatrix = md2Rotated(modelMatrix, angle, axis);
}

void Md2Model::rotateAround(glm::vec3 pivot, float angle, glm::vec3 axis) {
    modelMatrix = md2RotatedAround(modelMatrix, pivot, angle, axis);
}

void Md2Model::placeAfterLoad(glm::vec3 axis, float angle, glm::vec3 translation, float modelScale) {
    modelMatrix = md2PlacementMatrix(axis, angle, translation);
    scale = modelScale;
}
