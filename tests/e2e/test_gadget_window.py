"""The gadget window: how it appears, where it starts, a second start, and
the end of the program on a close request."""

import harness

TWIPS = 15  # per pixel at 96 dots per inch, Wine's default


def gadget_processes(s):
    return {w["pid"] for w in s.windows("Tavolen") if w["visible"]}


def test_gadget_is_a_topmost_tool_window(s):
    s.battery.on_battery(percent=76, minutes_left=83)
    s.start_gadget()
    window = s.visible_window("Tavolen")
    assert window["toolwindow"] and not window["appwindow"], window
    assert window["topmost"], "the gadget is not topmost: %r" % window
    assert window["rect"] == [0, 0, 102, 12], window
    s.screenshot("gadget", (0, 0, 120, 30))


def test_saved_position_is_kept_on_screen_and_reset_off_screen(s):
    screen_w = harness.SCREEN[0] * TWIPS
    cases = [
        ((-300, 300), (0, 0)),
        ((1500, 750), (100, 50)),
        ((screen_w - TWIPS, 0), (harness.SCREEN[0] - 1, 0)),  # corner on screen, body off it
        ((screen_w, 0), (0, 0)),                              # one twip past the last one
    ]
    for (left, top), expected in cases:
        s.write_file("tv.ini", "[POINT]\nLEFT=%d\nTOP=%d\n" % (left, top))
        proc = s.start_gadget()
        rect = s.visible_window("Tavolen")["rect"]
        assert tuple(rect[:2]) == expected, "saved %s: window at %s" % ((left, top), rect)
        s.post_close("Tavolen")
        s.wait_exit(proc)


def test_second_start_ends_and_leaves_one_gadget(s):
    first = s.start_gadget()
    owner = gadget_processes(s)
    before = {name: open(s.path(name), "rb").read() for name in s.files()}

    second = s.start(s.options.gadget)
    s.wait_exit(second, 30)

    assert first.poll() is None, "the running gadget ended"
    assert gadget_processes(s) == owner
    assert len(s.windows("Tavolen Menu Window")) == 1
    after = {name: open(s.path(name), "rb").read() for name in s.files()}
    assert after == before, "the second start touched the working directory"


def test_close_request_ends_the_program_and_writes_settings(s):
    proc = s.start_gadget()
    assert "tv.ini" not in s.files()
    assert s.post_close("Tavolen")["posted"]
    s.wait_exit(proc)
    ini = s.read_file("tv.ini")
    for section in ("[POINT]", "[USER]", "[TRAY]", "[BCONF]", "[FCONF]"):
        assert section in ini, ini
    assert s.windows("Tavolen") == [] and s.windows("Tavolen Menu Window") == []


def test_start_in_tray_mode_shows_the_icon_and_hides_the_gadget(s):
    s.write_file("tv.ini", "[TRAY]\nIN=True\n")
    proc = s.start_gadget(wait=False)
    s.wait_until(s.tray_icon_shown, 60, "the tray icon")
    assert s.visible_window("Tavolen") is None
    assert [w["visible"] for w in s.windows("Tavolen")] == [False]
    s.post_close("Tavolen")
    s.wait_exit(proc)
    s.wait_until(lambda: not s.tray_icon_shown(), 10, "the tray icon to go")


harness.main(globals())
