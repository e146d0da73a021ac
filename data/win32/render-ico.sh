#!/usr/bin/env bash
# Packs the icon's PNG sizes (data/icons, rendered from vowlix.svg) into the
# Windows icon vowlix.ico (needs ImageMagick). Run after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
icons=../icons
convert "$icons/vowlix-16.png" "$icons/vowlix-24.png" "$icons/vowlix-32.png" \
    "$icons/vowlix-48.png" "$icons/vowlix-64.png" "$icons/vowlix-128.png" "$icons/vowlix-256.png" \
    vowlix.ico
