#!/usr/bin/env bash
# Builds the release: Tavolen.exe for x86_64 and for i686 (in its own folder),
# readme.txt and the licence, in out/Tavolen-<version>/ and a zip of it.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(Tavolen VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
jobs=$(nproc)

for arch in x86_64 i686; do
  cmake -S . -B "build/release-$arch" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-$arch.cmake" >/dev/null
  cmake --build "build/release-$arch" --parallel "$jobs" --target Tavolen
done

dest="out/Tavolen-$version"
rm -rf "$dest" "$dest.zip"
cmake --install build/release-x86_64 --prefix "$dest" --strip >/dev/null
mkdir -p "$dest/i686"
install -m 644 build/release-i686/Tavolen.exe "$dest/i686/Tavolen.exe"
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
