#!/bin/sh
# tumbleford-levels on small fixtures: solve, map, check, replay, generate,
# endless, code and decode, their exit codes, and clear refusals of bad
# input. Usage: levels_tool.sh BIN DATA
set -u
tool="$1/tumbleford-levels"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# expect NAME EXPECTED_EXIT EXPECTED_STDOUT -- COMMAND...
expect() {
    name=$1 code=$2 want=$3
    shift 4
    got=$("$@" 2>"$work/stderr")
    status=$?
    [ "$status" -eq "$code" ] || fail "$name: exit $status, expected $code"
    [ "$got" = "$want" ] || fail "$name: output
$got
expected
$want"
}

cd "$work" || exit 1
mkdir levels
# S # # G, with a stone row below: R R reaches the goal.
printf '0 0 4\n1 0 1\n2 0 1\n3 0 5\n0 1 1\n1 1 1\n2 1 1\n3 1 1\n' > levels/straight.txt
# The goal stands behind a hole.
printf '0 0 4\n1 0 1\n3 0 5\r\n' > levels/gap.txt
# No Start, a short line, a four-field line and a cell off the grid; a fire
# square under the first roll.
printf '1 0 2\n2 0 1\n5 1\n6  0 1\n60 0 1\n3 0 5\n' > levels/odd.txt
printf 'levels/straight.txt\n\n   \nlevels/odd.txt\n' > good.data
printf 'levels/straight.txt\nlevels/gap.txt\nlevels/missing.txt\n' > bad.data
# Start (0,1) with a tile at (0,0), straight behind it.
printf '0 1 4\n0 0 1\n1 1 1\n2 1 1\n3 1 5\n' > levels/behind.txt
printf 'levels/straight.txt\nlevels/behind.txt\n' > view.data
# Solvable boards the game would not play as written: squares of unknown
# codes (straight.txt's shape, stood on as stone), no goal (the block ends
# upright on (0,0)), no start (the block starts on (0,0)).
printf '0 0 4\n1 0 7\n2 0 99\n3 0 5\n0 1 1\n1 1 -5\n2 1 1\n3 1 7\n' > levels/unknown.txt
printf '3 0 4\n2 0 1\n1 0 1\n0 0 1\n' > levels/nogoal.txt
printf '1 0 1\n2 0 1\n3 0 5\n' > levels/nostart.txt
printf 'levels/unknown.txt\nlevels/nogoal.txt\nlevels/nostart.txt\n' > faults.data

expect "solve" 0 "moves=2 path=RR" -- "$tool" solve levels/straight.txt
expect "solve unsolvable" 1 "unsolvable" -- "$tool" solve levels/gap.txt
expect "solve missing file" 2 "" -- "$tool" solve levels/missing.txt
grep -q "cannot read level file 'levels/missing.txt'" stderr || fail "solve missing file: no message"

expect "map" 0 "start=(0,0) goal=(3,0)
origin=(0,0) size=4x2 (one row per z, x growing to the right)
S##G
####" -- "$tool" map levels/straight.txt
expect "map of odd codes" 0 "start=(0,0) goal=(3,0)
origin=(1,0) size=3x1 (one row per z, x growing to the right)
F#G
  no Start square: the block starts on (0,0)" -- "$tool" map levels/odd.txt
expect "map of unknown codes" 0 "start=(0,0) goal=(3,0)
origin=(0,0) size=4x2 (one row per z, x growing to the right)
S??G
#?#?
  'levels/unknown.txt' has squares of unknown type: -5 (line 6), 7 (line 2), 99 (line 3)" -- "$tool" map levels/unknown.txt

expect "check" 1 "level 0 'levels/straight.txt' (list line 1): 8 lines, 0 ignored, shortest solution 2 moves
  measures: par 2, kinds that matter none (present none), detours 0, switches 0, reachable states 5, shortest solutions 1
  view at start: 8 of 8 tiles in view, goal in view
level 1 'levels/odd.txt' (list line 4): 6 lines, 3 ignored, UNSOLVABLE
  line 3 ignored: 2 fields, expected 3
  line 4 ignored: 4 fields, expected 3
  line 5 ignored: cell (60, 0) is off the 50 x 50 grid
  measures: par -, kinds that matter fire (present fire), detours 0, switches 0, reachable states 1, shortest solutions 0
  no Start square: the block starts on (0,0)
  view at start: 3 of 3 tiles in view, goal in view" -- "$tool" check good.data
