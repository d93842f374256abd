#!/bin/sh
# Screenshots of every page of the window, for every method, at the smallest
# window (800x575) and at 1600x1000, under a virtual X server.
# Usage: scripts/screenshots.sh [OUTPUT_FOLDER]   (default build-gui/screenshots)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-gui/screenshots}
build=${VELTARO_BUILD:-$root/build-gui}
if [ ! -x "$build/tests/test_gui" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DVELTARO_BENCH=OFF
  cmake --build "$build" -j2 --target test_gui
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
VELTARO_SCREENSHOTS="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$build/tests/test_gui" --gtest_also_run_disabled_tests --gtest_filter='ScreenshotTour.*'
echo "screenshots in $out"
