#!/usr/bin/env bash
# Checks the release that package.sh made in $TV_BUILD/dist:
#   - both exes are terminal-server aware, the i686 one large-address aware;
#   - readme.txt and LICENSE.txt are the repository's texts with CR LF line
#     ends, the guide with a UTF-8 BOM;
#   - SHA256SUMS names exactly the folder's other files, both exes among them,
#     and matches them; the zip holds the same files with the same bytes;
#   - both exes ship stripped;
#   - neither exe carries the C runtime's general number conversions;
#   - a second package build, in another build root and at a later time, gives
#     byte-identical exes, SHA256SUMS and zip.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$TV_ROOT"
version=$(sed -n 's/^project(Tavolen VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
first="$TV_BUILD/dist/Tavolen-$version"
status=0

# pe_has OBJDUMP EXE TEXT: objdump -p names the header bit TEXT.
pe_has() {
  local header
  if ! header=$("$1" -p "$2"); then
    echo "FAIL: cannot read ${2#"$TV_BUILD"/}"
    status=1
  elif [[ $header != *"$3"* ]]; then
    echo "FAIL: ${2#"$TV_BUILD"/} lacks the header bit '$3'"
    status=1
  fi
}
pe_has x86_64-w64-mingw32-objdump "$first/Tavolen.exe" TERMINAL_SERVICE_AWARE
pe_has x86_64-w64-mingw32-objdump "$first/Tavolen.exe" "large address aware"
pe_has i686-w64-mingw32-objdump "$first/i686/Tavolen.exe" TERMINAL_SERVICE_AWARE
pe_has i686-w64-mingw32-objdump "$first/i686/Tavolen.exe" "large address aware"

# The texts are for Windows editors: CR LF line ends, and a BOM on the UTF-8
# guide. Each is the repository's own text, so an empty or stale file fails.
# SHA256SUMS is written from the folder by the same build, so matching alone
# shows little: it must also name every file the folder and the zip hold, and
# only those.
python3 - "$first" "$TV_ROOT" <<'PY' || status=1
import hashlib, os, sys, zipfile
root, repo = sys.argv[1], sys.argv[2]
bad = []

def crlf(data):
    return data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")

for name, source, bom in (("readme.txt", "dist/readme.txt", True), ("LICENSE.txt", "LICENSE", False)):
    data = open(os.path.join(root, name), "rb").read()
    want = crlf(open(os.path.join(repo, source), "rb").read())
    if not want.strip(b"\xef\xbb\xbf\r\n\t "):
        bad.append(f"the repository's {source} is empty")
    if data != want:
        bad.append(f"{name} is not {source} with CR LF line ends ({len(data)} bytes, want {len(want)})")
    if data.count(b"\n") != data.count(b"\r\n") or data.count(b"\r") != data.count(b"\r\n"):
        bad.append(f"{name} has line ends other than CR LF")
    if bom and not data.startswith(b"\xef\xbb\xbf"):
        bad.append(f"{name} lacks its UTF-8 BOM")

files = sorted(os.path.relpath(os.path.join(folder, n), root).replace(os.sep, "/")
               for folder, _, names in os.walk(root) for n in names)
listed = {}
for line in open(os.path.join(root, "SHA256SUMS"), encoding="utf-8", newline="").read().split("\n")[:-1]:
    digest, sep, name = line.partition("  ")
    if not sep or len(digest) != 64 or name in listed:
        bad.append(f"SHA256SUMS has a bad or repeated line {line!r}")
    listed[name] = digest
others = [f for f in files if f != "SHA256SUMS"]
if sorted(listed) != others:
    bad.append(f"SHA256SUMS names {sorted(listed)}, the folder holds {others}")
for exe in ("Tavolen.exe", "i686/Tavolen.exe"):
    if exe not in listed:
        bad.append(f"SHA256SUMS does not name {exe}")
for name, digest in listed.items():
    path = os.path.join(root, name)
    if os.path.isfile(path) and hashlib.sha256(open(path, "rb").read()).hexdigest() != digest:
        bad.append(f"{name} does not match its SHA256SUMS line")

top = os.path.basename(root)
with zipfile.ZipFile(root + ".zip") as z:
    entries = sorted(z.namelist())
    if entries != [f"{top}/{f}" for f in files]:
        bad.append(f"the zip holds {entries}, the folder {files}")
    for f in files:
        name = f"{top}/{f}"
        if name in entries and z.read(name) != open(os.path.join(root, f), "rb").read():
            bad.append(f"the zip's {f} differs from the folder's")
for line in bad:
    print("FAIL:", line)
sys.exit(1 if bad else 0)
PY

# The release exes carry no symbol table; the unstripped links below must.
for exe in Tavolen.exe i686/Tavolen.exe; do
  arch=x86_64
  [[ $exe == i686/* ]] && arch=i686
  if ! symbols=$("$arch-w64-mingw32-objdump" -t "$first/$exe" 2>&1) ||
    [[ $symbols != *"no symbols"* ]]; then
    echo "FAIL: $exe ships with its symbols (or objdump cannot read it)"
    status=1
  fi
done

# The settings' number forms convert with the program's own exact code; the
# runtime's conversions and the printf float path behind them, about 33 KiB,
# must not come back through a stray call. The unstripped links still have
# their symbols.
# nm's whole output is read before it is searched: a grep that stops at its
# first match would leave nm to die of a broken pipe. A missing or stripped
# exe fails rather than showing none of the symbols.
for arch in x86_64 i686; do
  if ! symbols=$("$arch-w64-mingw32-nm" "$TV_BUILD/release-$arch/Tavolen.exe"); then
    echo "FAIL: nm cannot read the $arch exe's symbols"
    status=1
  elif ! grep -Eq ' _?wWinMain(@[0-9]+)?$' <<<"$symbols"; then
    echo "FAIL: the $arch exe's symbol table lacks wWinMain, so it cannot show what is linked"
    status=1
  elif grep -Eq '_(gdtoa|strtodg|mingw_pformat)$' <<<"$symbols"; then
    echo "FAIL: the $arch exe links the C runtime's number conversions"
    status=1
  fi
done

second=$(mktemp -d "${TMPDIR:-/tmp}/tavolen-release.XXXXXX")
trap 'rm -rf "$second"' EXIT
TAVOLEN_BUILD_ROOT=$second bash "$TV_ROOT/scripts/package.sh" >/dev/null
for f in Tavolen.exe i686/Tavolen.exe SHA256SUMS; do
  cmp "$first/$f" "$second/dist/Tavolen-$version/$f" || status=1
done
cmp "$first.zip" "$second/dist/Tavolen-$version.zip" || status=1

if ((status == 0)); then
  echo "Release checked: header bits, SHA256SUMS, the same bytes from a second build root"
fi
exit "$status"
