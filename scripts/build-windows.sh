#!/usr/bin/env bash
# Builds Veltaro for 64-bit Windows on this Debian machine:
#   OUTDIR/veltaro/                         portable folder (programs, DLLs, Qt plugins,
#                                           translations (veltaro_<code>.qm, qtbase_<code>.qm),
#                                           readme.txt and readme.<code>.txt, LICENSE.txt)
#   OUTDIR/Veltaro-<version>-win64-setup.exe  NSIS installer
# Usage: scripts/build-windows.sh OUTDIR [--core-only]
# --core-only builds veltaro-cli.exe and the test programs without the window (no Qt),
# as CI does on every run. Qt for Windows is cross-built once from Debian's source
# package into VELTARO_WIN_CACHE (default ~/.cache/veltaro-windows) and reused.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { echo "usage: $0 OUTDIR [--core-only]" >&2; exit 2; }
out="$(mkdir -p "$1" && cd "$1" && pwd)"
core_only=0
[ "${2:-}" = "--core-only" ] && core_only=1
export VELTARO_WIN_CACHE="${VELTARO_WIN_CACHE:-$HOME/.cache/veltaro-windows}"
cache="$VELTARO_WIN_CACHE"
triplet=x86_64-w64-mingw32

"$root/scripts/windows/install-deps.sh"

cmake_args=(-G Ninja -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64-x86_64.cmake"
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/windows/wine-run.sh"
  -DVELTARO_BENCH=OFF)
command -v ccache >/dev/null && cmake_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ "$core_only" -eq 0 ]; then
  "$root/scripts/windows/build-qt.sh"
  # The Qt prefix is a root to search in, beside the MinGW sysroot (the toolchain
  # file searches packages only below its roots); moc, rcc and uic come from the host.
  cmake_args+=(-DCMAKE_FIND_ROOT_PATH="$cache/qt" -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
fi

build="$out/build"
start=$(date +%s)
# A folder configured the other way (with or without Qt) starts afresh.
rm -f "$build/CMakeCache.txt"
cmake -S "$root" -B "$build" "${cmake_args[@]}" >"$out/configure.log"
cmake --build "$build"
rm -rf "$out/veltaro"
cmake --install "$build" --prefix "$out/veltaro" >/dev/null
echo "Veltaro for Windows built in $(( $(date +%s) - start )) s"
[ "$core_only" -eq 1 ] && exit 0

# Every DLL the programs load, found by reading the import tables, copied beside them;
# Qt's plugins in the folders Qt looks in, and Qt's own Russian texts.
"$root/scripts/windows/deploy.sh" "$out/veltaro" "$cache/qt"

version="$(sed -n 's/^project(veltaro VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$out/veltaro" \
  -DICON="$root/src/gui/resources/veltaro.ico" -DLICENSE="$out/veltaro/LICENSE.txt" \
  -DOUTFILE="$out/Veltaro-$version-win64-setup.exe" "$root/packaging/windows/installer.nsi"
du -sh "$out/veltaro" "$out/Veltaro-$version-win64-setup.exe"
