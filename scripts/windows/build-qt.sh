#!/usr/bin/env bash
# Cross-compiles the Qt 6 modules the window needs (Core, Gui, Widgets, PrintSupport,
# the windows platform plugin and the Windows print support) for x86_64-w64-mingw32
# from Debian's own qt6-base source package, of the same version as the host Qt whose
# tools (moc, rcc, uic) it uses, into "$VELTARO_WIN_CACHE/qt". Nothing is rebuilt when
# that prefix is complete. Needs the packages scripts/windows/install-deps.sh installs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cache="${VELTARO_WIN_CACHE:-$HOME/.cache/veltaro-windows}"
prefix="$cache/qt"
stamp="$prefix/.veltaro-complete"
jobs="${VELTARO_WIN_JOBS:-$(nproc)}"

if [ -f "$stamp" ]; then
  echo "Qt for Windows: cached in $prefix ($(cat "$stamp"))"
  exit 0
fi

host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
mkdir -p "$cache/src"
cd "$cache/src"
if ! ls qt6-base_*.dsc >/dev/null 2>&1; then
  "$here/add-deb-src.sh"
  apt-get source --download-only "qt6-base=$host_version"
fi
srcdir="$(find . -maxdepth 1 -type d -name 'qtbase-everywhere-src-*' | head -n 1)"
if [ -z "$srcdir" ]; then
  tar xf qt6-base_*.orig.tar.xz
  srcdir="$(find . -maxdepth 1 -type d -name 'qtbase-everywhere-src-*' | head -n 1)"
fi
srcdir="$cache/src/${srcdir#./}"

start=$(date +%s)
mkdir -p "$cache/build-qtbase"
cd "$cache/build-qtbase"
# A build that was stopped half-way goes on where it stopped.
if [ ! -f build.ninja ]; then
# Debian's source leaves out the Wacom tablet headers (wintab) and the bundled SQLite,
# so tablet events and SQL are off; the program needs neither, nor the network,
# OpenGL, D-Bus or the other modules switched off below.
"$srcdir/configure" -xplatform win32-g++ -qt-host-path /usr -release \
  -prefix "$prefix" -nomake examples -nomake tests -no-opengl -no-dbus -no-icu \
  -no-feature-tabletevent -no-feature-sql -no-feature-network -no-feature-testlib \
  -no-feature-concurrent -no-feature-xml -no-feature-printpreviewdialog \
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -- \
  -G Ninja \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64-x86_64.cmake" \
  2>&1 | tee "$cache/qtbase-configure.log" | tail -n 40
fi
cmake --build . --parallel "$jobs"
cmake --install .
end=$(date +%s)
echo "qtbase $host_version, built in $((end - start)) s on $(date -u +%F)" > "$stamp"
echo "Qt for Windows: first build took $((end - start)) s"
