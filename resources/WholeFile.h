#pragma once
// A file read whole into memory, for every reader that wants the bytes at
// once. Callers may need to tell a missing file (the progress file on a
// first run) from one they may not read, and must never hold more of a file
// than they are prepared to, so the outcome says which and the read stops
// one byte past the limit.

#include <cstddef>
#include <string>

struct WholeFile {
    enum class Outcome { Read, Missing, Unreadable, TooLarge };
    Outcome outcome = Outcome::Missing;
    std::string bytes;  // when Read
    std::string error;  // the system's reason, when Unreadable
};

WholeFile readWholeFile(const std::string& path, std::size_t maxBytes);
