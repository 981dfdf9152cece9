"""Libraries dropped beside the program never run inside it: stand-ins for
system libraries that the program and the shell load by bare name sit in
the program's folder, with Wine told to prefer a library found on the search
path to its own for those names, as Windows does for a library that is not a
known one. The gadget is taken through its start, the menu, both dialogs,
the start-with-Windows shortcut (COM), the tray icon and the end; no stand-in may have been loaded."""

import glob
import os
import shutil

import harness
import shell_checks as sc

PLANTED = ("uxtheme.dll", "shlwapi.dll", "shcore.dll")
AGING_TITLE = "Tavolen - バッテリー老化率の設定"
VERSION_TITLE = "Tavolen - [バージョン情報]"


def plant(s):
    """Puts the stand-ins, the control program and a copy of the gadget in
    the working directory, and makes Wine take those names from it first."""
    if not s.options.gadget or not os.path.isfile(s.options.gadget):
        raise harness.Skip("Tavolen.exe is not built")
    built = os.path.join(os.path.dirname(s.options.probe), "planted")
    for name in PLANTED + ("tvloadbyname.exe",):
        shutil.copy(os.path.join(built, name), s.path(name))
    shutil.copy(s.options.gadget, s.path("Tavolen.exe"))
    names = ",".join(os.path.splitext(n)[0] for n in PLANTED)
    s.env["WINEDLLOVERRIDES"] += ";%s=n,b" % names


def markers(s):
    """{stand-in: the program that loaded it} for every stand-in loaded so far."""
    found = {}
    for path in glob.glob(s.path("*.loaded")):
        with open(path, "rb") as f:
            found[os.path.basename(path)[:-len(".loaded")]] = f.read().decode("utf-8", "replace")
    return found


def tray_round_trip(s):
    sc.choose(s, "t")
    s.wait_until(lambda: not sc.gadget(s)["visible"], 10, "the gadget to hide")
    point = s.wait_until(lambda: sc.tray_icon_point(s), 10, "the tray icon")
    s.click(*point)
    s.wait_until(lambda: sc.gadget(s)["visible"], 10, "the gadget back after a click on the icon")


def dialog_round_trip(s, key, title):
    sc.choose(s, key)
    sc.wait_dialog(s, title)
    s.key("Escape")
    s.wait_until(lambda: not sc.dialogs(s, title), 10, "the dialog %r to close" % title)


def startup_round_trip(s):
    """Makes and removes Tavolen.lnk: COM and the shell's link object load here."""
    sc.choose(s, "w")
    link = s.wait_until(lambda: sc.probe3(s, "startup")["shortcut"], 10, "Tavolen.lnk")
    assert link["target"].lower().endswith("\\work\\tavolen.exe"), link
    sc.choose(s, "w")
    s.wait_until(lambda: sc.probe3(s, "startup")["shortcut"] is None, 10, "Tavolen.lnk to go")


def test_no_library_beside_the_program_runs_inside_it(s):
    plant(s)
    # The control: a program that loads the names without a limited search
    # gets the stand-ins, so their markers show what a fault would leave.
    answer = s.ask(s.path("tvloadbyname.exe"), *PLANTED)
    assert answer["loaded"] == [True] * len(PLANTED), answer
    assert sorted(markers(s)) == sorted(PLANTED), markers(s)
    for path in glob.glob(s.path("*.loaded")):
        os.remove(path)

    s.battery.on_battery(percent=70)
    proc = s.start(s.path("Tavolen.exe"))
    s.wait_until(lambda: s.visible_window("Tavolen"), 60, "the gadget window")
    s.move_mouse(*sc.centre(sc.gadget(s)["rect"]))  # its tooltip
    sc.open_menu(s)
    s.key("Escape")
    s.wait_until(lambda: not s.open_popups(), 10, "the menu to close")
    dialog_round_trip(s, "b", AGING_TITLE)
    dialog_round_trip(s, "v", VERSION_TITLE)
    startup_round_trip(s)
    tray_round_trip(s)
    sc.end_program(s, proc)
    assert markers(s) == {}, "planted libraries ran: %r" % markers(s)


harness.main(globals())
