#!/usr/bin/env python3
"""Writes a dictionary-like word list: LINES lines of made-up words and
two-word phrases, mostly lower case, some capitalised, about one in a hundred
with an accented letter. The same seed gives the same list."""
import random
import sys

lines = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
rng = random.Random(20261222)
consonants = "bcdfghjklmnpqrstvwxz"
clusters = ["st", "tr", "pl", "ch", "sh", "th", "br", "gr", "nd", "ck", "ss", "ll", "rt", "ng"]
vowels = "aeiouy"
accented = ["\u00e9", "\u00e8", "\u00fc", "\u00f6", "\u00e4", "\u00e7", "\u00f1"]


def syllable():
    onset = rng.choice(clusters) if rng.random() < 0.6 else rng.choice(consonants)
    nucleus = rng.choice(vowels) if rng.random() < 0.65 else rng.choice(vowels) + rng.choice("aeiou")
    coda = rng.choice(consonants) if rng.random() < 0.6 else ""
    return onset + nucleus + coda


def word():
    text = "".join(syllable() for _ in range(rng.choice((1, 2, 2, 3, 3, 3, 4, 4))))
    if rng.random() < 0.5:
        text = text[1:] or text
    if rng.random() < 0.01:
        i = rng.randrange(len(text))
        text = text[:i] + rng.choice(accented) + text[i + 1:]
    if rng.random() < 0.1:
        text = text.capitalize()
    return text


out = sys.stdout
out.reconfigure(encoding="utf-8", newline="\n")
for _ in range(lines):
    out.write(word() + (" " + word() if rng.random() < 0.1 else "") + "\n")
