#pragma once
// What happens to the block, as the game's Token reports it to whoever
// listens (the HUD, the kept progress): plain data, no GL, so the listeners
// are tested without a window. board is the index of the board the event
// happened on, moves the board's move count once the event has taken effect.

#include <cstddef>

#include "board/TokenRules.h"

enum class TokenEventType {
    BoardEntered,     // a goal, a jump or the start put the block on a board
    MoveRefused,      // a hole or the board's edge stopped a move
    MaterialChanged,  // a roll onto a change tile started; material is the new one
    RollStarted,      // a roll began; moves already counts it
    RollLanded,       // a roll ended; goal and tiles are looked at next
    GoalReached,      // a roll ended upright on the goal; moves is the winning count
    Restarted,        // fire, water or the restart key put the block back on the start
    Undone,           // the last roll was taken back
};

struct TokenEvent {
    TokenEventType type = TokenEventType::BoardEntered;
    std::size_t board = 0;
    int moves = 0;
    TokenMaterial material = TokenMaterial::Wood;
    RestartCause cause = RestartCause::Key;  // Restarted only
};
