#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "board/ListFileReader.h"
#include "board/TokenRules.h"
#include "hud/FontAtlas.h"
#include "hud/HudLayout.h"
#include "hud/TextScale.h"
#include "hud/TouchButtonLayout.h"
#include "input/ActionTable.h"
#include "scene/BoardFraming.h"
#include "scene/ViewGeometry.h"
#include "tests/support/PictureShapes.h"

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
Rect screenBox(const glm::mat4& view, glm::vec3 low, glm::vec3 high, viewGeometry::PictureSize picture) {
    Rect box{1e9f, 1e9f, -1e9f, -1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                              (corner & 4) ? high.z : low.z);
        const viewGeometry::ScreenPoint seen = viewGeometry::project(view, point, picture);
        box = {std::min(box.left, seen.x), std::min(box.top, seen.y), std::max(box.right, seen.x),
               std::max(box.bottom, seen.y)};
    }
    return box;
}

// The font the game draws at in a picture of this height, as the data
// folder holds it; nullopt when it is not generated.
std::optional<FontAtlas> shippedFont(int pictureHeight) {
    std::string error;
    const std::string path =
        std::string(TUMBLEFORD_DATA_DIR) + "/" + hudFontMetricsPath(hudFontPixelHeightFor(pictureHeight));
    if (!std::ifstream(path)) return std::nullopt;
    std::optional<FontAtlas> font = readFontMetrics(path, &error);
    EXPECT_TRUE(font.has_value()) << path << ": " << error;
    return font;
}

// Every shipped board at its start, with the block on it: tiles (the goal's
// up to its flag's top) and the block as the picture shows them.
std::vector<Rect> shippedBoardsSeen(viewGeometry::PictureSize picture) {
    const std::string levels = std::string(TUMBLEFORD_SOURCE_DIR) + "/data/levels/";
    const ListFileContent list = readListFile(levels + "levels.data");
    EXPECT_FALSE(list.levels.empty());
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
                                            centre + glm::vec3(width / 2, height, depth / 2), picture));
            }
        }
        const glm::vec3 foot(width * board.start.x, 0.0f, depth * board.start.z);
        covered.push_back(screenBox(view, foot - glm::vec3(width / 2, 0, depth / 2),
                                    foot + glm::vec3(width / 2, 2 * BlockGeometry::cubeHeight, depth / 2), picture));
    }
    return covered;
}

TEST(TextScale, TheNearestBakedSizeKeepsTheDesignsShareOfThePictureWithinTenPercent) {
    EXPECT_EQ(hudFontPixelHeightFor(viewGeometry::windowHeight), designFontPixelHeight);
    EXPECT_EQ(pictureScale(viewGeometry::windowHeight), 1.0f);
    for (int lines = 480; lines <= 2160; ++lines) {
        const float wanted = static_cast<float>(designFontPixelHeight) * static_cast<float>(lines) / 768.0f;
        const float ratio = static_cast<float>(hudFontPixelHeightFor(lines)) / wanted;
        ASSERT_NEAR(ratio, 1.0f, 0.1f) << lines << " lines";
    }
}

// The display never covers the block on any board, nor a tile or the goal
// flag of a shipped board at its start, nor one of its own lines, nor leaves
// the picture, with the font the game ships for the picture's height: at
// every shape the game is shown in, from a small window to a 4K screen.
TEST(HudLayout, NeverCoversTheBlockOrAShippedBoardAtAnyShape) {
    const std::vector<HudState> displays = fullestDisplays();
    ASSERT_EQ(displays[0].messageLines().size(), 4u);
    ASSERT_EQ(displays[1].cardLines(), (std::vector<std::string>{"Last board complete: 15 of 16 boards done",
                                                                 "Moves 999   Par 999   Best 999", "New best   Par!"}));
    ASSERT_EQ(displays[1].messageLines().size(), 2u);

    for (const PictureShape& shape : pictureShapes) {
        for (const int lines : {480, 600, 768, 1080, 1440, 2160}) {
            const viewGeometry::PictureSize picture = pictureOfShape(shape, lines);
            const std::string where =
                std::string(shape.name) + " " + std::to_string(picture.width) + "x" + std::to_string(picture.height);
            const std::optional<FontAtlas> font = shippedFont(lines);
            if (!font) GTEST_SKIP() << "the data folder's fonts are not generated";
            const std::vector<Rect> covered = shippedBoardsSeen(picture);
            for (const HudState& hud : displays) {
                const std::vector<HudLine> placed = layoutHud(
                    hud, [&](const std::string& text) { return textWidth(*font, text); }, font->lineHeight,
                    picture.width, picture.height);
                const auto boxOf = [&](const HudLine& line) {
                    return Rect{line.left, line.top, line.left + line.width, line.top + font->lineHeight};
                };
                for (const HudLine& line : placed) {
                    const Rect text = boxOf(line);
                    EXPECT_GE(text.left, 0.0f) << where << ": " << line.text;
                    EXPECT_LE(text.right, static_cast<float>(picture.width)) << where << ": " << line.text;
                    EXPECT_GE(text.top, 0.0f) << where << ": " << line.text;
                    EXPECT_LE(text.bottom, static_cast<float>(picture.height)) << where << ": " << line.text;
                    for (const HudLine& other : placed) {
                        if (&other == &line) continue;
                        EXPECT_FALSE(text.overlaps(boxOf(other)))
                            << where << ": " << line.text << " covers " << other.text;
                    }
                    for (const Rect& box : covered) {
                        EXPECT_FALSE(text.overlaps(box))
                            << where << ": " << line.text << " covers a tile or the block at (" << box.left << ", "
                            << box.top << ")";
                    }
                }
            }
        }
    }
}

