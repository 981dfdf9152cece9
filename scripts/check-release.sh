#!/usr/bin/env bash
# Checks the release that package.sh made in $TV_BUILD/dist:
#   - both exes are terminal-server aware, the i686 one large-address aware;
#   - readme.txt and LICENSE.txt have CR LF line ends, the guide a UTF-8 BOM;
#   - SHA256SUMS matches the files;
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
  header=$("$1" -p "$2")
  if [[ $header != *"$3"* ]]; then
    echo "FAIL: ${2#"$TV_BUILD"/} lacks the header bit '$3'"
    status=1
  fi
}
pe_has x86_64-w64-mingw32-objdump "$first/Tavolen.exe" TERMINAL_SERVICE_AWARE
pe_has x86_64-w64-mingw32-objdump "$first/Tavolen.exe" "large address aware"
pe_has i686-w64-mingw32-objdump "$first/i686/Tavolen.exe" TERMINAL_SERVICE_AWARE
pe_has i686-w64-mingw32-objdump "$first/i686/Tavolen.exe" "large address aware"

# The texts are for Windows editors: CR LF line ends, and a BOM on the UTF-8 guide.
python3 - "$first" <<'PY' || status=1
import sys
root = sys.argv[1]
bad = []
for name, bom in (("readme.txt", True), ("LICENSE.txt", False)):
    data = open(f"{root}/{name}", "rb").read()
    if data.count(b"\n") != data.count(b"\r\n") or data.count(b"\r") != data.count(b"\r\n"):
        bad.append(f"{name} has line ends other than CR LF")
    if bom and not data.startswith(b"\xef\xbb\xbf"):
        bad.append(f"{name} lacks its UTF-8 BOM")
for line in bad:
    print("FAIL:", line)
sys.exit(1 if bad else 0)
PY

(cd "$first" && sha256sum --quiet -c SHA256SUMS) || status=1

# The settings' number forms convert with the program's own exact code; the
# runtime's conversions and the printf float path behind them, about 33 KiB,
# must not come back through a stray call. The unstripped links still have
# their symbols.
for arch in x86_64 i686; do
  if "$arch-w64-mingw32-nm" "$TV_BUILD/release-$arch/Tavolen.exe" | grep -Eq '_(gdtoa|strtodg|mingw_pformat)$'; then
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
