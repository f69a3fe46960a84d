#pragma once
// The levels in the order of play, read from a list file at construction
// (every level file is read then, through the resource manager's level
// cache), and the index of the current one. The list owns its Levels; a
// path listed twice gives the same Level twice, destroyed once.

#include <string>
#include <vector>

class Level;

class LevelList {
public:
    // Empty, for levels that are made rather than listed.
    LevelList() = default;
    explicit LevelList(const std::string& listPath);
    ~LevelList();
    LevelList(const LevelList&) = delete;
    LevelList& operator=(const LevelList&) = delete;

    // A level made from the text of a level file, read as a file's is, last
    // in the list; name stands for its path.
    void append(const std::string& levelText, const std::string& name);

    // Needs a non-empty list.
    Level* current() const;
    // The following level, the first after the last; null on an empty list.
    Level* next();
    // The first level, made current; null on an empty list.
    Level* rewind();

    std::vector<Level*> levels;
    // The level file of each entry, as the list names it.
    std::vector<std::string> paths;
    std::size_t index = 0;
};

// Reads a level file into a new Level, never null: a file that cannot be
// opened gives an empty board after the message "Unable to open file" (and,
// for a file refused outright, a line before it that names the file).
Level* loadLevelFile(const std::string& path);
