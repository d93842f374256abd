#!/usr/bin/env bash
# Runs the installer of OUTDIR silently in a fresh Wine prefix, once for all
# users (/S /AllUsers: Program Files, HKLM, the common Start menu) and once for
# the current user only (/S /CurrentUser: %LOCALAPPDATA%\Programs, HKCU, the
# user's Start menu); each time checks what it installed (programs, Start-menu
# shortcut, uninstall entry), runs the uninstaller silently as the entry says
# and checks that nothing is left. With VELTARO_STAND_IN_PAYLOAD=1 the
# programs are stand-ins and are not started.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(cd "$1" && pwd)"
setup="$(ls "$out"/Veltaro-*-win64-setup.exe | head -n 1)"
export WINEPREFIX="$(mktemp -d)/wine"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
wine_run="$root/scripts/windows/wine-run.sh"
entry='Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltaro'
fail=0

# A folder variable of the prefix (LOCALAPPDATA ...) as Windows writes it.
win_var() { "$wine_run" cmd /c echo "%$1%" | tr -d '\r'; }

# round_trip MODE HIVE WINDOWS-FOLDER WINDOWS-START-MENU-FOLDER
round_trip() {
  local mode="$1" hive="$2" windir="$3" dir link
  dir="$(winepath -u "$windir")"
  link="$(winepath -u "$4")/Veltaro.lnk"
  "$wine_run" "$setup" /S "/$mode"
  wineserver -w
  for f in veltaro.exe veltaro-cli.exe readme.txt uninstall.exe platforms/qwindows.dll; do
    [ -f "$dir/$f" ] || { echo "installer /$mode: $f missing in $windir" >&2; fail=1; }
  done
  [ -f "$link" ] || { echo "installer /$mode: no Start-menu shortcut" >&2; fail=1; }
  "$wine_run" reg query "$hive\\$entry" /v DisplayName >/dev/null 2>&1 ||
    { echo "installer /$mode: no uninstall entry in $hive" >&2; fail=1; }
  local other=HKLM
  [ "$hive" = HKLM ] && other=HKCU
  if "$wine_run" reg query "$other\\$entry" >/dev/null 2>&1; then
    echo "installer /$mode: an uninstall entry in $other too" >&2; fail=1
  fi
  # The installed runner works from its folder.
  if [ "${VELTARO_STAND_IN_PAYLOAD:-0}" != 1 ]; then
    "$wine_run" "$dir/veltaro-cli.exe" --version | grep -q '^Veltaro v\. ' ||
      { echo "installer /$mode: veltaro-cli.exe does not start" >&2; fail=1; }
  fi
  # The uninstaller as the entry starts it (it names the mode); _?= runs it in
  # place, so that waiting for it waits for the removal.
  local quiet
  quiet="$("$wine_run" reg query "$hive\\$entry" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
           sed -n 's/.*REG_SZ[[:space:]]*"[^"]*"[[:space:]]*//p')"
  echo "uninstaller /$mode: $quiet"
  # shellcheck disable=SC2086
  "$wine_run" "$dir/uninstall.exe" $quiet "_?=$windir"
  wineserver -w
  rm -f "$dir/uninstall.exe"  # left behind by _?= by design
  rmdir "$dir" 2>/dev/null || true
  [ ! -e "$dir" ] || { echo "uninstaller /$mode: $(ls "$dir" | tr '\n' ' ') left" >&2; fail=1; }
  [ ! -e "$link" ] || { echo "uninstaller /$mode: shortcut left" >&2; fail=1; }
  if "$wine_run" reg query "$hive\\$entry" >/dev/null 2>&1; then echo "uninstaller /$mode: entry left" >&2; fail=1; fi
  if "$wine_run" reg query "$hive\\Software\\Veltaro" >/dev/null 2>&1; then
    echo "uninstaller /$mode: Software\\Veltaro left in $hive" >&2; fail=1
  fi
  [ "$fail" -eq 0 ] && echo "installer /$mode: installed silently into $windir and removed by its uninstaller"
  return 0
}

"$wine_run" wineboot -i >/dev/null 2>&1 || true
wineserver -w
menu='Microsoft\Windows\Start Menu\Programs'
round_trip AllUsers HKLM 'C:\Program Files\Veltaro' "$(win_var ProgramData)\\$menu"
round_trip CurrentUser HKCU "$(win_var LOCALAPPDATA)\Programs\Veltaro" "$(win_var APPDATA)\\$menu"
exit $fail
