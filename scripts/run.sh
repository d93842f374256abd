#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the desktop window.
# Without a display it says so and how to run the command-line runner instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Нет дисплея для окна программы; без окна: build/src/cli/veltaro-cli --help" >&2
  exit 1
fi
exec build/src/gui/veltaro
