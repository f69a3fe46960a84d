/*
 * Runs the editor inside the game: it builds a BoardEditor on a board, mirrors the edited board
 * into a one-board LevelList, and moves the Token, the key session and the camera between the
 * game, the edit and a trial of the edited board. Pointer, tap and action input go to the editor,
 * and the request it returns leads to play, backToEdit, leave, save or copyCode. Board revisions
 * limit the work, so cells are copied and the board code is rebuilt only after an edit. Steps that
 * move the block wait until the Token accepts input, so a roll under way ends first.
 */
#include "app/EditorSession.h"

#include <filesystem>
#include <utility>

#include "app/KeyCallback.h"
#include "board/BoardCode.h"
#include "board/Level.h"
#include "board/Token.h"
#include "editor/SavedBoards.h"
#include "input/ActionTable.h"
#include "platform/Glfw2.h"
#include "resources/Console.h"
#include "scene/Camera.h"

namespace {

constexpr GridCell emptyBoardViewCentre{4, 4};

}  // namespace

EditorSession::EditorSession(Token* followedToken, Camera* viewCamera, LevelList* levels, GameSession* session)
    : token(followedToken), camera(viewCamera), gameLevels(levels), gameSession(session) {
}

EditorSession::~EditorSession() = default;

void EditorSession::open(const BoardLayout& board, const std::string& name, std::optional<GridCell> viewCentre) {
    // Remembered so that leave can put the block back on this board.
    gameBoard = gameLevels->index;
    // A board without a start, an empty one say, is seen from a few cells
    // inside the grid's corner, so that the view holds the grid's cells
    // rather than the land beyond its edges.
    const GridCell centre = viewCentre.value_or(board.hasStart ? board.start : emptyBoardViewCentre);
    editor = std::make_unique<BoardEditor>(board, name, centre);
    boardList = std::make_unique<LevelList>();
    // The Level starts blank and is filled by showEditedBoard, so the block is not on it until a
    // try.
    boardList->levels.push_back(new Level());
    boardList->paths.push_back(name);
    // Reset so that the call below copies the newly opened board rather than skipping it as
    // already shown.
    shownRevision = UINT64_MAX;
    showEditedBoard();
    camera->focus = editor->viewCentre();
}

void EditorSession::openOnCurrentBoard() {
    // A roll or the goal's pause finishes first, as a board change waits for it.
    if (isOpen() || !token->acceptsInput()) return;
    // The name is the file's stem, so a level at "levels/b7.txt" is edited as "b7".
    const std::string& path = gameLevels->paths[gameLevels->index];
    // The view stays where the block is.
    open(gameLevels->current()->layout(), std::filesystem::path(path).stem().string(),
         GridCell{token->cubeA.x, token->cubeA.z});
}

void EditorSession::playFile(const std::string& path) {
    if (isOpen() || !token->acceptsInput()) return;
    std::string why;
    const std::optional<BoardLayout> board = BoardLayout::fromFile(path, &why);
    if (!board) {
        printMessage("Cannot play " + path + ": " + why);
        return;
    }
    // No view centre is given, so the view starts on the board's start or, without one, on the
    // fixed cell.
    open(*board, std::filesystem::path(path).stem().string());
    // The try goes through the editor as the PlayEdit action, so it takes the same path as the
    // player's own press.
    takes(Action::PlayEdit);
}

// The Level follows the edit cell by cell: a stroke redraws only what it
// changed, and the Level's own record of its start and goal moves with the
// last one painted, as a file's would.
void EditorSession::showEditedBoard() {
    // Called after every pointer frame and tap, so it returns at once when nothing has changed
    // since the last copy.
    if (editor->boardRevision() == shownRevision) return;
    shownRevision = editor->boardRevision();
    Level& level = *boardList->levels.front();
    const BoardLayout& board = editor->board();
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            if (level.typeAt(x, z) != board.typeAt(x, z)) level.setSquareType(x, z, board.typeAt(x, z));
        }
    }
}

bool EditorSession::takes(Action action) {
    if (!isOpen()) return false;
    const BoardEditor::Outcome outcome = editor->onAction(action);
    switch (outcome.request) {
        case BoardEditor::Request::Play:
            play();
            break;
        case BoardEditor::Request::BackToEdit:
            backToEdit();
            break;
        case BoardEditor::Request::Leave:
            leave();
            break;
        case BoardEditor::Request::Save:
            save();
            break;
        case BoardEditor::Request::CopyCode:
            copyCode();
            break;
        case BoardEditor::Request::None:
            break;
    }
    // The camera follows the editor's centre only while editing. During a trial play has cleared
    // the focus, so the view follows the block.
    if (editing()) camera->focus = editor->viewCentre();
    return outcome.taken;
}

