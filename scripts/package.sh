#!/usr/bin/env bash
# Builds the release: Tavolen.exe for x86_64 and for i686 (in its own folder),
# readme.txt and the licence, in build/dist/Tavolen-<version>/ and a zip of it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$TV_ROOT"
version=$(sed -n 's/^project(Tavolen VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
jobs=$TV_JOBS

for arch in x86_64 i686; do
  cmake -S . -B "$TV_BUILD/release-$arch" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-$arch.cmake" >/dev/null
  cmake --build "$TV_BUILD/release-$arch" --parallel "$jobs" --target Tavolen
done

dest="$TV_BUILD/dist/Tavolen-$version"
rm -rf "$dest" "$dest.zip"
cmake --install "$TV_BUILD/release-x86_64" --prefix "$dest" --strip >/dev/null
mkdir -p "$dest/i686"
install -m 644 "$TV_BUILD/release-i686/Tavolen.exe" "$dest/i686/Tavolen.exe"
x86_64-w64-mingw32-strip "$dest/Tavolen.exe" 2>/dev/null || true
i686-w64-mingw32-strip "$dest/i686/Tavolen.exe" 2>/dev/null || true

python3 - "$dest" <<'PY'
import os, sys, zipfile
root = sys.argv[1]
base = os.path.dirname(root)
with zipfile.ZipFile(root + ".zip", "w", zipfile.ZIP_DEFLATED) as z:
    for folder, _, files in sorted(os.walk(root)):
        for name in sorted(files):
            path = os.path.join(folder, name)
            z.write(path, os.path.relpath(path, base))
PY
ls -l "$dest" "$dest/i686" "$dest.zip"
