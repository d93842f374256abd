#!/usr/bin/env bash
# Builds the tests with the address and undefined-behaviour sanitizers into
# build-sanitize/ and runs them (fuzz corpora included).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELTARO_SANITIZE=ON -DVELTARO_BENCH=OFF
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
