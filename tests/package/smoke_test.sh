#!/usr/bin/env bash
# The Debian package as a user gets it, tried without installing it: built by
# CPack from an existing build tree, unpacked with dpkg-deb -x (no root needed),
# then the unpacked veltaro-cli runs a calculation and the unpacked veltaro
# starts on the offscreen platform.
#
#   smoke_test.sh BUILD_DIR FIXTURES_DIR WITH_WINDOW(0|1)
set -euo pipefail
build=$(cd "$1" && pwd)
fixtures=$(cd "$2" && pwd)
with_window=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/out/veltaro_*.deb)
[ -f "${debs[0]}" ] || fail "no veltaro_*.deb in $work/out"
deb=${debs[0]}
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends

root=$work/root
dpkg-deb -x "$deb" "$root"

# Everything a user and the desktop look for.
app=org.veltaro.Veltaro
for f in usr/bin/veltaro-cli \
  usr/share/doc/veltaro/readme.txt usr/share/doc/veltaro/copyright usr/share/doc/veltaro/changelog.gz \
  usr/share/man/man1/veltaro-cli.1.gz usr/share/man/man1/veltaro.1.gz \
  usr/share/applications/$app.desktop usr/share/icons/hicolor/scalable/apps/$app.svg \
  usr/share/metainfo/$app.metainfo.xml; do
  [ -f "$root/$f" ] || fail "the package lacks /$f"
done
grep -qx "Icon=$app" "$root/usr/share/applications/$app.desktop" || fail "desktop entry names another icon"
grep -qx "Exec=veltaro %F" "$root/usr/share/applications/$app.desktop" || fail "desktop entry starts another program"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$root/usr/share/metainfo/$app.metainfo.xml" ||
  fail "AppStream metadata names another desktop entry"

# The programs ship without debug symbols (they are in the -dbgsym package)
# and without the compiler's .comment section.
for program in "$root"/usr/bin/*; do
  sections=$(readelf -S --wide "$program")
  ! grep -q ' \.comment ' <<<"$sections" || fail "$(basename "$program") has a .comment section"
  ! grep -q ' \.debug_info ' <<<"$sections" || fail "$(basename "$program") has debug symbols"
done
dbgsym=("$work"/out/veltaro-dbgsym_*.ddeb)
[ -f "${dbgsym[0]}" ] || fail "no veltaro-dbgsym_*.ddeb in $work/out"

# The unpacked runner computes a map from two fixture logs in a folder of its own.
run=$work/run
mkdir -p "$run" "$work/home"
cp "$fixtures/run/trip_a.csv" "$fixtures/run/trip_b.txt" "$run/"
status=0
(cd "$run" && HOME="$work/home" "$root/usr/bin/veltaro-cli" --decimal-separator , --method 0 \
  --export map.txt trip_a.csv trip_b.txt) >"$work/cli.out" 2>&1 || status=$?
cat "$work/cli.out"
[ "$status" -eq 0 ] || fail "veltaro-cli exited with $status"
grep -q '^Завершение: ' "$work/cli.out" || fail "the run did not complete"
head -1 "$run/map.txt" | grep -q '^Данные карты изменений от ' || fail "map.txt is not the change map export"

if [ "$with_window" = 1 ]; then
  [ -f "$root/usr/bin/veltaro" ] || fail "the package lacks /usr/bin/veltaro"
  # Started means still running, and so past its start-up into the event loop,
  # when the time is up; ending before that (a missing library, a crash, any
  # exit) is a failure. timeout ends it with SIGTERM and exits 124.
  status=0
  (cd "$run" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
    timeout -s TERM 5 "$root/usr/bin/veltaro") >"$work/window.out" 2>&1 || status=$?
  cat "$work/window.out"
  [ "$status" -eq 124 ] || fail "veltaro ended by itself (exit status $status) instead of running until stopped"
  echo "veltaro started and ran until stopped by SIGTERM"
fi
echo "package smoke test passed"
