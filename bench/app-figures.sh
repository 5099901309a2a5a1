#!/usr/bin/env bash
# Prints the app's start-up time, memory, idle load, the download overhead of both computers and the time to build the
# device settings, measured offscreen in the release build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh test >&2
cmake --preset release --log-level=WARNING -DKELVO_BUILD_TESTS=ON >&2
cmake --build --preset release --target kelvo-app-bench >&2
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build/release/bin/kelvo-app-bench --launched "$(date +%s%3N)"
