#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need; skips what is there.
# Every tool a test or script calls comes from one of these packages:
#   Xvfb xvfb · xauth xauth · xdotool xdotool · xwd x11-apps · convert, identify imagemagick
#   tesseract tesseract-ocr, tesseract-ocr-deu · locale, locale-gen locales
#   desktop-file-validate desktop-file-utils · appstreamcli appstream
#   update-mime-database shared-mime-info · gio libglib2.0-bin · xdg-mime xdg-utils
#   mimetype libfile-mimeinfo-perl · man man-db · lintian lintian · dpkg-shlibdeps dpkg-dev
#   file file · gzip gzip · pdfinfo, pdftotext poppler-utils · readelf binutils
#   clang-format clang-format · orca orca (the screen reader of test_orca.sh, run without sound)
#   qqwing qqwing (regenerates the qqwing puzzle sets that tests/data/puzzles describes)
# The runtimes of g++'s AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer come
# with build-essential; they are named for the sanitizer test run all the same.
set -euo pipefail

pakete=(
    build-essential cmake ninja-build pkg-config git
    libasan8 liblsan0 libubsan1
    qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev qt6-translations-l10n libx11-dev libxdamage-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
    clang libclang-rt-dev clang-format
    fonts-liberation fonts-comic-neue
    xvfb xauth xdotool x11-utils x11-apps imagemagick
    tesseract-ocr tesseract-ocr-deu locales
    poppler-utils qqwing
    dpkg-dev file gzip man-db lintian binutils
    shared-mime-info desktop-file-utils appstream libglib2.0-bin xdg-utils libfile-mimeinfo-perl
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi orca
)

als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)

fehlend=()
for p in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$p")
    fi
done
if [ ${#fehlend[@]} -gt 0 ]; then
    "${als_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends \
        "${fehlend[@]}"
fi

# The German locale the end-to-end tests start the program under.
if ! locale -a 2>/dev/null | grep -Eqix 'de_DE\.utf-?8'; then
    "${als_root[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'de_DE.UTF-8 UTF-8' | "${als_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${als_root[@]}" locale-gen
fi
