#!/usr/bin/env python3
"""The python3 re side of the benchmark: prints the lines of standard input
that pass one rule, read as vowlix-search reads them (blanks removed, a to z
upper-cased). RULE is "alternation SET" or "count SET TOTAL"."""
import re
import sys

rule, letters = sys.argv[1], sys.argv[2].upper()
v, n = "[" + re.escape(letters) + "]", "[^" + re.escape(letters) + "]"
if rule == "alternation":
    pattern = re.compile(f"{n}?(?:{v}{n})*{v}?")
else:
    pattern = re.compile(f"{n}*(?:{v}{n}*){{{int(sys.argv[3])}}}")
normal = str.maketrans("abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", " ")
write = sys.stdout.write
for line in sys.stdin:
    if pattern.fullmatch(line.rstrip("\n").translate(normal)):
        write(line)
