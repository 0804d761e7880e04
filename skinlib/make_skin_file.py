#!/usr/bin/env python3
"""Builds a skin file for our skin library from its readable source.

Usage: make_skin_file.py SOURCE.txt OUTPUT.she

The source has one "name = #RRGGBB" line per colour; blank lines and lines
starting with "#" are ignored. Every colour must be given exactly once. The
output layout is described in skin_file.h: ".SHE", version (u16), colour
count (u16), then the colours as 32-bit little-endian COLORREF values
(0x00BBGGRR), in the order of COLOUR_NAMES.
"""
import re
import struct
import sys

MAGIC = b".SHE"
VERSION = 1
# The order of the colours in the file; skin_file.h reads them in this order.
COLOUR_NAMES = [
    "face",
    "text",
    "border",
    "caption_active",
    "caption_inactive",
    "caption_text_active",
    "caption_text_inactive",
    "button",
    "button_glyph",
]
LINE = re.compile(r"^([a-z_]+)\s*=\s*#([0-9A-Fa-f]{6})$")


def read_colours(path):
    colours = {}
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, start=1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            match = LINE.match(line)
            if not match:
                raise ValueError(f"{path}:{number}: expected 'name = #RRGGBB', got {line!r}")
            name, rgb = match.group(1), match.group(2)
            if name not in COLOUR_NAMES:
                raise ValueError(f"{path}:{number}: unknown colour {name!r}")
            if name in colours:
                raise ValueError(f"{path}:{number}: colour {name!r} given twice")
            colours[name] = int(rgb, 16)
    missing = [name for name in COLOUR_NAMES if name not in colours]
    if missing:
        raise ValueError(f"{path}: missing colours: {', '.join(missing)}")
    return colours


def colorref(rgb):
    red, green, blue = (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF
    return red | (green << 8) | (blue << 16)


def skin_file_bytes(colours):
    header = MAGIC + struct.pack("<HH", VERSION, len(COLOUR_NAMES))
    body = b"".join(struct.pack("<I", colorref(colours[name])) for name in COLOUR_NAMES)
    return header + body


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        data = skin_file_bytes(read_colours(argv[1]))
    except (OSError, ValueError) as error:
        print(f"make_skin_file: {error}", file=sys.stderr)
        return 1
    with open(argv[2], "wb") as output:
        output.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
