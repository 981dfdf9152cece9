#!/usr/bin/env python3
"""Writes the run-length coded and core-header bitmap fixtures, byte by byte,
so that each stream holds exactly the codes its test is about. All use the
16 colours of the standard VGA palette; the pictures, top row first, are in
tests/platform/BmpReaderTest.cpp.

  rle8.bmp   7x4, 8-bit coded: encoded and absolute runs (odd, padded),
             a skip along a row, end-of-line after every row
  rle4.bmp   7x4, 4-bit coded: an alternating run, an odd absolute run with
             its pad byte, skips along a row and up a row, end-of-bitmap
             in the middle of the top row
  core8.bmp  5x3, 8-bit with the 12-byte core header and 256 3-byte
             palette entries
"""
import os
import struct

VGA = [0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
       0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF]


def quad(c):
    return struct.pack("<BBBB", c & 0xFF, c >> 8 & 0xFF, c >> 16, 0)


def info_file(width, height, bpp, compression, data):
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, compression, len(data), 2835, 2835, 16, 0)
    palette = b"".join(quad(c) for c in VGA)
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + palette + data


EOL, EOB = b"\0\0", b"\0\1"


def delta(dx, dy):
    return bytes([0, 2, dx, dy])


# Top row first: 1 1 1 2 3 4 5 / 0 0 0 0 6 6 6 / 7 8 9 7 8 9 10 / 2 2 2 2 2 2 2
RLE8 = (bytes([7, 2]) + EOL                                   # bottom row: one run
        + bytes([0, 7, 7, 8, 9, 7, 8, 9, 10, 0]) + EOL         # 7 absolute pixels and a pad byte
        + delta(4, 0) + bytes([3, 6]) + EOL                    # four skipped pixels read as index 0
        + bytes([3, 1, 0, 3, 2, 3, 4, 0, 1, 5]) + EOL + EOB)   # run, 3 absolute and pad, run

# Top row first: 1 2 1 2 1 0 0 / 0 0 0 0 0 0 0 / 0 0 3 4 5 6 7 / 9 9 9 9 9 9 9
RLE4 = (bytes([7, 0x99]) + EOL
        + delta(2, 0) + bytes([0, 5, 0x34, 0x56, 0x70, 0]) + EOL   # 5 absolute pixels in 3 bytes and a pad
        + delta(0, 1)                                               # the third row skipped whole
        + bytes([5, 0x12]) + EOB)                                   # 1 2 1 2 1, then the rest left at 0


def core_file():
    # Top row first: 9 10 12 15 0 / 1 2 3 4 5 / 6 7 8 11 13
    rows = [[9, 10, 12, 15, 0], [1, 2, 3, 4, 5], [6, 7, 8, 11, 13]]
    data = b"".join(bytes(r) + b"\0\0\0" for r in reversed(rows))
    info = struct.pack("<IHHHH", 12, 5, 3, 1, 8)
    palette = b"".join(quad(c)[:3] for c in VGA) + b"\0\0\0" * 240
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + palette + data


os.chdir(os.path.dirname(os.path.abspath(__file__)))
for name, data in (("rle8.bmp", info_file(7, 4, 8, 1, RLE8)), ("rle4.bmp", info_file(7, 4, 4, 2, RLE4)),
                   ("core8.bmp", core_file())):
    with open(name, "wb") as f:
        f.write(data)
