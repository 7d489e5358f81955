#!/usr/bin/env bash
# Renders the program symbol data/icons/ziffernkunst.svg into the PNG sizes the desktop menus use
# (data/icons/N/ziffernkunst.png). Run after changing the SVG; the PNGs are kept in the repository
# so that building needs no SVG renderer. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for n in 16 32 48 64 128 256; do
    mkdir -p "$n"
    convert -background none -density 96 MSVG:ziffernkunst.svg -resize "${n}x${n}" \
        PNG32:"$n/ziffernkunst.png"
done
