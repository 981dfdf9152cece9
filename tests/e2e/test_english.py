"""The program in an English session (LANG and LC_ALL en_US.UTF-8): the
menu read in its process, the tooltip, the low-battery notice and both
dialogs speak English, and every text shows whole at 100, 150 and 200 %."""

import time

import harness
import shell_checks as sc
from gadget_checks import shown_tooltip

CAPTIONS = [
    "Hide in the &Notification Area", "-",
    "&Power Options...", "Safely Re&move Hardware...", "Loc&k Computer", "Start &Screen Saver", "-",
    "Change Indicator &Colors", "Write the Log Only at &Exit", "Keep a Power &Log",
    "Battery A&ging Rate...", "Warn When the &Battery Is Low", "P&in in Place",
    "Start with &Windows", "&Transparency", "-",
    "Open &readme.txt", "&Open tv.log", "Power Log C&hart", "-",
    "O&fficial Website", "&About Tavolen...", "-",
    "E&xit",
]
LAYERS = ["100.0%(&1)", "87.5%(&2)", "75.0%(&3)", "62.5%(&4)",
          "50.0%(&5)", "37.5%(&6)", "25.0%(&7)", "12.5%(&8)"]
AGING_TITLE = "Tavolen - Battery Aging Rate"
VERSION_TITLE = "About Tavolen"
TICK = 2.3


def captions(items):
    return ["-" if i["separator"] else i["caption"] for i in items]


def tip_sentence(status):
    left = status["lifetime"]
    hours, minutes = left // 3600, left % 3600 // 60
    time_left = "%d h %d min" % (hours, minutes) if hours else "%d min" % minutes
    return "On battery, %d%% left (%s)" % (status["percent"], time_left)


def clip(rect, client):
    x, y, w, h = rect
    cx, cy, cw, ch = client
    right, bottom = min(x + w, cx + cw), min(y + h, cy + ch)
    return x, y, right - x, bottom - y


def assert_whole(s, found, control):
    """The control's text is whole on the screen: the control lies inside
    the dialog's client area, or, where the dialog cuts it off, its ink ends
    before the dialog's edge; and some ink shows."""
    client = found["client"]
    x, y, w, h = control["rect"]
    cx, cy, cw, ch = client
    assert cx <= x and cy <= y and y + h <= cy + ch, (control, client)
    shown = clip(control["rect"], client)
    picture = s.pixels(shown)
    assert sc.ink_runs(picture), "no text shows in %r" % control
    if x + w > cx + cw:
        background = picture[0][0]
        inked = [c for c in range(shown[2]) if any(row[c] != background for row in picture)]
        assert inked[-1] < shown[2] - 1, "%r is cut off at the dialog's edge" % control["text"]


def end_program(s, proc):
    """Exit has the access key X in English."""
    sc.choose(s, "x")
    s.wait_exit(proc)


@harness.english
def test_menu_and_tooltip_are_english(s):
    s.battery.on_battery(percent=54, minutes_left=83)
    proc = s.start_gadget()
    pid = sc.gadget(s)["pid"]
    s.move_mouse(50, 6)
    tip = s.wait_until(lambda: shown_tooltip(s, pid), 10, "the tooltip")
    assert tip["text"] == tip_sentence(s.power_status()), tip
    x, y, w, h = tip["rect"]
    s.screenshot("tooltip", (0, 0, max(x + w, 102) + 10, max(y + h, 23) + 10))

    s.click_into("Tavolen", 20, 6)
    s.key("Menu")
    menu = s.wait_until(s.open_popups, 10, "the command menu")[0]
    s.screenshot("command-menu", (0, 0) + tuple(menu["rect"][2:]))
    assert captions(menu["items"]) == CAPTIONS
    items = {i["caption"]: i for i in menu["items"] if not i["separator"]}
    layers = items["&Transparency"]["submenu"]
    assert captions(layers) == LAYERS
    # The same marks and enabled states as in Japanese.
    assert [i["checked"] for i in layers] == [True] + [False] * 7
    assert not items["Write the Log Only at &Exit"]["enabled"]
    for enabled in ("Loc&k Computer", "&Transparency", "E&xit"):
        assert items[enabled]["enabled"], enabled
    assert not any(i["checked"] for i in menu["items"])
    s.key("Escape")
    s.wait_until(lambda: not s.open_popups(), 10, "the menu to close")
    end_program(s, proc)


