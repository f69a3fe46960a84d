#!/bin/sh
# Formats the project's C and C++ sources in place with Debian's
# clang-format, by the rules in .clang-format. With --check it changes
# nothing and fails, naming each difference, when a source is not formatted
# (the CTest entry `format`). The sources are the files git tracks or would
# track: build folders are ignored and every file is the project's own.
# usage: ./scripts/format.sh [--check]
set -eu
cd "$(dirname "$0")/.."
case ${1:-} in
    "") mode="-i" ;;
    --check) mode="--dry-run --Werror" ;;
    *)
        echo "usage: ./scripts/format.sh [--check]" >&2
        exit 2
        ;;
esac
# The .clang-format is written for this version: another may format differently.
formatter=clang-format-14
# shellcheck disable=SC2086
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' '*.c' | xargs -0 -r $formatter $mode
