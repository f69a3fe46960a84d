#pragma once
// A file read whole into memory: the one way the game and its tools read a
// data, list, level, model, texture, shader, font, sound or progress file.
// Callers may need to tell a missing file (the progress file on a first run)
// from one they may not read, and must never hold more of a file than they
// are prepared to, nor wait on one: only a regular file is read (a FIFO
// would block its reader until a writer came, a device like /dev/zero never
// ends), it is opened without blocking, and one larger than the caller's
// limit is refused before a byte of it is read.

#include <cstddef>
#include <string>

struct WholeFile {
    enum class Outcome { Read, Missing, Unreadable, Refused };
    Outcome outcome = Outcome::Missing;
    std::string bytes;   // when Read
    std::string reason;  // when Unreadable (the system's reason) or Refused
                         // ("a FIFO, not a regular file", "larger than 1 MiB")
};

WholeFile readWholeFile(const std::string& path, std::size_t maxBytes);

// "1 MiB", "64 KiB", "1000 bytes": a limit as a refusal names it.
std::string describeByteCount(std::size_t bytes);

// The one console line a refused file costs, for the readers that otherwise
// treat a file they cannot use as missing, silently or with the design's
// words: "Cannot use <path>: <reason>". Prints nothing for other outcomes,
// and nothing for a path already named this run: a model file shared by
// every square of a board is asked for by each of them.
void reportRefusedFile(const std::string& path, const WholeFile& file);
// The same for a reader that kept only the reason (empty: nothing refused).
void reportRefusedFile(const std::string& path, const std::string& refusal);
