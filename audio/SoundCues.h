#pragma once
// Which sound each of the block's events raises, and the file each sound is
// read from (relative to the data folder). Plain data: the game's sound
// player, the asset generator and the tests all read this one table.
//
//   event                          sound
//   RollLanded                     WoodLanding or RockLanding, by the material it lands in
//   MoveRefused                    RefusedMove
//   MaterialChanged                MaterialChange (as the roll starts)
//   Restarted, cause Fire / Water  Fire / Water; the restart key is silent
//   GoalReached                    BoardComplete, LastBoardComplete on the pack's last board
//   BoardEntered, Undone           none
//
// The ambient loop is raised by no event: it plays from start-up to the end.

#include <cstddef>
#include <optional>

#include "board/TokenEvent.h"

enum class SoundCue {
    WoodLanding,
    RockLanding,
    RefusedMove,
    MaterialChange,
    Fire,
    Water,
    BoardComplete,
    LastBoardComplete,
    Ambient,
};

constexpr std::size_t soundCueCount = static_cast<std::size_t>(SoundCue::Ambient) + 1;

struct SoundFile {
    SoundCue cue;
    const char* path;
};

// Every cue once, in the enumeration's order.
extern const SoundFile soundFiles[soundCueCount];

const char* soundFilePath(SoundCue cue);

// boardCount: the boards in the pack, so that completing the last one is told apart.
std::optional<SoundCue> cueForEvent(const TokenEvent& event, std::size_t boardCount);
