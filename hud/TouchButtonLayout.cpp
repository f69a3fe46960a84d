#include "hud/TouchButtonLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hud/HudLayout.h"
#include "hud/TextScale.h"
#include "input/ActionTable.h"

namespace {

// Room around a label, and between buttons, in CSS pixels: enough that a
// thumb aimed at one button does not land on its neighbour.
constexpr float labelPaddingCss = 8.0f;
constexpr float gapCss = 12.0f;
// Boards at their start reach the left edge low down in a square picture;
// from this aspect on they leave room beside them for a column.
constexpr float columnsFromAspect = 1.25f;

}  // namespace

TouchButtonPage layoutTouchButtons(int pictureWidth, int pictureHeight, float pixelsPerCssPixel,
                                   const TextWidth& widthOf, float lineHeight) {
    const float cssPixel = std::max(pixelsPerCssPixel, 1.0f);
    const float minimum = std::ceil(touchButtonMinimumCss * cssPixel);
    const float padding = labelPaddingCss * cssPixel;
    const float gap = std::round(gapCss * cssPixel);
    const float margin = std::round(hudEdgeMargin * pictureScale(pictureHeight));
    const std::vector<TouchButton>& buttons = touchButtons();

    float widestLabel = 0.0f;
    for (const TouchButton& button : buttons) widestLabel = std::max(widestLabel, widthOf(button.label));
    const float width = std::max(minimum, std::ceil(widestLabel + 2.0f * padding));
    const float height = std::max(minimum, std::ceil(lineHeight + 2.0f * padding));

    // A column in a wide picture; in a square or upright one as many a row
    // as the width holds. Read in order either way, the last row on the bottom margin.
    const int count = static_cast<int>(buttons.size());
    int perRow = 1;
    if (static_cast<float>(pictureWidth) < columnsFromAspect * static_cast<float>(pictureHeight)) {
        const float room = static_cast<float>(pictureWidth) - 2.0f * margin + gap;
        perRow = std::clamp(static_cast<int>(room / (width + gap)), 1, count);
    }
    const int rows = (count + perRow - 1) / perRow;
    const float gridTop = static_cast<float>(pictureHeight) - margin - static_cast<float>(rows) * (height + gap) + gap;

    TouchButtonPage layout;
    for (int index = 0; index < count; ++index) {
        const float left = margin + static_cast<float>(index % perRow) * (width + gap);
        const float top = gridTop + static_cast<float>(index / perRow) * (height + gap);
        const PixelRect box{left, top, left + width, top + height};
        layout.buttons.push_back({buttons[static_cast<std::size_t>(index)].action, box});
        layout.page.fills.push_back(box);
        const std::string label = buttons[static_cast<std::size_t>(index)].label;
        const float labelLeft = std::round(box.left + (width - widthOf(label)) / 2.0f);
        const float labelTop = std::round(box.top + (height - lineHeight) / 2.0f);
        layout.page.texts.push_back(pageLine(label, labelLeft, labelTop, lineHeight, widthOf, TextStyle::Normal));
    }
    layout.page.frames = layout.page.fills;
    layout.page.dimsGame = false;
    return layout;
}

std::optional<Action> touchButtonAt(const TouchButtonPage& layout, float x, float y) {
    return buttonAt(layout.buttons, x, y);
}

std::optional<Action> buttonAt(const std::vector<PlacedTouchButton>& buttons, float x, float y) {
    for (const PlacedTouchButton& button : buttons) {
        if (x >= button.box.left && x < button.box.right && y >= button.box.top && y < button.box.bottom) {
            return button.action;
        }
    }
    return std::nullopt;
}
