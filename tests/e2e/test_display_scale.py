"""The gadget at high display scales under Wine: every design pixel becomes a
whole S x S block, S = max(1, (dpi + 48) // 96); the window, its region, the
drag, the edge snap, the saved position, the aging dialog and a change of DPI
all follow."""

import harness
import shell_checks as sc
from gadget_checks import double_click, rendered, render_args, shown_tooltip, wait_for_picture, wait_for_size

AWAY = (600, 500)
AGING_TITLE = "Tavolen - バッテリー老化率の設定"
# The aging dialog's inside and its OK button as designed, in twips.
AGING_CLIENT = (3900, 1935)
AGING_OK = (495, 1440, 1260, 310)
AGING_LABEL_HEIGHT = 735


def scale(dpi):
    return max(1, (dpi + 48) // 96)


def sized(size, k):
    return size[0] * k, size[1] * k


def upscale(picture, k):
    """Each pixel of the picture as a k x k block."""
    return [[p for p in row for _ in range(k)] for row in picture for _ in range(k)]


def design_region(k):
    """The two-row view's region at scale k: every row at full width but the
    last one, which loses its end pixels."""
    return [[0, 0, 102 * k, 22 * k], [k, 22 * k, 100 * k, k]]


def px(twips, dpi):
    return twips * dpi / 1440


def start(s):
    """Starts the gadget on battery; returns the process and the status as
    the renderer takes it."""
    s.battery.on_battery(percent=54, minutes_left=83)
    proc = s.start_gadget()
    return proc, render_args(s.power_status())


def views_are_whole_blocks_of_the_design(s, dpi):
    k = scale(dpi)
    one, two = sized((102, 12), k), sized((102, 23), k)
    desktop = s.pixels((0, 0) + two)
    status = start(s)[1]
    window = sc.gadget(s)
    assert window["rect"] == [0, 0, *one], "one-row view at %d DPI: %r" % (dpi, window["rect"])
    wait_for_picture(s, (0, 0) + one, upscale(rendered(s, *status, 1), k),
                     what="the one-row view in %dx%d blocks" % (k, k))
    s.screenshot("one-row", (0, 0, one[0] + 20, two[1] + 20))

    double_click(s, one[0] // 2, one[1] // 2)
    s.move_mouse(*AWAY)
    window = wait_for_size(s, two)
    assert window["region"] and window["region"]["rects"] == design_region(k), window["region"]
    wait_for_picture(s, (0, 0) + two, upscale(rendered(s, *status, 2), k), desktop,
                     what="the two-row view in %dx%d blocks" % (k, k))
    s.screenshot("two-row", (0, 0, two[0] + 20, two[1] + 20))

    # The tip covers the gadget in its blocks: the second row, below the
    # design's 23 pixels, shows the status sentence too.
    s.move_mouse(50 * k, 20 * k)
    tip = s.wait_until(lambda: shown_tooltip(s, window["pid"]), 10, "the tooltip over the second row")
    assert tip["text"].startswith("バッテリー使用中: 54% "), tip


def drag_follows_the_mouse_and_snaps_flush(s, dpi):
    w, h = sized((102, 12), scale(dpi))
    start(s)
    drops = [  # where the mouse delta takes the gadget, where it ends
        ((300, 200), (300, 200)),
        ((900, 300), (harness.SCREEN[0] - w, 300)),  # past the right edge
    ]
    for target, expected in drops:
        # Grabbed in the middle of the window as it is, so that a wrong size
        # shows as a wrong place rather than as a drag that never started.
        left, top, width, height = sc.gadget(s)["rect"]
        grab = (left + width // 2, top + height // 2)
        s.drag(grab, (grab[0] + target[0] - left, grab[1] + target[1] - top))
        s.wait_until(lambda: tuple(sc.gadget(s)["rect"][:2]) == expected, 10,
                     "the gadget at %s: %s" % (expected, sc.gadget(s)["rect"]))
    assert sc.gadget(s)["rect"][2:] == [w, h], sc.gadget(s)


def aging_dialog_is_laid_out_at_the_dpi(s, dpi):
    start(s)
    sc.choose(s, "b")
    dialog = sc.wait_dialog(s, AGING_TITLE)
    s.screenshot("aging-dialog", dialog["rect"])
    found = sc.controls(s, dialog)
    label = [c for c in found["controls"] if c["class"].lower() == "static"][0]
    # The prompt's label grows to hold its lines, at 96 DPI too, and pushes
    # what lies below it down by as much; everything else is the design's.
    grown = label["rect"][3] - px(AGING_LABEL_HEIGHT, dpi)
    cx, cy, cw, ch = found["client"]
    assert abs(cw - px(AGING_CLIENT[0], dpi)) <= 1 and abs(ch - grown - px(AGING_CLIENT[1], dpi)) <= 1, \
        "client %dx%d with the label %.1f taller, designed %.1fx%.1f" % (
            cw, ch, grown, px(AGING_CLIENT[0], dpi), px(AGING_CLIENT[1], dpi))
    ok = sc.control(s, dialog, "Button", "OK")["rect"]
    ok = (ok[0] - cx, ok[1] - cy - grown, ok[2], ok[3])
    assert all(abs(a - px(t, dpi)) <= 1 for a, t in zip(ok, AGING_OK)), \
        (ok, [px(t, dpi) for t in AGING_OK])

    # The prompt is whole: four lines or more of ink, the last one ending
    # above the label's bottom edge, and the label above the edit box.
    x, y, w, h = label["rect"]
    assert cx <= x and x + w <= cx + cw and y + h <= sc.control(s, dialog, "Edit")["rect"][1], label
    runs = sc.ink_runs(s.pixels((x, y, w, h)))
    assert len(runs) >= 4 and runs[-1][1] < h, runs


def saved_twips_place_the_gadget_at_the_dpi(s, dpi):
    # 6150 and 5580 twips at 192 DPI are 820 and 744 pixels: flush with the
    # bottom-right corner of the 1024 x 768 screen.
    w, h = sized((102, 12), scale(dpi))
    s.write_file("tv.ini", "[POINT]\nLEFT=6150\nTOP=5580\n")
    proc = start(s)[0]
    assert sc.gadget(s)["rect"] == [harness.SCREEN[0] - w, harness.SCREEN[1] - h, w, h], sc.gadget(s)
    sc.end_program(s, proc)
    saved = sc.ini(s)["POINT"]
    assert (saved["LEFT"], saved["TOP"]) == (b"6150", b"5580"), saved


def dpi_changed(s, dpi, left, top, size):
    """WM_DPICHANGED as the system sends it on a move to a monitor of that
    DPI. The suggested size is off on purpose: the gadget keeps its own."""
    hwnd = sc.gadget(s)["hwnd"]
    answer = s.probe("dpichanged", hwnd, dpi, left, top, left + size[0] + 7, top + size[1] + 5)
    assert answer.get("sent"), answer
    harness.log("WM_DPICHANGED for %d DPI handled in the gadget's process:" % dpi, answer)


def test_dpi_change_rescales_the_gadget_in_whole_blocks(s):
    status = start(s)[1]
    for dpi, left in ((96, 300), (192, 400), (288, 500)):
        k = scale(dpi)
        one = sized((102, 12), k)
        dpi_changed(s, dpi, left, 200, one)
        window = wait_for_size(s, one)
        assert window["rect"][:2] == [left, 200], window
        wait_for_picture(s, (left, 200) + one, upscale(rendered(s, *status, 1), k),
                         what="the one-row view in %dx%d blocks after a change to %d DPI" % (k, k, dpi))
    s.screenshot("at-288-dpi", (500, 200, 330, 60))

    # The two-row view at the new scale, with its region re-applied.
    two = sized((102, 23), 3)
    desktop = s.pixels((500, 200) + two)
    double_click(s, 500 + 153, 200 + 18)
    s.move_mouse(*AWAY)
    window = wait_for_size(s, two)
    assert window["region"] and window["region"]["rects"] == design_region(3), window["region"]
    wait_for_picture(s, (500, 200) + two, upscale(rendered(s, *status, 2), 3), desktop,
                     what="the two-row view in 3x3 blocks")


test_dpi_change_rescales_the_gadget_in_whole_blocks.dpi = 192

for _dpi in (144, 192):
    for _check in (views_are_whole_blocks_of_the_design, drag_follows_the_mouse_and_snaps_flush,
                   aging_dialog_is_laid_out_at_the_dpi):
        _test = harness.at_dpi(_dpi, _check)
        globals()["test_" + _test.__name__] = _test
_test = harness.at_dpi(192, saved_twips_place_the_gadget_at_the_dpi)
globals()["test_" + _test.__name__] = _test

harness.main(globals())
