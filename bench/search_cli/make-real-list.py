#!/usr/bin/env python3
"""Writes a real word list of LINES lines: every word of WORDS (a
dictionary file, one word a line) in its order, then random pairs of them,
"word word". The same seed gives the same list."""
import random
import sys

words_file, lines = sys.argv[1], int(sys.argv[2])
with open(words_file, encoding="utf-8") as f:
    words = [w.rstrip("\n") for w in f if w.strip()]
rng = random.Random(20261226)
out = sys.stdout
out.write("\n".join(words[:lines]) + "\n")
choice = rng.choice
for _ in range(lines - min(lines, len(words))):
    out.write(choice(words) + " " + choice(words) + "\n")
