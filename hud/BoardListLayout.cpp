/*
 * Lays out the board list page from a BoardMenu: listedRows turns whichever page is shown into
 * rows of text fields, a dim flag for each and the selected index, and layoutBoardList places the
 * title, the wrapped line on the keys and those rows inside the overlay panel. Columns are filled
 * top to bottom, left to right. Each field's width comes from its widest entry, and the rows per
 * column and the number of columns come from the space left in the panel. When not all rows fit, a
 * window of rows around the selection is shown. The result is an OverlayPage of texts plus one
 * frame around the selected row.
 */
#include "hud/BoardListLayout.h"

#include <algorithm>
#include <string>

#include "hud/TextScale.h"

namespace {

// Pixels of the design's 1024 x 768 picture, scaled as panelScale says.
constexpr float fieldGap = 12.0f;
// Space between a row's text and its selection frame, on every side.
constexpr float framePadding = 1.0f;

const char* const title = "Boards";
const char* const yourTitle = "Your boards";
const char* const bestIsParMark = "*";
const char* const keysLine =
    "Arrows choose, Enter goes there, Page Down: your boards, B or Escape closes. * best is par";
const char* const yourKeysLine = "Arrows choose, Enter plays (then E edits), Page Up: the pack's boards, Escape closes";
const char* const noneSaved = "None saved yet: E edits the board being played, Ctrl+S in the editor saves it here.";

// Gives "best 12", or "par -" when the count is none.
std::string moves(const char* label, const std::optional<int>& count) {
    return std::string(label) + " " + (count ? std::to_string(*count) : "-");
}

// A row's fields, left to right; every row has the same fields, so that
// each field can have a column of its own.
std::vector<std::string> fieldsOf(const BoardMenuRow& row) {
    const std::string number = std::to_string(row.board + 1);
    // The same five fields as a playable row, so that the columns match; the state text is left
    // out of the column widths below, so it runs across the columns to its right.
    if (!row.playable) return {number, "cannot be played", "", "", ""};
    return {number, row.completed ? "done" : "", moves("best", row.best), moves("par", row.par),
            row.bestIsPar() ? bestIsParMark : ""};
}

std::vector<std::string> fieldsOf(const YourBoardRow& row) {
    return {row.name, row.par ? moves("par", row.par) : "unsolvable"};
}

// Either page's rows as the fields of each and which is selected.
struct ListedRows {
    std::vector<std::vector<std::string>> fields;
    // True only for pack rows that cannot be chosen; the player's own boards are never dim.
    std::vector<bool> dim;
    std::size_t selected = 0;
};

ListedRows listedRows(const BoardMenu& menu) {
    ListedRows listed;
    if (menu.showsYourBoards()) {
        for (const YourBoardRow& row : menu.yourBoards()) {
            listed.fields.push_back(fieldsOf(row));
            listed.dim.push_back(false);
        }
        listed.selected = menu.selectedYourBoard();
        return listed;
    }
    for (const BoardMenuRow& row : menu.rows()) {
        listed.fields.push_back(fieldsOf(row));
        listed.dim.push_back(!row.choosable);
    }
    listed.selected = menu.selected();
    return listed;
}

}  // namespace

