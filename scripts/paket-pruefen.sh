#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it with lintian --pedantic: an error
# or a warning fails the check; info and pedantic notes are listed. The full report lands in
# build-release/lintian.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/package.sh
version=$(sed -n '1s/^ziffernkunst (\([^)]*\)).*/\1/p' data/debian/changelog)
deb=$(ls -1 build-release/ziffernkunst_"${version}"_*.deb)
echo "-- lintian --pedantic $deb"
status=0
lintian --pedantic --display-info --fail-on error,warning "$deb" >build-release/lintian.txt 2>&1 ||
    status=$?
cat build-release/lintian.txt
if [ $status -ne 0 ] || grep -Eq '^(E|W): ' build-release/lintian.txt; then
    echo "FAILED: lintian reports errors or warnings for $deb"
    exit 1
fi
echo "-- lintian: no errors, no warnings"
