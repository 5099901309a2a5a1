#!/usr/bin/env bash
# Installs the compiler if it is missing, builds the fuzzers and runs them side by side, each for the given time.
# Usage: fuzz.sh [seconds [name...]]   The defaults are 600 seconds and all of: device service firmware file.
#
# Logs, the grown corpora and failing inputs go to build/fuzz/runs. To repeat a failure, give its input to the fuzzer
# as the only argument; once it is mended, copy the input to tests/fuzz/corpus, which the tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
names=("${@:2}")
((${#names[@]})) || names=(device service firmware file)

scripts/install-packages.sh ci
# A configure that failed, such as one before the compiler was installed, leaves a cache that the next one would
# trust and fail on again: it starts afresh instead. The runs and their corpora stay.
if ! cmake --preset fuzz --log-level=WARNING >/dev/null; then
    rm -rf build/fuzz/CMakeCache.txt build/fuzz/CMakeFiles
    cmake --preset fuzz --log-level=WARNING >/dev/null
fi
cmake --build --preset fuzz

# The targets save files and wait until they are on disk, which a folder in memory makes quick.
TMPDIR=$(mktemp --directory --tmpdir=/dev/shm)
trap 'rm -rf "$TMPDIR"' EXIT
export TMPDIR UBSAN_OPTIONS=print_stacktrace=1
# Several times as many runs a second. Repeating a failure without these options gives the full stack traces.
export ASAN_OPTIONS=quarantine_size_mb=16:malloc_context_size=2:allocator_release_to_os_interval_ms=-1

runs=build/fuzz/runs
declare -A pids
for name in "${names[@]}"; do
    mkdir -p "$runs/$name"
    # Leaks are looked for once, at the end: Qt's caches would set off a slow search after most inputs.
    nice "build/fuzz/bin/$name-fuzzer" -max_total_time="$seconds" -timeout=60 -detect_leaks=0 \
        -dict=tests/fuzz/words.dict \
        -artifact_prefix="$runs/$name-" "$runs/$name" "tests/fuzz/corpus/$name" >"$runs/$name.log" 2>&1 &
    pids[$name]=$!
done

status=0
for name in "${names[@]}"; do
    if wait "${pids[$name]}"; then
        echo "$name: $(grep -a DONE "$runs/$name.log")"
    else
        echo "$name: FAILED, see $runs/$name.log"
        status=1
    fi
done
exit $status
