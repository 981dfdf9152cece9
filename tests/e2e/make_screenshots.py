"""Writes the read-me pictures of the gadget from real screenshots under Wine:
docs/gadget-one-row.png and docs/gadget-two-row.png, enlarged with
nearest-neighbour scaling, the cut corners of the two-row view transparent.

    python3 tests/e2e/make_screenshots.py --gadget BUILD/Tavolen.exe \
        --probe BUILD/tests/e2e/tvprobe.exe [--out DIR] [--scale N]

Each picture is taken only once the screen equals the program's renderer for
the same power status, so it never shows a half-drawn gadget."""

import argparse
import os
import signal
import subprocess
import sys

import harness
from gadget_checks import (ONE_ROW, ROOT, TWO_ROW, double_click, render_args, rendered,
                           wait_for_picture, wait_for_size)

AWAY = (600, 500)


def inside(region, x, y):
    if not region:
        return True
    return any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in region["rects"])


def write_enlarged(s, size, region, scale, out):
    w, h = size
    rows = s.pixels((0, 0, w, h))
    raw = bytearray()
    for y, row in enumerate(rows):
        for x, rgb in enumerate(row):
            raw += bytes(rgb) + (b"\xff" if inside(region, x, y) else b"\x00")
    subprocess.run(["convert", "-size", "%dx%d" % (w, h), "-depth", "8", "rgba:-",
                    "-scale", "%d%%" % (scale * 100), "-strip", out],
                   input=bytes(raw), check=True)
    harness.log("wrote", out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--gadget", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    parser.add_argument("--scale", type=int, default=6)
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    artifacts = os.path.join(os.path.dirname(os.path.abspath(args.probe)), "artifacts")
    options = harness.parse_options(["--gadget", os.path.abspath(args.gadget),
                                     "--probe", os.path.abspath(args.probe),
                                     "--artifacts", artifacts])
    harness.enter_private_mounts()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    os.makedirs(out, exist_ok=True)
    s = harness.Session(options, "readme")
    try:
        s.battery.on_battery(percent=76, minutes_left=83)
        desktop = s.pixels((0, 0) + TWO_ROW)
        s.start_gadget()
        status = render_args(s.power_status())
        s.move_mouse(*AWAY)
        wait_for_picture(s, (0, 0) + ONE_ROW, rendered(s, *status, 1))
        write_enlarged(s, ONE_ROW, None, args.scale, os.path.join(out, "gadget-one-row.png"))

        double_click(s, 50, 6)
        s.move_mouse(*AWAY)
        window = wait_for_size(s, TWO_ROW)
        wait_for_picture(s, (0, 0) + TWO_ROW, rendered(s, *status, 2), desktop)
        write_enlarged(s, TWO_ROW, window["region"], args.scale,
                       os.path.join(out, "gadget-two-row.png"))
    finally:
        s.close()


if __name__ == "__main__":
    main()
