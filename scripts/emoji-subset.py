#!/usr/bin/python3
"""Cuts the colour emoji font down to the pictures the game's art uses, for the web page.

The art is read from the string literals of the game's sources (every scene builder, kit and
catalogue), so a new picture is in the next build without a list to keep:

    emoji-subset.py --font FULL.ttf --out SUBSET.ttf     make the subset
    emoji-subset.py --font FULL.ttf --check SUBSET.ttf   check every picture is in it

Both print how many code points the art uses. The colour bitmaps and the ligatures of
sequences (joined emoji) are kept.
"""

import argparse
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_FOLDERS = ["scenes", "pet", "shop", "shell", "match3", "memory", "runner", "kit", "app"]

# A C++ string literal, escapes included; adjacent literals are joined before decoding.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(rb'\\(x[0-9A-Fa-f]{1,2}|[0-7]{1,3}|.)')
SIMPLE_ESCAPES = {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"0": b"\0", b"\\": b"\\", b'"': b'"',
                  b"'": b"'"}
# Code points of joined and varied emoji that the subset needs along with the pictures.
JOINERS = {0x200D, 0xFE0F, 0x20E3}


def unescape(body: bytes) -> bytes:
    def one(match):
        e = match.group(1)
        if e[:1] == b"x":
            return bytes([int(e[1:], 16)])
        if e[:1].isdigit() and e != b"0":
            return bytes([int(e, 8) & 0xFF])
        return SIMPLE_ESCAPES.get(e, e)
    return ESCAPE.sub(one, body)


def literals(text: str):
    """Every string literal of a source file, decoded to text."""
    for match in LITERAL.finditer(text):
        raw = unescape(match.group(1).encode("utf-8"))
        yield raw.decode("utf-8", errors="replace")


def art_strings():
    found = set()
    for folder in SOURCE_FOLDERS:
        for path in sorted((ROOT / folder).glob("**/*")):
            if path.suffix in (".cpp", ".h"):
                for s in literals(path.read_text(encoding="utf-8")):
                    if any(ord(c) > 0x7F for c in s):
                        found.add(s)
    return found


def art_code_points(font: TTFont):
    """The non-ASCII code points of the art that the full emoji font draws."""
    cmap = font.getBestCmap()
    points = set()
    for s in art_strings():
        for c in s:
            if ord(c) > 0x7F and (ord(c) in cmap or ord(c) in JOINERS):
                points.add(ord(c))
    return points


def make(full: str, out: str) -> int:
    font = TTFont(full)
    points = art_code_points(font)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(font)
    font.save(out)
    print(f"emoji subset: {len(points)} code points of the art")
    return 0


def check(full: str, made: str) -> int:
    full_font, subset_font = TTFont(full), TTFont(made)
    points = art_code_points(full_font)
    full_cmap, subset_cmap = full_font.getBestCmap(), subset_font.getBestCmap()
    missing = sorted(p for p in points if p in full_cmap and p not in subset_cmap)
    print(f"emoji subset: {len(points)} code points of the art, {len(missing)} missing")
    for p in missing:
        print(f"  missing U+{p:04X} {chr(p)}")
    if len(points) < 20:
        print("emoji subset: the art was not found in the sources")
        return 1
    return 1 if missing else 0


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True)
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--out")
    group.add_argument("--check")
    args = parser.parse_args()
    return make(args.font, args.out) if args.out else check(args.font, args.check)


if __name__ == "__main__":
    sys.exit(main())
