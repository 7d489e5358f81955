#!/usr/bin/env bash
# Runs every fuzz target over its kept corpus (the regressions) and then for a bounded time.
# Usage: fuzz.sh BINDIR SECONDS
set -euo pipefail
bindir=$1
sekunden=$2
hier=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
for ziel in "$bindir"/fuzz_*; do
    name=$(basename "$ziel")
    korpus="$hier/fuzz/corpus/$name"
    arbeit=$(mktemp -d)
    [ -d "$korpus" ] && cp -r "$korpus"/. "$arbeit"/
    echo "-- $name: ${sekunden}s"
    "$ziel" -max_total_time="$sekunden" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
        "$arbeit" 2>&1 | tail -n 12
    rm -rf "$arbeit"
done
