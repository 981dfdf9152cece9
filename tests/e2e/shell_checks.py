"""Helpers of the tray, placement, hot-key and dialog tests: the second probe,
the command menu driven with real keys, the tray icon in Wine's own tray
window, the processes of a session and the settings file."""

import os
import time

GADGET_CLASS = "TavolenGadget"
DIALOG_CLASS = "TavolenDialog"
MENU_WINDOW = "Tavolen Menu Window"
WINE_TRAY = "Wine System Tray"
TRAY_CALLBACK = 0x200
WM_LBUTTONUP, WM_RBUTTONUP = 0x202, 0x205
WM_HOTKEY = 0x312
WS_EX_LAYERED, WS_EX_TOPMOST = 0x80000, 0x8
TWIPS = 15  # per pixel at 96 dots per inch, Wine's default


def probe3(s, *args):
    """Asks the second probe, which is built next to the first."""
    exe = os.path.join(os.path.dirname(s.options.probe), "tvprobe3.exe")
    if not os.path.isfile(exe):
        raise AssertionError("tvprobe3.exe is not built")
    return s.ask(exe, *args)


def post(s, title, cls, message, wparam, lparam):
    answer = probe3(s, "post", title, cls, message, wparam, lparam)
    assert answer.get("posted"), answer
    return answer


def post_hotkey(s, atom_name):
    """Posts the hot-key message the system would send for the key registered
    under that atom: the atom's 16-bit value widened with its sign."""
    atom = probe3(s, "atom", atom_name)["atom"]
    assert atom >= 0xC000, "no global atom %s: %r" % (atom_name, atom)
    post(s, "Tavolen", GADGET_CLASS, WM_HOTKEY, atom - 0x10000, 0)


def foreground(s):
    return (s.probe("foreground").get("window") or {}).get("hwnd")


def activate(s, title, cls="*", point=None):
    """Makes a window the foreground window and gives its X window the
    keyboard focus, so that real keys reach it. Wine refuses the request
    from another process while a window of a third one is in front; a click
    (at point, or the window's centre) then does it as a user would."""
    window = [w for w in s.windows(title) if w["visible"] and cls in ("*", w["class"])][0]
    if not probe3(s, "activate", title, cls).get("activated"):
        s.click(*(point or centre(window["rect"])))
    s.wait_until(lambda: foreground(s) == window["hwnd"], 10, "%r in front" % title)
    xid = s.x_window(title)
    if xid:
        s.xdotool("windowfocus", "--sync", xid)


def controls(s, window):
    answer = probe3(s, "controls", window["hwnd"])
    assert "controls" in answer, "the window %r is gone: %r" % (window["title"], answer)
    return answer


# windows

def gadget(s):
    found = [w for w in s.windows("Tavolen") if w["class"] == GADGET_CLASS]
    assert len(found) == 1, found
    return found[0]


def dialogs(s, title):
    """The program's shown dialogs with that title (the notice shares the
    gadget's title)."""
    return [w for w in s.windows(title) if w["class"] == DIALOG_CLASS and w["visible"]]


def wait_dialog(s, title, timeout=15):
    return s.wait_until(lambda: (dialogs(s, title) or [None])[0], timeout,
                        "the dialog %r" % title)


def control_texts(s, window):
    return [c["text"] for c in controls(s, window)["controls"] if c["visible"]]


def control(s, window, cls, text=None):
    for c in controls(s, window)["controls"]:
        if c["class"].lower() == cls.lower() and (text is None or c["text"] == text):
            return c
    raise AssertionError("no %s %r in %r" % (cls, text, controls(s, window)))


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def ink_runs(picture):
    """The bands of rows that hold anything but the background colour of the
    picture's top-left corner: one band for each line of text."""
    background = picture[0][0]
    runs, start = [], None
    for y, row in enumerate(picture):
        inked = any(p != background for p in row)
        if inked and start is None:
            start = y
        if not inked and start is not None:
            runs.append((start, y))
            start = None
    if start is not None:
        runs.append((start, len(picture)))
    return runs


# the command menu, with real keys

def open_menu(s):
    """Opens the command menu with the application key over the gadget."""
    s.move_mouse(*centre(gadget(s)["rect"]))
    activate(s, "Tavolen", GADGET_CLASS)
    s.key("Menu")
    return s.wait_until(s.open_popups, 10, "the command menu")


def choose(s, *keys):
    """Opens the command menu and chooses an item with the given keys."""
    open_menu(s)
    s.key(*keys)
    s.wait_until(lambda: not s.open_popups(), 10, "the menu to close after %s" % (keys,))


def marks(s):
    """The check marks of the command menu, by caption, read from the open
    popup (the menu window has no menu bar), which is then closed."""
    items = open_menu(s)[0]["items"]
    s.key("Escape")
    s.wait_until(lambda: not s.open_popups(), 10, "the menu to close")
    out = {}
    for item in items:
        if item["separator"]:
            continue
        out[item["caption"]] = item["checked"]
        for sub in item.get("submenu", []):
            out[sub["caption"]] = sub["checked"]
    return out


# the tray icon

def tray_icon_point(s):
    """The screen point of the first icon in Wine's stand-alone tray window,
    or None when there is no such window."""
    trays = [w for w in s.windows(WINE_TRAY) if w["visible"]]
    if not trays:
        return None
    client = controls(s, trays[0])["client"]
    # Icons sit in slots of a small icon plus a 2-pixel border on each side.
    return client[0] + 10, client[1] + 10


# processes

def session_processes(s, image):
    """The Linux processes of this session's Wine prefix whose command line
    names that Windows program."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                cmdline = f.read().decode("utf-8", "replace").split("\0")
            with open("/proc/%s/environ" % pid, "rb") as f:
                environ = f.read().decode("utf-8", "replace").split("\0")
        except OSError:
            continue
        if "WINEPREFIX=" + s.prefix not in environ:
            continue
        if any(part.lower().replace("\\", "/").endswith("/" + image) or part.lower() == image
               for part in cmdline):
            found.append(int(pid))
    return found


# the settings file

def ini(s):
    """tv.ini as {section: {key: raw bytes}}: values are compared as bytes,
    so the code page of the file is part of the check."""
    sections, current = {}, None
    with open(s.path("tv.ini"), "rb") as f:
        for line in f.read().split(b"\r\n"):
            if line.startswith(b"[") and line.endswith(b"]"):
                current = sections.setdefault(line[1:-1].decode("ascii"), {})
            elif b"=" in line and current is not None:
                key, value = line.split(b"=", 1)
                current[key.decode("ascii")] = value
    return sections


def end_program(s, proc):
    """Chooses the End item of the menu with its access key and waits for the
    process to end."""
    choose(s, "e")
    s.wait_exit(proc)


def settle(seconds=0.5):
    time.sleep(seconds)
