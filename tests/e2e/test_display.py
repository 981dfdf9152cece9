"""What the gadget shows under Wine: the same pixels as the program's renderer
over the fake platform, in both views, following the battery; and the
status sentence in the tooltip."""

import harness
from gadget_checks import (ONE_ROW, TWO_ROW, double_click, gadget, golden, render_args, rendered,
                           shown_tooltip, wait_for_picture, wait_for_size)

AWAY = (600, 500)  # a point of the bare desktop, far from the gadget and its tip


def test_screen_matches_the_renderer_in_both_views_and_follows_the_charge(s):
    s.battery.on_battery(percent=54, minutes_left=83)
    desktop = s.pixels((0, 0) + TWO_ROW)
    s.start_gadget()
    ac, per, left = render_args(s.power_status())
    assert (ac, per) == (0, 54) and left > 0, (ac, per, left)
    assert gadget(s)["rect"] == [0, 0, 102, 12]
    wait_for_picture(s, (0, 0) + ONE_ROW, rendered(s, ac, per, left, 1), what="the one-row view")
    s.screenshot("one-row", (0, 0, 130, 40))

    double_click(s, 50, 6)
    s.move_mouse(*AWAY)
    window = wait_for_size(s, TWO_ROW)
    # The region keeps every row at full width but the last, which loses its
    # two end pixels: the cut corners must show the desktop, not the frame.
    assert window["region"] and window["region"]["rects"] == [[0, 0, 102, 22], [1, 22, 100, 1]], \
        window["region"]
    two_row = (0, 0) + TWO_ROW
    expected = rendered(s, ac, per, left, 2)
    wait_for_picture(s, two_row, expected, desktop, what="the two-row view")
    s.screenshot("two-row", (0, 0, 130, 40))

    s.battery.set(percent=53)
    ac, per, left = render_args(s.power_status())
    assert per == 53
    wait_for_picture(s, two_row, rendered(s, ac, per, left, 2), desktop, timeout=10,
                     what="the charge of 53 %")

    double_click(s, 50, 6)
    s.move_mouse(*AWAY)
    wait_for_size(s, ONE_ROW)
    wait_for_picture(s, (0, 0) + ONE_ROW, rendered(s, ac, per, left, 1), what="the one-row view again")


def test_screen_matches_the_committed_pictures_at_half_charge(s):
    # The goldens were drawn for 50 % on battery; the time left does not
    # change the picture.
    s.battery.on_battery(percent=50, minutes_left=83)
    desktop = s.pixels((0, 0) + TWO_ROW)
    s.start_gadget()
    assert render_args(s.power_status())[:2] == (0, 50)
    wait_for_picture(s, (0, 0) + ONE_ROW, golden("dc_50_one_row"), what="the golden dc_50_one_row")
    double_click(s, 50, 6)
    s.move_mouse(*AWAY)
    wait_for_size(s, TWO_ROW)
    wait_for_picture(s, (0, 0) + TWO_ROW, golden("dc_50"), desktop, what="the golden dc_50")


def tip_sentence(status):
    left = status["lifetime"]
    return "バッテリー使用中: %d%% (残り時間 %d:%02d)" % (status["percent"], left // 3600,
                                                   left % 3600 // 60)


def test_hovering_shows_the_status_sentence_over_either_row(s):
    s.battery.on_battery(percent=54, minutes_left=83)
    desktop = s.pixels((0, 0) + TWO_ROW)
    s.start_gadget()
    pid = gadget(s)["pid"]
    status = s.power_status()

    s.move_mouse(50, 6)
    tip = s.wait_until(lambda: shown_tooltip(s, pid), 10, "the tooltip over the first row")
    assert tip["text"] == tip_sentence(status), tip
    x, y, w, h = tip["rect"]
    s.screenshot("tooltip", (0, 0, max(x + w, 102) + 10, max(y + h, 23) + 10))

    s.move_mouse(*AWAY)
    s.wait_until(lambda: not shown_tooltip(s, pid), 10, "the tooltip to hide")
    double_click(s, 50, 6)
    s.move_mouse(*AWAY)
    wait_for_size(s, TWO_ROW)
    s.battery.set(percent=53)
    status = s.power_status()
    wait_for_picture(s, (0, 0) + TWO_ROW, rendered(s, *render_args(status), 2), desktop,
                     what="the charge of 53 %")

    # The tool rectangle follows the view, and the sentence the charge.
    s.move_mouse(50, 18)
    tip = s.wait_until(lambda: shown_tooltip(s, pid), 10, "the tooltip over the second row")
    assert tip["text"] == tip_sentence(status), tip


harness.main(globals())
