#include "hud/HudLayout.h"

#include <algorithm>
#include <utility>

#include "hud/OverlayPage.h"
#include "hud/TextScale.h"

namespace {

// The card's fields are set apart by runs of spaces; a single space
// separates words.
constexpr const char* fieldGap = "  ";

struct Field {
    std::string gapBefore;
    std::string text;
};

std::vector<Field> fieldsOf(const std::string& text) {
    std::vector<Field> fields;
    std::string gap;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t gapAt = std::min(text.find(fieldGap, start), text.size());
        fields.push_back({gap, text.substr(start, gapAt - start)});
        const std::size_t next = std::min(text.find_first_not_of(' ', gapAt), text.size());
        gap = text.substr(gapAt, next - gapAt);
        start = next;
    }
    return fields;
}

// text as lines no wider than maxWidth where it can be: whole fields
// together, and a field broken at its spaces only when it is too wide by
// itself. A word wider than maxWidth stands alone.
std::vector<std::string> fitLine(const std::string& text, float maxWidth, const TextWidth& widthOf) {
    if (widthOf(text) <= maxWidth) return {text};
    std::vector<std::string> lines;
    std::string line;
    for (const Field& field : fieldsOf(text)) {
        const std::vector<std::string> pieces = wrapWords(field.text, maxWidth, widthOf);
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            const std::string joined = line + (piece == 0 ? field.gapBefore : " ") + pieces[piece];
            if (line.empty()) {
                line = pieces[piece];
            } else if (widthOf(joined) <= maxWidth) {
                line = joined;
            } else {
                lines.push_back(line);
                line = pieces[piece];
            }
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> fitLines(const std::vector<std::string>& texts, float maxWidth, const TextWidth& widthOf) {
    std::vector<std::string> lines;
    for (const std::string& text : texts) {
        for (std::string& line : fitLine(text, maxWidth, widthOf)) lines.push_back(std::move(line));
    }
    return lines;
}

struct CardLines {
    std::vector<std::pair<std::string, HudLineKind>> lines;
    float width = 0.0f;  // the widest line's
};

// The title's pieces are all title.
CardLines fitCard(const std::vector<std::string>& texts, float maxWidth, const TextWidth& widthOf) {
    CardLines card;
    HudLineKind kind = HudLineKind::CardTitle;
    for (const std::string& text : texts) {
        for (std::string& line : fitLine(text, maxWidth, widthOf)) {
            card.width = std::max(card.width, widthOf(line));
            card.lines.emplace_back(std::move(line), kind);
        }
        kind = HudLineKind::CardDetail;
    }
    return card;
}

}  // namespace

std::vector<HudLine> layoutHud(const HudState& state, const std::function<float(const std::string&)>& widthOf,
                               float lineHeight, int windowWidth, int windowHeight) {
    const float margin = hudEdgeMargin * pictureScale(windowHeight);
    const float width = static_cast<float>(windowWidth);
    const float maxWidth = width - 2.0f * margin;
    std::vector<HudLine> lines;

    float top = margin;
    float statusRight = 0.0f;
    for (const std::string& text : fitLines(state.statusLines(), maxWidth, widthOf)) {
        const float lineWidth = widthOf(text);
        lines.push_back({text, margin, top, lineWidth, HudLineKind::Status});
        statusRight = std::max(statusRight, margin + lineWidth);
        top += lineHeight;
    }
    const float statusBottom = top;

    const std::vector<std::string> messages = fitLines(state.messageLines(), maxWidth, widthOf);
    const float right = width - margin;
    top = static_cast<float>(windowHeight) - margin - lineHeight * static_cast<float>(messages.size());
    for (const std::string& text : messages) {
        const float lineWidth = widthOf(text);
        lines.push_back({text, right - lineWidth, top, lineWidth, HudLineKind::Message});
        top += lineHeight;
    }

    // Centred on the picture, broken to fit the room the status lines leave
    // on either side of the middle; below the status lines, as wide as the
    // picture allows, when a word cannot fit in that room.
    const float middle = width / 2.0f;
    const float besideStatus = 2.0f * (middle - statusRight - margin);
    CardLines card = fitCard(state.cardLines(), besideStatus, widthOf);
    top = margin;
    if (besideStatus <= 0.0f || card.width > besideStatus) {
        card = fitCard(state.cardLines(), maxWidth, widthOf);
        top = statusBottom + margin;
    }
    for (const auto& [text, lineKind] : card.lines) {
        const float lineWidth = widthOf(text);
        lines.push_back({text, middle - lineWidth / 2.0f, top, lineWidth, lineKind});
        top += lineHeight;
    }
    return lines;
}
