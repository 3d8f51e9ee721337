#!/usr/bin/env python3
"""Writes the first level of the common-character list (通用规范汉字表 of 2013,
its 3,500 characters, in the list's order) for the print tests.

    tools/gen-common-characters.py [OUT]   (default: tests/support/common-characters.txt)

It reads the kTGH field of the Unicode Character Database's Unihan files as
Debian's unicode-data package ships them (/usr/share/unicode); the first level
is the numbers 1 to 3500. The file is committed; run this again only to
change it.
"""
import bz2
import os
import sys

UNIHAN = "/usr/share/unicode/Unihan_OtherMappings.txt.bz2"
FIRST_LEVEL = 3500


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "tests", "support", "common-characters.txt")
    numbered = []
    with bz2.open(UNIHAN, "rt", encoding="utf-8") as lines:
        for line in lines:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3 or fields[1] != "kTGH":
                continue
            for entry in fields[2].split():
                number = int(entry.split(":")[1])
                if number <= FIRST_LEVEL:
                    numbered.append((number, chr(int(fields[0][2:], 16))))
    numbered.sort()
    if len(numbered) != FIRST_LEVEL:
        sys.exit("expected %d characters, found %d" % (FIRST_LEVEL, len(numbered)))
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(c for _, c in numbered) + "\n")


if __name__ == "__main__":
    main()
