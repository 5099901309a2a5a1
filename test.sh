#!/usr/bin/env bash
# Builds the "dev" preset and runs the tests. Arguments go to ctest, such as "-L model" for one folder's tests.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh test
cmake --preset dev --log-level=WARNING
cmake --build --preset dev
ctest --preset dev --parallel "$(nproc)" "$@"
