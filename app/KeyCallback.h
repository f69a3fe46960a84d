#pragma once
// The way into the game for keys, pad buttons and touch: each key event goes
// through the table of actions (input/ActionTable.h) and the router
// (input/ActionRouter.h), which sends the action to the open overlay (the
// help, the board list, the editor) or to the game. The design's render
// aids (F3, F4, F9) act on release, everything else on press. Letters arrive
// as the letter the keyboard's layout types. Registered with the platform
// layer by the Token's construction; runs on the main thread inside the
// buffer swap, after the frame's last draw.

// What the three toggles last set; the initial values mirror the start-up
// state (filled polygons, GL_NEAREST on the start-up texture, blending on).
extern bool wireframe;
extern bool nearestFiltering;
extern bool blending;

class BoardLayout;
class EditorSession;
class GameSession;
struct ActionRequest;

// key is the platform layer's code, action GLFW_PRESS or GLFW_RELEASE; the
// table of actions (input/ActionTable.h) says what each key asks for.
void keyCallback(int key, int action);
// A pad's button press or a touch gesture, already turned into actions by
// the table of actions, goes the way a key's action goes.
void requestActions(const ActionRequest& request);
// Escape was pressed, or is down, with no overlay open and without having
// closed one: the frame loop ends the game.
bool quitRequested();
// The session the board and display keys act on; until one is set they do
// nothing.
void setKeySession(GameSession* session);
// The editor the editing keys act on; E opens it. While the board's name is
// typed, every key and character goes to it.
void setKeyEditor(EditorSession* editor);
void characterCallback(unsigned int codepoint);
// The board the editor edits, while it edits one (not while it is tried);
// null otherwise.
const BoardLayout* boardBeingEdited();