BoardListPage layoutBoardList(const BoardMenu& menu, const TextWidth& widthOf, float lineHeight, int windowWidth,
                              int windowHeight) {
    const float scale = panelScale(windowWidth, windowHeight);
    const float padding = overlayPanelPadding * scale;
    const float framePad = framePadding * scale;
    BoardListPage list;
    OverlayPage& page = list.page;
    page.panel = overlayPanel(windowWidth, windowHeight, scale);
    const float left = page.panel.left + padding;
    const float right = page.panel.right - padding;
    float top = page.panel.top + padding;
    const auto addText = [&](const std::string& text, float x, float y, TextStyle style) {
        page.texts.push_back(pageLine(text, x, y, lineHeight, widthOf, style));
    };
    const bool yours = menu.showsYourBoards();
    addText(yours ? yourTitle : title, left, top, TextStyle::Heading);
    top += lineHeight;
    // Broken into lines in a picture too narrow for it.
    const std::vector<std::string> keysLines = wrapWords(yours ? yourKeysLine : keysLine, right - left, widthOf);
    for (std::size_t line = 0; line < keysLines.size(); ++line) {
        addText(keysLines[line], left, top + static_cast<float>(line) * lineHeight, TextStyle::Dim);
    }
    top += lineHeight * (static_cast<float>(keysLines.size()) + 0.5f);

    const ListedRows rows = listedRows(menu);
    // On the pack's page an empty list shows only the title and the keys; on the player's page the
    // wrapped noneSaved text follows.
    if (rows.fields.empty()) {
        if (yours) {
            for (const std::string& line : wrapWords(noneSaved, right - left, widthOf)) {
                addText(line, left, top, TextStyle::Normal);
                top += lineHeight;
            }
        }
        return list;
    }
    // Each field's column as wide as its widest entry; a row that cannot be
    // played writes its state across the columns it leaves empty.
    std::vector<float> fieldWidths(rows.fields.front().size(), 0.0f);
    for (std::size_t row = 0; row < rows.fields.size(); ++row) {
        if (!yours && !menu.rows()[row].playable) continue;
        const std::vector<std::string>& fields = rows.fields[row];
        for (std::size_t field = 0; field < fields.size(); ++field) {
            fieldWidths[field] = std::max(fieldWidths[field], widthOf(fields[field]));
        }
    }
    const float gap = fieldGap * scale;
    // Includes a gap after the last field as well; for example, widths 20, 40, 60, 50 and 8 with
    // gap 12 and framePad 1 give 2 + 178 + 60 = 240.
    float columnWidth = 2.0f * framePad;
    for (float width : fieldWidths) columnWidth += width + gap;

    const float rowHeight = lineHeight + 2.0f * framePad;
    const std::size_t rowsPerColumn =
        std::max<std::size_t>(1, static_cast<std::size_t>((page.panel.bottom - padding - top) / rowHeight));
    const float betweenColumns = overlayColumnGap * scale;
    const std::size_t columns = std::max<std::size_t>(
        1, static_cast<std::size_t>((right - left + betweenColumns) / (columnWidth + betweenColumns)));
    const std::size_t capacity = rowsPerColumn * columns;
    const std::size_t rowCount = rows.fields.size();
    list.count = std::min(rowCount, capacity);
    // The selection in the middle of the window of rows, as far as the ends allow.
    list.first = std::min(rowCount - list.count, rows.selected - std::min(rows.selected, list.count / 2));

    for (std::size_t shown = 0; shown < list.count; ++shown) {
        const std::size_t row = list.first + shown;
        // shown / rowsPerColumn picks the column and shown % rowsPerColumn the row within it.
        const float rowLeft = left + static_cast<float>(shown / rowsPerColumn) * (columnWidth + betweenColumns);
        const float rowTop = top + static_cast<float>(shown % rowsPerColumn) * rowHeight;
        const TextStyle style = rows.dim[row] ? TextStyle::Dim : TextStyle::Normal;
        const std::vector<std::string>& fields = rows.fields[row];
        float fieldLeft = rowLeft + framePad;
        for (std::size_t field = 0; field < fields.size(); ++field) {
            // Numbers right-aligned in their column, so that 9 and 10 line up.
            const float indent = field == 0 && !yours ? fieldWidths[0] - widthOf(fields[0]) : 0.0f;
            // An empty field draws nothing but still moves fieldLeft on, which keeps the later
            // columns in line.
            if (!fields[field].empty()) addText(fields[field], fieldLeft + indent, rowTop + framePad, style);
            fieldLeft += fieldWidths[field] + gap;
        }
        if (row == rows.selected) {
            // The frame spans the whole column width, trailing gap included.
            page.frames.push_back({rowLeft, rowTop, rowLeft + columnWidth, rowTop + rowHeight});
        }
    }
    return list;
}
