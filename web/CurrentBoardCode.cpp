// What the page's Share button asks the game: the code of the board being
// played, or edited while the editor edits one, so that the address it
// shares opens that board (#board=CODE).

#include <emscripten/emscripten.h>

#include <string>

#include "app/KeyCallback.h"
#include "board/BoardCode.h"
#include "board/Token.h"

// The board's code, or "" for a board that has none (whyNoBoardCode). Valid
// until the next call; only while the game runs, after its start-up.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tumbleford_current_board_code() {
    static std::string code;
    const BoardLayout* edited = boardBeingEdited();
    code = boardCode(edited != nullptr ? *edited : Token::instance()->board());
    return code.c_str();
}
