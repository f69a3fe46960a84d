// tumbleford-md2: shows what the game reads from MD2 files, through the
// game's own reader.
//
//   tumbleford-md2 FILE...      each file's header and frame names, worded
//                               as the header dump the game writes
//   tumbleford-md2 --json FILE  one JSON object: the 17 header fields (magic
//                               as a string of its four bytes, "IDP2"), frames
//                               (name, scale, translate) and pose0, frame 0
//                               decoded: [x, y, z, normalIndex] per vertex,
//                               positions as packed byte × scale + translate
//                               in single precision; null without frames
//
// A refused file gets one line on stderr saying why. JSON strings hold one
// character per byte: printable ASCII as it is, anything else escaped as
// \u00XX (a frame name is 16 raw bytes up to its first NUL). Floats that are
// not finite are written as null. Exit status: 0 when every file is sound,
// 1 when one was refused, 2 for a usage error.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "md2/Md2File.h"
#include "md2/Md2HeaderLog.h"
#include "md2/Md2Pose.h"
#include "resources/WholeFile.h"

namespace {

constexpr int exitSound = 0;
constexpr int exitRefused = 1;
constexpr int exitUsage = 2;

const char* const usage =
    "usage: tumbleford-md2 FILE...\n"
    "       tumbleford-md2 --json FILE\n";

// The file read and checked, or false with the reason on stderr.
bool readModel(const std::string& path, Md2File& model) {
    const WholeFile file = readWholeFile(path, maxMd2FileBytes);
    switch (file.outcome) {
        case WholeFile::Outcome::Missing:
            std::cerr << path << ": cannot be opened\n";
            return false;
        case WholeFile::Outcome::Unreadable:
        case WholeFile::Outcome::Refused:
            std::cerr << path << ": cannot be read: " << file.reason << "\n";
            return false;
        case WholeFile::Outcome::Read:
            break;
    }
    const Md2Fault fault = model.read(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
    if (fault != Md2Fault::none) {
        std::cerr << path << ": " << md2FaultText(fault) << "\n";
        return false;
    }
    return true;
}

std::string jsonString(const char* bytes, std::size_t length) {
    std::string text = "\"";
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '"' || byte == '\\') {
            text += '\\';
            text += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7f) {
            text += static_cast<char>(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text += escaped;
        }
    }
    return text + "\"";
}

// Nine significant digits bring every float back exactly.
std::string jsonNumber(float value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string jsonTriple(const float* values) {
    return "[" + jsonNumber(values[0]) + ", " + jsonNumber(values[1]) + ", " + jsonNumber(values[2]) + "]";
}

void printJson(const Md2File& model) {
    const Md2Header& h = model.header;
    const char magic[4] = {static_cast<char>(h.magic & 0xff), static_cast<char>((h.magic >> 8) & 0xff),
                           static_cast<char>((h.magic >> 16) & 0xff), static_cast<char>((h.magic >> 24) & 0xff)};
    std::cout << "{\n  \"magic\": " << jsonString(magic, sizeof magic) << ",\n";
    const std::pair<const char*, std::int32_t> fields[] = {
        {"version", h.version},
        {"skinWidth", h.skinWidth},
        {"skinHeight", h.skinHeight},
        {"frameSize", h.frameSize},
        {"numSkins", h.numSkins},
        {"numVertices", h.numVertices},
        {"numTexCoords", h.numTexCoords},
        {"numTriangles", h.numTriangles},
        {"numGlCommands", h.numGlCommands},
        {"numFrames", h.numFrames},
        {"offsetSkins", h.offsetSkins},
        {"offsetTexCoord", h.offsetTexCoord},
        {"offsetTriangles", h.offsetTriangles},
        {"offsetFrames", h.offsetFrames},
        {"offsetGlCommands", h.offsetGlCommands},
        {"offsetEnd", h.offsetEnd},
    };
    for (const auto& [name, value] : fields) std::cout << "  \"" << name << "\": " << value << ",\n";

    std::cout << "  \"frames\": [";
    for (std::int32_t f = 0; f < h.numFrames; ++f) {
        const Md2Frame& frame = model.tables.frames[f];
        std::cout << (f == 0 ? "\n" : ",\n")
                  << "    {\"name\": " << jsonString(frame.name, strnlen(frame.name, sizeof frame.name))
                  << ", \"scale\": " << jsonTriple(frame.scale) << ", \"translate\": " << jsonTriple(frame.translate)
                  << "}";
    }
    std::cout << (h.numFrames > 0 ? "\n  ],\n" : "],\n");

    if (h.numFrames == 0) {
        std::cout << "  \"pose0\": null\n}\n";
        return;
    }
    const Md2Frame& first = model.tables.frames[0];
    std::vector<Md2Vertex> pose(static_cast<std::size_t>(h.numVertices));
    decodeMd2Frame(first, h.numVertices, pose.data());
    std::cout << "  \"pose0\": [";
    for (std::int32_t j = 0; j < h.numVertices; ++j) {
        const float* p = pose[static_cast<std::size_t>(j)].position;
        std::cout << (j == 0 ? "\n" : ",\n") << "    [" << jsonNumber(p[0]) << ", " << jsonNumber(p[1]) << ", "
                  << jsonNumber(p[2]) << ", " << static_cast<int>(first.vertices[j].normalIndex) << "]";
    }
    std::cout << (h.numVertices > 0 ? "\n  ]\n}\n" : "]\n}\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    bool json = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--json") {
            json = true;
        } else if (!optionsEnded && (argument == "-h" || argument == "--help")) {
            std::cout << usage;
            return exitSound;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            std::cerr << "tumbleford-md2: unknown option " << argument << "\n" << usage;
            return exitUsage;
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.empty() || (json && paths.size() != 1)) {
        std::cerr << usage;
        return exitUsage;
    }

    if (json) {
        Md2File model;
        if (!readModel(paths[0], model)) return exitRefused;
        printJson(model);
        return exitSound;
    }

    int status = exitSound;
    bool printedOne = false;
    for (const std::string& path : paths) {
        Md2File model;
        // Reasons go to stderr; keep them in order with the reports.
        std::cout.flush();
        if (!readModel(path, model)) {
            status = exitRefused;
            continue;
        }
        if (printedOne) std::cout << "\n";
        std::cout << md2HeaderLogText(path, model.header, model.tables.frames);
        printedOne = true;
    }
    return status;
}