expect "check unreadable" 1 "level 0 'levels/straight.txt' (list line 1): 8 lines, 0 ignored, shortest solution 2 moves
  measures: par 2, kinds that matter none (present none), detours 0, switches 0, reachable states 5, shortest solutions 1
  view at start: 8 of 8 tiles in view, goal in view
level 1 'levels/gap.txt' (list line 2): 3 lines, 0 ignored, UNSOLVABLE
  measures: par -, kinds that matter none (present none), detours 0, switches 0, reachable states 1, shortest solutions 0
  view at start: 3 of 3 tiles in view, goal in view
level 2 'levels/missing.txt' (list line 3): unreadable" -- "$tool" check bad.data
# A solvable board whose tile right behind the start is hidden by the
# upright block: the check fails on the view alone.
expect "check view" 1 "level 0 'levels/straight.txt' (list line 1): 8 lines, 0 ignored, shortest solution 2 moves
  measures: par 2, kinds that matter none (present none), detours 0, switches 0, reachable states 5, shortest solutions 1
  view at start: 8 of 8 tiles in view, goal in view
level 1 'levels/behind.txt' (list line 2): 5 lines, 0 ignored, shortest solution 2 moves
  measures: par 2, kinds that matter none (present none), detours 0, switches 0, reachable states 2, shortest solutions 1
  view at start: 4 of 5 tiles in view, goal in view; out of view or hidden by the block: (0,0)" -- "$tool" check view.data
# Framed at another shape the line names it (4:3 is the design's window,
# unnamed). wide.txt reaches 12 columns either side of its start, in view at
# 16:9 alone; near.txt reaches 8 rows in front of its start, in view only in
# the phone's taller picture. The camera begins on straight.txt's start.
for x in $(seq 0 24); do
    case $x in 12) type=4 ;; 24) type=5 ;; *) type=1 ;; esac
    echo "$x 24 $type"
done > levels/wide.txt
for z in $(seq 10 18); do
    case $z in 10) type=4 ;; 13) type=5 ;; *) type=1 ;; esac
    echo "10 $z $type"
done > levels/near.txt
printf 'levels/straight.txt\nlevels/wide.txt\nlevels/near.txt\n' > shapes.data
wide_out="19 of 25 tiles in view, goal OUT OF VIEW; out of view or hidden by the block: (0,24) (1,24) (2,24) (22,24) (23,24) (24,24)"
near_out="7 of 9 tiles in view, goal in view; out of view or hidden by the block: (10,17) (10,18)"
# shapes_check LABEL WIDE_VIEW NEAR_VIEW: the expected report of shapes.data.
shapes_check() {
    echo "level 0 'levels/straight.txt' (list line 1): 8 lines, 0 ignored, shortest solution 2 moves
  measures: par 2, kinds that matter none (present none), detours 0, switches 0, reachable states 5, shortest solutions 1
  view at start$1: 8 of 8 tiles in view, goal in view
level 1 'levels/wide.txt' (list line 2): 25 lines, 0 ignored, shortest solution 8 moves
  measures: par 8, kinds that matter none (present none), detours 0, switches 0, reachable states 16, shortest solutions 1
  view at start$1: $2
level 2 'levels/near.txt' (list line 3): 9 lines, 0 ignored, shortest solution 2 moves
  measures: par 2, kinds that matter none (present none), detours 0, switches 0, reachable states 2, shortest solutions 1
  view at start$1: $3"
}
expect "check at 4:3" 1 "$(shapes_check "" "$wide_out" "$near_out")" -- "$tool" check shapes.data
expect "check at 4:3 given" 1 "$(shapes_check "" "$wide_out" "$near_out")" -- "$tool" check --aspect 4:3 shapes.data
expect "check at 16:9" 1 "$(shapes_check " at 16:9" "25 of 25 tiles in view, goal in view" "$near_out")" \
    -- "$tool" check --aspect 16:9 shapes.data
expect "check at 9:19.5" 1 "$(shapes_check " at 9:19.5" "$wide_out" "9 of 9 tiles in view, goal in view")" \
    -- "$tool" check --aspect 9:19.5 shapes.data
for shape in 16x9 16: :9 0:9 -4:3 1e3:1 16:9:1 17:1; do
    expect "check at malformed $shape" 2 "" -- "$tool" check --aspect "$shape" good.data
    [ "$(wc -l < stderr)" -eq 1 ] && grep -q "'$shape' is not a picture shape" stderr ||
        fail "check at malformed $shape: no single line naming it"
