"""End-to-end harness: runs Windows programs under Wine on a virtual X display
with a fake battery, and lets the tests drive and inspect them.

Each test script defines functions named test_* taking a Session, and ends
with ``harness.main(globals())``. Every test function gets a fresh Session:
its own copy of a prepared Wine prefix, its own Xvfb display, its own working
directory and its own fake battery. Python 3 standard library only.
"""

import argparse
import atexit
import ctypes
import fcntl
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

# Bump when the prefix preparation changes, so cached prefixes are rebuilt.
PREFIX_LAYOUT = "3"
SCREEN = (1024, 768)
UI_FONT = "IPAGothic"
REPLACED_FONTS = ("MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "MS UI Gothic",
                  "MS Gothic", "MS PGothic", "ＭＳ Ｐゴシック", "ＭＳ ゴシック")
POWER_SUPPLY = "/sys/class/power_supply"
PRIVATE_MOUNTS_FLAG = "TAVOLEN_E2E_PRIVATE_MOUNTS"
SKIP = 77
# The locale of every session unless a test asks for another (english()).
JAPANESE = "ja_JP.UTF-8"
ENGLISH = "en_US.UTF-8"
# What Windows then reports: the user's UI language and the ANSI code page.
LOCALES = {JAPANESE: (0x0411, 932), ENGLISH: (0x0409, 1252)}


class Skip(Exception):
    """The test cannot run here (for example the program is not built yet)."""


def log(*parts):
    print("[e2e]", *parts, flush=True)


def wine_program():
    for name in ("wine64", "/usr/lib/wine/wine64", "wine"):
        path = shutil.which(name) or (name if os.access(name, os.X_OK) else None)
        if path:
            return path
    raise Skip("wine is not installed")


def wine32_loader(wine):
    """The 32-bit loader that sits beside the 64-bit one, or None. With it the
    prefix is a WoW64 one (32-bit system files in syswow64) and 32-bit
    programs run."""
    path = os.path.join(os.path.dirname(os.path.realpath(wine)), "wine")
    try:
        with open(os.path.realpath(path), "rb") as loader:
            # An ELF32 file; a shell wrapper of that name does not count.
            if loader.read(5) == b"\x7fELF\x01" and os.access(path, os.X_OK):
                return path
    except OSError:
        pass
    return None


ADDR_NO_RANDOMIZE = 0x0040000


