"""The low-battery notice, the aging-rate dialog and the version dialog with
its user name, driven with real keys and clicks under Wine."""

import time

import harness
import shell_checks as sc

AGING_TITLE = "Tavolen - バッテリー老化率の設定"
VERSION_TITLE = "Tavolen - [バージョン情報]"
TICK = 2.3


def notices(s):
    return sc.dialogs(s, "Tavolen")


def notice_message(s, notice):
    return [t for t in sc.control_texts(s, notice) if t != "OK"]


def test_notice_shows_once_and_none_while_it_is_open(s):
    s.write_file("tv.ini", "[BCONF]\nDROPINFO=True\n")
    s.battery.on_battery(percent=51)
    s.start_gadget()
    time.sleep(TICK)
    s.battery.on_battery(percent=50)
    notice = sc.wait_dialog(s, "Tavolen")
    assert notice_message(s, notice) == ["バッテリー残量 50% です。"]
    assert notice["topmost"], notice
    s.screenshot("notice", notice["rect"])

    # 30 % is reached while the notice is open: no second notice, and none
    # later for that threshold.
    s.battery.on_battery(percent=31)
    time.sleep(2 * TICK)
    s.battery.on_battery(percent=30)
    time.sleep(2 * TICK)
    assert [w["hwnd"] for w in notices(s)] == [notice["hwnd"]], notices(s)
    assert notice_message(s, notice) == ["バッテリー残量 50% です。"], "a notice came while one was open"

    s.click(*sc.centre(sc.control(s, notice, "Button", "OK")["rect"]))
    s.wait_until(lambda: not notices(s), 10, "the notice to close on OK")
    time.sleep(2 * TICK)
    assert not notices(s), "the 30 % notice came after the first one closed"

    s.battery.on_battery(percent=15)
    notice = sc.wait_dialog(s, "Tavolen")
    assert notice_message(s, notice) == ["バッテリー残量 15% です。"]
    s.key("Return")
    s.wait_until(lambda: not notices(s), 10, "the notice to close on Enter")


TYPING = "TvStandIn Typing"


def typed_text(s):
    window = s.visible_window(TYPING)
    return sc.control(s, window, "Edit")["text"]


def foreground_title(s):
    return (s.probe("foreground").get("window") or {}).get("title")


def test_notice_leaves_the_keyboard_to_another_program(s):
    # Someone types in another program when the notice comes: it shows on
    # top, and what they type, Enter included, goes on into their window.
    s.write_file("tv.ini", "[BCONF]\nDROPINFO=True\n")
    s.battery.on_battery(percent=31)
    s.start_gadget()
    s.start(s.options.standin, "typing")
    s.wait_until(lambda: s.visible_window(TYPING), 30, "the other program's window")
    s.click_into(TYPING)
    s.xdotool("type", "--delay", "80", "ab")
    s.wait_until(lambda: typed_text(s) == "ab", 10, "the other window to take the keys")
    time.sleep(TICK)

    s.battery.on_battery(percent=30)
    notice = sc.wait_dialog(s, "Tavolen")
    assert notice["topmost"], notice
    assert foreground_title(s) == TYPING, s.probe("foreground")
    s.xdotool("type", "--delay", "80", "cd")
    s.key("Return")
    s.wait_until(lambda: typed_text(s) == "abcd", 10, "the keys typed while the notice shows")
    time.sleep(1)
    assert [w["hwnd"] for w in notices(s)] == [notice["hwnd"]], "the notice closed: %r" % notices(s)
    assert notice_message(s, notice) == ["バッテリー残量 30% です。"]
    assert foreground_title(s) == TYPING, s.probe("foreground")


def gadget_picture(s):
    s.move_mouse(600, 600)  # no tooltip, no cursor over the gadget
    x, y, w, h = sc.gadget(s)["rect"]
    return s.pixels((x, y, w, h))


def test_aging_rate_typed_in_the_dialog_corrects_the_line(s):
    s.write_file("tv.ini", "[BCONF]\nFMES=True\n")
    s.battery.on_mains(percent=80)
    proc = s.start_gadget()
    time.sleep(TICK)
    before = gadget_picture(s)

    sc.choose(s, "b")
    dialog = sc.wait_dialog(s, AGING_TITLE)
    s.screenshot("aging-dialog", dialog["rect"])
    edit = sc.control(s, dialog, "Edit")
    assert (edit["text"], edit["sel"], edit["focused"]) == ("0", [0, 1], True), edit

    # Out of range: the dialog stays, with the whole text selected for retyping.
    s.xdotool("type", "--delay", "80", "101")
    s.key("Return")
    time.sleep(1)
    edit = sc.control(s, dialog, "Edit")
    assert (edit["text"], edit["sel"], edit["focused"]) == ("101", [0, 3], True), edit
    assert sc.dialogs(s, AGING_TITLE)

    s.xdotool("type", "--delay", "80", "25")
    s.key("Return")
    s.wait_until(lambda: not sc.dialogs(s, AGING_TITLE), 10, "the dialog to close on a valid rate")
    s.wait_until(lambda: gadget_picture(s) != before, 3 * TICK, "the line to change at the next tick")
    corrected = gadget_picture(s)
    sc.end_program(s, proc)
    assert sc.ini(s)["BCONF"]["OLDBATT%"] == b"25"

    # 80 % with 25 % aging is 75 %: the same picture as an uncorrected 75 %.
    s.write_file("tv.ini", "[BCONF]\nFMES=True\nOLDBATT%=0\n")
    s.battery.on_mains(percent=75)
    s.start_gadget()
    time.sleep(TICK)
    assert gadget_picture(s) == corrected, "the corrected line does not show 75 %"


