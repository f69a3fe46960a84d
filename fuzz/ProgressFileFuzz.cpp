// The progress file's bytes as the game reads them. What is kept must be
// what can be written back: a level key and a move count the store admits,
// and the text written from it reads back to the same records and the same
// lines that are not records.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "progress/ProgressFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProgressLoad load = parseProgress(text);
    if (!load.problem.empty() && !load.store.bestMoves.empty()) __builtin_trap();
    for (const auto& [key, moves] : load.store.bestMoves) {
        if (!ProgressStore::isValidRecord(key, moves)) __builtin_trap();
    }
    if (!load.problem.empty()) return 0;
    const ProgressLoad again = parseProgress(formatProgress(load.store, load.otherLines));
    if (again.store.bestMoves != load.store.bestMoves || again.otherLines != load.otherLines) __builtin_trap();
    return 0;
}