def fixed_address_space():
    """Makes the Wine processes started from here on lay out their memory
    without randomisation. Wine needs the page at 0x7ffe0000 (the system's
    shared user data) in every process; without its preloader (Debian ships
    none) nothing reserves that page before the kernel places the loader's
    heap at a random address, and about one start in a few thousand then
    finds the page taken and ends at once with exit code 1, silently under
    WINEDEBUG=-all ("failed to map the shared user data: c0000018"). The
    flag is inherited by every child, the wineserver included."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        current = libc.personality(0xFFFFFFFF)
        if current != -1 and not current & ADDR_NO_RANDOMIZE:
            libc.personality(current | ADDR_NO_RANDOMIZE)
    except (OSError, AttributeError):
        pass


def wine_env(prefix, display, locale=JAPANESE):
    env = dict(os.environ)
    env.update({
        "WINEPREFIX": prefix,
        "WINEARCH": "win64",
        "WINEDEBUG": "-all",
        "WINEDLLOVERRIDES": "mscoree,mshtml=",
        "DISPLAY": display,
        # LANG alone leaves Wine at code page 1252 when the locale is not
        # generated; LC_ALL with a generated ja_JP.UTF-8 gives code page 932.
        # Wine takes the language and the code page from LC_ALL's name in
        # each process it starts, so en_US.UTF-8 gives English and 1252 even
        # where that locale is not generated.
        "LANG": locale,
        "LC_ALL": locale,
    })
    env.pop("WINESERVER", None)
    return env


# --- private mount namespace -------------------------------------------------

def enter_private_mounts():
    """Re-runs this script in a private mount namespace, so the fake battery
    mounted over /sys/class/power_supply is seen by this test alone."""
    if os.environ.get(PRIVATE_MOUNTS_FLAG) == "1":
        subprocess.run(["mount", "--make-rprivate", "/"], check=True)
        return
    unshare = shutil.which("unshare")
    if not unshare:
        sys.exit("unshare (util-linux) is needed for the fake battery")
    modes = [["--mount"], ["--map-root-user", "--mount"]]
    for mode in modes:
        if subprocess.run([unshare, *mode, "true"], capture_output=True).returncode == 0:
            os.environ[PRIVATE_MOUNTS_FLAG] = "1"
            os.execv(unshare, [unshare, *mode, "--propagation", "private",
                               sys.executable, *sys.argv])
    sys.exit("cannot make a private mount namespace (run as root, or allow user namespaces)")


# --- Xvfb ---------------------------------------------------------------------

class VirtualDisplay:
    def __init__(self):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % SCREEN, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number.decode().strip()

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


# --- Wine prefix --------------------------------------------------------------

def cache_root():
    root = os.environ.get("TAVOLEN_WINE_CACHE") or os.path.join(
        os.path.expanduser("~"), ".cache", "tavolen-wine")
    os.makedirs(root, exist_ok=True)
    return root


def cached_prefix():
    """The prepared prefix for this Wine version, built once under a lock."""
    wine = wine_program()
    version = subprocess.run([wine, "--version"], capture_output=True, text=True).stdout.strip()
    # A prefix made without the 32-bit loader has an empty syswow64; once that
    # loader is installed, Wine's own wrapper starts it first and a program
    # then ends at once in such a prefix. So its presence is part of the key.
    wow64 = wine32_loader(wine) is not None
    key = (re.sub(r"[^A-Za-z0-9._-]+", "_", version or "unknown") + ("-wow64" if wow64 else "")
           + "-layout" + PREFIX_LAYOUT)
    root = cache_root()
    prefix = os.path.join(root, key)
    with open(os.path.join(root, key + ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.isfile(os.path.join(prefix, "tavolen-ready")):
            log("preparing the Wine prefix", prefix)
            build = tempfile.mkdtemp(prefix=key + ".", dir=root)
            try:
                prepare_prefix(wine, build)
                if wow64 and not os.path.isfile(
                        os.path.join(build, "drive_c", "windows", "syswow64", "kernel32.dll")):
                    raise RuntimeError("the new prefix has no 32-bit system files")
                shutil.rmtree(prefix, ignore_errors=True)
                os.rename(build, prefix)
            finally:
                shutil.rmtree(build, ignore_errors=True)
    return prefix


def prepare_prefix(wine, prefix):
    display = VirtualDisplay()
    env = wine_env(prefix, display.name)
    try:
        subprocess.run([wine, "wineboot", "-i"], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
        regs = [("HKCU\\Software\\Wine\\Fonts\\Replacements", font, UI_FONT)
                for font in REPLACED_FONTS]
        # Without a window manager Wine re-creates a managed window that is
        # moved while active, which drops the focus and cancels a drag.
        regs.append(("HKCU\\Software\\Wine\\X11 Driver", "Managed", "N"))
        for key, name, value in regs:
            subprocess.run([wine, "reg", "add", key, "/v", name, "/d", value, "/f"], env=env,
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=120)
        subprocess.run(["wineserver", "-w"], env=env, timeout=120)
    finally:
        subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL)
        display.stop()
    with open(os.path.join(prefix, "tavolen-ready"), "w") as ready:
        ready.write(time.strftime("%Y-%m-%d %H:%M:%S\n"))


DESKTOP_KEY = "[Control Panel\\\\Desktop]"


def set_logical_dpi(prefix, dpi):
    """Makes every program of the prefix run at that many dots per inch.
    Wine reads LogPixels once, when the wineserver starts, so it goes into the
    stopped prefix's registry file; the desktop process and its tray then
    start with it like everything else."""
    path = os.path.join(prefix, "user.reg")
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    value = '"LogPixels"=dword:%08x' % dpi
    heads = [i for i, line in enumerate(lines) if line.split(" ")[0] == DESKTOP_KEY]
    if not heads:
        lines[-1:-1] = ["", DESKTOP_KEY + " 0", value]
    else:
        at = heads[0] + 1
        while at < len(lines) and lines[at].startswith("#"):
            at += 1
        end = at
        while end < len(lines) and lines[end].strip() and not lines[end].startswith("["):
            end += 1
        body = [line for line in lines[at:end] if not line.startswith('"LogPixels"=')]
        lines[at:end] = [value] + body
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines))


def english(test):
    """A test that runs in an English session: LANG and LC_ALL en_US.UTF-8
    for the wineserver, the desktop process and every program."""
    test.locale = ENGLISH
    return test


def at_dpi(dpi, check):
    """A test that runs check(session, dpi) in a prefix set to that DPI."""
    def test(s):
        return check(s, dpi)
    test.dpi = dpi
    test.__name__ = "%s_at_%d_dpi" % (check.__name__, dpi)
    return test


# --- fake battery -------------------------------------------------------------

class Battery:
    """A fake AC adapter "AC" and battery "BAT0" on a tmpfs over
    /sys/class/power_supply. Wine derives the percentage from
    charge_now/charge_full and the time left from charge_now/current_now,
    and reads the files afresh on every status query."""

    FULL = 4000000  # µAh

    def __init__(self):
        if not os.path.isdir(POWER_SUPPLY):
            raise RuntimeError(POWER_SUPPLY + " does not exist")
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m,mode=755", "tavolen-battery",
                        POWER_SUPPLY], check=True)
        self.mounted = True
        self.set(ac_online=1, status="Charging", percent=80, current_now=1000000)

    def _write(self, device, name, value):
        folder = os.path.join(POWER_SUPPLY, device)
        os.makedirs(folder, exist_ok=True)
        temp = os.path.join(folder, "." + name)
        with open(temp, "w") as f:
            f.write("%s\n" % value)
        os.rename(temp, os.path.join(folder, name))

    def set(self, ac_online=None, status=None, percent=None, charge_now=None, charge_full=None,
            current_now=None, voltage_now=None, minutes_left=None):
        """Changes the given fields. percent sets charge_now from charge_full;
        minutes_left sets current_now so that charge_now lasts that long."""
        self._write("AC", "type", "Mains")
        self._write("BAT0", "type", "Battery")
        self._write("BAT0", "present", 1)
        full = charge_full or self._read("BAT0", "charge_full") or self.FULL
        self._write("BAT0", "charge_full", full)
        self._write("BAT0", "charge_full_design", full)
        if percent is not None:
            charge_now = full * percent // 100
        if charge_now is not None:
            self._write("BAT0", "charge_now", charge_now)
        if minutes_left is not None:
            now = self._read("BAT0", "charge_now")
            current_now = max(1, now * 60 // minutes_left)
        if current_now is not None:
            self._write("BAT0", "current_now", current_now)
        if voltage_now is not None or self._read("BAT0", "voltage_now") is None:
            self._write("BAT0", "voltage_now", voltage_now or 12000000)
        if ac_online is not None:
            self._write("AC", "online", ac_online)
        if status is not None:
            self._write("BAT0", "status", status)

    def on_battery(self, percent, minutes_left=None):
        self.set(ac_online=0, status="Discharging", percent=percent,
                 minutes_left=minutes_left or 120)

    def on_mains(self, percent=100):
        self.set(ac_online=1, status="Full" if percent >= 100 else "Charging", percent=percent)

    def remove_battery(self):
        shutil.rmtree(os.path.join(POWER_SUPPLY, "BAT0"), ignore_errors=True)

    def _read(self, device, name):
        try:
            with open(os.path.join(POWER_SUPPLY, device, name)) as f:
                return int(f.read().strip())
        except (OSError, ValueError):
            return None

    def unmount(self):
        if self.mounted:
            subprocess.run(["umount", "-l", POWER_SUPPLY], stderr=subprocess.DEVNULL)
            self.mounted = False


# --- the session --------------------------------------------------------------

class Session:
    """One run of Windows programs: prefix copy, display, working directory,
    battery. Everything it starts is ended by close(), also on failure."""

    def __init__(self, options, name, dpi=None, locale=None):
        self.options = options
        self.name = name
        self.dpi = dpi
        self.locale = locale or JAPANESE
        self.wine = wine_program()
        self.procs = []
        self.display = None
        self.battery = None
        self.root = tempfile.mkdtemp(prefix="tavolen-e2e.")
        try:
            self.prefix = os.path.join(self.root, "prefix")
            subprocess.run(["cp", "-a", cached_prefix(), self.prefix], check=True)
            if dpi is not None:
                set_logical_dpi(self.prefix, dpi)
            self.workdir = os.path.join(self.root, "work")
            os.mkdir(self.workdir)
            self.battery = Battery()
            self.display = VirtualDisplay()
            # Each session has its own copy of the prefix and with it its own
            # wineserver, which starts here with the session's locale.
            self.env = wine_env(self.prefix, self.display.name, self.locale)
            # Bring up the wineserver and the desktop process before any
            # program under test: two first processes racing to start them
            # can hang.
            self.windows("")
            if dpi is not None:
                seen = self.probe("dpi")
                if seen.get("system") != dpi:
                    raise RuntimeError("the prefix runs at %r, not at %d DPI" % (seen, dpi))
            if self.locale != JAPANESE:
                seen = self.probe("language")
                if (seen.get("ui"), seen.get("acp")) != LOCALES[self.locale]:
                    raise RuntimeError("the session runs in %r, not in %s" % (seen, self.locale))
        except BaseException:
            self.close()
            raise

    # programs

    def start(self, exe, *args, cwd=None):
        """Starts a Windows program with the working directory as its current directory."""
        proc = subprocess.Popen([self.wine, exe, *args], cwd=cwd or self.workdir, env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(proc)
        return proc

    def start_gadget(self, wait=True):
        if not self.options.gadget or not os.path.isfile(self.options.gadget):
            raise Skip("Tavolen.exe is not built")
        proc = self.start(self.options.gadget)
        if wait:
            def shown():
                if proc.poll() is not None:
                    raise AssertionError("Tavolen.exe ended with exit code %d before its window showed"
                                         % proc.returncode)
                return self.visible_window("Tavolen")
            self.wait_until(shown, 60, "the gadget window")
        return proc

    def probe(self, *args):
        """Asks the probe (a Windows program in the same prefix); returns its JSON answer."""
        return self.ask(self.options.probe, *args)

    def ask(self, exe, *args):
        """Runs a Windows helper program of the tests; returns the JSON of its last line."""
        name = os.path.basename(exe)
        # The answer goes through a file, not a pipe: a process that the helper
        # brings up (the desktop process) inherits the pipe and keeps it open.
        with tempfile.TemporaryFile(dir=self.root) as out, tempfile.TemporaryFile(dir=self.root) as err:
            proc = subprocess.Popen([self.wine, exe, *map(str, args)], cwd=self.root,
                                    env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=err)
            try:
                code = proc.wait(60)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
                raise RuntimeError("%s %s did not answer within 60 s" % (name, args))
            out.seek(0)
            text = out.read().decode("utf-8", "replace").strip().splitlines()
            if not text:
                # What Wine or the helper said is the only clue to why.
                err.seek(0)
                said = err.read().decode("utf-8", "replace").strip().splitlines()[-8:]
                raise RuntimeError("%s %s gave no answer (exit %d)%s" % (
                    name, args, code, "".join("\n  stderr: " + line for line in said)))
        return json.loads(text[-1])

    def power_status(self):
        return self.probe("power")

    def windows(self, title):
        return self.probe("windows", title)["windows"]

    def visible_window(self, title):
        shown = [w for w in self.windows(title) if w["visible"]]
        return shown[0] if shown else None

    def menu_of(self, title):
        return self.probe("menu", title)

    def open_popups(self, title="Tavolen"):
        return self.probe("popup", title).get("popups", [])

    def tray_icon_shown(self):
        """Whether the shell shows a notification icon. With no tray to dock
        in, Wine's shell puts its icons in a window of its own and shows that
        window while at least one icon is there."""
        return any(w["class"] == "__winex11_standalone_tray" and w["visible"]
                   for w in self.probe("tray")["windows"])

    def settled(self, title="Tavolen"):
        """Returns once the thread of that window has taken every key and
        click that reached it so far (and run what they started, up to a
        modal loop such as a menu's)."""
        answer = self.probe("settled", title)
        if not answer.get("settled"):
            raise AssertionError("%r did not settle: %r" % (title, answer))

    def post_close(self, title):
        return self.probe("close", title)

    def wait_exit(self, proc, timeout=30):
        try:
            return proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end within %d s" % timeout)

    # files

    def path(self, name):
        return os.path.join(self.workdir, name)

    def write_file(self, name, text, encoding="cp932"):
        with open(self.path(name), "wb") as f:
            f.write(text.replace("\r\n", "\n").replace("\n", "\r\n").encode(encoding))

    def read_file(self, name, encoding="cp932"):
        with open(self.path(name), "rb") as f:
            return f.read().decode(encoding)

    def files(self):
        return sorted(os.listdir(self.workdir))

    # X input and pictures

    def xdotool(self, *args):
        out = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                             text=True, timeout=30)
        return out.stdout.strip()

    def x_window(self, title):
        """The X window id of a shown Windows window with that title."""
        ids = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % re.escape(title)).split()
        return ids[0] if ids else None

    def click_into(self, title, x=None, y=None):
        """Clicks a shown window (at x, y on screen, or its centre) as a user
        would to activate it. Without a window manager, moving X focus alone
        does not change Wine's foreground window."""
        window = self.visible_window(title)
        if not window:
            raise AssertionError("no shown window %r" % title)
        left, top, width, height = window["rect"]
        self.click(left + width // 2 if x is None else x, top + height // 2 if y is None else y)
        self.wait_until(lambda: (self.probe("foreground").get("window") or {}).get("title") == title,
                        10, "%r to become the foreground window" % title)

    def activate(self, title):
        """Makes a window the foreground window from the Windows side."""
        return self.probe("activate", title)

    def key(self, *keys, hold=()):
        """Presses keys (X keysyms). Modifiers in hold stay down around them:
        `xdotool key shift+F10` lets go of Shift before F10 arrives."""
        for mod in hold:
            self.xdotool("keydown", mod)
        try:
            for k in keys:
                self.xdotool("key", "--delay", "60", k)
        finally:
            for mod in reversed(hold):
                self.xdotool("keyup", mod)

    def mouse_position(self):
        out = dict(part.split(":") for part in self.xdotool("getmouselocation").split()[:2])
        return int(out["x"]), int(out["y"])

    def move_mouse(self, x, y):
        # Not --sync: it waits for a motion event, which never comes when the
        # pointer is already there.
        self.xdotool("mousemove", x, y)
        self.wait_until(lambda: self.mouse_position() == (x, y), 10, "the pointer at %d,%d" % (x, y))

    def click(self, x, y, button=1):
        self.move_mouse(x, y)
        self.xdotool("click", button)

    def drag(self, start, end, button=1, steps=8):
        self.move_mouse(*start)
        self.xdotool("mousedown", button)
        for i in range(1, steps + 1):
            self.move_mouse(start[0] + (end[0] - start[0]) * i // steps,
                            start[1] + (end[1] - start[1]) * i // steps)
            time.sleep(0.05)
        self.xdotool("mouseup", button)

    def screenshot(self, name, rect=None):
        """Writes a PNG of the screen, or of rect (x, y, w, h) of it, to the
        artifacts folder and returns its path."""
        os.makedirs(self.options.artifacts, exist_ok=True)
        path = os.path.join(self.options.artifacts, "%s-%s.png" % (self.name, name))
        cmd = ["import", "-window", "root"]
        if rect:
            cmd += ["-crop", "%dx%d+%d+%d" % (rect[2], rect[3], rect[0], rect[1]), "+repage"]
        subprocess.run(cmd + [path], env=self.env, check=True, timeout=30)
        return path

    def pixels(self, rect):
        """The RGB pixels of rect (x, y, w, h) of the screen, row by row."""
        x, y, w, h = rect
        raw = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                              "+repage", "-depth", "8", "rgb:-"], env=self.env,
                             capture_output=True, check=True, timeout=30).stdout
        return [[tuple(raw[(r * w + c) * 3:(r * w + c) * 3 + 3]) for c in range(w)]
                for r in range(h)]

    # waiting

    @staticmethod
    def wait_until(condition, timeout, what):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out after %d s waiting for %s" % (timeout, what))
            time.sleep(0.25)

    # clean-up

    def close(self):
        for proc in self.procs:
            if proc.poll() is None:
                proc.kill()
        if self.display is not None and os.path.isdir(getattr(self, "prefix", "")):
            subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL,
                           timeout=30)
            subprocess.run(["wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL,
                           timeout=30)
        for proc in self.procs:
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                pass
        self.procs = []
        if self.display is not None:
            self.display.stop()
            self.display = None
        if self.battery is not None:
            self.battery.unmount()
            self.battery = None
        shutil.rmtree(self.root, ignore_errors=True)


# --- the runner ---------------------------------------------------------------

def parse_options(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--gadget", default="")
    parser.add_argument("--probe", required=True)
    parser.add_argument("--standin", default="")
    parser.add_argument("--artifacts", default=os.path.join(tempfile.gettempdir(),
                                                            "tavolen-e2e-artifacts"))
    parser.add_argument("-k", dest="only", default="", help="run only tests whose name has this")
    options = parser.parse_args(argv)
    # The programs run with other current directories than the caller's.
    for name in ("gadget", "probe", "standin", "artifacts"):
        if getattr(options, name):
            setattr(options, name, os.path.abspath(getattr(options, name)))
    return options


def main(namespace):
    """Runs every test_* function of the calling script, each in a fresh Session."""
    options = parse_options(sys.argv[1:])
    enter_private_mounts()
    fixed_address_space()
    # ctest ends a test that runs too long with SIGTERM: clean up all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    tests = [(n, f) for n, f in namespace.items()
             if n.startswith("test_") and callable(f) and options.only in n]
    if not tests:
        # A script whose tests were renamed away (or a -k that matches none)
        # must not pass by running nothing.
        log("FAIL no test_ function to run" + (" matches -k %r" % options.only if options.only else ""))
        sys.exit(1)
    failed, skipped = [], []
    for name, test in tests:
        log("RUN ", name)
        session = None
        try:
            session = Session(options, name, getattr(test, "dpi", None), getattr(test, "locale", None))
            atexit.register(session.close)
            test(session)
            log("PASS", name)
        except Skip as reason:
            log("SKIP", name, "-", reason)
            skipped.append(name)
        except Exception:
            traceback.print_exc()
            if session is not None:
                try:
                    log("screenshot:", session.screenshot("failure"))
                except Exception:
                    pass
            log("FAIL", name)
            failed.append(name)
        finally:
            if session is not None:
                session.close()
    if failed:
        log("failed:", ", ".join(failed))
        sys.exit(1)
    # One skipped test makes the script a skip, so that ctest shows it and the
    # test command, where every test must run, fails on it.
    if skipped:
        log("skipped:", ", ".join(skipped))
        sys.exit(SKIP)


# --- command line: helpers for the set-up scripts -------------------------------

def _copy_prefix(dest):
    """Puts a copy of the prepared prefix at dest (replacing what is there)."""
    fixed_address_space()
    shutil.rmtree(dest, ignore_errors=True)
    os.makedirs(os.path.dirname(os.path.abspath(dest)), exist_ok=True)
    subprocess.run(["cp", "-a", cached_prefix(), dest], check=True)
    print(dest)


def _screenshot(argv):
    """Starts the gadget on a virtual display with a fake battery, writes a
    screenshot of the screen's top-left corner and ends it."""
    parser = argparse.ArgumentParser(prog="harness.py shot")
    parser.add_argument("--gadget", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    options = parse_options(["--gadget", args.gadget, "--probe", args.probe,
                             "--artifacts", tempfile.gettempdir()])
    enter_private_mounts()
    fixed_address_space()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    session = Session(options, "gadget")
    try:
        session.battery.on_battery(percent=76, minutes_left=83)
        session.start_gadget()
        time.sleep(3)
        gadget = session.visible_window("Tavolen")
        x, y, w, h = gadget["rect"]
        shot = session.screenshot("shot", (max(0, x - 20), max(0, y - 20), w + 40, h + 40))
        shutil.copyfile(shot, args.out)
        os.remove(shot)
        log("screenshot written to", args.out)
    finally:
        session.close()


if __name__ == "__main__":
    if sys.argv[1:2] == ["prefix"] and len(sys.argv) == 3:
        _copy_prefix(sys.argv[2])
    elif sys.argv[1:2] == ["shot"]:
        _screenshot(sys.argv[2:])
    else:
        sys.exit("usage: harness.py prefix DEST | shot --gadget EXE --probe EXE --out PNG")
