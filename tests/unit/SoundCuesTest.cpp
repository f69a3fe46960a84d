// Which of the block's events raise which sound, as the game's session asks
// the cue table, without a device: every event type and cause, both
// materials, and the goal of the last board against any other.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "audio/SoundCues.h"

namespace {

// Pack size passed to `cueForEvent`. The last board of the pack is index 15 (boards - 1), which
// the 'last goal' row relies on.
constexpr std::size_t boards = 16;

// A case whose `expected` is `std::nullopt` is an event that must raise no sound at all.
struct CueCase {
    const char* name;
    TokenEventType type;
    TokenMaterial material;
    RestartCause cause;
    std::size_t board;
    std::optional<SoundCue> expected;
};

// Rows use cause Key except the restart rows, which are the only ones that vary the cause. The
// goal rows pit board 0 and boards - 2 against boards - 1, so just the final index earns
// `LastBoardComplete`.
const CueCase cueCases[] = {
    {"wood lands", TokenEventType::RollLanded, TokenMaterial::Wood, RestartCause::Key, 0, SoundCue::WoodLanding},
    {"rock lands", TokenEventType::RollLanded, TokenMaterial::Rock, RestartCause::Key, 0, SoundCue::RockLanding},
    {"refused", TokenEventType::MoveRefused, TokenMaterial::Rock, RestartCause::Key, 3, SoundCue::RefusedMove},
    {"changed to rock", TokenEventType::MaterialChanged, TokenMaterial::Rock, RestartCause::Key, 0,
     SoundCue::MaterialChange},
    {"changed to wood", TokenEventType::MaterialChanged, TokenMaterial::Wood, RestartCause::Key, 0,
     SoundCue::MaterialChange},
    {"burns", TokenEventType::Restarted, TokenMaterial::Wood, RestartCause::Fire, 2, SoundCue::Fire},
    {"sinks", TokenEventType::Restarted, TokenMaterial::Rock, RestartCause::Water, 2, SoundCue::Water},
    {"restart key", TokenEventType::Restarted, TokenMaterial::Rock, RestartCause::Key, 2, std::nullopt},
    {"first goal", TokenEventType::GoalReached, TokenMaterial::Wood, RestartCause::Key, 0, SoundCue::BoardComplete},
    {"next to last goal", TokenEventType::GoalReached, TokenMaterial::Wood, RestartCause::Key, boards - 2,
     SoundCue::BoardComplete},
    {"last goal", TokenEventType::GoalReached, TokenMaterial::Rock, RestartCause::Key, boards - 1,
     SoundCue::LastBoardComplete},
    {"board entered", TokenEventType::BoardEntered, TokenMaterial::Wood, RestartCause::Key, 1, std::nullopt},
    {"undone", TokenEventType::Undone, TokenMaterial::Rock, RestartCause::Key, 1, std::nullopt},
};

TEST(SoundCues, EachEventRaisesItsSound) {
    for (const CueCase& c : cueCases) {
        // Names the row in any failure message, since all rows share one loop.
        SCOPED_TRACE(c.name);
        TokenEvent event;
        event.type = c.type;
        event.material = c.material;
        event.cause = c.cause;
        event.board = c.board;
        // Comparing optionals, so a case expecting no cue fails if any cue comes back, and the
        // reverse.
        EXPECT_EQ(cueForEvent(event, boards), c.expected);
    }
}

// The one-board pack: its only goal is also its last.
TEST(SoundCues, TheOnlyBoardsGoalIsTheLast) {
    // Only the type is set, and the pack size of 1 makes index 0 the last board.
    TokenEvent goal;
    goal.type = TokenEventType::GoalReached;
    EXPECT_EQ(cueForEvent(goal, 1), SoundCue::LastBoardComplete);
}

TEST(SoundCues, EveryCueHasItsOwnWavFileUnderSounds) {
    std::set<std::string> paths;
    for (std::size_t i = 0; i < soundCueCount; ++i) {
        const SoundFile& file = soundFiles[i];
        // The `soundFiles` position must equal the cue's enum value, so indexing the table by cue
        // finds that cue's own file.
        EXPECT_EQ(static_cast<std::size_t>(file.cue), i) << "the table is in the enumeration's order";
        const std::string path = file.path;
        // `rfind` starting at position 0 matches only at the start, so this checks a prefix.
        EXPECT_EQ(path.rfind("sounds/", 0), 0u) << path;
        EXPECT_EQ(path.substr(path.size() - 4), ".wav") << path;
        // `soundFilePath` must return the very string the table holds for that cue.
        EXPECT_STREQ(soundFilePath(file.cue), file.path);
        paths.insert(path);
    }
    // Inserting into a set collapses duplicates, so matching the cue count means no two cues share
    // a file.
    EXPECT_EQ(paths.size(), soundCueCount);
}

}  // namespace
