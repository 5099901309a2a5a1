#!/usr/bin/env bash
# Runs clang-tidy over the given files and folders, by default over the product and the simulators.
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || set -- src sim
cmake --preset lint --log-level=WARNING >/dev/null
find "$@" -name '*.cpp' -print0 | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" nice clang-tidy-16 -p build/lint --quiet 2>&1 |
    sed '/^[0-9]* warnings\{0,1\} generated\.$/d'
