#!/usr/bin/env bash
# Plays the five orders in a row headless (necklace, earrings, bracelet, ring,
# brooch), as the five-order test does, once with their screenshots and once
# without, and prints for each run: the game time played against the wall time
# it took (times real time), the process's peak memory, and the longest frame
# at any scene change (`print frames` before every tap).
# bench/five_orders.sh BUILD [RUNS]: RUNS of each (default 3), every line printed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)" runs="${2:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
scripts="$root/tests/scripts"
cat "$scripts"/{whole_necklace_order,earrings_order,bracelet_order,ring_order,brooch_order}.txt |
    sed 's/^tap/print frames\n&/' > "$work/with.txt"
printf 'print time\nprint memory\n' >> "$work/with.txt"
grep -v '^screenshot' "$work/with.txt" > "$work/without.txt"

play() {  # SCRIPT: one line of figures
    rm -rf "$work/run" && mkdir -p "$work/run"
    local start end status=0
    start="$EPOCHREALTIME"
    (cd "$work/run" && "$build/trinketta" --headless --data-dir "$work/run/data" --script "$work/$1.txt" > out.txt 2>&1) ||
        status=$?
    end="$EPOCHREALTIME"
    if ((status != 0)); then
        echo "$1: the run failed ($status):" && tail -3 "$work/run/out.txt" && return 1
    fi
    awk -v start="$start" -v end="$end" -v what="$1" '
        BEGIN { wall = end - start }
        /^time / { game = $2 }
        /^memory / { for (i = 2; i <= NF; ++i) if ($i ~ /^peak=/) { sub("peak=", "", $i); peak = $i } }
        /^frames / { if ($8 + 0 > longest) { longest = $8 + 0; thread = $12 + 0 } }
        END { printf "%s screenshots: %.2f s of play in %.3f s (%.0fx real time), peak %s, longest frame %.2f ms (engine thread %.2f ms)\n",
                     what, game, wall, game / wall, peak, longest, thread }' "$work/run/out.txt"
}
for ((i = 0; i < runs; ++i)); do
    play with
    play without
done
