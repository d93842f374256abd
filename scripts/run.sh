#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the command-line runner.
# Arguments are passed to veltaro-cli (without any, it prints its usage).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh >/dev/null
if [ $# -eq 0 ]; then set -- --help; fi
exec build/src/cli/veltaro-cli "$@"
