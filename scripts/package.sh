#!/usr/bin/env bash
# Builds the release: Tavolen.exe for x86_64 and for i686 (in its own folder),
# readme.txt, the licence and SHA256SUMS, in build/dist/Tavolen-<version>/ and
# a zip of it.
#
# The same commit gives the same bytes, whatever the build root and the hour:
# the time stamps come from the last commit (SOURCE_DATE_EPOCH, which the linker
# writes into the PE header) and the zip's entries get fixed times, order and
# attributes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$TV_ROOT"
version=$(sed -n 's/^project(Tavolen VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
jobs=$TV_JOBS
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git -C "$TV_ROOT" log -1 --format=%ct 2>/dev/null || echo 315532800)
fi
export SOURCE_DATE_EPOCH

for arch in x86_64 i686; do
  cmake -S . -B "$TV_BUILD/release-$arch" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-$arch.cmake" >/dev/null
  # A link made before the time stamp was fixed (or with another one) is made again.
  rm -f "$TV_BUILD/release-$arch/Tavolen.exe"
  cmake --build "$TV_BUILD/release-$arch" --parallel "$jobs" --target Tavolen
done

dest="$TV_BUILD/dist/Tavolen-$version"
rm -rf "$dest" "$dest.zip"
cmake --install "$TV_BUILD/release-x86_64" --prefix "$dest" --strip >/dev/null
mkdir -p "$dest/i686"
install -m 644 "$TV_BUILD/release-i686/Tavolen.exe" "$dest/i686/Tavolen.exe"
# Stripped here, not only by the install step, which skips stripping without a
# word when it has no strip tool; a failure ends the build.
x86_64-w64-mingw32-strip "$dest/Tavolen.exe"
i686-w64-mingw32-strip "$dest/i686/Tavolen.exe"

python3 - "$dest" "$SOURCE_DATE_EPOCH" <<'PY'
import hashlib, os, sys, time, zipfile
root, epoch = sys.argv[1], int(sys.argv[2])
top = os.path.basename(root)

def files():
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(found)

# The format sha256sum -c reads; the list names every file but itself.
sums = "".join(
    f"{hashlib.sha256(open(os.path.join(root, f), 'rb').read()).hexdigest()}  {f}\n"
    for f in files() if f != "SHA256SUMS")
with open(os.path.join(root, "SHA256SUMS"), "w", newline="\n") as out:
    out.write(sums)

# Zip times have no zone and start in 1980; the commit time in UTC is the same
# everywhere.
stamp = max(time.gmtime(epoch)[:6], (1980, 1, 1, 0, 0, 0))
with zipfile.ZipFile(root + ".zip", "w") as z:
    for f in files():
        entry = zipfile.ZipInfo(f"{top}/{f}", date_time=stamp)
        entry.create_system = 3
        entry.external_attr = 0o100644 << 16
        entry.compress_type = zipfile.ZIP_DEFLATED
        with open(os.path.join(root, f), "rb") as data:
            z.writestr(entry, data.read(), compresslevel=9)
PY
ls -l "$dest" "$dest/i686" "$dest.zip"