void EditorSession::play() {
    if (!token->acceptsInput()) return;
    token->setLevelList(boardList.get());
    tokenOnEditedBoard = true;
    // The empty progress path means a trial keeps no records. Its events and keys go to this
    // session until leave.
    trial = std::make_unique<GameSession>(token, boardList.get(), "");
    trial->camera = camera;
    trial->sound = sound;
    GameSession* session = trial.get();
    token->onEvent = [session](const TokenEvent& event) { session->onTokenEvent(event); };
    setKeySession(session);
    editor->setMode(BoardEditor::Mode::Trying);
    camera->focus.reset();
}

void EditorSession::backToEdit() {
    // The roll under way ends on the tried board first.
    if (!token->acceptsInput()) return;
    editor->setMode(BoardEditor::Mode::Editing);
    // Only the keys return to the game. The block stays on the edited board and the trial is kept
    // until leave or the next try.
    setKeySession(gameSession);
    camera->focus = editor->viewCentre();
}

void EditorSession::leave() {
    if (!token->acceptsInput()) return;
    if (tokenOnEditedBoard) {
        GameSession* session = gameSession;
        // The game's listener is set before the block re-enters, so any event from that entry
        // reaches the game's session, not the trial.
        token->onEvent = [session](const TokenEvent& event) { session->onTokenEvent(event); };
        token->setLevelList(gameLevels);
        token->enterBoard(gameBoard);
        tokenOnEditedBoard = false;
    }
    setKeySession(gameSession);
    // The camera is the game's again, its left-button turn included: the
    // press on Leave that brought the editor here held it off.
    camera->focus.reset();
    camera->mouseTurns = true;
    camera->resetView();
    // The trial goes first, as it points at boardList.
    trial.reset();
    editor.reset();
    boardList.reset();
}

void EditorSession::save() {
    // An empty folder means boards cannot be saved here; the notice gives the reason the
    // Application stored.
    if (savedBoardsFolder.empty()) {
        editor->setNotice("Not saved: " + whyNotSaved);
        return;
    }
    const BoardSave saved = saveBoard(savedBoardsFolder, editor->name(), editor->board());
    if (saved.saved()) editor->markSaved();
    editor->setNotice(saved.saved() ? "Saved as " + saved.path : "Not saved: " + saved.problem);
    printMessage(editor->notice());
}

const std::string& EditorSession::code() {
    // Rebuilt only when the revision has moved. codeRevision starts at UINT64_MAX, so the first
    // call builds it, and the repeated calls in copyCode reuse it.
    if (codeRevision != editor->boardRevision()) {
        cachedCode = boardCode(editor->board());
        codeRevision = editor->boardRevision();
    }
    return cachedCode;
}

void EditorSession::copyCode() {
    // An empty code means this board has none; whyNoBoardCode gives the reason.
    if (code().empty()) {
        editor->setNotice("No code: " + whyNoBoardCode(editor->board()));
        return;
    }
    glfw2::copyBoardCode(code());
    printMessage("Board code: " + code());
    editor->setNotice("Code copied");
}

void EditorSession::readPointer(viewGeometry::PictureSize picture, float x, float y, bool leftDown, bool rightDown,
                                bool shiftDown) {
    // The edge is tracked even while closed, so a button already held when the editor opens does
    // not count as a new press.
    const bool pressed = leftDown && !leftWasDown;
    leftWasDown = leftDown;
    if (!isOpen()) return;
    if (pressed) {
        if (const std::optional<Action> button = overlay.buttonAt(x, y)) {
            pressOnButton = true;
            // The press that hit a button must not also turn the camera.
            camera->mouseTurns = false;
            requestActions(ActionRequest{*button, std::nullopt});
            return;
        }
    }
    if (pressOnButton) {
        pressOnButton = leftDown;
        return;
    }
    if (!editing()) {
        camera->mouseTurns = true;
        return;
    }
    // The editor decides whether this drag turns the view instead of painting, with shift as one
    // of its inputs.
    camera->mouseTurns = editor->pointerTurnsView(leftDown, shiftDown);
    // cellUnder gives no cell off the grid, and the editor gets that too, as the button state
    // still matters.
    editor->onPointer(viewGeometry::cellUnder(camera->view, picture, x, y), leftDown, rightDown, shiftDown);
    showEditedBoard();
}

bool EditorSession::onTap(viewGeometry::PictureSize picture, float x, float y) {
    if (!isOpen()) return false;
    if (const std::optional<Action> button = overlay.buttonAt(x, y)) {
        requestActions(ActionRequest{*button, std::nullopt});
        return true;
    }
    // During a trial a tap away from the buttons is left to the game.
    if (!editing()) return false;
    if (const std::optional<GridCell> cell = viewGeometry::cellUnder(camera->view, picture, x, y)) {
        editor->onTap(*cell);
        showEditedBoard();
    }
    // While editing, every tap is taken, even one that lands off the grid.
    return true;
}

void EditorSession::draw(OverlayPainter& painter, TextRenderer& text, viewGeometry::PictureSize picture,
                         float pixelsPerCssPixel, bool blendingOn, bool wireframeOn) {
    if (!isOpen()) return;
    overlay.draw(*editor, editing() ? code() : std::string(), camera->view, painter, text, picture, pixelsPerCssPixel,
                 blendingOn, wireframeOn);
}
