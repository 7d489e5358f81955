#!/usr/bin/env bash
# Builds the Debian package: installs the build dependencies, builds the release preset
# (build-release/) and runs CPack. The package lands in build-release/ as
# ziffernkunst_<version>_<architecture>.deb; install it with
#   sudo apt-get install ./build-release/ziffernkunst_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
(cd build-release && cpack -G DEB)
ls -1 build-release/ziffernkunst_*.deb
