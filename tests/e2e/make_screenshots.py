"""Writes the read-me pictures of the gadget from real screenshots under Wine:
docs/gadget-one-row.png and docs/gadget-two-row.png, enlarged with
nearest-neighbour scaling, the cut corners of the two-row view transparent,
and docs/gadget-scales.png, the two-row view at a display scale of 100 %
beside the one at 200 % (192 DPI), pixel for pixel as on the screen, then
enlarged three times; docs/command-menus.png, the command menu as it
opens in a Japanese session beside the one in an English session, at its
own size; and docs/log-chart.png, the power log's chart window over a day
of the log, as on the screen.

    python3 tests/e2e/make_screenshots.py --gadget BUILD/Tavolen.exe \
        --probe BUILD/tests/e2e/tvprobe.exe [--out DIR] [--scale N] [--only gadget|menus]

Each picture is taken only once the screen equals the program's renderer for
the same power status, so it never shows a half-drawn gadget."""

import argparse
import os
import signal
import subprocess
import sys

from datetime import datetime, timedelta

import harness
import shell_checks as sc
from gadget_checks import (ONE_ROW, ROOT, TWO_ROW, double_click, render_args, rendered,
                           wait_for_picture, wait_for_size)

AWAY = (600, 500)


def inside(region, x, y):
    if not region:
        return True
    return any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in region["rects"])


def rgba(s, size, region):
    """The window's pixels as rows of RGBA, clear outside its region."""
    w, h = size
    return [[tuple(rgb) + ((255,) if inside(region, x, y) else (0,)) for x, rgb in enumerate(row)]
            for y, row in enumerate(s.pixels((0, 0, w, h)))]


def write_rows(rows, scale, out):
    h, w = len(rows), len(rows[0])
    raw = b"".join(bytes(p) for row in rows for p in row)
    subprocess.run(["convert", "-size", "%dx%d" % (w, h), "-depth", "8", "rgba:-",
                    "-scale", "%d%%" % (scale * 100), "-strip", out],
                   input=raw, check=True)
    harness.log("wrote", out)


def write_enlarged(s, size, region, scale, out):
    write_rows(rgba(s, size, region), scale, out)


def side_by_side(left, right, gap):
    """left and right on one clear canvas, their bottoms level."""
    h = max(len(left), len(right))
    clear = (0, 0, 0, 0)
    canvas = [[clear] * (len(left[0]) + gap + len(right[0])) for _ in range(h)]
    for rows, x0 in ((left, 0), (right, len(left[0]) + gap)):
        for y, row in enumerate(rows):
            canvas[h - len(rows) + y][x0:x0 + len(row)] = row
    return canvas


def two_row_view(options, name, dpi, percent):
    """The two-row view at the DPI, once it equals the renderer's picture in
    whole blocks; returns its RGBA rows."""
    k = max(1, (dpi + 48) // 96)
    s = harness.Session(options, name, dpi)
    try:
        size = (TWO_ROW[0] * k, TWO_ROW[1] * k)
        s.battery.on_battery(percent=percent, minutes_left=83)
        desktop = s.pixels((0, 0) + size)
        s.start_gadget()
        status = render_args(s.power_status())
        double_click(s, 50 * k, 6 * k)
        s.move_mouse(*AWAY)
        window = wait_for_size(s, size)
        picture = [[p for p in row for _ in range(k)] for row in rendered(s, *status, 2) for _ in range(k)]
        wait_for_picture(s, (0, 0) + size, picture, desktop)
        return rgba(s, size, window["region"])
    finally:
        s.close()


def command_menu(options, name, locale):
    """The command menu opened from the keyboard at the gadget, in a session
    of that locale; returns its RGBA rows."""
    s = harness.Session(options, name, locale=locale)
    try:
        s.battery.on_battery(percent=76, minutes_left=83)
        s.start_gadget()
        s.click_into("Tavolen", 20, 6)
        s.key("Menu")
        menu = s.wait_until(s.open_popups, 10, "the command menu")[0]
        # The menu opens at the gadget's top-left corner, over it.
        x, y, w, h = menu["rect"]
        return [[tuple(p) + (255,) for p in row] for row in s.pixels((x, y, w, h))]
    finally:
        s.close()


# A day of the log, newest first, in hours before now: a night off, the
# morning on mains, the day on the battery with a short charge at noon.
CHART_DAY = [(0.5, "DC", 64, "Logging"), (2.5, "DC", 71, "Logging"), (3.2, "AC", 66, "Logging"),
             (4.0, "DC", 80, "Logging"), (6.0, "DC", 93, "Logging"), (7.5, "DC", 100, "Logging"),
             (9.0, "AC", 100, "Logging"), (10.5, "AC", 68, "App Start"), (17.0, "DC", 35, "App End"),
             (19.0, "DC", 52, "Logging"), (21.0, "DC", 70, "Logging"), (23.5, "AC", 95, "App Start")]


def log_chart(options, out):
    """The chart window over CHART_DAY, once its last column shows the
    charge the gadget logged at its start."""
    s = harness.Session(options, "readme-chart")
    try:
        now = datetime.now()
        s.write_file("tv.log", "".join("%s,%s, %d,%s\r\n" % (
            (now - timedelta(hours=h)).strftime("%m-%d-%Y %H:%M:%S"), ac, per, event)
            for h, ac, per, event in CHART_DAY))
        s.write_file("tv.ini", "[BCONF]\r\nBLOG=True\r\n")
        s.battery.on_battery(percent=62, minutes_left=83)
        s.start_gadget()
        sc.choose(s, "r")
        window = s.wait_until(lambda: s.visible_window("Tavolen 電源ログ"), 20, "the chart window")
        x, y, w, h = window["rect"]
        border = (w - 536) // 2
        last = (x + border + 515, y + h - border - 234 + 16 + (100 - 62) * 2, 1, 1)
        s.move_mouse(*AWAY)
        s.wait_until(lambda: s.pixels(last)[0][0] == (0, 255, 0), 15, "the chart's last column")
        write_rows([[tuple(p) + (255,) for p in row] for row in s.pixels((x, y, w, h))], 1,
                   os.path.join(out, "log-chart.png"))
    finally:
        s.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--gadget", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    parser.add_argument("--scale", type=int, default=6)
    parser.add_argument("--only", choices=("gadget", "menus", "chart"), help="take only these pictures")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    artifacts = os.path.join(os.path.dirname(os.path.abspath(args.probe)), "artifacts")
    options = harness.parse_options(["--gadget", os.path.abspath(args.gadget),
                                     "--probe", os.path.abspath(args.probe),
                                     "--artifacts", artifacts])
    harness.enter_private_mounts()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    os.makedirs(out, exist_ok=True)
    if args.only in (None, "menus"):
        japanese = command_menu(options, "readme-menu-ja", harness.JAPANESE)
        english = command_menu(options, "readme-menu-en", harness.ENGLISH)
        write_rows(side_by_side(japanese, english, 16), 1, os.path.join(out, "command-menus.png"))
    if args.only in (None, "chart"):
        log_chart(options, out)
    if args.only in ("menus", "chart"):
        return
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
    at_100 = two_row_view(options, "readme-100", 96, 76)
    at_200 = two_row_view(options, "readme-200", 192, 76)
    write_rows(side_by_side(at_100, at_200, 16), 3, os.path.join(out, "gadget-scales.png"))


if __name__ == "__main__":
    main()
