"""The gadget used from the keyboard alone: the menu keys open the command
menu at the gadget, the arrow keys move it and Enter switches its view."""

import time

import harness
import shell_checks as sc

AGING_TITLE = "Tavolen - バッテリー老化率の設定"
HOKO = "表示位置を固定する(&H)"
START = (300, 200)  # pixels; tv.ini keeps twips
ONE_ROW_HEIGHT, TWO_ROW_HEIGHT = 12, 23


def start_at(s, left, top):
    s.write_file("tv.ini", "[POINT]\nLEFT=%d\nTOP=%d\n" % (left * sc.TWIPS, top * sc.TWIPS))
    proc = s.start_gadget()
    keyboard_to_gadget(s)
    return proc


def keyboard_to_gadget(s):
    sc.activate(s, "Tavolen", sc.GADGET_CLASS)


def place(s):
    return tuple(sc.gadget(s)["rect"][:2])


def height(s):
    return sc.gadget(s)["rect"][3]


def wait_place(s, expected, what):
    s.wait_until(lambda: place(s) == expected, 10, "the gadget at %s after %s: %s" % (expected, what, place(s)))


def test_menu_keys_open_the_menu_at_the_gadget_and_the_mouse_at_the_cursor(s):
    start_at(s, *START)
    for key, hold in (("Menu", ()), ("F10", ("shift",))):
        s.move_mouse(700, 500)
        s.key(key, hold=hold)
        popup = s.wait_until(s.open_popups, 10, "the menu on %s+%s" % (hold, key))[0]
        assert tuple(popup["rect"][:2]) == START, (key, popup["rect"])
        s.key("Escape")
        s.wait_until(lambda: not s.open_popups(), 10, "the menu to close")
    s.click(330, 205, button=3)
    popup = s.wait_until(s.open_popups, 10, "the menu on a right click")[0]
    assert tuple(popup["rect"][:2]) == (330, 205), popup["rect"]
    s.key("Escape")
    s.wait_until(lambda: not s.open_popups(), 10, "the menu to close")


def test_arrow_keys_move_the_gadget_and_the_release_snaps_it(s):
    proc = start_at(s, *START)
    s.move_mouse(700, 500)
    steps = [  # key, modifiers held, place after it
        ("Right", (), (301, 200)),
        ("Left", ("shift",), (291, 200)),
        ("Down", (), (291, 201)),
        ("Up", ("shift",), (291, 191)),
    ]
    for key, hold, expected in steps:
        s.key(key, hold=hold)
        wait_place(s, expected, "%s+%s" % (hold, key))

    # Held down, the key repeats and carries the gadget past the left edge,
    # but never wholly off the screen: one pixel of it stays there, where the
    # keys still reach it. Only the release drops it, flush with the edge.
    s.xdotool("keydown", "shift")
    s.xdotool("keydown", "Left")
    try:
        s.wait_until(lambda: place(s)[0] == -101, 20, "the repeating key to carry the gadget to its last pixel")
        time.sleep(0.5)
        assert place(s)[0] == -101, "the key carried the gadget wholly off the screen: %s" % (place(s),)
    finally:
        s.xdotool("keyup", "Left")
        s.xdotool("keyup", "shift")
    wait_place(s, (0, 191), "the release past the left edge")

    # Pinned, it stays (nine Up arrows from the bottom reach HoKo).
    sc.choose(s, *["Up"] * 9, "Return")
    assert sc.marks(s)[HOKO]
    keyboard_to_gadget(s)
    s.key("Right", "Down")
    s.key("Right", hold=("shift",))
    time.sleep(1)
    assert place(s) == (0, 191), "a pinned gadget moved: %s" % (place(s),)
    sc.end_program(s, proc)
    saved = sc.ini(s)["POINT"]
    assert (saved["LEFT"], saved["TOP"]) == (b"0", b"%d" % (191 * sc.TWIPS)), saved


def test_enter_switches_the_view_but_not_an_enter_that_closed_a_dialog(s):
    s.battery.on_mains(percent=80)
    start_at(s, *START)
    assert height(s) == ONE_ROW_HEIGHT
    s.key("Return")
    s.wait_until(lambda: height(s) == TWO_ROW_HEIGHT, 10, "the two-row view on Enter")
    s.key("Return")
    s.wait_until(lambda: height(s) == ONE_ROW_HEIGHT, 10, "the one-row view on Enter")

    # The Enter that commits the aging rate goes down in the dialog and comes
    # up over the gadget, and held down it repeats there; the Enter that
    # chooses a menu item comes up over the gadget too.
    # Each repeat switching the view could end where it started, so the view
    # is watched while the key is held.
    closings = [
        ("Enter in the aging-rate dialog", lambda: s.key("Return") or []),
        ("Enter held in the aging-rate dialog", lambda: hold_key(s, "Return", watch=lambda: height(s))),
    ]
    for what, press in closings:
        sc.choose(s, "b")
        sc.wait_dialog(s, AGING_TITLE)
        seen = press()
        s.wait_until(lambda: not sc.dialogs(s, AGING_TITLE), 10, "the dialog to close after %s" % what)
        time.sleep(1)
        seen.append(height(s))
        assert set(seen) == {ONE_ROW_HEIGHT}, "the view changed after %s: heights %s" % (what, seen)
    sc.choose(s, "c", "Return")  # transparency 100.0%
    time.sleep(1)
    assert height(s) == ONE_ROW_HEIGHT, "the view changed after Enter in the menu"

    # The gadget has the keyboard again: its own Enter still switches.
    s.key("Return")
    s.wait_until(lambda: height(s) == TWO_ROW_HEIGHT, 10, "the two-row view on the next Enter")


def hold_key(s, key, seconds=2, watch=None):
    """Holds a key down long enough for the keyboard to repeat it; returns
    what watch() answered again and again meanwhile."""
    seen = []
    s.xdotool("keydown", key)
    try:
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if watch:
                seen.append(watch())
            time.sleep(0.05)
    finally:
        s.xdotool("keyup", key)
    return seen


harness.main(globals())
