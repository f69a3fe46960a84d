/*
 * Maps each of the block's events to the sound cue it raises, and each cue to the file its sound
 * is read from. soundFilePath indexes the table by the cue's enumeration value, so the rows must
 * stay in the enumeration's order. cueForEvent is a plain switch that needs the pack's board count
 * only to tell the last goal apart from the others.
 */
#include "audio/SoundCues.h"

const SoundFile soundFiles[soundCueCount] = {
    {SoundCue::WoodLanding, "sounds/land_wood.wav"},
    {SoundCue::RockLanding, "sounds/land_rock.wav"},
    {SoundCue::RefusedMove, "sounds/refused.wav"},
    {SoundCue::MaterialChange, "sounds/change.wav"},
    {SoundCue::Fire, "sounds/fire.wav"},
    {SoundCue::Water, "sounds/water.wav"},
    {SoundCue::BoardComplete, "sounds/goal.wav"},
    {SoundCue::LastBoardComplete, "sounds/goal_last.wav"},
    {SoundCue::Ambient, "sounds/ambient.wav"},
};

const char* soundFilePath(SoundCue cue) {
    return soundFiles[static_cast<std::size_t>(cue)].path;
}

std::optional<SoundCue> cueForEvent(const TokenEvent& event, std::size_t boardCount) {
    switch (event.type) {
        case TokenEventType::RollLanded:
            return event.material == TokenMaterial::Rock ? SoundCue::RockLanding : SoundCue::WoodLanding;
        case TokenEventType::MoveRefused:
            return SoundCue::RefusedMove;
        case TokenEventType::MaterialChanged:
            return SoundCue::MaterialChange;
        case TokenEventType::Restarted:
            if (event.cause == RestartCause::Fire) return SoundCue::Fire;
            if (event.cause == RestartCause::Water) return SoundCue::Water;
            return std::nullopt;
        case TokenEventType::GoalReached:
            // With 5 boards in the pack, reaching the goal on board 4 gives LastBoardComplete,
            // because 4 + 1 == 5, and board 3 gives BoardComplete.
            return event.board + 1 == boardCount ? SoundCue::LastBoardComplete : SoundCue::BoardComplete;
        case TokenEventType::BoardEntered:
        case TokenEventType::RollStarted:
        case TokenEventType::Undone:
            return std::nullopt;
    }
    return std::nullopt;
}
