#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: engine and UI tests, the engine,
# command-line and window (QtTest) tests again under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, the fuzzers for a bounded time, and the Debian package built and checked
# with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

echo "== build and test (warnings as errors)"
cmake --preset ci
cmake --build --preset ci
ctest --preset ci

# The asan test preset sets the sanitizers' options (leak checking on, the suppressions of
# tests/sanitizer/lsan.supp) and leaves out the e2e tests: they install the tree into a prefix,
# drive a real X server with fixed pauses and read the screen with OCR, which the sanitizers'
# slowdown makes slow and fragile; the window's QtTests run the same code on the offscreen
# platform.
echo "== engine, command-line and window tests under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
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
