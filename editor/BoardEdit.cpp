/*
 * Edits a board layout in strokes and judges the result. Each stroke opens a Step holding every
 * touched cell's type from before the stroke, plus the start and goal markers. endStroke keeps
 * that step in history only if something really changed, and undo reverts the newest step. Every
 * change to cells or markers bumps boardChanges, so verdict() reuses judgeBoard's result until the
 * board changes again.
 */
#include "editor/BoardEdit.h"

#include <algorithm>
#include <cstdlib>

#include "board/Solver.h"
#include "scene/BoardFraming.h"
#include "scene/ViewGeometry.h"

namespace {

bool isMarker(int type) {
    return type == SquareType::Start || type == SquareType::Goal;
}

}  // namespace

std::string EditVerdict::text() const {
    switch (outcome) {
        case Outcome::Solvable:
            return "Par " + std::to_string(par);
        case Outcome::Unsolvable:
            return "Unsolvable";
        case Outcome::NoStart:
            return "No start";
        case Outcome::NoGoal:
            break;
    }
    // NoGoal, and any value outside the four cases, ends up here after the switch.
    return "No goal";
}

// Unlit tiles are listed whatever else is wrong. Framing is checked only once there is a start,
// and the solver runs and sets par only when both markers exist.
EditVerdict judgeBoard(const BoardLayout& board) {
    EditVerdict verdict;
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            if (board.types[x][z] != SquareType::Empty && !viewGeometry::isLit({x, z})) {
                verdict.unlitTiles.push_back({x, z});
            }
        }
    }
    if (!board.hasStart) {
        verdict.outcome = EditVerdict::Outcome::NoStart;
        return verdict;
    }
    // The design's window is the 4:3 picture the level tool checks by.
    const BoardFraming framing = frameBoard(board, framingPicture(4.0, 3.0));
    verdict.tilesOutOfView = framing.tilesOutOfView;
    verdict.goalInView = board.hasGoal && framing.goalInView;
    if (!board.hasGoal) {
        verdict.outcome = EditVerdict::Outcome::NoGoal;
        return verdict;
    }
    const Solution solution = solveLevel(board);
    verdict.outcome = solution.solvable ? EditVerdict::Outcome::Solvable : EditVerdict::Outcome::Unsolvable;
    verdict.par = solution.moves;
    return verdict;
}

// Walks from one cell to the other a single step at a time, so consecutive cells share an edge;
// the result holds across + along + 1 cells, both ends included. Example (0,0) to (2,1): x first
// (1 <= 2), then z (3 > 2), then x, giving (0,0), (1,0), (1,1), (2,1).
std::vector<GridCell> cellsAlongLine(GridCell from, GridCell to) {
    const int across = std::abs(to.x - from.x);
    const int along = std::abs(to.z - from.z);
    const int stepX = to.x > from.x ? 1 : -1;
    const int stepZ = to.z > from.z ? 1 : -1;
    std::vector<GridCell> cells{from};
    GridCell at = from;
    // The segment leaves its column after (2 crossedX + 1) / (2 across) of
    // its length and its row after (2 crossedZ + 1) / (2 along); the sooner
    // goes first, and in a tie, a corner, x goes first.
    int crossedX = 0;
    int crossedZ = 0;
    while (crossedX < across || crossedZ < along) {
        const long leavesColumnAt = static_cast<long>(2 * crossedX + 1) * along;
        const long leavesRowAt = static_cast<long>(2 * crossedZ + 1) * across;
        // Once every row is crossed only x can step, and x steps only while columns remain.
        if (crossedZ == along || (crossedX < across && leavesColumnAt <= leavesRowAt)) {
            at.x += stepX;
            ++crossedX;
        } else {
            at.z += stepZ;
            ++crossedZ;
        }
        cells.push_back(at);
    }
    return cells;
}

BoardEdit::BoardEdit(const BoardLayout& board) : layout(board) {
}

bool BoardEdit::paint(GridCell cell, int type) {
    beginStroke(type);
    strokeTo(cell);
    return endStroke();
}

bool BoardEdit::erase(GridCell cell) {
    return paint(cell, SquareType::Empty);
}

bool BoardEdit::paintLine(GridCell from, GridCell to, int type) {
    beginStroke(type);
    strokeTo(from);
    strokeTo(to);
    return endStroke();
}

bool BoardEdit::eraseLine(GridCell from, GridCell to) {
    return paintLine(from, to, SquareType::Empty);
}

void BoardEdit::beginStroke(int type) {
    // An open stroke is closed first so that its changes are judged for history rather than
    // overwritten.
    if (stroking) endStroke();
    stroking = true;
    strokeType = type;
    strokeHasCell = false;
    openStep = Step{{}, markers()};
}

