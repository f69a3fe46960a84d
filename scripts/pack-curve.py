#!/usr/bin/env python3
"""The level pack's curve: par, detours and reachable states per board.

Runs `tumbleford-levels check` on the pack and draws what its `measures:`
lines say as an SVG of two panels (par and detours above, reachable states
below), so the picture in the README is made from the measures the level
tool and the pack's tests use.

  pack-curve.py TOOL DATADIR OUT.svg     write the picture
  pack-curve.py --check TOOL DATADIR SVG README
                                         exit 1 when the picture or the
                                         README's pack table differs from
                                         what the pack measures today

TOOL is the tumbleford-levels binary; DATADIR the data folder the level
list's paths are relative to (the repository's data/ or build/data).
"""

import re
import subprocess
import sys
from pathlib import Path

LEVEL_LINE = re.compile(r"^level (\d+) '([^']*)'")
MEASURES_LINE = re.compile(
    r"^  measures: par (\d+|-), kinds that matter (\S+) \(present (\S+)\), detours (\d+), "
    r"switches (\d+), reachable states (\d+), shortest solutions (\d+)$"
)


def measure_pack(tool, data_dir):
    result = subprocess.run(
        [str(Path(tool).resolve()), "check", "levels/levels.data"], cwd=data_dir, capture_output=True, text=True, check=False
    )
    if result.returncode != 0:
        sys.exit("pack-curve: the pack does not check:\n" + result.stdout + result.stderr)
    boards = []
    for line in result.stdout.splitlines():
        level = LEVEL_LINE.match(line)
        if level:
            boards.append({"board": int(level.group(1)) + 1, "path": level.group(2)})
            continue
        measures = MEASURES_LINE.match(line)
        if measures:
            par, matter, _present, detours, switches, states, _ways = measures.groups()
            boards[-1].update(
                par=int(par),
                matter=matter,
                detours=int(detours),
                switches=int(switches),
                states=int(states),
                tiles=count_tiles(Path(data_dir) / boards[-1]["path"]),
            )
    if not boards or any("par" not in board for board in boards):
        sys.exit("pack-curve: no measures line for every board in:\n" + result.stdout)
    return boards


def count_tiles(level_path):
    # Later lines win, as in the game; empty squares are no tiles.
    cells = {}
    for line in level_path.read_text().splitlines():
        fields = line.split()
        if len(fields) == 3:
            cells[(fields[0], fields[1])] = fields[2]
    return sum(1 for square_type in cells.values() if square_type != "0")


def nice_top(value, step):
    return max(step, -(-value // step) * step)


def svg(boards):
    width, left, right = 900, 60, 60
    panel_height, top_gap = 200, 40
    count = len(boards)
    pitch = (width - left - right) / count

    def x_of(index):
        return left + pitch * (index + 0.5)

    moves_top = nice_top(max(board["par"] for board in boards), 10)
    states_top = nice_top(max(board["states"] for board in boards), 100)
    upper_base = top_gap + panel_height
    lower_base = upper_base + top_gap + panel_height
    height = lower_base + 50

    def upper_y(value):
        return upper_base - panel_height * value / moves_top

    def lower_y(value):
        return lower_base - panel_height * value / states_top

    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="DejaVu Sans, sans-serif" font-size="11">',
        f'<rect width="{width}" height="{height}" fill="white"/>',
        f'<text x="{left}" y="{top_gap - 16}" font-size="13">Par (line) and detours in a shortest '
        f"solution (bars), moves</text>",
        f'<text x="{left}" y="{upper_base + top_gap - 16}" font-size="13">Reachable states '
        f"(where the block can rest, in wood or rock)</text>",
    ]
    for base, top, to_y in ((upper_base, moves_top, upper_y), (lower_base, states_top, lower_y)):
        step = top // 5
        for tick in range(0, top + 1, step):
            y = to_y(tick)
            out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{width - right}" y2="{y:.1f}" stroke="#ddd"/>')
            out.append(f'<text x="{left - 6}" y="{y + 4:.1f}" text-anchor="end">{tick}</text>')
        out.append(f'<line x1="{left}" y1="{base}" x2="{width - right}" y2="{base}" stroke="#444"/>')
    points = []
    for index, board in enumerate(boards):
        x = x_of(index)
        bar = pitch * 0.6
        out.append(
            f'<g class="board" data-board="{board["board"]}" data-par="{board["par"]}" '
            f'data-detours="{board["detours"]}" data-states="{board["states"]}">'
        )
        out.append(
            f'<rect x="{x - bar / 2:.1f}" y="{upper_y(board["detours"]):.1f}" width="{bar:.1f}" '
            f'height="{upper_base - upper_y(board["detours"]):.1f}" fill="#e08a3c"/>'
        )
        out.append(
            f'<rect x="{x - bar / 2:.1f}" y="{lower_y(board["states"]):.1f}" width="{bar:.1f}" '
            f'height="{lower_base - lower_y(board["states"]):.1f}" fill="#5b8fc7"/>'
        )
        out.append(f'<circle cx="{x:.1f}" cy="{upper_y(board["par"]):.1f}" r="3" fill="#333"/>')
        out.append("</g>")
        points.append(f"{x:.1f},{upper_y(board['par']):.1f}")
        if board["board"] == 1 or board["board"] % 5 == 0:
            out.append(f'<text x="{x:.1f}" y="{lower_base + 16}" text-anchor="middle">{board["board"]}</text>')
    out.append(f'<polyline points="{" ".join(points)}" fill="none" stroke="#333" stroke-width="1.5"/>')
    out.append(f'<text x="{width / 2:.0f}" y="{lower_base + 36}" text-anchor="middle">Board</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


TABLE_ROW = re.compile(r"^\| (\d+) \| [^|]+ \| (\d+) \| (\d+) \| (\d+) \| (\d+) \| (\S+) \| (\d+) \|$")


def table_rows(readme_text):
    rows = {}
    for line in readme_text.splitlines():
        row = TABLE_ROW.match(line)
        if row:
            rows[int(row.group(1))] = tuple(row.groups()[1:])
    return rows


def expected_row(board):
    return (
        str(board["tiles"]),
        str(board["par"]),
        str(board["detours"]),
        str(board["switches"]),
        board["matter"],
        str(board["states"]),
    )


def check(tool, data_dir, svg_path, readme_path):
    boards = measure_pack(tool, data_dir)
    faults = []
    if Path(svg_path).read_text() != svg(boards):
        faults.append(f"{svg_path} is not the curve of the pack as it measures now")
    rows = table_rows(Path(readme_path).read_text())
    if sorted(rows) != [board["board"] for board in boards]:
        faults.append(f"the README's pack table lists boards {sorted(rows)}, the pack has {len(boards)}")
    for board in boards:
        row = rows.get(board["board"])
        if row is not None and row != expected_row(board):
            faults.append(
                f"the README's row for board {board['board']} says (tiles, par, detours, switches, kinds, "
                f"states) {row}, the pack measures {expected_row(board)}"
            )
    for fault in faults:
        print("pack-curve: " + fault)
    return 1 if faults else 0


def main(arguments):
    if len(arguments) == 5 and arguments[0] == "--check":
        return check(*arguments[1:])
    if len(arguments) == 3:
        tool, data_dir, out = arguments
        Path(out).write_text(svg(measure_pack(tool, data_dir)))
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
