#!/usr/bin/env bash
# Builds the Debian package of Veltaro into build-pkg/ and checks it with lintian.
#
#   scripts/package.sh   -> build-pkg/veltaro_<version>_<arch>.deb
#                           build-pkg/veltaro-dbgsym_<version>_<arch>.ddeb
#
# Installs what is missing (the build dependencies, lintian) with apt-get, builds
# the programs with Debian's hardening flags (Release with debug info, no tests),
# packs them with CPack (cmake/Packaging.cmake) and runs lintian, which must
# report no error. Install the result with: sudo apt-get install ./build-pkg/veltaro_*.deb
#
# The package is reproducible: every time stamp is that of the newest entry of
# packaging/changelog (SOURCE_DATE_EPOCH), and build paths are mapped away.
# The script checks it: the programs are linked and packed a second time and
# both packages must be byte-identical. REPRO=full rebuilds everything from
# clean for the second package instead (slow); REPRO=off skips the check.
# The shipped programs carry no debug symbols (they are in the -dbgsym
# package) and no .comment section; the script checks that too.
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
# The source folder's path does not end up in the programs or their symbols.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -ffile-prefix-map=$PWD=."
ldflags="$(dpkg-buildflags --get LDFLAGS)"

# All time stamps (archive members, Qt's resource compiler) from the changelog.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTARO_TESTS=OFF -DVELTARO_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build" -j "${JOBS:-2}"

pack() {
  rm -f "$build"/veltaro_*.deb "$build"/veltaro-dbgsym_*.ddeb
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build"
}
pack
deb=$(ls "$build"/veltaro_*.deb)
ddeb=$(ls "$build"/veltaro-dbgsym_*.ddeb)

# Debug symbols in the dbgsym package only; no .comment in the programs.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked/deb"
dpkg-deb -x "$ddeb" "$unpacked/ddeb"
for program in "$unpacked"/deb/usr/bin/*; do
  sections=$(readelf -S --wide "$program")
  if grep -q ' \.comment ' <<<"$sections"; then echo "$program has a .comment section" >&2; exit 1; fi
  if grep -q ' \.debug_info ' <<<"$sections"; then echo "$program still has debug symbols" >&2; exit 1; fi
  id=$(readelf -n "$program" | sed -n 's/.*Build ID: //p')
  [ -f "$unpacked/ddeb/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] ||
    { echo "no debug symbols for $(basename "$program") (build id $id) in $ddeb" >&2; exit 1; }
done
echo "debug symbols: $(basename "$ddeb"); no .comment in the programs"

if [ "${REPRO:-relink}" != off ]; then
  mkdir -p "$unpacked/first"
  cp "$deb" "$ddeb" "$unpacked/first/"
  if [ "${REPRO:-relink}" = full ]; then
    cmake --build "$build" --target clean
  else
    rm -f "$build/src/gui/veltaro" "$build/src/cli/veltaro-cli"
  fi
  rm -rf "$build/_CPack_Packages"
  cmake --build "$build" -j "${JOBS:-2}"
  pack
  for f in "$deb" "$ddeb"; do
    cmp "$f" "$unpacked/first/$(basename "$f")" ||
      { echo "not reproducible: $(basename "$f") differs between two builds" >&2; exit 1; }
  done
  echo "reproducible: two builds gave byte-identical packages"
fi

echo "lintian $deb:"
lintian --info --fail-on error "$deb"
echo "lintian: no errors"
echo "Package: $deb"
echo "Install: sudo apt-get install ./$deb"
