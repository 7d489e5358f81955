#!/usr/bin/env bash
# Long fuzzing: builds the fuzz targets (preset "fuzz") and runs each for SECONDS (default 600)
# with its corpus, which grows between runs in build-fuzz/korpus/. Inputs that crash, time out or
# blow up memory are kept in fuzz/regressionen/<target>/ (commit them: every test run replays
# them). Prints executions and coverage per target; see scripts/fuzz.sh.
# Usage: fuzzen.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
exec scripts/fuzz.sh build-fuzz/bin "${1:-600}" build-fuzz/korpus
