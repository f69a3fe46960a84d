#pragma once
// Replaces a file so that a reader, or the next start after a crash or a
// full disk, sees either the old content or the new, never a mix: the bytes
// go to a temporary file in the same folder, are flushed to the disk and
// closed, and only then is the temporary renamed over the file.

#include <optional>
#include <string>
#include <string_view>

// Creates the folder when missing. Returns nullopt on success, otherwise a
// one-line reason naming the path; the temporary file is then gone and the
// old file untouched.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes);
