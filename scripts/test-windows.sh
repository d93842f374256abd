#!/usr/bin/env bash
# Tests the Windows build of scripts/build-windows.sh OUTDIR under Wine:
#  - the test programs of the core and of veltaro-cli (GoogleTest), each run whole;
#  - veltaro-cli.exe against the Linux veltaro-cli (build/, made when missing) on the
#    fixtures and the real logs: output, errors, exit status and files identical;
#  - unless --core-only: veltaro.exe under Xvfb (a run of the first method on the
#    fixture logs, a screenshot in OUTDIR/screenshots/) and the installer run silently,
#    then its uninstaller.
# Usage: scripts/test-windows.sh OUTDIR [--core-only]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { echo "usage: $0 OUTDIR [--core-only]" >&2; exit 2; }
out="$(cd "$1" && pwd)"
core_only=0
[ "${2:-}" = "--core-only" ] && core_only=1
export VELTARO_WIN_CACHE="${VELTARO_WIN_CACHE:-$HOME/.cache/veltaro-windows}"
wine_run="$root/scripts/windows/wine-run.sh"
failed=0

# 1. GoogleTest programs under Wine. Each prints its own summary; the sums follow.
passed=0 failures=0 skipped=0
while IFS= read -r t; do
  name="$(basename "$t" .exe)"
  log="$out/$name.log"
  set +e
  (cd "$root" && "$wine_run" "$t" --gtest_brief=1) >"$log" 2>&1
  status=$?
  set -e
  p=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) test.*/\1/p' "$log" | tail -n 1)
  f=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) test.*/\1/p' "$log" | tail -n 1)
  s=$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) test.*/\1/p' "$log" | tail -n 1)
  passed=$((passed + ${p:-0})) failures=$((failures + ${f:-0})) skipped=$((skipped + ${s:-0}))
  echo "$name.exe (exit $status): passed ${p:-0}, failed ${f:-0}, skipped ${s:-0}"
  if [ "$status" -ne 0 ]; then
    failed=1
    grep -E '^\[  FAILED  \]|Failure|error' "$log" | head -n 20 || true
  fi
done < <(find "$out/build/tests" -name 'test_*.exe' | sort)
echo "Windows test programs under Wine: passed $passed, failed $failures, skipped $skipped"

# 2. veltaro-cli.exe against the Linux runner.
if [ ! -x "$root/build/src/cli/veltaro-cli" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build" --target veltaro-cli
fi
"$root/scripts/windows/compare-cli.sh" "$root/build/src/cli/veltaro-cli" "$out/veltaro/veltaro-cli.exe" || failed=1

if [ "$core_only" -eq 0 ]; then
  "$root/scripts/windows/test-window.sh" "$out" || failed=1
  "$root/scripts/windows/test-installer.sh" "$out" || failed=1
fi
exit $failed
