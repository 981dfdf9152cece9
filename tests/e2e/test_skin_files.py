"""The user's skin under Wine, with the option switched on: coded and
core-header files are drawn; a missing file, or one whose headers promise
more than it holds, gives the built-in sheet and never ends the gadget; a
huge one shows its top-left corner."""

import os
import struct
import time

import harness
from gadget_checks import ONE_ROW, ROOT, render_args, rendered, wait_for_picture

INI = "[FCONF]\nICOLOR=True\n"
FIXTURES = os.path.join(ROOT, "tests", "data", "bmp")

# The 16 VGA colours of the fixtures that tests/data/bmp/make_coded_fixtures.py writes.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (128, 128, 128), (192, 192, 192), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]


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


def no_file(s):
    if os.path.exists(s.path("TV.BMP")):
        os.remove(s.path("TV.BMP"))


def offset_past_end(s):
    with open(s.path("TV.BMP"), "wb") as f:
        f.write(headers(3, 2, 70, offset=0xFFFFFFF0) + b"\0" * 8)


def claims_23170_square(s):
    with open(s.path("TV.BMP"), "wb") as f:
        f.write(headers(23170, 23170, 62 + 2900 * 23170))


def coded_without_its_end(s):
    with open(os.path.join(FIXTURES, "rle8.bmp"), "rb") as f:
        coded = f.read()
    with open(s.path("TV.BMP"), "wb") as f:
        f.write(coded[:-2])  # the end-of-bitmap mark cut off


def test_without_a_usable_skin_the_built_in_sheet_draws(s):
    s.write_file("tv.ini", INI)
    s.battery.on_battery(percent=54, minutes_left=83)
    expected = None
    for write in (no_file, offset_past_end, claims_23170_square, coded_without_its_end):
        write(s)
        proc = s.start_gadget()
        if expected is None:
            expected = rendered(s, *render_args(s.power_status()), 1)
        wait_for_picture(s, (0, 0) + ONE_ROW, expected, what="the built-in sheet (%s)" % write.__name__)
        time.sleep(3)  # past the first tick
        assert proc.poll() is None, "%s: the gadget ended" % write.__name__
        s.post_close("Tavolen")
        assert s.wait_exit(proc) == 0, write.__name__


def test_a_huge_skin_shows_its_top_left_corner(s):
    s.write_file("tv.ini", INI)
    huge(s)
    proc = s.start_gadget()
    time.sleep(3)  # past the first tick
    assert proc.poll() is None, "the gadget ended"
    row = s.pixels((0, 0, ONE_ROW[0], 1))[0]
    assert row[0] == (0, 0, 0) and row[1] == (255, 255, 255), row[:4]
    s.post_close("Tavolen")
    assert s.wait_exit(proc) == 0


def test_coded_and_core_header_skins_are_drawn(s):
    """The small sheets cover the frame's top-left corner; the AC mark, drawn
    from the canvas outside them, covers their rows 2 and 3 but the first
    column."""
    s.write_file("tv.ini", INI)
    cases = (("rle8.bmp", ["1112345", "0000666", "7", "2"]),
             ("rle4.bmp", ["1212100", "0000000", "0", "9"]),
             ("core8.bmp", ["9ACF0", "12345", "6"]))
    for name, rows in cases:
        with open(os.path.join(FIXTURES, name), "rb") as src, open(s.path("TV.BMP"), "wb") as dst:
            dst.write(src.read())
        proc = s.start_gadget()
        want = [[VGA[int(d, 16)] for d in row] for row in rows]

        def drawn():
            seen = s.pixels((0, 0, len(want[0]), len(want)))
            return all(seen[y][:len(row)] == row for y, row in enumerate(want))
        try:
            s.wait_until(drawn, 10, "the sheet of %s" % name)
        except AssertionError:
            raise AssertionError("%s: the gadget shows %r, not %r"
                                 % (name, s.pixels((0, 0, len(want[0]), len(want))), want)) from None
        s.post_close("Tavolen")
        assert s.wait_exit(proc) == 0, name


harness.main(globals())
