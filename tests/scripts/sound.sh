#!/bin/sh
# The real game's sound, as OpenAL Soft's file-writing backend records it
# (ALSOFT_DRIVERS=wave, the file named in the configuration ALSOFT_CONF
# points to), so no sound card is needed. On a board of its own, where the
# test knows which keys roll and which are refused: a refused move's knock,
# a roll landing in wood, a roll onto the change tile (its sweep as the roll
# starts) landing in rock, each found once in the recording by
# cross-correlation with the generated sound, and each where the keys put
# it; a game started muted (TUMBLEFORD_AUDIO=0) plays nothing until M
# unmutes it; and with no device, or one that cannot be opened, the game
# says so in one line and plays on to exit 0 on Escape.
set -u
BIN=$1
DATA=$2
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] && echo "kept $work" >&2 || rm -rf "$work"' EXIT
SOUNDS=$DATA/sounds

# Nothing left of the start at (5, 5); two stones to its right, then the
# change tile. The goal is out of reach: no board change interrupts.
cp -R "$DATA" "$work/data"
DATA=$work/data
printf '5 5 4\n6 5 1\n7 5 1\n8 5 6\n5 9 5\n' >"$DATA/levels/sound.txt"
echo levels/sound.txt >"$DATA/levels/levels.data"

# record WAV: from now on the game's output goes to WAV, as 16-bit mono.
record() {
    printf '[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\nfrequency = 44100\n[wave]\nfile = %s\n' \
        "$1" >"$work/alsoft.conf"
    ALSOFT_CONF=$work/alsoft.conf
    ALSOFT_DRIVERS=wave
    export ALSOFT_CONF ALSOFT_DRIVERS
}

# The backend writes as the sound plays, from the end of the start-up on:
# once half a second is there, the game is drawing its frames.
wait_for_recording() {
    tries=0
    until [ -f "$1" ] && [ "$(wc -c <"$1")" -gt 44100 ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 300 ] || fail "nothing recorded in $1"
        sleep 0.1
    done
}

# found RECORDING SOUND: the times (seconds into the recording) SOUND occurs
# at. A cue alone scores 0.83 to 0.93; where two overlap (the change's sweep
# rings on as the roll lands) about 0.65; anything else, other cues and the
# ambient loop included, stays below 0.35.
threshold=0.5
found() {
    "$BIN/find_sound" "$1" "$SOUNDS/$2.wav" "$threshold" | cut -d' ' -f1
}

# once RECORDING SOUND: the one time SOUND occurs at; fails if not exactly once.
once() {
    times=$(found "$1" "$2") || fail "cannot search $1 for $2"
    [ "$(echo "$times" | grep -c .)" = 1 ] || { "$BIN/find_sound" "$1" "$SOUNDS/$2.wav" 0.3 >&2; fail "$2 found $(echo "$times" | grep -c .) times, expected once"; }
    echo "$times"
}

# within VALUE LOW HIGH
within() {
    awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'
}

focus_game() {
    window=$(game_window) || fail "no window"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}

# Sound on: knock, wood, change and rock.
record "$work/on.wav"
start_game "$work/on.txt"
focus_game
wait_for_recording "$work/on.wav"
# Left and Right together: the refused move's knock and the roll's start
# in one frame or the next, so that the landing is timed from the knock in
# the recording itself, whatever the machine's load does to the keys.
xdotool key --delay 20 Left Right
sleep 1
xdotool key Right
sleep 1.5
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$work/on.txt" >&2; fail "exit status $GAME_STATUS with the wave device"; }
assert_no_gl_errors "$work/on.txt"
! grep -q '^No sound' "$work/on.txt" || { cat "$work/on.txt" >&2; fail "a sound was missing"; }

knock=$(once "$work/on.wav" refused) || exit 1
wood=$(once "$work/on.wav" land_wood) || exit 1
change=$(once "$work/on.wav" change) || exit 1
rock=$(once "$work/on.wav" land_rock) || exit 1
echo "recorded: knock $knock s, wood landing $wood s, change $change s, rock landing $rock s"
awk -v k="$knock" -v w="$wood" -v c="$change" -v r="$rock" 'BEGIN { exit !(k < w && w < c && c < r) }' ||
    fail "sounds out of order"
# The change sounds on the key's frame and the landing on the frame the
# roll of 0.2 s ends: both measured in the one recording.
within "$(awk -v c="$change" -v r="$rock" 'BEGIN { print r - c }')" 0.15 0.32 ||
    fail "the rock landing came $(awk -v c="$change" -v r="$rock" 'BEGIN { print r - c }') s after the change sound, not as the roll ended"
# The knock is on its key's frame; the wood landing a roll (0.2 s) after
# the key pressed with it, give or take a frame.
late=$(awk -v k="$knock" -v w="$wood" 'BEGIN { print w - k }')
within "$late" 0.15 0.4 || fail "the wood landing came $late s after its key, expected about 0.2"

# Started muted: the refused move is silent; M unmutes, and the roll after it sounds.
TUMBLEFORD_AUDIO=0
export TUMBLEFORD_AUDIO
record "$work/muted.wav"
start_game "$work/muted.txt"
focus_game
wait_for_recording "$work/muted.wav"
xdotool key Left
sleep 0.6
xdotool key m
sleep 0.4
xdotool key Right
sleep 1
escape_game "$window"
unset TUMBLEFORD_AUDIO
[ "$GAME_STATUS" = 0 ] || { cat "$work/muted.txt" >&2; fail "exit status $GAME_STATUS started muted"; }
[ -z "$(found "$work/muted.wav" refused)" ] || fail "a knock while muted"
once "$work/muted.wav" land_wood >/dev/null || exit 1
cmp -s "$work/on.txt" "$work/muted.txt" || fail "starting muted changed the console"

# No device: OpenAL Soft with no backend to try, then a file it cannot
# write. Each costs one line, the libraries' own complaints held back, and
# the console is otherwise the one with sound.
unset ALSOFT_CONF
no_device() {
    start_game "$work/$1.txt"
    focus_game
    sleep 2
    xdotool key Right
    sleep 0.5
    escape_game "$window"
    [ "$GAME_STATUS" = 0 ] || { cat "$work/$1.txt" >&2; fail "$1: exit status $GAME_STATUS"; }
    assert_no_gl_errors "$work/$1.txt"
    grep -vx 'No sound: no audio device could be opened' "$work/$1.txt" | cmp -s - "$work/on.txt" &&
        [ "$(grep -c '^No sound' "$work/$1.txt")" = 1 ] || { cat "$work/$1.txt" >&2; fail "$1: console"; }
}
ALSOFT_DRIVERS=none
no_device no-backend
record "$work/missing-folder/out.wav"
no_device unwritable-file
echo "sound: ok"
