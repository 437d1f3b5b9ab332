#!/usr/bin/env python3
"""Writes the small test bitmaps of the manager's controls (run once; the BMPs are committed)."""
import struct


def bmp(name, w, h, pixel):
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray()
        for x in range(w):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        line += b"\0" * (row - w * 3)
        data += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(name, "wb").write(header + info + data)


def quadrants(w, h):
    def p(x, y):
        if y < h // 2:
            return (255, 0, 0) if x < w // 2 else (0, 255, 0)
        return (0, 0, 255) if x < w // 2 else (255, 255, 0)
    return p


def button(top, bottom, edge):
    def p(x, y):
        if x in (0, 139) or y in (0, 27):
            return edge
        t = y / 27
        return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
    return p


bmp("quadrants.bmp", 64, 48, quadrants(64, 48))
bmp("button_normal.bmp", 140, 28, button((251, 231, 200), (220, 160, 110), (0, 0, 128)))
bmp("button_pressed.bmp", 140, 28, button((200, 150, 100), (150, 90, 40), (0, 0, 128)))
bmp("button_disabled.bmp", 140, 28, button((200, 200, 200), (170, 170, 170), (120, 120, 120)))


def ico(name, size):
    """A 32-bit icon: a navy disc with a pale ring, transparent outside."""
    pixels = bytearray()
    c = (size - 1) / 2
    for y in range(size - 1, -1, -1):
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d > size / 2:
                pixels += bytes((0, 0, 0, 0))
            elif d > size / 2 - 2:
                pixels += bytes((251, 234, 187, 255))
            else:
                pixels += bytes((128, 0, 0, 255))
    mask_row = ((size + 31) // 32) * 4
    mask = b"\0" * (mask_row * size)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask),
                       0, 0, 0, 0)
    image = info + bytes(pixels) + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    open(name, "wb").write(header + entry + image)


ico("caption_icon.ico", 16)
