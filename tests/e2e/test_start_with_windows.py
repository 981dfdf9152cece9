"""Start with Windows: the menu item makes and removes Tavolen.lnk in the
user's Startup folder of the prefix, and its mark follows that shortcut."""

import glob
import os

import harness
import shell_checks as sc

ITEM = "Windows 起動時に開始する(&W)"


def startup(s):
    """The Startup folder and its Tavolen.lnk as the shell reads it."""
    return sc.probe3(s, "startup")


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def link_files(s):
    """Tavolen.lnk files under the prefix's user folders, found from this side."""
    return glob.glob(os.path.join(s.prefix, "drive_c", "users", "*", "**", "Tavolen.lnk"), recursive=True)


def test_item_stands_after_the_pin_and_starts_unchecked(s):
    s.start_gadget()
    items = [i for i in sc.open_menu(s)[0]["items"] if not i["separator"]]
    s.key("Escape")
    captions = [i["caption"] for i in items]
    at = captions.index(ITEM)
    assert captions[at - 1:at + 2] == ["表示位置を固定する(&H)", ITEM, "フォームを透明化(&C)"], captions
    assert items[at]["enabled"] and not items[at]["checked"]
    assert startup(s)["shortcut"] is None


def test_round_trip_makes_the_shortcut_and_removes_it(s):
    s.start_gadget()
    assert startup(s)["shortcut"] is None and not link_files(s)

    sc.choose(s, "w")
    link = s.wait_until(lambda: startup(s)["shortcut"], 10, "Tavolen.lnk")
    assert link["target"].lower() == windows_path(s.options.gadget).lower(), link
    assert link["startIn"].lower() == windows_path(s.workdir).lower(), link
    assert [os.path.basename(f) for f in link_files(s)] == ["Tavolen.lnk"]
    assert sc.marks(s)[ITEM]

    # The mark is read from the folder when the menu opens.
    os.remove(link_files(s)[0])
    assert not sc.marks(s)[ITEM]
    sc.choose(s, "w")
    s.wait_until(lambda: startup(s)["shortcut"], 10, "Tavolen.lnk again")
    assert sc.marks(s)[ITEM]

    sc.choose(s, "w")
    s.wait_until(lambda: startup(s)["shortcut"] is None, 10, "Tavolen.lnk to go")
    assert not link_files(s)
    assert not sc.marks(s)[ITEM]


harness.main(globals())
