// A level file's bytes as the game reads them: cut into lines, each line
// split into fields, the numbers read, the squares applied to a board. Then
// what the level tool does with it: the diagnostics and a solve, which plays
// the rules on whatever board the file makes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/BoardLayout.h"
#include "board/LevelFileReader.h"
#include "board/Solver.h"
#include "board/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelFileContent content = readLevelLines(splitTextLines(text));
    for (const IgnoredLine& line : content.ignored) (void)describeIgnoredLine(line);
    // The game indexes its grid with every square line it is given.
    for (const SquareLine& square : content.squares) {
        if (!isOnGrid(square.x, square.z)) __builtin_trap();
    }
    (void)solveLevel(BoardLayout::fromContent(content));
    return 0;
}