done
expect "check with --aspect and no shape" 2 "" -- "$tool" check --aspect good.data
grep -q "usage:" stderr || fail "check with --aspect and no shape: no usage"

# Each board solvable and in view: the check fails on the faults alone.
expect "check faults" 1 "level 0 'levels/unknown.txt' (list line 1): 8 lines, 0 ignored, shortest solution 2 moves
  measures: par 2, kinds that matter none (present none), detours 0, switches 0, reachable states 5, shortest solutions 1
  'levels/unknown.txt' has squares of unknown type: -5 (line 6), 7 (line 2), 99 (line 3)
  view at start: 8 of 8 tiles in view, goal in view
level 1 'levels/nogoal.txt' (list line 2): 4 lines, 0 ignored, shortest solution 2 moves
  measures: par 2, kinds that matter none (present none), detours 0, switches 0, reachable states 2, shortest solutions 1
  no Goal square: the goal is (0,0)
  view at start: 4 of 4 tiles in view, goal in view
level 2 'levels/nostart.txt' (list line 3): 3 lines, 0 ignored, shortest solution 2 moves
  measures: par 2, kinds that matter none (present none), detours 0, switches 0, reachable states 2, shortest solutions 1
  no Start square: the block starts on (0,0)
  view at start: 3 of 3 tiles in view, goal in view" -- "$tool" check faults.data

# R R: goal of level 0, on to level 1 (odd.txt), which starts on (0,0), an
# empty cell; R then lies with one cube on fire in wood: restart. L is
# refused there. After a goal the last level leads back to the first.
printf 'levels/straight.txt\nlevels/straight.txt\n' > twice.data
expect "replay" 0 "move=R ok A=(1,0,2) B=(2,0,2) mat=Wood level=0 moves=1
move=R ok A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0
goal -> level 1
move=L refused A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0
move=R ok A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0
restart" -- "$tool" replay good.data RRLR
expect "replay wraps" 0 "move=R ok A=(1,0,2) B=(2,0,2) mat=Wood level=0 moves=1
move=R ok A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0
goal -> level 1
move=R ok A=(1,0,2) B=(2,0,2) mat=Wood level=1 moves=1
move=R ok A=(0,0,2) B=(0,0,6) mat=Wood level=0 moves=0
goal -> level 0" -- "$tool" replay twice.data RRRR
# Z undoes, X restarts: the burnt roll on odd.txt is undone to where the
# block stood; with nothing left to undo Z is refused, and X then leaves
# nothing for Z to bring back.
expect "replay undo and restart" 0 "move=R ok A=(1,0,2) B=(2,0,2) mat=Wood level=0 moves=1
move=R ok A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0
goal -> level 1
move=R ok A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0
restart
move=Z ok A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0
move=Z refused A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0
move=X ok A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0
move=Z refused A=(0,0,2) B=(0,0,6) mat=Wood level=1 moves=0" -- "$tool" replay good.data RRRZZXZ
# Z right after X brings back the attempt X cleared, its history too.
expect "replay undo on a plain roll, restart taken back" 0 "move=R ok A=(1,0,2) B=(2,0,2) mat=Wood level=0 moves=1
move=Z ok A=(0,0,2) B=(0,0,6) mat=Wood level=0 moves=0
move=R ok A=(1,0,2) B=(2,0,2) mat=Wood level=0 moves=1
move=X ok A=(0,0,2) B=(0,0,6) mat=Wood level=0 moves=0
move=Z ok A=(1,0,2) B=(2,0,2) mat=Wood level=0 moves=1
move=Z ok A=(0,0,2) B=(0,0,6) mat=Wood level=0 moves=0" -- "$tool" replay good.data RZRXZZ
expect "replay bad letter" 2 "" -- "$tool" replay good.data RRQ
grep -q "'Q' is not a move" stderr || fail "replay bad letter: no message"
expect "replay missing list" 2 "" -- "$tool" replay nothing.data R
expect "replay unreadable level" 2 "" -- "$tool" replay bad.data R
expect "usage" 2 "" -- "$tool" solve
grep -q "usage:" stderr || fail "usage: no message"
expect "unknown command" 2 "" -- "$tool" fly levels/straight.txt

# A kind of tile that makes no difference fails measure and check: water on
# a board the block crosses in wood only; fire across the only way counts.
printf '0 0 4\n1 0 1\n2 0 1\n3 0 5\n0 1 3\n' > levels/idlewater.txt
expect "measure idle water" 1 "  measures: par 2, kinds that matter none (present water), detours 0, switches 0, reachable states 2, shortest solutions 1
  water does not matter: with all of it as stone the board is solved as well" -- "$tool" measure levels/idlewater.txt
