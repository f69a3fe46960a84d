#pragma once
// An exclusive advisory lock (flock) on a lock file, held from construction
// to destruction, so that games sharing a progress file take turns at
// reading, merging and replacing it.
//
// The lock file is made when missing and never removed: removed while one
// game holds it and another waits on it, a third would lock a new file at
// the same path and the turns would be lost. It is opened without following
// a link and without blocking (a FIFO at its path would stop the game in
// open) and must be a regular file. The wait is bounded, so that a game
// holding the lock for long (stopped in a debugger, say) never stops
// another's play: that one gives up and may try again later.

#include <chrono>
#include <string>

class FileLock {
public:
    enum class State { Held, Busy, Failed };

    FileLock(const std::string& path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return current; }
    // Why it is not held: one line naming the path.
    const std::string& problem() const { return reason; }

private:
    int descriptor = -1;
    State current = State::Failed;
    std::string reason;
};
