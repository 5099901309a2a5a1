#!/usr/bin/env bash
# Prints what exporting the longest ride costs, against the time that gpsbabel takes to convert it from FIT to TCX.
# All figures are medians of one run. The argument is a kelvo-bench to use in place of a fresh release build.
set -euo pipefail

bench=${1:-}
if [[ -z $bench ]]; then
    cd "$(dirname "$0")/.."
    scripts/install-packages.sh test >&2
    cmake --preset release --log-level=WARNING -DKELVO_BUILD_TESTS=ON >&2
    cmake --build --preset release --target kelvo-bench >&2
    bench=build/release/bin/kelvo-bench
fi

"$bench" --benchmark_filter='^export' --benchmark_repetitions=7 --benchmark_enable_random_interleaving \
    --benchmark_format=csv 2>/dev/null | awk -F, '
    $1 ~ /_median/ {
        split($1, name, /["\/]/)
        ms[name[2], name[3]] = $3
        if (name[3] + 0 > long) long = name[3] + 0
        if (!short || name[3] + 0 < short) short = name[3] + 0
    }
    $1 ~ /real_time"$/ && $NF + 0 > peak { peak = $NF + 0 }

    function report(label, benchmark, limit) {
        if (!ms[benchmark, long] || !yardstick) {
            print label ": the benchmark failed" >"/dev/stderr"
            exit 1
        }
        printf "%-14s %6.0f ms  %.2f x gpsbabel (limit %.1f)  %.1f x the time for %d x the samples\n", label,
            ms[benchmark, long], ms[benchmark, long] / yardstick, limit,
            ms[benchmark, long] / ms[benchmark, short], long / short
    }

    END {
        yardstick = ms["exportByGpsbabel", long]
        printf "%-14s %6.0f ms  for %d samples\n", "gpsbabel", yardstick, long
        report("decode + FIT", "exportDecodeAndFit", 0.5)
        report("TCX", "exportTcx", 1.0)
        printf "%-14s %6.0f MB  (limit 350)\n", "peak memory", peak
    }'
