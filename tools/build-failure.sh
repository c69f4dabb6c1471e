#!/usr/bin/env bash
# Shows why a quiet build failed: tools/build-failure.sh LOG prints the failed
# steps' output in LOG (ninja's) and the log's end, on standard error.
log="$1"
awk '/^FAILED: /{show=1} /^\[[0-9]+\/[0-9]+\] /{show=0} show' "$log" | head -n 200 >&2
tail -n 15 "$log" >&2
