#!/usr/bin/env bash
# Runs the installer of OUTDIR silently (/S) in a fresh Wine prefix, checks what it
# installed (programs, Start-menu shortcut, uninstall entry), runs the uninstaller
# silently and checks that it is all gone.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(cd "$1" && pwd)"
setup="$(ls "$out"/Veltaro-*-win64-setup.exe | head -n 1)"
export WINEPREFIX="$(mktemp -d)/wine"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
wine_run="$root/scripts/windows/wine-run.sh"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltaro'
dir="$WINEPREFIX/drive_c/Program Files/Veltaro"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Veltaro.lnk"

"$wine_run" "$setup" /S
wineserver -w
fail=0
for f in veltaro.exe veltaro-cli.exe readme.txt uninstall.exe platforms/qwindows.dll; do
  [ -f "$dir/$f" ] || { echo "installer: $f missing" >&2; fail=1; }
done
[ -f "$link" ] || { echo "installer: no Start-menu shortcut" >&2; fail=1; }
"$wine_run" reg query "$key" /v DisplayName >/dev/null 2>&1 || { echo "installer: no uninstall entry" >&2; fail=1; }
# The installed runner works from its folder.
"$wine_run" "$dir/veltaro-cli.exe" --version | grep -q '^Veltaro v\. ' || { echo "installer: veltaro-cli.exe does not start" >&2; fail=1; }

# _?= runs the uninstaller in place, so that waiting for it waits for the removal.
"$wine_run" "$dir/uninstall.exe" /S "_?=C:\\Program Files\\Veltaro"
wineserver -w
rm -f "$dir/uninstall.exe"  # left behind by _?= by design
rmdir "$dir" 2>/dev/null || true
[ ! -e "$dir" ] || { echo "uninstaller: $(ls "$dir" | tr '\n' ' ') left" >&2; fail=1; }
[ ! -e "$link" ] || { echo "uninstaller: shortcut left" >&2; fail=1; }
if "$wine_run" reg query "$key" >/dev/null 2>&1; then echo "uninstaller: entry left" >&2; fail=1; fi
[ "$fail" -eq 0 ] && echo "installer: installed silently and removed by its uninstaller"
exit $fail
