# Shared by the script tests: run the game in the data folder and drive it.
# Sourced, not run; expects BIN and DATA to be set.

fail() {
    echo "FAIL: $*" >&2
    # A game left running would outlive the test and hold its display.
    [ -z "${GAME_PID:-}" ] || kill "$GAME_PID" 2>/dev/null
    exit 1
}

# The files of data folder $1 that a build makes, sorted: the header dumps
# every model load writes and the build's stamp left out.
data_files() {
    (cd "$1" && find . -type f ! -name '*.log' ! -name .assets-stamp | sort)
}

# start_game OUT [ARGS...]: starts the game in the background with ARGS
# and its output in OUT; sets GAME_PID.
start_game() {
    game_output=$1
    shift
    (cd "$DATA" && exec "$BIN/tumbleford" "$@") >"$game_output" 2>&1 &
    GAME_PID=$!
}

# game_window [PID]: the game's window id (of process PID when given, as
# when two games run at once), waiting up to 30 s for it to appear.
game_window() {
    timeout 30 xdotool search --sync --all ${1:+--pid "$1"} --name '^Tumbleford$' | head -n 1
}

# Waits for the game to end (up to 30 s); sets GAME_STATUS to its exit
# status, or to "timeout" after killing it.
wait_game() {
    tries=0
    while kill -0 "$GAME_PID" 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -gt 300 ]; then
            kill -9 "$GAME_PID"
            wait "$GAME_PID" 2>/dev/null
            GAME_STATUS=timeout
            GAME_PID=""
            return
        fi
        sleep 0.1
    done
    wait "$GAME_PID"
    GAME_STATUS=$?
    GAME_PID=""
}

# Holds the key for a fifth of a second, as a player would.
send_key() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    xdotool keydown "$2" sleep 0.2 keyup "$2"
}

# Escape until the game ends (it may still be loading when its window shows,
# and keys pressed then are gone by its first frame); sets GAME_STATUS.
escape_game() {
    tries=0
    while kill -0 "$GAME_PID" 2>/dev/null && [ "$tries" -lt 60 ]; do
        send_key "$1" Escape 2>/dev/null
        sleep 0.3
        tries=$((tries + 1))
    done
    wait_game
}

# No OpenGL error may be reported during start-up and play.
assert_no_gl_errors() {
    if grep -q '^GL: ' "$1"; then
        cat "$1" >&2
        fail "an OpenGL error was reported"
    fi
}

# Succeeds when the picture $1 is closer to $2 than to $3.
closer_to() {
    near=$("$BIN/image_distance" "$1" "$2") || return 1
    far=$("$BIN/image_distance" "$1" "$3") || return 1
    awk -v near="$near" -v far="$far" 'BEGIN { exit !(near < far) }' || {
        echo "distance to $2: $near, to $3: $far" >&2
        return 1
    }
}

# level_key FILE: the key a level file's records are kept under in the
# progress file, the 64-bit FNV-1a hash of its bytes.
level_key() {
    python3 -c 'import sys
key = 0xcbf29ce484222325
for byte in open(sys.argv[1], "rb").read():
    key = ((key ^ byte) * 0x100000001b3) % 2**64
print("%016x" % key)' "$1"
}

# The key that plays a move letter of the level tool's solutions.
key_for() {
    case $1 in
        L) echo Left ;;
        R) echo Right ;;
        U) echo Up ;;
        D) echo Down ;;
    esac
}

# play_moves PATH: the level tool's move letters as key presses, one roll at
# a time: a roll lasts 0.2 s and keys pressed during a roll are dropped.
play_moves() {
    moves=$1
    while [ -n "$moves" ]; do
        rest=${moves#?}
        xdotool key "$(key_for "${moves%"$rest"}")"
        moves=$rest
        sleep 0.4
    done
}

# wait_for SECONDS CHECK...: runs the command CHECK... every half second
# until it succeeds, for up to SECONDS.
wait_for() {
    wait_tries=$(($1 * 2))
    shift
    until "$@"; do
        wait_tries=$((wait_tries - 1))
        [ "$wait_tries" -gt 0 ] || return 1
        sleep 0.5
    done
}

# until_shot WINDOW SHOT SECONDS CHECK...: screenshots WINDOW into SHOT every
# half second until the command CHECK... succeeds, for up to SECONDS.
until_shot() {
    shot_window=$1
    shot_file=$2
    shot_tries=$(($3 * 2))
    shift 3
    until xwd -silent -id "$shot_window" >"$shot_file" && "$@"; do
        shot_tries=$((shot_tries - 1))
        [ "$shot_tries" -gt 0 ] || return 1
        sleep 0.5
    done
}

# wait_for_picture WINDOW SHOT PICTURE OTHER [SECONDS]: screenshots WINDOW
# into SHOT until the picture is closer to PICTURE than to OTHER, and closer
# to PICTURE than OTHER is, for up to SECONDS (30 by default). The window
# shows before the game's first frame, and its undrawn black lies a little
# nearer some pictures than others while it is like none of them.
wait_for_picture() {
    picture_apart=$("$BIN/image_distance" "$3" "$4") || return 1
    until_shot "$1" "$2" "${5:-30}" shows_picture "$2" "$3" "$4" "$picture_apart"
}

# shows_picture SHOT PICTURE OTHER APART
shows_picture() {
    near=$("$BIN/image_distance" "$1" "$2") && far=$("$BIN/image_distance" "$1" "$3") &&
        awk -v near="$near" -v far="$far" -v apart="$4" 'BEGIN { exit !(near < far && near < apart) }'
}

# wait_for_likeness WINDOW SHOT PICTURE [SECONDS]: screenshots WINDOW into SHOT
# until it is within 2 of PICTURE (only the bird and the flag move between
# two pictures of a board), for up to SECONDS (10 by default): the camera may
# still be gliding to the board, and a key's effect shows a frame or more
# after the key. Sets DISTANCE to the last distance.
wait_for_likeness() {
    DISTANCE="no distance"
    until_shot "$1" "$2" "${4:-10}" within_2_of "$2" "$3"
}

# within_2_of SHOT PICTURE: sets DISTANCE.
within_2_of() {
    DISTANCE=$("$BIN/image_distance" "$1" "$2") && awk -v d="$DISTANCE" 'BEGIN { exit !(d < 2) }'
}