def open_version_dialog(s):
    sc.choose(s, "v")
    return sc.wait_dialog(s, VERSION_TITLE)


def double_click(s, rect):
    s.move_mouse(*sc.centre(rect))
    s.xdotool("click", "--repeat", "2", "--delay", "80", 1)


def test_version_dialog_takes_a_new_user_name_by_double_click(s):
    s.write_file("tv.ini", "[USER]\nNAME=佐藤 花子\n")
    proc = s.start_gadget()
    dialog = open_version_dialog(s)
    texts = sc.control_texts(s, dialog)
    assert "Tavolen Version.4.73" in texts and "佐藤 花子" in texts and "ユーザー名" in texts, texts
    s.screenshot("version-dialog", dialog["rect"])

    label = sc.control(s, dialog, "Static", "ユーザー名")
    double_click(s, label["rect"])
    edit = s.wait_until(lambda: (lambda e: e if e["visible"] else None)(sc.control(s, dialog, "Edit")),
                        10, "the name box after the double-click")
    assert (edit["text"], edit["sel"], edit["focused"]) == ("佐藤 花子", [0, 5], True), edit

    s.xdotool("type", "--delay", "80", "Taro Yamada")
    s.key("Return")
    s.wait_until(lambda: not sc.control(s, dialog, "Edit")["visible"], 10, "the name box to hide")
    assert "Taro Yamada" in sc.control_texts(s, dialog)
    s.key("Return")  # the focus is back on OK
    s.wait_until(lambda: not sc.dialogs(s, VERSION_TITLE), 10, "the dialog to close")

    # A second edit is dropped by a second double-click.
    dialog = open_version_dialog(s)
    assert "Taro Yamada" in sc.control_texts(s, dialog)
    label = sc.control(s, dialog, "Static", "ユーザー名")
    double_click(s, label["rect"])
    s.wait_until(lambda: sc.control(s, dialog, "Edit")["visible"], 10, "the name box")
    s.xdotool("type", "--delay", "80", "dropped")
    double_click(s, label["rect"])
    s.wait_until(lambda: not sc.control(s, dialog, "Edit")["visible"], 10, "the name box to hide")
    assert "Taro Yamada" in sc.control_texts(s, dialog)
    s.key("Escape")
    s.wait_until(lambda: not sc.dialogs(s, VERSION_TITLE), 10, "the dialog to close on Esc")

    sc.end_program(s, proc)
    assert sc.ini(s)["USER"]["NAME"] == b"Taro Yamada"


def test_japanese_user_name_is_saved_in_the_ansi_code_page(s):
    s.write_file("tv.ini", "[USER]\nNAME=x\n")
    proc = s.start_gadget()
    dialog = open_version_dialog(s)
    double_click(s, sc.control(s, dialog, "Static", "ユーザー名")["rect"])
    s.wait_until(lambda: sc.control(s, dialog, "Edit")["visible"], 10, "the name box")
    s.xdotool("type", "--delay", "120", "山田")
    s.settled(VERSION_TITLE)
    typed = sc.control(s, dialog, "Edit")["text"]
    # A skip makes the whole script a skip, which the test command fails on.
    if typed != "山田":
        raise harness.Skip("xdotool cannot type Japanese into Wine here (got %r)" % typed)
    s.key("Return")
    s.wait_until(lambda: "山田" in sc.control_texts(s, dialog), 10, "the new name on the label")
    s.screenshot("version-dialog-japanese-name", dialog["rect"])
    s.key("Return")
    s.wait_until(lambda: not sc.dialogs(s, VERSION_TITLE), 10, "the dialog to close")
    sc.end_program(s, proc)
    assert sc.ini(s)["USER"]["NAME"] == "山田".encode("cp932")


def test_aging_prompt_shows_its_last_line(s):
    s.battery.on_mains(percent=80)
    proc = s.start_gadget()
    sc.choose(s, "b")
    dialog = sc.wait_dialog(s, AGING_TITLE)
    time.sleep(0.5)
    s.screenshot("aging-prompt", dialog["rect"])
    label = [c for c in sc.controls(s, dialog)["controls"] if c["class"].lower() == "static"][0]
    x, y, w, h = label["rect"]
    dx, dy, dw, dh = dialog["rect"]
    # The design's 49 pixels hold three lines of this font; the label has grown
    # and still lies inside the dialog, above the edit box.
    assert h > 735 // 15, label
    assert dx <= x and x + w <= dx + dw and dy <= y and y + h <= dy + dh, (label, dialog)
    assert y + h <= sc.control(s, dialog, "Edit")["rect"][1], label
    runs = sc.ink_runs(s.pixels((x, y, w, h)))
    # Four lines or more (the first may wrap), the last one whole, with a
    # blank row between it and the label's bottom edge.
    assert len(runs) >= 4, runs
    assert runs[-1][1] < h, runs
    sc.end_program(s, proc)


def test_a_second_version_command_brings_the_open_dialog_to_the_keyboard(s):
    s.start_gadget()
    open_version_dialog(s)
    # The gadget takes the keyboard for the menu; the dialog stays open behind it.
    open_version_dialog(s)
    s.key("Escape")
    s.wait_until(lambda: not sc.dialogs(s, VERSION_TITLE), 10, "the dialog to close on Esc")


harness.main(globals())
