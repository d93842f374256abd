#!/usr/bin/env bash
# Builds the Debian package of Veltaro into build-pkg/ and checks it with lintian.
#
#   scripts/package.sh            -> build-pkg/veltaro_<version>_<arch>.deb
#
# Installs what is missing (the build dependencies, lintian) with apt-get, builds
# the programs with Debian's hardening flags (Release with debug info, no tests),
# packs them with CPack (cmake/Packaging.cmake) and runs lintian, which must
# report no error. Install the result with: sudo apt-get install ./build-pkg/veltaro_*.deb
# JOBS sets the number of parallel compile jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-pkg

scripts/install-deps.sh
if ! command -v lintian >/dev/null 2>&1; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y lintian
fi

# The compiler and linker flags of Debian's own packages: fortified, stack
# protector, read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTARO_TESTS=OFF -DVELTARO_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build" -j "${JOBS:-2}"

rm -f "$build"/veltaro_*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build"
deb=$(ls "$build"/veltaro_*.deb)

echo "lintian $deb:"
lintian --info --fail-on error "$deb"
echo "lintian: no errors"
echo "Package: $deb"
echo "Install: sudo apt-get install ./$deb"
