#pragma once
// The editor inside the game: opens a BoardEditor on the board being played
// (or one given), shows the edited board in a one-board list of its own with
// the block put away and the view on the editor's centre, and plays that
// board through a GameSession of its own when the player tries it, so that
// undo, hints and every message work there as in the game; leaving puts the
// block back on the board the game was on, from its start. Saving writes
// into the player's own boards (editor/SavedBoards.h); the code goes to the
// clipboard and the console. Owned by the Application.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "board/LevelList.h"
#include "editor/BoardEditor.h"
#include "hud/EditorOverlay.h"
#include "scene/ViewGeometry.h"

class Camera;
class SoundPlayer;
class Token;

class EditorSession {
public:
    EditorSession(Token* token, Camera* camera, LevelList* gameLevels, GameSession* gameSession);
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // Opens the editor on board, saved under name; the view starts on
    // viewCentre, or, without one, on the board's start.
    void open(const BoardLayout& board, const std::string& name, std::optional<GridCell> viewCentre = std::nullopt);
    // On the board being played, named after its file.
    void openOnCurrentBoard();
    // Opens the editor on a level file and tries its board at once: one of
    // the player's own boards chosen in the board list.
    void playFile(const std::string& path);
    bool isOpen() const { return editor != nullptr; }
    // Open and not trying the board: the block is away and the pointer edits.
    bool editing() const { return isOpen() && editor->mode() == BoardEditor::Mode::Editing; }
    // Needs isOpen().
    const BoardLayout& editedBoard() const { return editor->board(); }

    // What the frame shows and the keys act on: the edited board's list and,
    // while it is tried, its session; the game's otherwise.
    LevelList* shownLevels() { return isOpen() ? boardList.get() : gameLevels; }
    GameSession* shownSession() { return trial != nullptr && !editing() ? trial.get() : gameSession; }

    // The editor's use of an action; false when it leaves it to the game.
    bool takes(Action action);
    // Typing the board's name: every key and character is the name's.
    bool typingName() const { return isOpen() && editor->typingName(); }
    void onNameKey(int key) { editor->onNameKey(key); }
    void onCharacter(unsigned int codepoint) { editor->onCharacter(codepoint); }

    // Once a frame before the scene advances: the pointer, in the picture's
    // pixels, and its buttons. A press on one of the editor's buttons is that
    // button's action; elsewhere the left button paints and the right erases.
    // With an overlay open the buttons are the overlay's: pass them up.
    void readPointer(viewGeometry::PictureSize picture, float x, float y, bool leftDown, bool rightDown,
                     bool shiftDown);
    // A tap (touch) in the picture's pixels: a button's action, or one paint
    // while editing; false when the editor left it to the game (a tap
    // beside the Edit button while the board is tried).
    bool onTap(viewGeometry::PictureSize picture, float x, float y);

    void draw(OverlayPainter& painter, TextRenderer& text, viewGeometry::PictureSize picture, float pixelsPerCssPixel,
              bool blendingOn, bool wireframeOn);

    // Set by the Application: where the player's boards are saved (empty:
    // nowhere, with why), and the sound the trial's events play.
    std::string savedBoardsFolder;
    std::string whyNotSaved;
    SoundPlayer* sound = nullptr;

private:
    void showEditedBoard();
    void play();
    void backToEdit();
    void leave();
    void save();
    void copyCode();
    void requestButton(Action action);
    const std::string& code();

    Token* token;
    Camera* camera;
    LevelList* gameLevels;
    GameSession* gameSession;
    std::unique_ptr<BoardEditor> editor;
    // The edited board, its one Level changed cell by cell as it is edited.
    std::unique_ptr<LevelList> boardList;
    std::uint64_t shownRevision = UINT64_MAX;
    // The block left the game's list for a try and must be put back.
    bool tokenOnEditedBoard = false;
    // Kept after the edit is back, until the next try: a roll under way
    // when the player left it still ends with an event for it.
    std::unique_ptr<GameSession> trial;
    // The board the game was on when the editor opened.
    std::size_t gameBoard = 0;
    bool leftWasDown = false;
    // A press that landed on a button: no stroke until it is let go.
    bool pressOnButton = false;
    EditorOverlay overlay;
    std::string cachedCode;
    std::uint64_t codeRevision = UINT64_MAX;
};
