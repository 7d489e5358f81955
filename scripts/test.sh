#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: engine and UI tests, the engine
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers for a bounded
# time, and the Debian package built and checked with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

echo "== build and test (warnings as errors)"
cmake --preset ci
cmake --build --preset ci
ctest --preset ci

echo "== engine tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

echo "== fuzzers"
cmake --preset fuzz
cmake --build --preset fuzz
scripts/fuzz.sh build-fuzz/bin "${SUDOKU_FUZZ_SECONDS:-30}"

echo "== Debian package, checked with lintian --pedantic"
scripts/paket-pruefen.sh

echo "== all tests passed"
