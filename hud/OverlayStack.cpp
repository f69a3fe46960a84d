/*
 * Keeps the open overlays in a vector in opening order, the top last, with the board list's menu
 * held from openBoards until the list closes. onAction hands each action to the top overlay and
 * reports whether the game still gets it; every method that may change what is shown bumps the
 * revision.
 */
#include "hud/OverlayStack.h"

#include <algorithm>
#include <utility>

namespace {

// What an overlay leaves to the game: none of these moves the block.
bool passesThrough(Action action) {
    switch (action) {
        case Action::Display:
        case Action::FullScreen:
        case Action::Mute:
        case Action::Wireframe:
        case Action::Filtering:
        case Action::Blending:
            return true;
        default:
            return false;
    }
}

}  // namespace

void OverlayStack::openHelp() {
    changes.bump();
    if (!isOpen(Overlay::Help)) open.push_back(Overlay::Help);
}

void OverlayStack::openBoards(BoardMenu boards) {
    changes.bump();
    menu = std::move(boards);
    if (!isOpen(Overlay::Boards)) open.push_back(Overlay::Boards);
}

std::optional<Overlay> OverlayStack::top() const {
    if (open.empty()) return std::nullopt;
    return open.back();
}

bool OverlayStack::isOpen(Overlay overlay) const {
    return std::find(open.begin(), open.end(), overlay) != open.end();
}

const BoardMenu* OverlayStack::boardMenu() const {
    // Dereferences menu unchecked: openBoards sets it whenever it pushes Boards, and close resets
    // it only as Boards leaves the vector.
    return isOpen(Overlay::Boards) ? &*menu : nullptr;
}

void OverlayStack::close(Overlay overlay) {
    open.erase(std::remove(open.begin(), open.end(), overlay), open.end());
    if (overlay == Overlay::Boards) menu.reset();
}

OverlayStack::Outcome OverlayStack::onAction(Action action) {
    const std::optional<Overlay> shown = top();
    // With nothing open, the default Outcome, consumed false, leaves the action to the game.
    if (!shown) return {};
    changes.bump();
    if (*shown == Overlay::Help) {
        close(Overlay::Help);
        // Any action closes the help; one that passes through still reaches the game, and any
        // other, F1 included, is consumed, so it does not reopen the help.
        return {!passesThrough(action), std::nullopt, std::nullopt};
    }
    if (passesThrough(action)) return {};
    switch (action) {
        case Action::RollRight:
        case Action::RollDown:
            menu->selectNext();
            break;
        case Action::RollLeft:
        case Action::RollUp:
            menu->selectPrevious();
            break;
        case Action::NextBoard:
            menu->showYourBoards(true);
            break;
        case Action::PreviousBoard:
            menu->showYourBoards(false);
            break;
        case Action::Choose: {
            if (menu->showsYourBoards()) {
                // Read before close, which resets menu; an empty list of the player's boards
                // closes the list without choosing, and the action is still consumed.
                const bool any = !menu->yourBoards().empty();
                const std::size_t chosen = menu->selectedYourBoard();
                close(Overlay::Boards);
                if (any) return {true, std::nullopt, chosen};
                break;
            }
            const BoardMenuRow row = menu->rows()[menu->selected()];
            close(Overlay::Boards);
            if (row.choosable) return {true, row.board, std::nullopt};
            break;
        }
        case Action::Boards:
        case Action::Quit:
            close(Overlay::Boards);
            break;
        case Action::Help:
            // The help goes on top and the list stays open under it.
            openHelp();
            break;
        default:
            // The block and the board keys wait until the list is closed.
            break;
    }
    return {true, std::nullopt, std::nullopt};
}

void OverlayStack::closeHelp() {
    // Only from the top: a help with a board list opened over it stays open.
    if (top() != Overlay::Help) return;
    changes.bump();
    close(Overlay::Help);
}
