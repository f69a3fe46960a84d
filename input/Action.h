#pragma once
// What the player can ask of the game, whichever device asked: every key
// (and every other input) is bound to one of these in the table of actions
// (input/ActionTable.h), and the game acts on the action, never on the key.
// Overlays read the same actions their own way (the rolls move a
// selection, Choose picks it).

enum class Action {
    RollLeft,
    RollRight,
    RollUp,
    RollDown,
    Undo,
    Restart,
    Continue,
    NextBoard,
    PreviousBoard,
    Help,
    Hint,
    Boards,
    Choose,
    // The editor's: into and out of it, trying the edited board, the tile
    // to paint, and what becomes of the board.
    Edit,
    PlayEdit,
    PaintStone,
    PaintFire,
    PaintWater,
    PaintChange,
    PaintStart,
    PaintGoal,
    SaveBoard,
    CopyCode,
    RenameBoard,
    CameraReset,
    // A drag, not a key: the table lists it so that the controls name it.
    TurnView,
    Display,
    FullScreen,
    Mute,
    Wireframe,
    Filtering,
    Blending,
    Quit,
};

// The last of the actions: the values run from 0 to it.
constexpr Action lastAction = Action::Quit;
