// The editor's page at every picture shape, with the font the game ships
// for the picture's height: buttons inside the picture and apart, a thumb's
// size on a touch screen, the lines clear of them, each button found where
// it is drawn, and the tints where the view shows the tiles they mark.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "hud/EditorLayout.h"
#include "hud/FontAtlas.h"
#include "hud/TextScale.h"
#include "input/ActionTable.h"
#include "tests/support/PictureShapes.h"
#include "tests/unit/BoardArt.h"

namespace {

bool inside(const PixelRect& picture, const PixelRect& box) {
    return picture.contains(box);
}

TEST(EditorLayout, ButtonsAndLinesFitEveryShapeApartAndAreFoundWhereDrawn) {
    // A long name and a long code: the lines must wrap, not run under the buttons.
    BoardEditor editor(boardFromArt({"S##########################G"}), "a board with a rather long name", {3, 0});
    editor.onAction(Action::PaintWater);
    const std::string code(120, 'x');
    for (const PictureShape& shape : pictureShapes) {
        // Desktops from 480 lines; phones (3x, held either way) and tablets (2x).
        const bool wide = shape.width >= 16.0 / 9.0 * shape.height;
        for (const auto& [lines, cssPixel] : {std::pair{480, 1.0f}, std::pair{768, 1.0f}, std::pair{2160, 1.0f},
                                              std::pair{wide ? 1170 : 2532, 3.0f}, std::pair{1536, 2.0f}}) {
            {
                const viewGeometry::PictureSize picture = pictureOfShape(shape, lines);
                SCOPED_TRACE(testing::Message()
                             << shape.name << " " << picture.width << "x" << lines << " at " << cssPixel << "x");
                const std::string metricsPath =
                    std::string(TUMBLEFORD_DATA_DIR) + "/" + hudFontMetricsPath(hudFontPixelHeightFor(lines));
                if (!std::ifstream(metricsPath)) GTEST_SKIP() << metricsPath << " is not generated";
                std::string error;
                const std::optional<FontAtlas> font = readFontMetrics(metricsPath, &error);
                ASSERT_TRUE(font.has_value()) << error;
                const TextWidth widthOf = [&](const std::string& text) { return textWidth(*font, text); };
                const EditorView view{viewGeometry::viewSettledOn(viewGeometry::startViewCell, {0, 0}), picture,
                                      cssPixel, static_cast<float>(font->lineHeight)};
                const EditorPage layout = layoutEditor(editor, code, view, widthOf);
                const PixelRect whole{0.0f, 0.0f, static_cast<float>(picture.width),
                                      static_cast<float>(picture.height)};

                ASSERT_EQ(layout.buttons.size(), editorButtons().size());
                for (std::size_t a = 0; a < layout.buttons.size(); ++a) {
                    const PixelRect& box = layout.buttons[a].box;
                    EXPECT_TRUE(inside(whole, box)) << editorButtons()[a].label;
                    if (cssPixel > 1.0f) {
                        EXPECT_GE(box.right - box.left, touchButtonMinimumCss * cssPixel - 0.5f);
                        EXPECT_GE(box.bottom - box.top, touchButtonMinimumCss * cssPixel - 0.5f);
                    }
                    for (std::size_t b = a + 1; b < layout.buttons.size(); ++b)
                        EXPECT_FALSE(box.overlaps(layout.buttons[b].box)) << a << " and " << b;
                    const float x = (box.left + box.right) / 2.0f;
                    const float y = (box.top + box.bottom) / 2.0f;
                    EXPECT_EQ(editorButtonAt(layout, x, y), editorButtons()[a].action);
                }
                for (const PageText& text : layout.page.texts) {
                    EXPECT_TRUE(inside(whole, text.box)) << text.text;
                    bool onAButton = false;
                    for (const PlacedTouchButton& button : layout.buttons)
                        onAButton = onAButton || button.box.contains(text.box);
                    if (onAButton) continue;
                    for (const PlacedTouchButton& button : layout.buttons)
                        EXPECT_FALSE(text.box.overlaps(button.box)) << text.text;
                }
                // Water chosen: its button alone is framed.
                ASSERT_EQ(layout.page.frames.size(), 1u);
                for (const PlacedTouchButton& button : layout.buttons) {
                    const bool framed = button.box.left == layout.page.frames.front().left &&
                                        button.box.top == layout.page.frames.front().top;
                    EXPECT_EQ(framed, button.action == Action::PaintWater);
                }
                EXPECT_EQ(editorButtonAt(layout, whole.right / 3.0f, whole.bottom / 2.0f), std::nullopt);
            }
        }
    }
}

// While the board is tried the one button goes back to the edit: a touch
// screen has no E. It sits in the top right corner, clear of the display's
// lines on the left.
TEST(EditorLayout, TryingShowsOnlyTheWayBack) {
    BoardEditor editor(boardFromArt({"S##G"}), "board", {0, 0});
    editor.setMode(BoardEditor::Mode::Trying);
    for (const float cssPixel : {1.0f, 3.0f}) {
        const viewGeometry::PictureSize picture{1170, 2532};
        const EditorView view{glm::mat4(1.0f), picture, cssPixel, 60.0f};
        const EditorPage layout = layoutEditor(
            editor, "code", view, [](const std::string& text) { return 30.0f * static_cast<float>(text.size()); });
        ASSERT_EQ(layout.buttons.size(), 1u);
        const PixelRect& box = layout.buttons.front().box;
        EXPECT_EQ(layout.buttons.front().action, Action::Edit);
        EXPECT_TRUE(inside({0.0f, 0.0f, 1170.0f, 2532.0f}, box));
        EXPECT_GT(box.left, 1170.0f / 2.0f);
        EXPECT_LT(box.bottom, 2532.0f / 4.0f);
        EXPECT_GE(box.bottom - box.top, cssPixel > 1.0f ? touchButtonMinimumCss * cssPixel : 0.0f);
        EXPECT_TRUE(layout.page.tints.empty());
    }
}

// Where the view shows a tile, its tint covers it: the point the view
// projects the tile's centre to lies inside the tint, and no other tint of
// its colour holds that point.
TEST(EditorLayout, TintsCoverTheTilesTheLightAndTheStartViewMiss) {
    // A start at the corner, a stone run out past the light (x + z > 20),
    // which is also out of view from the start.
    BoardEditor editor(boardFromArt({"S#########################G"}), "board", {0, 0});
    const EditVerdict& verdict = editor.verdict();
    ASSERT_FALSE(verdict.unlitTiles.empty());
    ASSERT_FALSE(verdict.tilesOutOfView.empty());
    const viewGeometry::PictureSize picture;
    const glm::mat4 seenFrom = viewGeometry::viewSettledOn(viewGeometry::startViewCell, {20, 0});
    const EditorView view{seenFrom, picture, 1.0f, 22.0f};
    const EditorPage layout =
        layoutEditor(editor, "", view, [](const std::string& text) { return 10.0f * static_cast<float>(text.size()); });
    const auto covers = [](const PageTint& tint, float x, float y) {
        // Convex quads, corners in order: the point is on one side of every edge.
        int sign = 0;
        for (int i = 0; i < 4; ++i) {
            const float* a = tint.corners[i];
            const float* b = tint.corners[(i + 1) % 4];
            const float cross = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
            const int side = cross > 0.0f ? 1 : -1;
            if (sign != 0 && side != sign) return false;
            sign = side;
        }
        return true;
    };
    for (const auto& [cells, blue] : {std::pair{verdict.unlitTiles, true}, std::pair{verdict.tilesOutOfView, false}}) {
        for (const GridCell cell : cells) {
            const viewGeometry::ScreenPoint centre = viewGeometry::project(
                seenFrom, {static_cast<float>(cellPitch * cell.x), 0.0f, static_cast<float>(cellPitch * cell.z)},
                picture);
            if (centre.behind || centre.x < 0 || centre.x > picture.width || centre.y < 0 || centre.y > picture.height)
                continue;
            int holding = 0;
            for (const PageTint& tint : layout.page.tints) {
                const bool isBlue = tint.rgba[2] > tint.rgba[0] && tint.rgba[2] > tint.rgba[1];
                const bool isRed = tint.rgba[0] > tint.rgba[1] && tint.rgba[0] > tint.rgba[2];
                if ((blue ? isBlue : isRed) && covers(tint, centre.x, centre.y)) ++holding;
            }
            EXPECT_EQ(holding, 1) << cell.x << "," << cell.z << (blue ? " unlit" : " out of view");
        }
    }
    // The start, which the scene draws as stone, is marked in green.
    const viewGeometry::ScreenPoint start = viewGeometry::project(seenFrom, {0.0f, 0.0f, 0.0f}, picture);
    int greens = 0;
    for (const PageTint& tint : layout.page.tints) {
        if (tint.rgba[1] <= tint.rgba[0] || tint.rgba[1] <= tint.rgba[2]) continue;
        ++greens;
        EXPECT_TRUE(covers(tint, start.x, start.y));
    }
    EXPECT_EQ(greens, 1);
    // The grid is drawn only where there is no tile.
    for (const PageTint& tint : layout.page.tints) {
        if (tint.rgba[0] != tint.rgba[2]) continue;
        const float x = (tint.corners[0][0] + tint.corners[2][0]) / 2.0f;
        const float y = (tint.corners[0][1] + tint.corners[2][1]) / 2.0f;
        const std::optional<GridCell> under = viewGeometry::cellUnder(seenFrom, picture, x, y);
        if (!under) continue;
        EXPECT_EQ(editor.board().typeAt(under->x, under->z), SquareType::Empty) << x << "," << y;
    }
}

}  // namespace
