#pragma once
// Which overlays are open over the paused game, the last opened on top: the
// help and the board list, each at most once. The top overlay answers the
// player's actions first; what it does not take (the display, the sound and
// the render aids) goes on to the game, and while any overlay is open the
// block takes nothing. No GL: the overlays' drawing classes read this.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "hud/BoardMenu.h"
#include "hud/Revision.h"
#include "input/Action.h"

enum class Overlay { Help, Boards };

class OverlayStack {
public:
    struct Outcome {
        // False: the game acts on the action as if no overlay were open.
        bool consumed = false;
        // The board chosen in the board list, to be entered.
        std::optional<std::size_t> enterBoard;
        // The player's own board chosen on the list's second page, to be played.
        std::optional<std::size_t> yourBoard;
    };

    // Over whatever is open; an open help is not opened twice.
    void openHelp();
    // A board list already open is replaced by menu.
    void openBoards(BoardMenu menu);

    bool anyOpen() const { return !open.empty(); }
    std::optional<Overlay> top() const;
    bool isOpen(Overlay overlay) const;
    // The open board list's content; nullptr while none is open.
    const BoardMenu* boardMenu() const;

    // Help: any action closes it (F1 again included); the board list: the
    // rolls move its selection, Choose goes to the selected board, the next
    // and previous board keys turn to the player's own boards and back, B or
    // Escape closes it and F1 opens the help over it.
    Outcome onAction(Action action);
    // The help closes on any key press, bound or not (the caller leaves out
    // a lone modifier): closes it when it is on top.
    void closeHelp();
    // Changes whenever what the overlays show may have: their drawing can
    // keep its layout while this stays the same.
    std::uint64_t revision() const { return changes.get(); }

private:
    void close(Overlay overlay);

    std::vector<Overlay> open;
    std::optional<BoardMenu> menu;
    Revision changes;
};
