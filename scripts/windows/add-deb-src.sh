#!/usr/bin/env bash
# Adds a deb-src entry for the suites the machine installs from, so that apt-get
# source can fetch Debian's own source packages.
set -euo pipefail
list=/etc/apt/sources.list.d/veltaro-src.sources
[ -f "$list" ] && exit 0
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
$sudo_cmd tee "$list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
$sudo_cmd apt-get update
