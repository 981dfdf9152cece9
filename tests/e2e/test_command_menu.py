"""The command menu opened from the keyboard over the gadget."""

import os
import shutil
import signal

import harness
import shell_checks as sc

CAPTIONS = [
    "タスクトレイにしまう(&T)", "-",
    "「電源」のプロパティを開く(&P)...", "「ハードウェアの安全な取り外し」を開く(&H)...",
    "コンピュータのロックする(&L)", "スクリーンセーバーを起動する(&S)", "-",
    "インジケータの色を変更(&G)", "終了時にログをまとめて書き込む(&K)", "電源情報のログを取得する(&I)",
    "バッテリー老化率の設定(&B)...", "バッテリー容量低下の通知をする(&M)", "表示位置を固定する(&H)",
    "Windows 起動時に開始する(&W)", "フォームを透明化(&C)", "-",
    "Readme.txt ファイルを開く(&H)", "Tv.log ファイルを開く(&L)",
    "電源ログのグラフ(&R)", "-",
    "オフィシャルサイトへ(&O)", "バージョン情報(&V)...", "-",
    "Tavolen の終了(&E)",
]
LAYERS = ["100.0%(&1)", "87.5%(&2)", "75.0%(&3)", "62.5%(&4)",
          "50.0%(&5)", "37.5%(&6)", "25.0%(&7)", "12.5%(&8)"]


def captions(items):
    return ["-" if i["separator"] else i["caption"] for i in items]


def by_caption(items):
    return {i["caption"]: i for i in items if not i["separator"]}


def test_application_key_opens_the_japanese_menu_at_the_gadget(s):
    s.start_gadget()
    s.click_into("Tavolen", 20, 6)
    s.key("Menu")
    popups = s.wait_until(s.open_popups, 10, "the command menu")
    s.screenshot("command-menu", (0, 0, 420, 420))
    menu = popups[0]
    assert captions(menu["items"]) == CAPTIONS
    # At the gadget's top-left corner, not at the mouse (20, 6).
    assert menu["rect"][:2] == [0, 0], menu["rect"]

    items = by_caption(menu["items"])
    layers = items["フォームを透明化(&C)"]["submenu"]
    assert captions(layers) == LAYERS
    assert [i["checked"] for i in layers] == [True] + [False] * 7
    # Logging is off by default, so its write-at-exit switch is disabled;
    # Wine reports a Windows version above 5, which enables the lock and
    # the transparency levels.
    assert not items["終了時にログをまとめて書き込む(&K)"]["enabled"]
    for enabled in ("コンピュータのロックする(&L)", "フォームを透明化(&C)", "Tavolen の終了(&E)"):
        assert items[enabled]["enabled"], enabled
    assert not any(i["checked"] for i in menu["items"])

    s.key("Escape")
    s.wait_until(lambda: not s.open_popups(), 10, "the menu to close")


def test_only_the_menu_keys_open_the_menu(s):
    cases = [  # keys, modifiers held around them, opens the menu
        ("F10", ("shift",), True),
        ("Menu", ("ctrl",), True),
        ("F10", (), False),
        ("F10", ("ctrl", "shift"), False),
    ]
    s.start_gadget()
    s.click_into("Tavolen", 20, 6)
    for key, hold, opens in cases:
        s.key(key, hold=hold)
        if opens:
            s.wait_until(s.open_popups, 10, "the menu after %s+%s" % (hold, key))
            s.key("Escape")
            s.wait_until(lambda: not s.open_popups(), 10, "the menu to close")
        else:
            # Not a wait for nothing to happen: once the gadget's thread has
            # taken the key, a menu the key opened is open.
            s.settled("Tavolen")
            assert not s.open_popups(), "%s+%s opened the menu" % (hold, key)


def test_the_gadget_keeps_the_keyboard_after_a_menu_that_opens_no_window(s):
    cases = [  # key that opens the menu, modifiers held, keys that close it without a window
        ("Menu", (), ("Escape",)),
        ("F10", ("shift",), ("Escape",)),
        ("Menu", (), ("c", "1")),  # transparency 100.0%
    ]
    s.start_gadget()
    s.click_into("Tavolen", 20, 6)
    for key, hold, close in cases:
        what = "%s+%s, then %s" % (hold, key, close)
        s.key(key, hold=hold)
        s.wait_until(s.open_popups, 10, "the menu on %s+%s" % (hold, key))
        s.key(*close)
        s.wait_until(lambda: not s.open_popups(), 10, "the menu to close after %s" % what)
        s.key("Menu")
        s.wait_until(s.open_popups, 10, "the menu key to open the menu again after %s" % what)
        s.key("Escape")
        s.wait_until(lambda: not s.open_popups(), 10, "the menu to close")


def test_the_guide_beside_the_program_opens_when_the_working_directory_has_none(s):
    # As the release is unzipped: readme.txt beside Tavolen.exe, started in
    # another folder.
    if not s.options.gadget or not os.path.isfile(s.options.gadget):
        raise harness.Skip("Tavolen.exe is not built")
    folder = os.path.join(s.root, "unzipped")
    os.mkdir(folder)
    shutil.copy(s.options.gadget, folder)
    with open(os.path.join(folder, "readme.txt"), "wb") as f:
        f.write(b"Tavolen\r\n")
    # The prefix knows the text file type but not that .txt is one.
    assert s.start("reg", "add", "HKCR\\.txt", "/ve", "/d", "txtfile", "/f").wait(60) == 0
    s.start(os.path.join(folder, "Tavolen.exe"))
    s.wait_until(lambda: s.visible_window("Tavolen"), 60, "the gadget window")
    notepads = lambda: sc.session_processes(s, "notepad.exe")
    try:
        # Its access key H is shared with two other items; six Up arrows
        # from the bottom pass End, Ver, OfSite, the chart and LogOpen to
        # reach it.
        sc.choose(s, *["Up"] * 6, "Return")
        pid = s.wait_until(notepads, 20, "notepad with the guide")[0]
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            opened = f.read().decode("utf-8", "replace").lower().replace("/", "\\").split("\0")
        assert any(part.endswith("\\unzipped\\readme.txt") for part in opened), opened
    finally:
        for pid in notepads():
            os.kill(pid, signal.SIGKILL)


harness.main(globals())
