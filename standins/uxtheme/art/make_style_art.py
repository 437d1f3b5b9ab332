#!/usr/bin/env python3
"""Writes the stand-in style's bitmaps (run once; the BMPs are committed): strips of 8 (caption
buttons) and 4 (spin buttons) images side by side, magenta where transparent."""
import struct

MAGENTA = (255, 0, 255)


def bmp(name, w, h, pixel):
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b = pixel(x, y)
            data += bytes((b, g, r))
        data += b"\0" * (row - w * 3)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(name, "wb").write(header + info + data)


# Per state: normal, hot, pressed, disabled (then the same four inactive).
FACES = [(60, 110, 230), (100, 150, 255), (30, 70, 170), (150, 160, 190),
         (120, 140, 190), (150, 170, 220), (90, 110, 160), (170, 175, 190)]


def strip(size, count):
    def p(x, y):
        i, lx = divmod(x, size)
        if lx in (0, size - 1) or y in (0, size - 1):
            return (255, 255, 255)
        return FACES[i % len(FACES)]
    return p


def glyphs(size, count):
    def p(x, y):
        lx = x % size
        c = size // 2
        return (255, 255, 255) if abs(lx - c) <= 1 or abs(y - c) <= 1 else MAGENTA
    return p


bmp("caption_button.bmp", 21 * 8, 21, strip(21, 8))
bmp("caption_glyph.bmp", 21 * 8, 21, glyphs(21, 8))
bmp("spin_button.bmp", 15 * 4, 15, strip(15, 4))
bmp("spin_glyph.bmp", 15 * 4, 15, glyphs(15, 4))
