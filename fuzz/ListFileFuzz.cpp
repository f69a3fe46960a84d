// The level list's bytes as the game reads them: lines, blank ones skipped,
// every other line a path kept whole.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/ListFileReader.h"
#include "board/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ListFileContent content = readListLines(splitTextLines(text));
    for (const ListedLevel& level : content.levels) {
        if (isBlankLine(level.path) || level.lineNumber < 1) __builtin_trap();
    }
    return 0;
}
