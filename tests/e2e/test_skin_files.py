"""Hostile skin files under Wine: with the user's sheet switched on, a TV.BMP
whose headers promise more than the file holds, or a huge one, never ends
the gadget; a broken file counts as a missing skin, a huge one shows its
top-left corner."""

import struct
import time

import harness
from gadget_checks import ONE_ROW

INI = "[FCONF]\nICOLOR=True\n"


def headers(width, height, size, offset=62):
    """File and info headers of a 1-bit bitmap with white at index 0, black at 1."""
    return (b"BM" + struct.pack("<IIII", min(size, 0xFFFFFFFF), 0, offset, 40)
            + struct.pack("<iiHHIIiiII", width, height, 1, 1, 0, 0, 2835, 2835, 2, 0)
            + struct.pack("<II", 0xFFFFFF, 0x000000))


def huge(s):
    """16384 by 16384 pixels, all white but a black top-left pixel; sparse on disk."""
    stride = 16384 // 8
    size = 62 + stride * 16384
    with open(s.path("TV.BMP"), "wb") as f:
        f.write(headers(16384, 16384, size))
        f.seek(62 + stride * 16383)  # the last stored row is the top one
        f.write(b"\x80")
        f.truncate(size)


def offset_past_end(s):
    with open(s.path("TV.BMP"), "wb") as f:
        f.write(headers(3, 2, 70, offset=0xFFFFFFF0) + b"\0" * 8)


def claims_23170_square(s):
    with open(s.path("TV.BMP"), "wb") as f:
        f.write(headers(23170, 23170, 62 + 2900 * 23170))


def test_no_skin_file_ends_the_gadget(s):
    s.write_file("tv.ini", INI)
    for write, top_left in ((offset_past_end, None), (claims_23170_square, None), (huge, (0, 0, 0))):
        write(s)
        proc = s.start_gadget()
        time.sleep(3)  # past the first tick
        assert proc.poll() is None, "%s: the gadget ended" % write.__name__
        row = s.pixels((0, 0, ONE_ROW[0], 1))[0]
        if top_left is None:  # no sheet: the canvas shows one plain colour
            assert len(set(row)) == 1, (write.__name__, set(row))
        else:
            assert row[0] == top_left and row[1] == (255, 255, 255), (write.__name__, row[:4])
        s.post_close("Tavolen")
        assert s.wait_exit(proc) == 0, write.__name__


harness.main(globals())
