#!/usr/bin/env bash
# Builds one fuzz target as a libFuzzer program (clang, address and
# undefined-behaviour sanitizers) into build-fuzz/ and runs it for SECONDS on
# one core, starting from its corpus in fuzz/corpus/NAME.
#
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#
# TARGET is a file name under fuzz/ without "fuzz_" and ".cpp" (logs, ecu,
# pair, settings, export, fill, formats, osc); "fuzz_logs" works too. New inputs go to
# build-fuzz/corpus/NAME, crashes to build-fuzz/artifacts/NAME/. A finding is
# replayed with: build-fuzz/fuzz/fuzz_NAME FILE; copy it into fuzz/corpus/NAME
# once fixed, so the replay test of the normal build keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
name=${1#fuzz_}
seconds=$2
shift 2
if [ ! -f "fuzz/fuzz_${name}.cpp" ]; then
  echo "no fuzz target fuzz/fuzz_${name}.cpp" >&2
  exit 2
fi

scripts/install-deps.sh
# clang and its libFuzzer runtime
if ! command -v clang++ >/dev/null 2>&1 || ! dpkg -s libclang-rt-14-dev >/dev/null 2>&1; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y clang libclang-rt-14-dev
fi

if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELTARO_LIBFUZZER=ON -DVELTARO_TESTS=OFF -DVELTARO_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
fi
cmake --build build-fuzz -j2 --target "fuzz_${name}"

work=build-fuzz/corpus/${name}
artifacts=build-fuzz/artifacts/${name}
mkdir -p "$work" "$artifacts"
# Inputs up to 8 KiB: room for a header past line 16 and rows of 256 fields,
# small enough for a thousand runs a second. Options given later win.
options=(-max_total_time="$seconds" -max_len=8192 -timeout=30 -rss_limit_mb=2048 -print_final_stats=1
  -artifact_prefix="$artifacts/")
[ -f "fuzz/fuzz_${name}.dict" ] && options+=(-dict="fuzz/fuzz_${name}.dict")
# The allocator keeps freed memory instead of handing it back every few
# seconds: on a busy machine that call alone can stall past the timeout.
export ASAN_OPTIONS="${ASAN_OPTIONS:-allocator_release_to_os_interval_ms=-1}"
# The first folder takes what the run finds; the committed corpus is only read.
exec "build-fuzz/fuzz/fuzz_${name}" "${options[@]}" "$@" "$work" "fuzz/corpus/${name}"
