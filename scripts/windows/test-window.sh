#!/usr/bin/env bash
# Starts veltaro.exe of OUTDIR/veltaro under Wine on a virtual display with two
# fixture logs on its command line, starts a run of the first method with F5 and
# saves a screenshot of the change map in OUTDIR/screenshots/window-wine.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(cd "$1" && pwd)"
wine_run="$root/scripts/windows/wine-run.sh"
shots="$out/screenshots"
mkdir -p "$shots"
work="$(mktemp -d)"
cp "$root/tests/fixtures/run/trip_a.csv" "$root/tests/fixtures/run/trip_b.txt" "$work/"

display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  DISPLAY="$display" WINEPREFIX="${VELTARO_WIN_CACHE:-$HOME/.cache/veltaro-windows}/wine" wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
sleep 2

(cd "$work" && LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$wine_run" "$out/veltaro/veltaro.exe" trip_a.csv trip_b.txt >"$out/window-wine.log" 2>&1) 2>/dev/null &
disown  # ended by wineserver -k at the end, without a word from this shell
window=""
for _ in $(seq 1 60); do
  window="$(xdotool search --onlyvisible --name 'ГБО' 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  sleep 1
done
if [ -z "$window" ]; then
  echo "veltaro.exe: no window within 60 s" >&2
  import -window root "$shots/window-wine-failed.png" || true
  exit 1
fi
sleep 3
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window" || true
xdotool key --window "$window" F5
sleep 8
import -window root "$shots/window-wine.png"
# The settings file is written at close: the window closes as a user closes it.
xdotool key --window "$window" alt+F4 || true
for _ in $(seq 1 20); do
  [ -f "$work/veltaro.bcfg" ] && break
  sleep 1
done
if [ -f "$work/veltaro.bcfg" ]; then
  echo "veltaro.exe under Wine: ran, screenshot in $shots/window-wine.png, settings written at close"
else
  echo "veltaro.exe under Wine: screenshot in $shots/window-wine.png; no settings file after close" >&2
  exit 1
fi
