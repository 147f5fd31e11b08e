#!/usr/bin/env bash
# Installs what is missing, then runs what CI runs: the format check, the
# release and sanitizer builds with warnings as errors and every test, the
# Debian package of the release build, the fuzzers for a short time, and the
# benchmarks' build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

bash scripts/check-format.sh

cmake --preset ci-release
cmake --build --preset ci-release
ctest --preset ci-release
bash scripts/check-package.sh build/ci-release

cmake --preset ci-debug
cmake --build --preset ci-debug
ctest --preset ci-debug

if [ -x scripts/fuzz.sh ]; then bash scripts/fuzz.sh; fi

cmake --preset ci-bench
cmake --build --preset ci-bench
