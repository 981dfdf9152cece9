#!/usr/bin/env python3
"""What the gadget costs the machine it watches, against a bare reference.

Runs Tavolen.exe, bench/RefGadgetTip.exe (the reference: the bare gadget with
a tooltip and version 6 of the common controls) and bench/RefGadget.exe (the
bare gadget, a second line) under Wine on a virtual display with a fake
battery, in turn, three rounds of 60-second runs, each round starting with the
next program (the one started second in a round starts slower). For each run it
measures the time from start until the window is mapped, the memory of the
Windows process after 20 seconds (resident, private, and anonymous: the
mappings no file backs, which is what the program itself allocates), the CPU
time that process used over the 60 seconds and that time per 2300 ms tick,
and beside it the context switches of its threads per tick (mostly waits for
a reply of Wine's server). It prints each figure and its ratio to the
reference, and the sizes of the stripped exes.

Measure the exe that ships (scripts/package.sh builds it, MinSizeRel):

  scripts/package.sh
  cmake --build build/release-x86_64 --target RefGadget RefGadgetTip
  bench/resources.py --gadget build/dist/Tavolen-*/Tavolen.exe \
                     --reference build/release-x86_64/bench/RefGadgetTip.exe \
                     --bare build/release-x86_64/bench/RefGadget.exe \
                     --probe build/mingw-x86_64/tests/e2e/tvprobe.exe

Needs root (the fake battery lives in a private mount namespace).
"""

import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402

PAGE = os.sysconf("SC_PAGE_SIZE")


def windows_process(session, exe_name):
    """The Linux process that runs the Windows program of this session's prefix."""
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                cmd = f.read().split(b"\0")
            if not any(part.lower().endswith(exe_name.lower().encode()) for part in cmd):
                continue
            with open("/proc/%s/environ" % pid, "rb") as f:
                env = f.read().split(b"\0")
            if ("WINEPREFIX=" + session.prefix).encode() in env:
                return int(pid)
        except OSError:
            continue
    return None


def cpu_seconds(pid):
    # schedstat counts nanoseconds on the CPU; /proc/<pid>/stat only whole clock ticks.
    with open("/proc/%d/schedstat" % pid) as f:
        return int(f.read().split()[0]) / 1e9


def context_switches(pid):
    """Voluntary and forced switches of all the process's threads so far: a tick
    that waits on Wine's server or the display more often switches more."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/status" % (pid, task)) as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                        total += int(line.split(":")[1])
        except OSError:
            continue  # a thread that ended meanwhile
    return total


def memory_kib(pid):
    rss = private = 0
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key == "Rss":
                rss = int(rest.split()[0])
            elif key in ("Private_Clean", "Private_Dirty"):
                private += int(rest.split()[0])
    return rss, private, anonymous_kib(pid)


def anonymous_kib(pid):
    """Resident memory of the mappings no file backs (heap, stacks, virtual allocations)."""
    total = 0
    unnamed = False
    with open("/proc/%d/smaps" % pid) as f:
        for line in f:
            head = line.split()
            if head and "-" in head[0] and ":" not in head[0]:
                # A mapping's first line: range, flags, offset, device, inode, [path].
                unnamed = len(head) < 6 or head[5] in ("[heap]", "[stack]")
            elif unnamed and head and head[0] == "Rss:":
                total += int(head[1])
    return total


def mapped(session, title):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                         env=session.env, capture_output=True, text=True)
    return out.returncode == 0 and out.stdout.strip() != ""


def one_run(options, exe, title, seconds):
    session = harness.Session(options, "bench")
    try:
        session.battery.on_battery(54, minutes_left=83)
        start = time.monotonic()
        session.start(exe)
        while not mapped(session, title):
            if time.monotonic() - start > 60:
                raise RuntimeError("%s did not map a window" % exe)
            time.sleep(0.01)
        startup = time.monotonic() - start
        pid = None
        while pid is None:
            pid = windows_process(session, os.path.basename(exe))
            time.sleep(0.05)
        cpu0, switches0 = cpu_seconds(pid), context_switches(pid)
        time.sleep(max(0.0, 20 - (time.monotonic() - start)))
        rss, private, anonymous = memory_kib(pid)
        time.sleep(max(0.0, seconds - (time.monotonic() - start)))
        cpu = cpu_seconds(pid) - cpu0
        switches = context_switches(pid) - switches0
        ticks = (seconds - startup) / 2.3
        return {"startup_s": startup, "rss_kib": rss, "private_kib": private, "anon_kib": anonymous,
                "cpu_s": cpu, "cpu_ms_per_tick": 1000 * cpu / ticks, "switches_per_tick": switches / ticks}
    finally:
        session.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--gadget", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--probe", default="build/mingw-x86_64/tests/e2e/tvprobe.exe",
                        help="the end-to-end probe, which the harness uses to start the desktop")
    parser.add_argument("--bare", default="",
                        help="the bare reference, RefGadget.exe, measured in each round as a second line")
    parser.add_argument("--variant", default="",
                        help="another build of Tavolen.exe (linked another way, say), measured in each round too")
    parser.add_argument("--pairs", type=int, default=3)
    parser.add_argument("--seconds", type=int, default=60)
    args = parser.parse_args()
    options = argparse.Namespace(gadget=args.gadget, probe=os.path.abspath(args.probe), standin="", artifacts="/tmp", only="")
    harness.enter_private_mounts()
    # Ended from outside, each run still closes its session.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))

    programs = [("reference", args.reference, "RefGadget"), ("tavolen", args.gadget, "Tavolen")]
    if args.bare:
        programs.append(("bare", args.bare, "RefGadget"))
    if args.variant:
        programs.append(("variant", args.variant, "Tavolen"))
    runs = {kind: [] for kind, _, _ in programs}
    for pair in range(args.pairs):
        # The program started second in a round starts 10 to 20 ms slower:
        # each round begins with the next program in turn.
        turn = pair % len(programs)
        for kind, exe, title in programs[turn:] + programs[:turn]:
            result = one_run(options, os.path.abspath(exe), title, args.seconds)
            runs[kind].append(result)
            print("round %d %-9s startup %.3f s  rss %6d KiB  private %6d KiB  anon %6d KiB  cpu %.3f s"
                  "  %.3f ms and %.1f switches per tick" % (
                      pair + 1, kind, result["startup_s"], result["rss_kib"], result["private_kib"],
                      result["anon_kib"], result["cpu_s"], result["cpu_ms_per_tick"],
                      result["switches_per_tick"]), flush=True)

    print()
    print("medians; ratios are to the reference")
    for key, unit in (("rss_kib", "KiB"), ("private_kib", "KiB"), ("anon_kib", "KiB"), ("cpu_s", "s"),
                      ("cpu_ms_per_tick", "ms"), ("switches_per_tick", ""), ("startup_s", "s")):
        ref = statistics.median(r[key] for r in runs["reference"])
        line = "%-12s reference %10.3f %s" % (key, ref, unit)
        for kind in runs:
            if kind == "reference":
                continue
            value = statistics.median(r[key] for r in runs[kind])
            line += "   %s %10.3f %s (%.3f)" % (kind, value, unit, value / ref if ref else float("nan"))
        print(line)
    print()
    for kind, exe, _ in programs:
        print("%-9s stripped exe %7.1f KiB" % (kind, stripped_size(exe) / 1024))


def stripped_size(exe):
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, "stripped.exe")
        subprocess.run(["x86_64-w64-mingw32-strip", "-o", copy, exe], check=True)
        return os.path.getsize(copy)


if __name__ == "__main__":
    main()
