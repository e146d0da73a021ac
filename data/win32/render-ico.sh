#!/usr/bin/env bash
# Packs the icon's PNG sizes (data/icons, rendered from vowlix.svg) into the
# Windows icon vowlix.ico (needs ImageMagick and python3). Run after changing
# the SVG. The sizes up to 48 px are stored as bitmaps, as every version of
# Windows reads them; the larger ones stay PNG, which Windows reads since
# Vista and which is a fraction of a bitmap's size.
set -euo pipefail
cd "$(dirname "$0")"
icons=../icons
small=$(mktemp --suffix=.ico)
trap 'rm -f "$small"' EXIT
convert "$icons/vowlix-16.png" "$icons/vowlix-24.png" "$icons/vowlix-32.png" "$icons/vowlix-48.png" "$small"
python3 - "$small" "$icons/vowlix-64.png" "$icons/vowlix-128.png" "$icons/vowlix-256.png" <<'PY'
import struct, sys
small = open(sys.argv[1], 'rb').read()
count = struct.unpack_from('<HHH', small)[2]
entries = []  # (width, height, bits, data)
for i in range(count):
    w, h, _, _, _, bits, size, offset = struct.unpack_from('<BBBBHHII', small, 6 + 16 * i)
    entries.append((w, h, bits, small[offset:offset + size]))
for name in sys.argv[2:]:
    png = open(name, 'rb').read()
    w, h = struct.unpack_from('>II', png, 16)
    entries.append((w % 256, h % 256, 32, png))
out = struct.pack('<HHH', 0, 1, len(entries))
offset = 6 + 16 * len(entries)
for w, h, bits, data in entries:
    out += struct.pack('<BBBBHHII', w, h, 0, 0, 1, bits, len(data), offset)
    offset += len(data)
out += b''.join(data for _, _, _, data in entries)
open('vowlix.ico', 'wb').write(out)
PY
