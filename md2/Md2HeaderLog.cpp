/*
 * Builds the dump's file name and text; nothing here writes to disk.
 */
#include "md2/Md2HeaderLog.h"

#include <cstdio>
#include <cstring>

namespace {

// The dump name is built in a buffer of this many characters, NUL included.
constexpr std::size_t dumpNameCapacity = 256;
// Number of trailing characters swapped for "log": "bird.md2" becomes "bird.log".
constexpr std::size_t replacedSuffixLength = 3;

void appendField(std::string& text, const char* label, std::int32_t value) {
    char line[64];
    // Labels are padded to 16 characters so the values line up; 64 bytes hold any label here plus
    // the longest int32 value.
    std::snprintf(line, sizeof line, "%s: %d\n", label, value);
    text += line;
}

}  // namespace

std::string md2HeaderLogPath(const std::string& modelPath) {
    // A path of 256 characters or more could not fit the dump name buffer with its NUL, so it gets
    // no dump.
    if (modelPath.size() < replacedSuffixLength || modelPath.size() >= dumpNameCapacity) return {};
    std::string dumpPath = modelPath.substr(0, modelPath.size() - replacedSuffixLength) + "log";
    // Equal only when the path already ended in "log": "x.log" would map to itself.
    if (dumpPath == modelPath) return {};
    return dumpPath;
}

std::string md2HeaderLogText(const std::string& modelPath, const Md2Header& header, const Md2Frame* frames) {
    std::string text = "File Name       : " + modelPath + "\n";
    const auto magic = static_cast<std::uint32_t>(header.magic);
    text += "magic           : ";
    // Prints the magic low byte first; with the little-endian layout the format requires, this
    // gives the four bytes in file order.
    for (int shift = 0; shift < 32; shift += 8) text += static_cast<char>((magic >> shift) & 0xffu);
    text += "\n";
    appendField(text, "version         ", header.version);
    appendField(text, "skinWidth       ", header.skinWidth);
    appendField(text, "skinHeight      ", header.skinHeight);
    appendField(text, "frameSize       ", header.frameSize);
    appendField(text, "numSkins        ", header.numSkins);
    appendField(text, "numVertices     ", header.numVertices);
    appendField(text, "numTexCoords    ", header.numTexCoords);
    appendField(text, "numTriangles    ", header.numTriangles);
    appendField(text, "numGlCommands   ", header.numGlCommands);
    appendField(text, "numFrames       ", header.numFrames);
    text += "---------------------\n";
    appendField(text, "offsetSkins     ", header.offsetSkins);
    appendField(text, "offsetTexCoord  ", header.offsetTexCoord);
    appendField(text, "offsetTriangles ", header.offsetTriangles);
    appendField(text, "offsetFrames    ", header.offsetFrames);
    appendField(text, "offsetGlCommands", header.offsetGlCommands);
    appendField(text, "offsetEnd       ", header.offsetEnd);

    char line[64];
    // %.3d pads to at least three digits, so 7 frames prints as 007.
    std::snprintf(line, sizeof line, "Total Frames  : %.3d\n----------------------\n", header.numFrames);
    text += line;
    // Frame names are listed only when frames is non-null, numbered from 1 as "[  1] ".
    for (std::int32_t i = 0; frames != nullptr && i < header.numFrames; ++i) {
        std::snprintf(line, sizeof line, "[%3d] ", i + 1);
        text += line;
        // A name fills its 16 bytes without a NUL when it is that long.
        const char* name = frames[i].name;
        text.append(name, strnlen(name, sizeof frames[i].name));
        text += "\n";
    }
    return text;
}
