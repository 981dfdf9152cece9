"""tv.ini and tv.log where the working directory is unusual: a folder name
outside code page 932, and a disk that is full. Each file holds its old bytes
or its new ones, whole; lines that could not be written go out later."""

import errno
import os
import subprocess
import time

import harness

# 217 lines of 36 bytes and 10 of 38: 8192 bytes, so the log fills its last
# block and any new line needs one more.
OLD_LOG = (b"05-01-2016 12:00:00,AC, 90,Logging\r\n" * 217 +
           b"05-01-2016 12:00:00,DC, 100,Battery%\r\n" * 10)
assert len(OLD_LOG) == 8192


def old_ini():
    """A tv.ini of exactly 4096 bytes with a section of the user's after the
    program's: the program's keys written for the first time make it grow."""
    head = b"[BCONF]\r\nBLOG=True\r\n[MINE]\r\n"
    tail = b"LAST=kept\r\n"
    pad = 4096 - len(head) - len(tail) - len(b"NOTE=\r\n")
    return head + b"NOTE=" + b"x" * pad + b"\r\n" + tail


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def start_in(s, folder):
    proc = s.start(s.options.gadget, cwd=folder)
    s.wait_until(lambda: s.visible_window("Tavolen"), 60, "the gadget window")
    return proc


def close(s, proc):
    assert s.post_close("Tavolen")["posted"]
    s.wait_exit(proc)


class TinyDisk:
    """A 64 KiB tmpfs over a folder of the working directory, mounted in the
    test's private mount namespace, and a file that fills what is left."""

    def __init__(self, s):
        if not s.options.gadget or not os.path.isfile(s.options.gadget):
            raise harness.Skip("Tavolen.exe is not built")
        self.folder = s.path("disk")
        os.mkdir(self.folder)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=777", "tavolen-disk", self.folder],
                       check=True)
        self.filler = os.path.join(self.folder, "filler")

    def fill(self):
        with open(self.filler, "ab", buffering=0) as f:
            for chunk in (4096, 1):
                try:
                    while True:
                        f.write(b"\0" * chunk)
                except OSError as e:
                    assert e.errno == errno.ENOSPC, e

    def free(self):
        os.remove(self.filler)

    def unmount(self):
        subprocess.run(["umount", "-l", self.folder], stderr=subprocess.DEVNULL)


def test_a_folder_outside_code_page_932_keeps_its_settings(s):
    folder = s.path("한글")  # Korean: code page 932 has no such characters
    os.mkdir(folder)
    ini = os.path.join(folder, "tv.ini")
    close(s, start_in(s, folder))
    first = read(ini)
    assert b"NAME=" + "なし".encode("cp932") + b"\r\n" in first, first
    assert first.count(b"=") == 12, first

    write(ini, first.replace(b"NAME=" + "なし".encode("cp932"), b"NAME=" + "山田".encode("cp932")))
    close(s, start_in(s, folder))
    assert b"NAME=" + "山田".encode("cp932") + b"\r\n" in read(ini), read(ini)


def run_on_a_full_disk(s, free_before_exit):
    disk = TinyDisk(s)
    try:
        log, ini = os.path.join(disk.folder, "tv.log"), os.path.join(disk.folder, "tv.ini")
        write(log, OLD_LOG)
        write(ini, old_ini())
        disk.fill()
        s.battery.on_battery(percent=54, minutes_left=90)
        proc = start_in(s, disk.folder)
        s.battery.set(percent=53)
        time.sleep(6)  # two ticks: the change is logged, or tried
        assert read(log) == OLD_LOG, "tv.log changed on a full disk"
        if free_before_exit:
            disk.free()
        close(s, proc)
        return read(log), read(ini)
    finally:
        disk.unmount()


def test_a_full_disk_leaves_both_files_as_they_were(s):
    log, ini = run_on_a_full_disk(s, free_before_exit=False)
    assert log == OLD_LOG, "tv.log: %d bytes, not the old 8192" % len(log)
    assert ini == old_ini(), ini


def test_lines_kept_on_a_full_disk_go_out_once_there_is_room(s):
    log, ini = run_on_a_full_disk(s, free_before_exit=True)
    assert log.endswith(OLD_LOG), log[-200:]
    new = log[:-len(OLD_LOG)].split(b"\r\n")
    assert [line.split(b",", 1)[1] for line in new[:-1]] == [
        b"DC, 53,App End", b"DC, 53,Logging", b"DC, 54,App Start"], new
    assert ini.startswith(b"[BCONF]\r\nBLOG=True\r\n"), ini[:100]
    assert ini.count(b"=") == 12 + 2, ini
    assert b"[MINE]\r\nNOTE=" in ini and b"LAST=kept\r\n" in ini, ini
    assert b"NAME=" + "なし".encode("cp932") + b"\r\n" in ini, ini


harness.main(globals())
