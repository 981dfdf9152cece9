"""The power log and the settings file as a real run under Wine leaves them:
line format, order and line ends of tv.log across two runs, the twelve keys
of tv.ini, and a Japanese user name kept in code page 932."""

import os
import re
from datetime import datetime, timedelta

import gadget_checks
import harness

LINE = re.compile(rb"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d),(AC|DC|Non),( \d+)?,([A-Za-z% ]+)")
KEYS = {  # section: {key: value written at the exit of a run with logging on}
    "POINT": {"LEFT": "0", "TOP": "0"},
    "USER": {"NAME": "なし"},
    "TRAY": {"IN": "False"},
    "BCONF": {"DROPINFO": "False", "BLOG": "True", "LAFTER": "False", "OLDBATT%": "0"},
    "FCONF": {"LAYERLV": "0", "SIZEFIX": "False", "ICOLOR": "False", "FMES": "False"},
}


def log_lines(data, since, until):
    """tv.log as (source, percent, event) newest first; checks that every line
    ends with CR LF, has the date and time shape, and that the stamps lie in
    the run and do not go back in time from the end of the file to its top."""
    assert data.endswith(b"\r\n"), data
    raw = data[:-2].split(b"\r\n")
    assert not any(b"\r" in line or b"\n" in line for line in raw), data
    entries, stamps = [], []
    for line in raw:
        match = LINE.fullmatch(line)
        assert match, "bad log line %r" % line
        stamp = datetime.strptime(match.group(1).decode(), "%m-%d-%Y %H:%M:%S")
        assert since - timedelta(seconds=2) <= stamp <= until + timedelta(seconds=2), \
            "%r is not within the run (%s to %s)" % (line, since, until)
        stamps.append(stamp)
        entries.append((match.group(2).decode(), (match.group(3) or b"").decode(),
                        match.group(4).decode()))
    assert stamps == sorted(stamps, reverse=True), stamps
    return entries


def ini_sections(data):
    """tv.ini (code page 932) as {section: {key: value}}, names in capitals."""
    sections, current = {}, None
    for line in data.decode("cp932").split("\r\n"):
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            current = sections.setdefault(line[1:-1].upper(), {})
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            current[key.strip().upper()] = value.strip()
    return sections


def read_bytes(s, name):
    with open(s.path(name), "rb") as f:
        return f.read()


def wait_for_log(s, text):
    return s.wait_until(lambda: "tv.log" in s.files() and text in read_bytes(s, "tv.log"),
                        15, "%r in tv.log" % text)


def now():
    return datetime.now().replace(microsecond=0)


def test_log_records_a_run_newest_first_and_keeps_it_across_runs(s):
    s.write_file("tv.ini", "[BCONF]\nBLOG=True\n")
    s.battery.on_battery(percent=54, minutes_left=90)
    since = now()
    proc = s.start_gadget()
    wait_for_log(s, b",DC, 54,App Start\r\n")
    s.battery.set(percent=53)
    wait_for_log(s, b",DC, 53,Logging\r\n")
    s.battery.on_mains(percent=53)
    wait_for_log(s, b",AC, 53,Logging\r\n")
    assert s.post_close("Tavolen")["posted"]
    s.wait_exit(proc)
    until = now()

    first = read_bytes(s, "tv.log")
    assert log_lines(first, since, until) == [
        ("AC", " 53", "App End"),
        ("AC", " 53", "Logging"),
        ("DC", " 53", "Logging"),
        ("DC", " 54", "App Start"),
    ], first
    assert ini_sections(read_bytes(s, "tv.ini")) == KEYS

    proc = s.start_gadget()
    assert s.post_close("Tavolen")["posted"]
    s.wait_exit(proc)
    second = read_bytes(s, "tv.log")
    assert second.endswith(first), "the first run's lines are not kept unchanged:\n%r" % second
    assert log_lines(second[:-len(first)], since, now()) == [
        ("AC", " 53", "App End"),
        ("AC", " 53", "App Start"),
    ], second
    assert s.files() == ["tv.ini", "tv.log"]


def test_settings_reach_tv_ini_while_another_program_holds_its_copy(s):
    # A virus scanner or a sync client may hold tv.ini.tmp, the copy that the
    # exit writes first, without sharing: tv.ini then takes the writes itself.
    s.write_file("tv.ini", "[POINT]\nLEFT=-300\nTOP=-300\n[MINE]\nLAST=kept\n")
    proc = s.start_gadget()
    s.start(s.options.probe, "hold", "tv.ini.tmp", "120000")
    s.wait_until(lambda: os.path.exists(s.path("tv.ini.tmp")), 30, "the holder's tv.ini.tmp")
    assert s.post_close("Tavolen")["posted"]
    s.wait_exit(proc)
    sections = ini_sections(read_bytes(s, "tv.ini"))
    assert {name: sections.get(name) for name in KEYS} == dict(KEYS, BCONF=dict(KEYS["BCONF"], BLOG="False")), \
        sections
    assert sections["MINE"] == {"LAST": "kept"}, sections


def test_a_copy_left_without_tv_ini_gives_its_values_at_the_next_start(s):
    # An exit whose swap was cut short leaves the new text only in tv.ini.tmp.
    s.write_file("tv.ini.tmp", "[FCONF]\nFMES=True\n[USER]\nNAME=山田\n[MINE]\nLAST=kept\n")
    proc = s.start_gadget()
    gadget_checks.wait_for_size(s, gadget_checks.TWO_ROW)
    assert "tv.ini" in s.files() and "tv.ini.tmp" not in s.files(), s.files()
    assert s.post_close("Tavolen")["posted"]
    s.wait_exit(proc)
    sections = ini_sections(read_bytes(s, "tv.ini"))
    assert sections["FCONF"]["FMES"] == "True" and sections["USER"] == {"NAME": "山田"}, sections
    assert sections["MINE"] == {"LAST": "kept"}, sections
    assert "tv.ini.tmp" not in s.files(), s.files()


def test_japanese_user_name_keeps_its_code_page_932_bytes(s):
    # ソ and 表 end in the byte 0x5C, the backslash of ASCII.
    name = "ソフト表示 山田"
    s.write_file("tv.ini", "[USER]\nNAME=%s\n" % name)
    proc = s.start_gadget()
    assert s.post_close("Tavolen")["posted"]
    s.wait_exit(proc)
    data = read_bytes(s, "tv.ini")
    assert b"NAME=" + name.encode("cp932") + b"\r\n" in data, data
    assert ini_sections(data)["USER"] == {"NAME": name}


harness.main(globals())
