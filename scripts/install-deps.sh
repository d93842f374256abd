#!/usr/bin/env bash
# Installs the build and test dependencies that are missing on a Debian 12 machine,
# and the further packages named as arguments (scripts/windows/install-deps.sh).
set -euo pipefail
packages=(cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
  qt6-base-dev qt6-translations-l10n qt6-l10n-tools fonts-liberation xvfb xauth dpkg-dev file "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi
