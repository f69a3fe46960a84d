#pragma once
// A board being edited: a BoardLayout changed cell by cell, the undo
// history of the steps that changed it, and the verdict on it as it stands.
// Cells are the board's grid cells (x, z); whatever an edit asks off the
// grid is left out and changes nothing.
//
// One start and one goal at most. Painting Start on a cell moves the start
// there: every other Start cell turns to stone, so the tiles the block rolls
// on stay, and only the marker moves; Goal likewise. Painting anything else
// on the start's cell, or erasing it, leaves the board with no start (and
// the goal the same). A stroke of Start or Goal places it once, at the
// stroke's last cell, exactly as a single paint there would: a marker
// dragged across the board leaves no trail.
//
// A step is what one undo takes back: a paint, an erase or a line on its
// own, or a stroke (everything from beginStroke() to endStroke(), a drag).
// An edit that changes nothing leaves no step, so an undo always shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardLayout.h"

// What the display says of the board after every edit.
struct EditVerdict {
    enum class Outcome { Solvable, Unsolvable, NoStart, NoGoal };
    Outcome outcome = Outcome::NoStart;
    // The solver's shortest solution when Solvable; 0 otherwise.
    int par = 0;
    // Tiles beyond the light's shadow map.
    std::vector<GridCell> unlitTiles;
    // Tiles not seen whole from the start in the design's 4:3 picture (as
    // the level tool frames boards), and whether the goal's flag is seen;
    // none and false while the board has no start.
    std::vector<GridCell> tilesOutOfView;
    bool goalInView = false;

    // "Par 12", "Unsolvable", "No start" or "No goal".
    std::string text() const;
};

// The verdict on any board: no start comes before no goal.
EditVerdict judgeBoard(const BoardLayout& board);

// The cells a straight segment between the centres of two cells passes
// through, from `from` to `to` in order. Where it passes exactly through a
// corner it takes the cell on its x side too, so that the line stays edge to
// edge, a path the block can roll along: every line holds |dx| + |dz| + 1
// cells. Cells off the grid are included; the edit leaves them out.
std::vector<GridCell> cellsAlongLine(GridCell from, GridCell to);

class BoardEdit {
public:
    explicit BoardEdit(const BoardLayout& board = {});

    const BoardLayout& board() const { return layout; }

    // One step each; Empty as the type erases. False when nothing changed.
    bool paint(GridCell cell, int type);
    bool erase(GridCell cell);
    bool paintLine(GridCell from, GridCell to, int type);
    bool eraseLine(GridCell from, GridCell to);

    // A drag: the first strokeTo() paints its cell, each later one the line
    // from the cell before. One step however long; an undo, or a new stroke,
    // ends the one open.
    void beginStroke(int type);
    void strokeTo(GridCell cell);
    // False when the stroke changed nothing (and so left no step).
    bool endStroke();

    // Takes back the last step, the board exactly as before it; false when
    // there is none.
    bool undo();
    bool canUndo() const { return !history.empty(); }

    // The verdict on the board as it stands, worked out once per change.
    const EditVerdict& verdict();
    // Changes with every change to the board, a stroke's cells as they are
    // painted included: what shows it can tell when to show it again.
    std::uint64_t revision() const { return boardChanges; }

private:
    struct CellChange {
        GridCell cell;
        int typeBefore = SquareType::Empty;
    };
    struct Markers {
        GridCell start;
        GridCell goal;
        bool hasStart = false;
        bool hasGoal = false;

        bool operator==(const Markers& other) const {
            return start == other.start && goal == other.goal && hasStart == other.hasStart && hasGoal == other.hasGoal;
        }
    };
    struct Step {
        std::vector<CellChange> changes;
        Markers markersBefore;
    };

    Markers markers() const;
    void setMarkers(const Markers& marked);
    // Sets one cell inside the open step, noting its type before the step
    // the first time the step touches it.
    void setCell(GridCell cell, int type);
    void placeMarker(GridCell cell, int type);
    // Puts back what the open step changed, leaving it open and empty.
    void revertOpenStep();
    bool touchedInOpenStep(GridCell cell) const;

    BoardLayout layout;
    std::vector<Step> history;

    bool stroking = false;
    int strokeType = SquareType::Empty;
    bool strokeHasCell = false;
    GridCell strokeLastCell;
    Step openStep;

    std::uint64_t boardChanges = 0;
    EditVerdict cachedVerdict;
    std::optional<std::uint64_t> verdictRevision;
};
