// Any bytes as a board code, as the level tool and the game take one from
// the command line or the page's address. A refusal is one line; a code
// read holds a board that has a code of its own, which reads back as the
// same board.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/BoardCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    const BoardCodeRead read = readBoardCode(code);
    if (!read.board) {
        if (read.refusal.empty() || read.refusal.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    if (!read.refusal.empty()) __builtin_trap();
    const BoardCodeRead reread = readBoardCode(boardCode(*read.board));
    if (!reread.board || reread.board->types != read.board->types) __builtin_trap();
    return 0;
}
