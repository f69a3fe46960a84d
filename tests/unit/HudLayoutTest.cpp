#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string>

#include "board/ListFileReader.h"
#include "board/TokenRules.h"
#include "hud/FontAtlas.h"
#include "hud/HudLayout.h"
#include "scene/BoardFraming.h"
#include "scene/ViewGeometry.h"

namespace {

struct Rect {
    float left, top, right, bottom;
    bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

TokenEvent eventOn(std::size_t board, TokenEventType type, int moves = 0, RestartCause cause = RestartCause::Key) {
    TokenEvent event;
    event.board = board;
    event.type = type;
    event.moves = moves;
    event.cause = cause;
    return event;
}

// The display at its fullest, in the two ways it fills: the widest status
// numbers with every message that can show at once on a first run, and with
// the widest completion card, as the last board leaves it, between two
// restart messages.
std::vector<HudState> fullestDisplays() {
    const auto best = std::make_shared<int>(1000);
    const auto factsFor = [best](std::size_t) {
        BoardFacts facts;
        facts.count = 16;
        facts.par = 999;
        facts.best = *best;
        facts.boardsWithRecord = 15;
        return facts;
    };
    HudState offers(factsFor);
    offers.start(0, 0);
    offers.setSoundMuted(true);
    offers.offerContinue(15);
    offers.offerHelp();
    offers.onTokenEvent(eventOn(0, TokenEventType::Restarted, 0, RestartCause::Water));
    offers.onTokenEvent(eventOn(0, TokenEventType::Restarted, 0, RestartCause::Fire));

    HudState card(factsFor);
    card.start(15, 0);
    card.setSoundMuted(true);
    card.onTokenEvent(eventOn(15, TokenEventType::Restarted, 0, RestartCause::Water));
    *best = 999;
    card.onTokenEvent(eventOn(15, TokenEventType::GoalReached, 999));
    card.onTokenEvent(eventOn(0, TokenEventType::BoardEntered));
    card.onTokenEvent(eventOn(0, TokenEventType::Restarted, 0, RestartCause::Fire));
    return {offers, card};
}

// Window pixels a world box covers, from its eight corners.
Rect screenBox(const glm::mat4& view, glm::vec3 low, glm::vec3 high) {
    Rect box{1e9f, 1e9f, -1e9f, -1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                              (corner & 4) ? high.z : low.z);
        const viewGeometry::ScreenPoint seen = viewGeometry::project(view, point);
        box = {std::min(box.left, seen.x), std::min(box.top, seen.y), std::max(box.right, seen.x),
               std::max(box.bottom, seen.y)};
    }
    return box;
}

// The display never covers the block on any board, nor a tile or the goal
// flag of a shipped board at its start, nor one of its own lines, with the
// font the game ships.
TEST(HudLayout, NeverCoversTheBlockOrAShippedBoard) {
    const std::string metricsPath = std::string(TUMBLEFORD_DATA_DIR) + "/fonts/hud.txt";
    if (!std::ifstream(metricsPath)) GTEST_SKIP() << metricsPath << " is not generated";
    std::string error;
    const std::optional<FontAtlas> font = readFontMetrics(metricsPath, &error);
    ASSERT_TRUE(font.has_value()) << error;

    const std::vector<HudState> displays = fullestDisplays();
    ASSERT_EQ(displays[0].messageLines().size(), 4u);
    ASSERT_EQ(displays[1].cardLines(), (std::vector<std::string>{"Last board complete: 15 of 16 boards done",
                                                                 "Moves 999   Par 999   Best 999", "New best   Par!"}));
    ASSERT_EQ(displays[1].messageLines().size(), 2u);

    const std::string levels = std::string(TUMBLEFORD_SOURCE_DIR) + "/data/levels/";
    const ListFileContent list = readListFile(levels + "levels.data");
    ASSERT_FALSE(list.levels.empty());
    const float width = cellPitch;
    const float depth = cellPitch;
    std::vector<Rect> covered;
    std::optional<GridCell> anchor;
    for (const ListedLevel& level : list.levels) {
        const BoardLayout board = BoardLayout::fromContent(readLevelFile(levels + "../" + level.path));
        if (!anchor) anchor = board.start;
        const glm::mat4 view = viewGeometry::viewSettledOn(*anchor, board.start);
        for (int x = 0; x < gridSize; ++x) {
            for (int z = 0; z < gridSize; ++z) {
                if (board.typeAt(x, z) == SquareType::Empty) continue;
                const glm::vec3 centre(width * x, 0.0f, depth * z);
                const float height = GridCell{x, z} == board.goal ? goalFlagTop : 0.0f;
                covered.push_back(screenBox(view, centre - glm::vec3(width / 2, 0, depth / 2),
                                            centre + glm::vec3(width / 2, height, depth / 2)));
            }
        }
        const glm::vec3 foot(width * board.start.x, 0.0f, depth * board.start.z);
        covered.push_back(screenBox(view, foot - glm::vec3(width / 2, 0, depth / 2),
                                    foot + glm::vec3(width / 2, 2 * BlockGeometry::cubeHeight, depth / 2)));
    }

    for (const HudState& hud : displays) {
        const std::vector<HudLine> lines = layoutHud(
            hud, [&](const std::string& text) { return textWidth(*font, text); }, font->lineHeight,
            viewGeometry::windowWidth, viewGeometry::windowHeight);
        const auto boxOf = [&](const HudLine& line) {
            return Rect{line.left, line.top, line.left + line.width, line.top + font->lineHeight};
        };
        for (const HudLine& line : lines) {
            const Rect text = boxOf(line);
            EXPECT_GE(text.left, 0.0f) << line.text;
            EXPECT_LE(text.right, static_cast<float>(viewGeometry::windowWidth)) << line.text;
            for (const HudLine& other : lines) {
                if (&other == &line) continue;
                EXPECT_FALSE(text.overlaps(boxOf(other))) << line.text << " covers " << other.text;
            }
            for (const Rect& box : covered) {
                EXPECT_FALSE(text.overlaps(box))
                    << line.text << " covers a tile or the block at (" << box.left << ", " << box.top << ")";
            }
        }
    }
}

}  // namespace
