#!/bin/sh
# The Debian package, made by CPack as scripts/package.sh makes it: its name,
# lintian (no errors; the rest is printed), its control fields (every library
# a packaged program links is owned by a package it depends on), its
# contents (programs, the data folder as built, the desktop entry, the icons,
# AppStream metadata, copyright and changelog), and an unpacked copy
# (`dpkg -x`) played: the launcher, started from elsewhere with its tree
# read-only as a system install is for a player, solves the first board,
# keeps its progress under XDG_DATA_HOME and ends on Escape with exit code 0.
# usage: package.sh BUILD_DIR VERSION
set -u
BUILD=$1
VERSION=$2
BIN=$BUILD/bin
DATA=$BUILD/data
. "$(dirname "$0")/../support/game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb="$work/out/tumbleford_${VERSION}_amd64.deb"
[ -f "$deb" ] || { ls "$work/out" >&2; fail "no tumbleford_${VERSION}_amd64.deb"; }
echo "package: $(wc -c <"$deb") bytes"

# --fail-on error is lintian's default, said here since it is the point.
lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || { cat "$work/lintian.txt" >&2; fail "lintian"; }
sed 's/^/lintian: /' "$work/lintian.txt"

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = tumbleford ] || fail "package name $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "version $(field Version), the project's is $VERSION"
[ "$(field Architecture)" = amd64 ] || fail "architecture $(field Architecture)"
depends=$(field Depends)
echo "Depends: $depends"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
[ "$(ls "$root")" = usr ] || fail "files outside /usr: $(ls "$root")"

# dpkg-shlibdeps found every library: the package owning each library a
# packaged program needs is among the dependencies.
for program in "$root"/usr/games/* "$root"/usr/bin/* "$root"/usr/libexec/tumbleford/*; do
    [ -x "$program" ] || fail "not executable: $program"
    file -b "$program" | grep -q '^ELF' || continue
    for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
        path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && /x86-64/ { print $NF; exit }')
        [ -n "$path" ] || fail "$library, needed by $program, is not installed here"
        # dpkg knows a library by the path its package gave, /lib or /usr/lib.
        owner=$( (dpkg -S "$path" || dpkg -S "$(readlink -f "$path")") 2>/dev/null | head -n 1 | cut -d: -f1)
        [ -n "$owner" ] || fail "no package owns $path"
        echo "$depends" | tr ',' '\n' | grep -q "^ *$owner\( \|$\)" ||
            fail "$(basename "$program") needs $library from $owner, which Depends lacks"
    done
done

for program in usr/games/tumbleford usr/libexec/tumbleford/tumbleford usr/bin/tumbleford-levels \
    usr/bin/tumbleford-md2 usr/bin/tumbleford-assets usr/bin/tumbleford-shot usr/bin/tumbleford-modelshot; do
    [ -x "$root/$program" ] || fail "no $program"
done
data_files "$DATA" >"$work/built"
data_files "$root/usr/share/tumbleford" >"$work/packaged"
diff "$work/built" "$work/packaged" >&2 || fail "the packaged data folder differs from the built one"
[ -z "$(find "$root" -name '*.log' -o -name .assets-stamp)" ] || fail "header dumps or the build's stamp were packaged"

desktop="$root/usr/share/applications/tumbleford.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx "Exec=/usr/games/tumbleford" "$desktop" || fail "desktop entry does not start the launcher"
grep -qx "Icon=tumbleford" "$desktop" || fail "desktop entry names no icon"
grep -qx "StartupWMClass=tumbleford" "$desktop" || fail "desktop entry does not name the window's class"

# Each icon is as large as its folder says, and a picture rather than a flat
# colour left by a failed draw.
icons=$(find "$root/usr/share/icons/hicolor" -name tumbleford.png | sort)
echo "$icons" | grep -q "/48x48/apps/tumbleford.png$" || fail "no 48x48 icon: $icons"
for icon in $icons; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG $size" ] || fail "$icon is $(identify -format '%m %wx%h' "$icon")"
    colours=$(identify -format '%k' "$icon")
    [ "$colours" -gt 100 ] || fail "$icon has only $colours colours"
done

metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
[ "$(echo "$metainfo" | wc -w)" = 1 ] || fail "expected one AppStream file: $metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt" >&2; fail "AppStream metadata"; }
grep -q "<release version=\"$VERSION\" date=\"[0-9-]*\"" "$metainfo" || fail "AppStream names no release $VERSION"
grep -q '<launchable type="desktop-id">tumbleford.desktop</launchable>' "$metainfo" ||
    fail "AppStream metadata does not name the desktop entry"

doc="$root/usr/share/doc/tumbleford"
head -n 1 "$doc/copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not machine-readable"
gzip -t "$doc/changelog.gz" || fail "changelog.gz is not gzip"
zcat "$doc/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$VERSION" ] ||
    fail "the changelog's newest entry is not $VERSION"

# Played from the unpacked copy, read-only in a mount namespace of its own
# (root may write anywhere, so permissions alone would prove nothing).
first_level=$(grep -v '^[[:space:]]*$' "$DATA/levels/levels.data" | head -n 1)
solution=$(cd "$root/usr/share/tumbleford" && "$root/usr/bin/tumbleford-levels" solve "$first_level") ||
    fail "the packaged level tool cannot solve the first board"
"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board1.png" 0 >/dev/null || fail "no picture of the first board"
"$BIN/tumbleford-shot" --no-hud "$DATA" "$work/board2.png" 1 >/dev/null || fail "no picture of the second board"
export XDG_DATA_HOME="$work/home"
out="$work/game.txt"
unshare --mount sh -c 'mount --bind -o ro "$1" "$1" && cd / && exec "$1/usr/games/tumbleford"' sh "$root" >"$out" 2>&1 &
GAME_PID=$!
window=$(game_window) || { cat "$out" >&2; fail "no window"; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
wait_for_picture "$window" "$work/shot.xwd" "$work/board1.png" "$work/board2.png" ||
    { cat "$out" >&2; fail "the packaged game did not show the first board"; }
play_moves "${solution##*path=}"
wait_for_picture "$window" "$work/shot.xwd" "$work/board2.png" "$work/board1.png" 10 ||
    fail "solving the first board did not bring up the second"
escape_game "$window"
[ "$GAME_STATUS" = 0 ] || { cat "$out" >&2; fail "exit status $GAME_STATUS after Escape"; }
assert_no_gl_errors "$out"
if grep -q "Unable to open file\|compile error\|link error\|Progress not saved" "$out"; then
    cat "$out" >&2
    fail "the packaged game did not find its data or could not keep its progress"
fi
# A writable tree would have got the header dumps: proof that the game played
# from a read-only one.
[ -z "$(find "$root" -name '*.log')" ] || fail "the unpacked tree was writable: header dumps were written there"
[ "$(sed -n '2,$p' "$XDG_DATA_HOME/tumbleford/progress" 2>/dev/null | wc -l)" -eq 1 ] ||
    fail "no record of the first board in \$XDG_DATA_HOME/tumbleford/progress"
echo "package: ok"
