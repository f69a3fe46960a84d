// The progress file's bytes as the game reads them. What is kept must be
// what can be written back: a level key and a move count the store admits,
// and the text written from it reads back to the same records.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "progress/ProgressFile.h"

namespace {

std::string formatted(const ProgressStore& store) {
    std::string text = "tumbleford-progress 1\n";
    for (const auto& [key, moves] : store.bestMoves) text += key + " " + std::to_string(moves) + "\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProgressLoad load = parseProgress(text);
    if (!load.problem.empty() && !load.store.bestMoves.empty()) __builtin_trap();
    for (const auto& [key, moves] : load.store.bestMoves) {
        if (!ProgressStore::isValidRecord(key, moves)) __builtin_trap();
    }
    const ProgressLoad again = parseProgress(formatted(load.store));
    if (again.store.bestMoves != load.store.bestMoves || again.skippedLines != 0) __builtin_trap();
    return 0;
}