printf 'levels/idlewater.txt\n' > idle.data
"$tool" check idle.data > "$work/idle" && fail "check passes a board whose water does not matter"
grep -q "water does not matter" "$work/idle" || fail "check does not say the water does not matter"
expect "measure missing file" 2 "" -- "$tool" measure levels/missing.txt

# Generated boards: the same seed, par and kinds give the same bytes, which
# measure and check accept; what no board can meet is refused with its reason.
"$tool" generate --seed 7 --par 16 --kinds fire,change one.txt > /dev/null || fail "generate: seed 7 par 16"
"$tool" generate --seed 7 --par 16 --kinds fire,change two.txt > /dev/null || fail "generate: seed 7 par 16 again"
cmp -s one.txt two.txt || fail "generate: the same seed gave different files"
"$tool" measure one.txt | grep -q "^  measures: par 16, kinds that matter fire,change (present fire,change)" ||
    fail "generate: the board does not measure as asked"
mkdir -p gen && cp one.txt gen/one.txt && printf 'gen/one.txt\n' > gen.data
"$tool" check gen.data > /dev/null || fail "generate: the board does not check"
expect "generate water alone" 2 "" -- "$tool" generate --seed 1 --par 16 --kinds water out.txt
grep -q "water matters only with change" stderr || fail "generate water alone: no reason"
expect "generate par out of range" 2 "" -- "$tool" generate --seed 1 --par 41 out.txt
expect "generate no seed" 2 "" -- "$tool" generate --seed x --par 16 out.txt
# An endless run's first board is the plain request for its seed.
"$tool" endless 7 1 first.txt > /dev/null || fail "endless 7 1"
"$tool" generate --seed 7 --par 10 plain.txt > /dev/null || fail "generate --seed 7 --par 10"
cmp -s first.txt plain.txt || fail "endless 7's first board is not generate --seed 7 --par 10"

# Board codes: one line of URL-safe characters, decoded back to the same
# board as map shows it; a board without a code and a wrong code each fail
# with one line, and a wrong code writes nothing, not even over a file.
code=$("$tool" code levels/straight.txt) || fail "code: exit $?"
printf '%s\n' "$code" | grep -qx '[A-Za-z0-9_-]\{12,\}' || fail "code: '$code' is not one line of code characters"
expect "decode" 0 "wrote 'back.txt'" -- "$tool" decode "$code" back.txt
[ "$("$tool" map back.txt)" = "$("$tool" map levels/straight.txt)" ] || fail "decode: not the board coded"
for board in nostart nogoal unknown; do
    expect "code of $board" 1 "" -- "$tool" code "levels/$board.txt"
    [ "$(wc -l < stderr)" -eq 1 ] && grep -q "has no code: the board has" stderr ||
        fail "code of $board: not one line of why"
done
printf 'keep\n' > kept.txt
for wrong in "${code%?}" "${code}A" "C${code#?}" "B+" ""; do
    expect "decode '$wrong'" 1 "" -- "$tool" decode "$wrong" kept.txt
    [ "$(wc -l < stderr)" -eq 1 ] && grep -q "^tumbleford-levels: not a board code: " stderr ||
        fail "decode '$wrong': not one line of why"
    [ "$(cat kept.txt)" = keep ] || fail "decode '$wrong': wrote over the file"
done
expect "decode without a file" 2 "" -- "$tool" decode "$code"

# The shipped pack, from the data folder as the game reads it.
cd "$data" || exit 1
"$tool" check levels/levels.data > "$work/pack" || fail "the shipped pack does not check"
grep -q "UNSOLVABLE\|unreadable\|ignored:" "$work/pack" && fail "the shipped pack has faults"
for shape in 16:9 21:9 16:10 1:1 9:19.5; do
    "$tool" check --aspect "$shape" levels/levels.data > /dev/null || fail "the shipped pack does not check at $shape"
done
# Every shipped board through its code and back.
for level in levels/level*.txt; do
    "$tool" code "$level" > "$work/code" || fail "$level has no code"
    "$tool" decode "$(cat "$work/code")" "$work/decoded.txt" > /dev/null || fail "$level: its code is refused"
    [ "$("$tool" map "$work/decoded.txt")" = "$("$tool" map "$level")" ] || fail "$level: its code holds another board"
done

[ "$failures" -eq 0 ] && echo "levels_tool: all checks passed"
[ "$failures" -eq 0 ]
