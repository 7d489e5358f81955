#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need; skips what is there.
set -euo pipefail

pakete=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
    clang libclang-rt-dev
    fonts-liberation fonts-comic-neue
    xvfb xauth xdotool x11-utils x11-apps imagemagick
    poppler-utils
    dpkg-dev file shared-mime-info desktop-file-utils
)

fehlend=()
for p in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$p")
    fi
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)
"${als_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