def low_battery_notice_is_english_and_whole(s, dpi):
    s.write_file("tv.ini", "[BCONF]\nDROPINFO=True\n", encoding="cp1252")
    s.battery.on_battery(percent=51)
    s.start_gadget()
    time.sleep(TICK)
    s.battery.on_battery(percent=50)
    notice = sc.wait_dialog(s, "Tavolen")
    time.sleep(0.5)
    s.screenshot("notice", notice["rect"])
    found = sc.controls(s, notice)
    shown = [c for c in found["controls"] if c["visible"]]
    assert sorted(c["text"] for c in shown) == ["OK", "The battery is down to 50%."], shown
    for control in shown:
        assert_whole(s, found, control)
    s.key("Return")
    s.wait_until(lambda: not sc.dialogs(s, "Tavolen"), 10, "the notice to close")


def both_dialogs_are_english_and_whole(s, dpi):
    s.battery.on_mains(percent=80)
    proc = s.start_gadget()
    # Each English caption has an access key of its own: one letter chooses.
    sc.choose(s, "g")
    dialog = sc.wait_dialog(s, AGING_TITLE)
    time.sleep(0.5)
    s.screenshot("aging-dialog", dialog["rect"])
    found = sc.controls(s, dialog)
    shown = {c["text"]: c for c in found["controls"] if c["visible"] and c["class"].lower() != "edit"}
    prompt = [t for t in shown if t.startswith("Enter the aging rate (0% to 100%).")]
    assert sorted(shown) == sorted(prompt + ["OK", "Cancel"]) and len(prompt) == 1, sorted(shown)
    for control in shown.values():
        assert_whole(s, found, control)
    # Every line of the prompt, the last one with a blank row below it.
    label = shown[prompt[0]]
    runs = sc.ink_runs(s.pixels(label["rect"]))
    assert len(runs) >= 4 and runs[-1][1] < label["rect"][3], runs
    assert label["rect"][1] + label["rect"][3] <= sc.control(s, dialog, "Edit")["rect"][1], label
    s.key("Escape")
    s.wait_until(lambda: not sc.dialogs(s, AGING_TITLE), 10, "the aging-rate dialog to close")

    sc.choose(s, "a")
    dialog = sc.wait_dialog(s, VERSION_TITLE)
    time.sleep(0.5)
    s.screenshot("version-dialog", dialog["rect"])
    found = sc.controls(s, dialog)
    shown = [c for c in found["controls"] if c["visible"] and c["class"].lower() != "edit" and c["text"]]
    assert sorted(c["text"] for c in shown) == sorted(
        ["OK", "Tavolen version 4.73", "(C) 2026 Tavolen team", "User name", "None"]), shown
    for control in shown:
        assert_whole(s, found, control)
    s.key("Escape")
    s.wait_until(lambda: not sc.dialogs(s, VERSION_TITLE), 10, "the version dialog to close")
    # The default name goes into tv.ini in the English word; the file's keys
    # are the same in every language.
    end_program(s, proc)
    assert sc.ini(s)["USER"]["NAME"] == b"None"


# The dialogs are laid out at the display scale, and the English texts fit
# there as the Japanese ones do.
for _dpi in (96, 144, 192):
    for _check in (low_battery_notice_is_english_and_whole, both_dialogs_are_english_and_whole):
        _test = harness.english(harness.at_dpi(_dpi, _check))
        globals()["test_" + _test.__name__] = _test


harness.main(globals())
