#pragma once
// A file read whole into memory. The progress code must tell a missing file
// (a first run) from one it may not read, and must never hold more of a file
// than it is prepared to, so the outcome says which and the read stops one
// byte past the limit.

#include <cstddef>
#include <string>

struct WholeFile {
    enum class Outcome { Read, Missing, Unreadable, TooLarge };
    Outcome outcome = Outcome::Missing;
    std::string bytes;  // when Read
    std::string error;  // the system's reason, when Unreadable
};

WholeFile readWholeFile(const std::string& path, std::size_t maxBytes);
