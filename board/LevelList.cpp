#include "board/LevelList.h"

#include <set>

#include "board/Level.h"
#include "board/LevelFileReader.h"
#include "board/ListFileReader.h"
#include "board/TextLines.h"
#include "resources/Console.h"
#include "resources/ResourceManager.h"
#include "resources/WholeFile.h"

namespace {

// A file refused outright (a FIFO, a device, one far too large) first gets
// a line naming it; then it is a file that did not open, which the design
// reports without naming it or ending the line, so the next console output
// continues on the same line.
void reportUnopenedFile(const std::string& path, const std::string& refusal) {
    reportRefusedFile(path, refusal);
    printRaw("Unable to open file");
}

}  // namespace

LevelList::LevelList(const std::string& listPath) {
    const ListFileContent list = readListFile(listPath);
    if (!list.opened) {
        reportUnopenedFile(listPath, list.refusal);
        return;
    }
    for (const ListedLevel& level : list.levels) {
        levels.push_back(ResourceManager::instance().level(level.path));
        paths.push_back(level.path);
    }
}

LevelList::~LevelList() {
    std::set<Level*> destroyed;
    for (Level* level : levels) {
        if (destroyed.insert(level).second) delete level;
    }
}

void LevelList::append(const std::string& levelText, const std::string& name) {
    Level* level = new Level();
    applySquares(readLevelLines(splitTextLines(levelText)), *level);
    levels.push_back(level);
    paths.push_back(name);
}

Level* LevelList::current() const {
    return levels[index];
}

Level* LevelList::next() {
    if (levels.empty()) return nullptr;
    index = (index + 1) % levels.size();
    return levels[index];
}

Level* LevelList::rewind() {
    if (levels.empty()) return nullptr;
    index = 0;
    return levels[index];
}

Level* loadLevelFile(const std::string& path) {
    Level* level = new Level();
    const LevelFileContent content = readLevelFile(path);
    if (!content.opened) {
        reportUnopenedFile(path, content.refusal);
        return level;
    }
    applySquares(content, *level);
    return level;
}