void BoardEdit::strokeTo(GridCell cell) {
    // The pointer resting on a cell changes nothing more.
    if (!stroking || (strokeHasCell && cell == strokeLastCell)) return;
    if (isMarker(strokeType)) {
        // Only the stroke's last cell counts: the marker moves as a single
        // paint would from the board before the stroke.
        if (!isOnGrid(cell.x, cell.z)) return;
        // Reverting takes back the marker placed at the previous stroke cell, including the Stone
        // left where the old marker stood.
        revertOpenStep();
        placeMarker(cell, strokeType);
    } else {
        // Each new cell is joined to the previous one so a fast drag leaves no gaps; off-grid
        // cells on the way are skipped by setCell.
        const std::vector<GridCell> cells = strokeHasCell ? cellsAlongLine(strokeLastCell, cell) : std::vector{cell};
        for (const GridCell& crossed : cells) setCell(crossed, strokeType);
    }
    strokeHasCell = true;
    strokeLastCell = cell;
}

bool BoardEdit::endStroke() {
    if (!stroking) return false;
    stroking = false;
    // A cell the stroke set and then set back is no change.
    auto& changes = openStep.changes;
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [&](const CellChange& change) {
                                     return layout.types[change.cell.x][change.cell.z] == change.typeBefore;
                                 }),
                  changes.end());
    // A stroke that ended as it began adds no undo step and reports false.
    if (changes.empty() && markers() == openStep.markersBefore) return false;
    history.push_back(std::move(openStep));
    openStep = Step{};
    return true;
}

bool BoardEdit::undo() {
    // Closing the stroke first lets undo take back a stroke still in progress.
    if (stroking) endStroke();
    if (history.empty()) return false;
    openStep = std::move(history.back());
    history.pop_back();
    revertOpenStep();
    openStep = Step{};
    return true;
}

const EditVerdict& BoardEdit::verdict() {
    if (verdictRevision != boardChanges) {
        cachedVerdict = judgeBoard(layout);
        verdictRevision = boardChanges;
    }
    return cachedVerdict;
}

BoardEdit::Markers BoardEdit::markers() const {
    return {layout.start, layout.goal, layout.hasStart, layout.hasGoal};
}

void BoardEdit::setMarkers(const Markers& marked) {
    layout.start = marked.start;
    layout.goal = marked.goal;
    layout.hasStart = marked.hasStart;
    layout.hasGoal = marked.hasGoal;
    ++boardChanges;
}

bool BoardEdit::touchedInOpenStep(GridCell cell) const {
    return std::any_of(openStep.changes.begin(), openStep.changes.end(),
                       [&](const CellChange& change) { return change.cell == cell; });
}

void BoardEdit::setCell(GridCell cell, int type) {
    if (!isOnGrid(cell.x, cell.z)) return;
    int& current = layout.types[cell.x][cell.z];
    if (current == type) return;
    // Only a cell's first change in a step is recorded, so reverting restores its type from before
    // the stroke, however often it was painted.
    if (!touchedInOpenStep(cell)) openStep.changes.push_back({cell, current});
    current = type;
    // Painting another type over a marker's cell leaves the board without that marker.
    if (layout.hasStart && layout.start == cell && type != SquareType::Start) layout.hasStart = false;
    if (layout.hasGoal && layout.goal == cell && type != SquareType::Goal) layout.hasGoal = false;
    ++boardChanges;
}

void BoardEdit::placeMarker(GridCell cell, int type) {
    for (int x = 0; x < gridSize; ++x) {
        for (int z = 0; z < gridSize; ++z) {
            // Every other cell of this type becomes Stone, so only the new cell keeps the marker
            // type.
            if (layout.types[x][z] == type && GridCell{x, z} != cell) setCell({x, z}, SquareType::Stone);
        }
    }
    setCell(cell, type);
    if (type == SquareType::Start) {
        layout.start = cell;
        layout.hasStart = true;
    } else {
        layout.goal = cell;
        layout.hasGoal = true;
    }
    ++boardChanges;
}

// Types are written back directly, not through setCell, so nothing is recorded. setMarkers then
// restores the markers saved when the step opened and bumps boardChanges.
void BoardEdit::revertOpenStep() {
    for (auto change = openStep.changes.rbegin(); change != openStep.changes.rend(); ++change) {
        layout.types[change->cell.x][change->cell.z] = change->typeBefore;
    }
    openStep.changes.clear();
    setMarkers(openStep.markersBefore);
}
