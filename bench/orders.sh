#!/usr/bin/env bash
# Plays N necklace orders in a row headless (default 20) and prints the memory
# after each: bench/orders.sh BUILD [N]. Built from the whole-order script:
# its screenshots left out, and every delivery followed by a necklace again.
# Every third visit of the shop hall asks to rate the game; the run says "not
# now" as a player does. A line that fails stops the run, and the script says
# after how many orders and exits 1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1" orders="${2:-20}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
order="$root/tests/scripts/whole_necklace_order.txt"
{
    sed -n '1,/^# the shop hall/p' "$order" | grep -v '^screenshot'
    body="$(sed -n '/^# the shop hall/,$p' "$order" | grep -v '^screenshot' | sed 's/^tap-node mainbtn_next$/&\nnext-order 1/')"
    for ((i = 1; i <= orders; i++)); do
        if ((i % 3 == 0)); then
            echo "wait-for bg/quxiao"
            echo "tap-node bg/quxiao"
        fi
        echo "$body"
        echo "echo order $i"
        echo "print memory"
    done
} > "$work/orders.txt"
status=0
"$build/trinketta" --headless --data-dir "$work/data" --script "$work/orders.txt" > "$work/out.txt" || status=$?
grep -A1 '^order ' "$work/out.txt" | grep -v '^--' || true
played="$(grep -c '^order ' "$work/out.txt" || true)"
if ((status != 0 || played != orders)); then
    echo "orders.sh: the run stopped after $played of $orders orders (exit status $status)" >&2
    exit 1
fi
