/*
 * Keeps every MD2 file that read and parsed in a static map keyed by its path string; a failed
 * read or parse is not stored.
 */
#include "md2/Md2SharedFile.h"

#include <map>

#include "resources/WholeFile.h"

std::shared_ptr<Md2SharedFile> Md2SharedFile::shared(const char* modelPath) {
    static std::map<std::string, std::shared_ptr<Md2SharedFile>> read;
    const auto known = read.find(modelPath);
    if (known != read.end()) return known->second;

    WholeFile whole = readWholeFile(modelPath, maxMd2FileBytes);
    reportRefusedFile(modelPath, whole);
    if (whole.outcome != WholeFile::Outcome::Read) return nullptr;
    auto file = std::make_shared<Md2SharedFile>();
    // The bytes move into the shared object before parsing, so data points into storage that lives
    // exactly as long as the file object.
    file->bytes = std::move(whole.bytes);
    const auto* data = reinterpret_cast<const std::uint8_t*>(file->bytes.data());
    if (file->file.read(data, file->bytes.size()) != Md2Fault::none) return nullptr;
    file->corners = indexMd2Corners(file->file.tables.triangles, file->file.header.numTriangles);
    read.emplace(modelPath, file);
    return file;
}
