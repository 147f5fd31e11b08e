#!/usr/bin/env bash
# Fails when a source file differs from what .clang-format makes of it. The
# version is pinned: another clang-format may lay the same code out otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=clang-format-14
if ! command -v "$clang_format" >/dev/null; then
  echo "$clang_format is missing: bash scripts/install-deps.sh installs it" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ((${#files[@]})); then
  "$clang_format" --dry-run --Werror "${files[@]}"
fi
