#pragma once
// The game's only log is standard output. Every message is flushed at once,
// so a crash or a kill never swallows what came before it.

#include <string_view>

// Writes text followed by a newline.
void printMessage(std::string_view text);
// Writes text as it stands, with no line end (on the web, whose console
// shows whole lines only, as a line of its own).
void printRaw(std::string_view text);
// Ends a line that printRaw left open, so the next message starts afresh.
void endOpenLine();
