"""The tray mode, the drag with its edge snap, the pinned position, the
opacity levels and the Win+N hot key, driven with real keys and mouse, and
what the End command leaves in tv.ini."""

import os
import signal
import subprocess
import time

import harness
import shell_checks as sc

ZYOU = "タスクトレイにしまう(&T)"
HOKO = "表示位置を固定する(&H)"
LAYER_50 = "50.0%(&5)"
AGING_TITLE = "Tavolen - バッテリー老化率の設定"


def tray_click(s, button=1):
    """A real click on the program's icon in Wine's tray window; without that
    window, the callback the shell would post for a left click."""
    point = sc.tray_icon_point(s)
    if point:
        s.click(*point, button=button)
    else:
        assert button == 1, "no tray window to right-click in"
        sc.post(s, sc.MENU_WINDOW, "*", sc.TRAY_CALLBACK, 1, sc.WM_LBUTTONUP)
    return point


def gadget_shown(s):
    return sc.gadget(s)["visible"]


def test_tray_mode_hides_the_gadget_until_the_icon_is_clicked(s):
    s.battery.on_battery(percent=80)
    s.start_gadget()
    # Into the tray by the access key, out by a left click on the icon.
    sc.choose(s, "t")
    s.wait_until(lambda: not gadget_shown(s), 10, "the gadget to hide")
    point = sc.tray_icon_point(s)
    assert point, "the tray window did not appear with the icon"
    s.screenshot("tray-icon", (0, 0, 200, 60))
    tray_click(s)
    s.wait_until(lambda: gadget_shown(s), 10, "the gadget back after the click")
    s.wait_until(lambda: not sc.tray_icon_point(s), 10, "the icon to go")
    assert not sc.marks(s)[ZYOU]

    # Into the tray by the arrow keys; a right click on the icon opens the
    # menu at the mouse.
    sc.choose(s, "Down", "Return")
    s.wait_until(lambda: not gadget_shown(s), 10, "the gadget to hide again")
    point = tray_click(s, button=3)
    popup = s.wait_until(s.open_popups, 10, "the menu from the icon")[0]
    assert tuple(popup["rect"][:2]) == point, popup
    s.click(600, 600)  # outside: the menu closes without a choice
    s.wait_until(lambda: not s.open_popups(), 10, "the menu to close")
    tray_click(s)
    s.wait_until(lambda: gadget_shown(s), 10, "the gadget back")


def test_icon_ignores_clicks_while_a_dialog_is_open(s):
    s.start_gadget()
    sc.choose(s, "b")
    dialog = sc.wait_dialog(s, AGING_TITLE)
    # The keyboard menu still works while the dialog is open.
    sc.choose(s, "t")
    s.wait_until(lambda: not gadget_shown(s), 10, "the gadget to hide")
    tray_click(s)
    time.sleep(1.5)
    assert not gadget_shown(s), "the icon restored the gadget while a dialog was open"

    sc.activate(s, AGING_TITLE, sc.DIALOG_CLASS, point=(dialog["rect"][0] + 40, dialog["rect"][1] + 8))
    s.key("Escape")
    s.wait_until(lambda: not sc.dialogs(s, AGING_TITLE), 10, "the dialog to close")
    tray_click(s)
    s.wait_until(lambda: gadget_shown(s), 10, "the gadget back after the dialog closed")


def test_drag_snaps_to_the_edges_and_pinned_gadget_stays(s):
    proc = s.start_gadget()
    grab = (51, 6)
    drops = [  # mouse released at, gadget left top after the snap
        ((351, 206), (300, 200)),
        ((1000, 306), (harness.SCREEN[0] - 102, 300)),  # 25 pixels past the right edge
        ((30, 406), (0, 400)),                          # 21 pixels past the left edge
    ]
    for drop, expected in drops:
        s.drag(grab, drop)
        s.wait_until(lambda: tuple(sc.gadget(s)["rect"][:2]) == expected, 10,
                     "the gadget at %s after a drop at %s: %s" % (expected, drop, sc.gadget(s)["rect"]))
        left, top = expected
        grab = (left + 51, top + 6)

    # The access key H is shared with two other items; from the bottom the
    # arrows pass End, Ver, OfSite, the chart, LogOpen, ReadmeOpen, FS and
    # the start-with-Windows item to reach it.
    sc.choose(s, *["Up"] * 9, "Return")
    assert sc.marks(s)[HOKO]
    s.drag(grab, (500, 500))
    time.sleep(1)
    assert tuple(sc.gadget(s)["rect"][:2]) == (0, 400), "a pinned gadget moved: %s" % sc.gadget(s)

    sc.choose(s, "c", "5")
    sc.end_program(s, proc)
    saved = sc.ini(s)
    assert (saved["POINT"]["LEFT"], saved["POINT"]["TOP"]) == (b"0", b"%d" % (400 * sc.TWIPS)), saved
    assert saved["FCONF"]["SIZEFIX"] == b"True" and saved["FCONF"]["LAYERLV"] == b"4", saved
    assert saved["TRAY"]["IN"] == b"False", saved

    # The next start puts the gadget there, pinned and half transparent.
    s.start_gadget()
    window = sc.gadget(s)
    assert window["rect"][:2] == [0, 400] and window["layered"]["alpha"] == 127, window
    assert sc.marks(s)[HOKO]


