#!/usr/bin/env bash
# Renders the hicolor PNG sizes of the icon from vowlix.svg (needs
# rsvg-convert, Debian's librsvg2-bin). Run after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" vowlix.svg -o "vowlix-$size.png"
done
