#!/usr/bin/env bash
# Installs what building and testing the Windows programs needs on a Debian 12
# machine: the MinGW-w64 cross compiler, the host Qt tools that the cross-built Qt
# uses, GoogleTest's sources, NSIS, Wine and a virtual display for the window.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis wine wine64 xvfb xauth \
  xdotool x11-apps imagemagick locales fonts-wine qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
  libgtest-dev dpkg-dev xz-utils
# The window under Wine is tried in the Russian locale its users have.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  $sudo_cmd locale-gen >/dev/null
fi
