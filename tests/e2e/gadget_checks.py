"""Helpers for the end-to-end tests of what the gadget shows: the image the
program's own renderer makes for a power status, pictures of the screen and
their comparison, the tooltip windows of the gadget's process, and the
double-click that switches the view."""

import fcntl
import hashlib
import os
import subprocess
import time

import harness

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RENDER_ENV = "TAVOLEN_RENDER_GADGET"
ONE_ROW, TWO_ROW = (102, 12), (102, 23)


# --- the renderer over the fake platform ----------------------------------------

def render_tool(s):
    """The host render_gadget, built on demand next to the artifacts so that it
    always matches the sources of the Tavolen.exe under test."""
    given = os.environ.get(RENDER_ENV)
    if given:
        if not os.access(given, os.X_OK):
            raise AssertionError("%s=%s is not a program" % (RENDER_ENV, given))
        return given
    # One build per source tree: two checkouts sharing an artifacts folder's
    # parent (the default one in /tmp) must not use each other's renderer.
    tree = hashlib.sha1(ROOT.encode()).hexdigest()[:10]
    build = os.path.join(os.path.dirname(os.path.abspath(s.options.artifacts)), "host-tools-" + tree)
    os.makedirs(build, exist_ok=True)
    with open(build + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.isfile(os.path.join(build, "build.ninja")):
            run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DBUILD_TESTING=OFF",
                 "-DTAVOLEN_E2E=OFF"])
        run(["cmake", "--build", build, "--target", "render_gadget"])
    return os.path.join(build, "tools", "render_gadget")


def run(cmd):
    # A cross-compiling environment must not leak into the host build.
    env = {k: v for k, v in os.environ.items() if k not in ("CC", "CXX", "CFLAGS", "CXXFLAGS")}
    done = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=600)
    if done.returncode:
        raise AssertionError("%s failed:\n%s%s" % (" ".join(cmd), done.stdout, done.stderr))
    return done.stdout


def rendered(s, ac, per, time_left, view):
    """The pixels the program draws for that status and view, as rows of
    (r, g, b, a); a is 0 outside the window region."""
    out = os.path.join(s.root, "render-%d-%d-%d-%d.png" % (ac, per, time_left, view))
    run([render_tool(s), "--ac", str(ac), "--per", str(per), "--time", str(time_left),
         "--view", str(view), "--out", out])
    return decode(out)


def golden(name):
    """A committed picture of tests/data/gadget (the host golden tests' own),
    as rendered() gives it. Unlike rendered(), it does not change with the
    renderer sources, so it catches a renderer fault that moves both sides."""
    return decode(os.path.join(ROOT, "tests", "data", "gadget", name + ".png"))


def decode(png):
    size = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True,
                          text=True, check=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True,
                         check=True).stdout
    return [[tuple(raw[(r * w + c) * 4:(r * w + c) * 4 + 4]) for c in range(w)] for r in range(h)]


def render_args(status):
    """render_gadget's --ac, --per, --time from the probe's power answer:
    the values GetSystemPowerStatus gives the program."""
    return status["ac"], status["percent"], status["lifetime"]


# --- comparing the screen with the renderer -----------------------------------------

def differences(screen, expected, desktop=None):
    """Pixels where the screen does not show the expected image: (x, y, seen,
    wanted). Where the expected image is transparent the screen must show the
    desktop as it was before the gadget covered it."""
    diffs = []
    if len(screen) != len(expected) or len(screen[0]) != len(expected[0]):
        return [("size", (len(screen[0]), len(screen)), (len(expected[0]), len(expected)))]
    for y, row in enumerate(expected):
        for x, want in enumerate(row):
            seen = screen[y][x]
            if want[3] == 0:
                if desktop is None:
                    raise AssertionError("transparent pixel (%d, %d) but no desktop picture" % (x, y))
                if seen != desktop[y][x]:
                    diffs.append((x, y, seen, "desktop %r" % (desktop[y][x],)))
            elif seen != want[:3]:
                diffs.append((x, y, seen, want[:3]))
    return diffs


def describe(diffs, limit=8):
    head = ", ".join("(%s, %s) seen %r wanted %r" % d if len(d) == 4 else "%s seen %r wanted %r" % d
                     for d in diffs[:limit])
    return "%d pixels differ: %s%s" % (len(diffs), head, " ..." if len(diffs) > limit else "")


def wait_for_picture(s, rect, expected, desktop=None, timeout=10, what="the rendered gadget"):
    """Polls the screen until rect shows the expected image; fails with the
    last difference and a screenshot."""
    last = []
    deadline = time.monotonic() + timeout
    while True:
        last = differences(s.pixels(rect), expected, desktop)
        if not last:
            return
        if time.monotonic() > deadline:
            shot = s.screenshot("mismatch", (rect[0], rect[1], rect[2] + 40, rect[3] + 40))
            raise AssertionError("the screen does not show %s after %d s (%s); %s"
                                 % (what, timeout, shot, describe(last)))
        time.sleep(0.5)


# --- the gadget window ---------------------------------------------------------------

def gadget(s):
    window = s.visible_window("Tavolen")
    if not window:
        raise AssertionError("no visible gadget window")
    return window


def double_click(s, x, y):
    s.move_mouse(x, y)
    s.xdotool("click", "--repeat", 2, "--delay", 90, 1)


def wait_for_size(s, size, timeout=10):
    """The gadget window once it has that size (width, height)."""
    def sized():
        window = s.visible_window("Tavolen")
        return window if window and tuple(window["rect"][2:]) == size else None
    return s.wait_until(sized, timeout, "the gadget at %dx%d" % size)


# --- the tooltip -----------------------------------------------------------------------

def tip_probe(s):
    exe = os.path.join(os.path.dirname(os.path.abspath(s.options.probe)), "tvtipprobe.exe")
    if not os.path.isfile(exe):
        raise harness.Skip("tvtipprobe.exe is not built")
    return exe


def tooltips(s, pid):
    """The tooltip windows of the process: hwnd, visible, rect, text."""
    return s.ask(tip_probe(s), pid)["tips"]


def shown_tooltip(s, pid):
    shown = [t for t in tooltips(s, pid) if t["visible"]]
    return shown[0] if shown else None
