#pragma once
// The plain-text dump of an MD2 header that every load writes next to its
// model file: the header fields one per line, then the frame count and one
// line per frame name.

#include <string>

#include "md2/Md2Format.h"

// modelPath with its last three characters replaced by "log", or an empty
// string when there is no such dump: a path shorter than 3 or of 256
// characters or more, or one already ending in "log" (its dump would
// overwrite the model itself).
std::string md2HeaderLogPath(const std::string& modelPath);

// The dump's text; frames holds header.numFrames frames (none when 0).
std::string md2HeaderLogText(const std::string& modelPath, const Md2Header& header, const Md2Frame* frames);
