"""The power log's chart window: opened from the gadget's menu, drawn again
at each tick, moved a day by the arrow keys, closed by Esc; a hostile tv.log
opens without harm; in an English session the same window speaks English."""

from datetime import datetime, timedelta

import harness
import shell_checks as sc
from gadget_checks import golden, wait_for_picture

TITLE = "Tavolen 電源ログ"
ENGLISH_TITLE = "Tavolen power log"
CLASS = "TavolenLogChart"
CHART = (536, 234)  # the picture in design pixels, shown one to one at 96 DPI
LAST_COLUMN = 515   # of the plot, the one that ends now
NAVY, RED, YELLOW, LIME = (0, 0, 128), (255, 0, 0), (255, 255, 0), (0, 255, 0)


def row_of(percent):
    return 16 + (100 - percent) * 2


# Where the mains band shows in the last column at any time of day: an odd
# row, which the dots of an hour mark never take. Every third hour the mark
# of 0:00, 3:00... falls in the column that ends now for three minutes.
BAND_ROW = row_of(90) + 1


def stamp(t):
    return t.strftime("%m-%d-%Y %H:%M:%S")


def chart_window(s, title=TITLE):
    return s.wait_until(lambda: s.visible_window(title), 20, "the chart window %r" % title)


def client(window):
    """The picture's place on the screen: the frame is as wide at the sides
    as at the bottom, the caption is above."""
    left, top, width, height = window["rect"]
    border = (width - CHART[0]) // 2
    return left + border, top + height - border - CHART[1]


def pixel(s, window, x, y):
    cx, cy = client(window)
    return s.pixels((cx + x, cy + y, 1, 1))[0][0]


def wait_pixels(s, window, want, what):
    s.wait_until(lambda: all(pixel(s, window, x, y) == c for (x, y), c in want.items()), 15, what)


def open_from_the_gadgets_menu(s, access_key="r", title=TITLE):
    rect = sc.gadget(s)["rect"]
    sc.activate(s, "Tavolen", sc.GADGET_CLASS)
    s.click(rect[0] + 20, rect[1] + 6, button=3)
    s.wait_until(s.open_popups, 10, "the gadget's menu")
    s.key(access_key)
    return chart_window(s, title)


def a_change_to_mains_shows_at_the_next_tick(s, window):
    s.battery.on_mains(20)
    wait_pixels(s, window, {(LAST_COLUMN, row_of(20)): RED, (LAST_COLUMN, BAND_ROW): NAVY},
                "20 % on mains at the end of the day")


def close_by_esc(s, title=TITLE):
    s.key("Escape")
    s.wait_until(lambda: not s.windows(title), 10, "the chart window to close")


def test_the_chart_follows_the_battery_and_the_arrow_keys(s):
    now = datetime.now()
    # Mains from 40 hours ago, the battery from 20 hours ago: the day before
    # ends at 90 % on mains, today's day at 60 % on the battery.
    s.write_file("tv.log", "%s,DC, 60,Logging\r\n%s,AC, 90,App Start\r\n"
                 % (stamp(now - timedelta(hours=20)), stamp(now - timedelta(hours=40))))
    s.write_file("tv.ini", "[BCONF]\r\nBLOG=True\r\n")
    s.battery.on_battery(60)
    s.start_gadget()
    window = open_from_the_gadgets_menu(s)
    assert window["class"] == CLASS, window
    assert window["exstyle"] & sc.WS_EX_TOPMOST, window
    assert not window["exstyle"] & 0x40000, "WS_EX_APPWINDOW: a taskbar button"
    assert window["rect"][2] >= CHART[0] and window["rect"][3] >= CHART[1], window
    wait_pixels(s, window, {(LAST_COLUMN, row_of(60)): YELLOW}, "today's 60 % on the battery")
    assert pixel(s, window, LAST_COLUMN, BAND_ROW) != NAVY
    s.screenshot("chart")

    # The change is logged by the next tick and drawn by it.
    a_change_to_mains_shows_at_the_next_tick(s, window)

    sc.activate(s, TITLE, CLASS)
    s.key("Left")
    wait_pixels(s, window, {(LAST_COLUMN, row_of(90)): LIME}, "the day before, at 90 % on mains")
    s.key("End")
    wait_pixels(s, window, {(LAST_COLUMN, row_of(20)): RED, (LAST_COLUMN, BAND_ROW): NAVY},
                "today again")
    s.key("Left", "Right")
    wait_pixels(s, window, {(LAST_COLUMN, BAND_ROW): NAVY}, "today after a day back and forward")
    close_by_esc(s)
    assert s.visible_window("Tavolen"), "the gadget closed with the chart"


def test_a_hostile_log_opens_without_harm(s):
    # Garbage, bad dates, another program's line, times that go back and
    # jump years, and one long line: 25,000 bytes, which stays below the size
    # at which the start sets the log aside.
    lines = [b"\x00\xff\x81\x40garbage\x1a\r\n", b"13-45-2016 99:99:99,DC, 54,Logging\r\n",
             b"02-30-2016 12:00:00,AC, 1,App Start\r\n", b"[another program] 12:00 started\r\n",
             b"05-01-2031 12:05:00,AC, 11,Logging\r\n", b"01-01-2002 00:00:05,AC, 7,App Start\r\n"]
    head = b"".join(lines)
    data = head + b"05-01-2016 12:34:56,DC, 54,Logging" + b"x" * (25000 - len(head) - 36) + b"\r\n"
    assert len(data) == 25000
    with open(s.path("tv.log"), "wb") as f:
        f.write(data)
    s.write_file("tv.ini", "[BCONF]\r\nBLOG=True\r\n")
    s.battery.on_battery(70)
    proc = s.start_gadget()
    sc.choose(s, "r")
    window = chart_window(s)
    # Only the start's own line can be read: today's 70 %.
    wait_pixels(s, window, {(LAST_COLUMN, row_of(70)): LIME}, "the start's line")
    sc.activate(s, TITLE, CLASS)
    s.key("Left", "Right", "End")
    s.settled(TITLE)
    assert proc.poll() is None, "the program ended"
    close_by_esc(s)
    sc.end_program(s, proc)


@harness.english
def test_in_english_the_chart_shows_the_empty_log_then_follows_the_battery(s):
    # Logging off and no tv.log: the chart has only the empty log's line.
    s.battery.on_battery(60)
    s.start_gadget()
    window = open_from_the_gadgets_menu(s, "h", ENGLISH_TITLE)
    assert window["class"] == CLASS, window
    wait_for_picture(s, client(window) + CHART, golden("chart_empty_en"),
                     what="the golden chart_empty_en")
    # Logging switched on ("Keep a Power &Log"): its first line, then the
    # change, each drawn by the next tick.
    sc.choose(s, "l")
    wait_pixels(s, window, {(LAST_COLUMN, row_of(60)): YELLOW}, "the log's first line, 60 % on the battery")
    a_change_to_mains_shows_at_the_next_tick(s, window)
    sc.activate(s, ENGLISH_TITLE, CLASS)
    close_by_esc(s, ENGLISH_TITLE)


harness.main(globals())
