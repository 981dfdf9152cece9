"""The harness itself: the fake battery reaches GetSystemPowerStatus while a
program runs, and the probe reads styles and menus of another process."""

import harness


def test_fake_battery_drives_power_status(s):
    s.battery.on_battery(percent=62, minutes_left=90)
    first = s.power_status()
    assert (first["ac"], first["percent"]) == (0, 62), first
    assert abs(first["lifetime"] - 90 * 60) <= 60, first

    s.battery.set(percent=15)
    assert s.power_status()["percent"] == 15

    s.battery.on_mains(percent=100)
    mains = s.power_status()
    assert (mains["ac"], mains["percent"]) == (1, 100), mains

    s.battery.remove_battery()
    assert s.power_status()["flag"] & 128, "no battery flag expected"


def test_probe_reads_another_process(s):
    if not s.options.standin:
        raise harness.Skip("no stand-in program")
    s.start(s.options.standin)
    window = s.wait_until(lambda: s.visible_window("TvStandIn"), 60, "the stand-in window")
    assert window["topmost"] and window["toolwindow"] and not window["appwindow"], window
    assert window["rect"] == [40, 30, 102, 24], window

    items = s.menu_of("TvStandIn Menu")["items"]
    assert [i["caption"] for i in items] == ["Menu"]
    popup = items[0]["submenu"]
    assert [(i["caption"], i["separator"], i["checked"], i["enabled"]) for i in popup] == [
        ("電源(&P)", False, True, True), ("", True, False, False), ("終了(&E)", False, False, False)
    ], popup

    assert s.open_popups("TvStandIn") == []
    s.click_into("TvStandIn", 60, 40)
    s.key("Menu")
    shown = s.wait_until(lambda: s.open_popups("TvStandIn"), 10, "the popup menu")
    assert shown[0]["items"][0]["caption"] == "電源(&P)"
    s.screenshot("standin-popup")


def prefix_dpi_reaches_every_program(s, dpi):
    # The session already refused to start unless the probe saw the DPI;
    # a window of a program started later is created at it as well.
    if not s.options.standin:
        raise harness.Skip("no stand-in program")
    s.start(s.options.standin)
    s.wait_until(lambda: s.visible_window("TvStandIn"), 60, "the stand-in window")
    seen = s.probe("dpi", "TvStandIn")
    assert (seen["system"], seen["systemY"], seen["window"]) == (dpi, dpi, dpi), seen


for _dpi in (144, 192):
    _test = harness.at_dpi(_dpi, prefix_dpi_reaches_every_program)
    globals()["test_" + _test.__name__] = _test


harness.main(globals())