def test_second_start_brings_the_gadget_back_from_the_tray(s):
    first = s.start_gadget()
    sc.choose(s, "t")
    s.wait_until(lambda: not gadget_shown(s), 10, "the gadget to hide")
    assert sc.tray_icon_point(s), "no tray icon"
    second = s.start(s.options.gadget)
    s.wait_exit(second, 30)
    s.wait_until(lambda: gadget_shown(s), 10, "the gadget back after a second start")
    s.wait_until(lambda: not sc.tray_icon_point(s), 10, "the icon to go")
    assert first.poll() is None, "the running gadget ended"
    assert len([w for w in s.windows("Tavolen") if w["class"] == sc.GADGET_CLASS]) == 1
    assert not sc.marks(s)[ZYOU]


def x_opacity(s):
    xid = s.x_window("Tavolen")
    out = subprocess.run(["xprop", "-id", xid, "_NET_WM_WINDOW_OPACITY"], env=s.env,
                         capture_output=True, text=True).stdout
    return int(out.split("=")[1]) if "=" in out else None


def test_transparency_levels_set_the_window_alpha(s):
    s.start_gadget()
    assert sc.gadget(s)["layered"] is None
    sc.choose(s, "c", "5")
    s.wait_until(lambda: sc.gadget(s)["layered"], 10, "a layered gadget")
    window = sc.gadget(s)
    assert window["layered"] == {"alpha": 127, "flags": 2}, window  # LWA_ALPHA
    # The style is set to layered alone; the system keeps the topmost bit.
    assert window["exstyle"] & ~sc.WS_EX_TOPMOST == sc.WS_EX_LAYERED, hex(window["exstyle"])
    assert window["topmost"], window
    if subprocess.run(["which", "xprop"], capture_output=True).returncode == 0:
        assert x_opacity(s) == 127 * 0xFFFFFFFF // 255
    assert sc.marks(s)[LAYER_50]
    s.screenshot("half-transparent", (0, 0, 120, 30))

    sc.choose(s, "c", "1")
    s.wait_until(lambda: not sc.gadget(s)["exstyle"] & sc.WS_EX_LAYERED, 10, "the layered style gone")
    assert sc.gadget(s)["layered"] is None


def test_win_n_opens_notepad_also_in_tray_mode(s):
    proc = s.start_gadget()
    notepads = lambda: sc.session_processes(s, "notepad.exe")
    try:
        # Real key presses: the wineserver hands Win+N to the registration
        # from whichever Wine window has the keyboard, so a registration that
        # fails (or is never made) fails here.
        sc.activate(s, "Tavolen", sc.GADGET_CLASS)
        s.key("n", hold=("super",))
        s.wait_until(notepads, 20, "notepad from a real Win+N")
        first = notepads()
        assert len(first) == 1, first
        with open("/proc/%d/cmdline" % first[0], "rb") as f:
            program = f.read().split(b"\0")[0].decode().lower()
        assert program == "c:\\windows\\system32\\notepad.exe", program

        sc.choose(s, "t")
        s.wait_until(lambda: not gadget_shown(s), 10, "the gadget in the tray")
        s.key("n", hold=("super",))
        s.wait_until(lambda: len(notepads()) == 2, 20, "a second notepad in tray mode")
    finally:
        for pid in notepads():
            os.kill(pid, signal.SIGKILL)

    s.post_close("Tavolen")
    s.wait_exit(proc)
    for name in ("HOTKEY1", "HOTKEY3", "HOTKEY4"):
        assert sc.probe3(s, "atom", name)["atom"] == 0, "%s was left behind" % name


harness.main(globals())