// The touch buttons are a thumb's size or more, in their order, inside the
// picture, apart from each other, and never over the block or a shipped
// board at its start: at every shape of picture, on screens of one, two
// and three device pixels a CSS pixel, wherever the view is at least a
// small phone's 320 CSS pixels across its smaller side.
TEST(TouchButtonLayout, ThumbSizedButtonsNeverCoverTheBlockOrAShippedBoardAtAnyShape) {
    int layoutsChecked = 0;
    for (const PictureShape& shape : pictureShapes) {
        for (const int lines : {480, 600, 768, 1080, 1440, 1688, 2160}) {
            const viewGeometry::PictureSize picture = pictureOfShape(shape, lines);
            const std::optional<FontAtlas> font = shippedFont(lines);
            if (!font) GTEST_SKIP() << "the data folder's fonts are not generated";
            const std::vector<Rect> covered = shippedBoardsSeen(picture);
            for (const float ratio : {1.0f, 2.0f, 3.0f}) {
                if (static_cast<float>(std::min(picture.width, picture.height)) / ratio < 320.0f) continue;
                ++layoutsChecked;
                const std::string where = std::string(shape.name) + " " + std::to_string(picture.width) + "x" +
                                          std::to_string(picture.height) + " at " + std::to_string(ratio) + "x";
                const TouchButtonPage layout = layoutTouchButtons(
                    picture.width, picture.height, ratio,
                    [&](const std::string& text) { return textWidth(*font, text); }, font->lineHeight);
                ASSERT_EQ(layout.buttons.size(), touchButtons().size()) << where;
                for (std::size_t index = 0; index < layout.buttons.size(); ++index) {
                    const PixelRect& box = layout.buttons[index].box;
                    const std::string what = where + ": " + touchButtons()[index].label;
                    EXPECT_EQ(layout.buttons[index].action, touchButtons()[index].action) << what;
                    EXPECT_GE(box.right - box.left, touchButtonMinimumCss * ratio) << what;
                    EXPECT_GE(box.bottom - box.top, touchButtonMinimumCss * ratio) << what;
                    EXPECT_TRUE((
                        PixelRect{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)}.contains(
                            box)))
                        << what;
                    // The label fits its button.
                    EXPECT_TRUE(box.contains(layout.page.texts[index].box)) << what;
                    for (std::size_t other = index + 1; other < layout.buttons.size(); ++other) {
                        EXPECT_FALSE(box.overlaps(layout.buttons[other].box))
                            << what << " covers " << touchButtons()[other].label;
                    }
                    const Rect seen{box.left, box.top, box.right, box.bottom};
                    for (const Rect& tile : covered) {
                        EXPECT_FALSE(seen.overlaps(tile))
                            << what << " covers a tile or the block at (" << tile.left << ", " << tile.top << ")";
                    }
                    // A tap inside the button is the button's.
                    EXPECT_EQ(touchButtonAt(layout, box.left + 1, box.bottom - 1), layout.buttons[index].action);
                }
                EXPECT_EQ(touchButtonAt(layout, static_cast<float>(picture.width) / 2.0f,
                                        static_cast<float>(picture.height) / 2.0f),
                          std::nullopt)
                    << where;
            }
        }
    }
    EXPECT_GT(layoutsChecked, 50);
}

// A line too long for a narrow picture is broken, not cut: every word of
// the card still shows, in order, its fields kept whole where they fit.
TEST(HudLayout, LinesTooWideForANarrowPictureAreBrokenWithEveryWordKept) {
    const HudState card = fullestDisplays()[1];
    // Ten pixels a character, in a 9:19.5 picture 240 wide.
    const auto tenPixelsEach = [](const std::string& text) { return 10.0f * static_cast<float>(text.size()); };
    const int width = 240;
    const int height = 520;
    std::vector<std::string> cardLines;
    for (const HudLine& line : layoutHud(card, tenPixelsEach, 20.0f, width, height)) {
        EXPECT_LE(line.left + line.width, static_cast<float>(width)) << line.text;
        EXPECT_GE(line.left, 0.0f) << line.text;
        if (line.kind == HudLineKind::CardTitle || line.kind == HudLineKind::CardDetail) {
            cardLines.push_back(line.text);
        }
    }
    EXPECT_EQ(cardLines, (std::vector<std::string>{"Last board complete:", "15 of 16 boards done",
                                                   "Moves 999   Par 999", "Best 999", "New best   Par!"}));
}

}  // namespace
