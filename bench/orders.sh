#!/usr/bin/env bash
# Plays N necklace orders in a row headless (default 20) and prints the memory
# after each: bench/orders.sh BUILD [N]. Built from the whole-order script:
# its screenshots left out, and every delivery followed by a necklace again.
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
        echo "$body"
        echo "echo order $i"
        echo "print memory"
    done
} > "$work/orders.txt"
"$build/trinketta" --headless --data-dir "$work/data" --script "$work/orders.txt" | grep -A1 '^order ' | grep -v '^--'
