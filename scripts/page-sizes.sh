#!/bin/sh
# Measures the browser page a web build made (build-web/page, or the folder
# given) and writes what a player downloads into the README's table: each
# file's size and its size under `gzip -9` (what most hosts send), and the
# date measured. Prints the table too. Sizes are decimal: 1 KB is 1,000
# bytes, 1 MB 1,000,000.
# Usage: ./scripts/page-sizes.sh [PAGE_FOLDER]
set -eu
cd "$(dirname "$0")/.."
page=${1:-build-web/page}
readme=README.md
# index.html and tumbleford.html are the same page: a player loads one.
files="tumbleford.wasm tumbleford.js tumbleford.data index.html"

for file in $files; do
    [ -f "$page/$file" ] || { echo "page-sizes: no $page/$file (build the page with ./scripts/web.sh)" >&2; exit 1; }
done

# human BYTES: whole KB below a megabyte, MB with two decimals above.
human() {
    awk -v bytes="$1" 'BEGIN {
        if (bytes >= 1000000) printf "%.2f MB\n", bytes / 1000000
        else printf "%d KB\n", int(bytes / 1000 + 0.5)
    }'
}

table=$(mktemp)
trap 'rm -f "$table" "$table.readme"' EXIT
total=0
total_gzip=0
{
    echo "| File | Size | Compressed |"
    echo "|---|---|---|"
    for file in $files; do
        size=$(wc -c <"$page/$file")
        gzipped=$(gzip -9 -c "$page/$file" | wc -c)
        total=$((total + size))
        total_gzip=$((total_gzip + gzipped))
        echo "| \`$file\` | $(human "$size") | $(human "$gzipped") |"
    done
    echo "| the page in all | $(human "$total") | $(human "$total_gzip") |"
} >"$table"

grep -q '^| File | Size | Compressed |$' "$readme" || { echo "page-sizes: no size table in $readme" >&2; exit 1; }
# The table replaces the old one line for line; the sentence before it gets
# today's date.
awk -v table="$table" -v today="$(date +%Y-%m-%d)" '
    /^\| File \| Size \| Compressed \|$/ {
        while ((getline line < table) > 0) print line
        skipping = 1
        next
    }
    skipping && /^\|/ { next }
    { skipping = 0 }
    /^What a player downloads \(measured [0-9-]* by/ { sub(/measured [0-9-]*/, "measured " today) }
    { print }
' "$readme" >"$table.readme"
cat "$table.readme" >"$readme"
cat "$table"
