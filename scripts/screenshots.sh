#!/bin/sh
# Screenshots of every page of the window, for every method, at the smallest
# window (800x575) and at 1600x1000, under a virtual X server. With --lang,
# the window in that language (ru, en, pl, uk) at 800x575 instead: every page,
# the output menu, the coverage and apply windows, the about box, an error box.
# With --daily, the tools of every day in Polish and Russian at both sizes: the
# change map at each colour scale, the apply window, the coverage window.
# Usage: scripts/screenshots.sh [--lang CODE | --daily] [OUTPUT_FOLDER]   (default build-gui/screenshots)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
lang=""
daily=""
if [ "${1:-}" = "--daily" ]; then
  daily=1
  shift
elif [ "${1:-}" = "--lang" ]; then
  lang=${2:?--lang needs ru, en, pl or uk}
  shift 2
fi
out=${1:-$root/build-gui/screenshots}
build=${VELTARO_BUILD:-$root/build-gui}
if [ ! -x "$build/tests/test_gui" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DVELTARO_BENCH=OFF
  cmake --build "$build" -j2 --target test_gui
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
tour='ScreenshotTour.DISABLED_EveryPageOfEveryMethod'
[ -n "$lang" ] && tour='ScreenshotTour.DISABLED_OneLanguage'
[ -n "$daily" ] && tour='DailyToolsTour.DISABLED_ScalesSideBySideAndCoverage'
VELTARO_SCREENSHOTS="$out" VELTARO_SCREENSHOT_LANG="${lang:-ru}" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$build/tests/test_gui" --gtest_also_run_disabled_tests --gtest_filter="$tour"
echo "screenshots in $out"
