// The progress file's bytes as the game reads them. What is kept must be
// what can be written back: a level key and a move count the store admits,
// and the text a save writes from it reads back to the same records and the
// same lines that are not records, less only what the size rule left out.
// The rule is run against a limit near the input's own size, so that short
// inputs reach it as a megabyte file would.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress/ProgressFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProgressLoad load = parseProgress(text);
    if (!load.problem.empty() && !load.store.bestMoves.empty()) __builtin_trap();
    for (const auto& [key, moves] : load.store.bestMoves) {
        if (!ProgressStore::isValidRecord(key, moves)) __builtin_trap();
    }
    if (!load.problem.empty()) return 0;

    // The saving game's own records: every other one.
    ProgressStore own;
    bool take = true;
    for (const auto& [key, moves] : load.store.bestMoves) {
        if (take) own.recordCompletion(key, moves, load.store.completedOnlyWithHints(key));
        take = !take;
    }
    const std::size_t smallest = progressFileHeader.size() + 1;
    const std::size_t cut = size == 0 ? 0 : data[size - 1] % 128;
    const std::size_t limit = std::max(smallest, size > cut ? size - cut : 0);
    const ComposedProgress composed = composeProgress(load.store, load.otherLines, own, limit);
    if (composed.text.size() > limit) __builtin_trap();

    const ProgressLoad again = parseProgress(composed.text);
    if (!again.problem.empty()) __builtin_trap();
    const bool linesKept = composed.linesLeftOut == 0;
    if (again.otherLines != (linesKept ? load.otherLines : std::vector<std::string>{})) __builtin_trap();
    if (!linesKept && composed.linesLeftOut != load.otherLines.size()) __builtin_trap();
    if (again.store.bestMoves.size() + composed.recordsLeftOut != load.store.bestMoves.size()) __builtin_trap();
    bool ownLeftOut = false;
    bool otherKept = false;
    for (const auto& [key, moves] : load.store.bestMoves) {
        const bool kept = again.store.completed(key);
        if (kept && again.store.best(key) != moves) __builtin_trap();
        if (kept && again.store.completedOnlyWithHints(key) != load.store.completedOnlyWithHints(key)) __builtin_trap();
        if (own.completed(key) && !kept) ownLeftOut = true;
        if (!own.completed(key) && kept) otherKept = true;
    }
    // Records are left out only once every line is, and the game's own last.
    if (composed.recordsLeftOut > 0 && !again.otherLines.empty()) __builtin_trap();
    if (ownLeftOut && otherKept) __builtin_trap();
    return 0;
}
