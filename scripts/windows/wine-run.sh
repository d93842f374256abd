#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own Wine prefix, quietly and
# without the Mono and Gecko installers (there is no network for them).
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${VELTARO_WIN_CACHE:-$HOME/.cache/veltaro-windows}/wine}"
export WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi
exec wine "$@"
