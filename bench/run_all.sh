#!/usr/bin/env bash
# Runs every benchmark program of a build, then the start-up measurement.
#
#   bash bench/run_all.sh [build/bench]
#
# Extra Google Benchmark options can be given in BENCH_ARGS, for example
# BENCH_ARGS="--benchmark_filter=SelectAt" or "--benchmark_format=json".
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bench_dir="${1:-$here/../build/bench}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

echo "machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)"
for program in "$bench_dir"/bench_*; do
    [[ -f "$program" && -x "$program" ]] || continue
    echo "== $(basename "$program")"
    # shellcheck disable=SC2086
    "$program" ${BENCH_ARGS:-}
done
if [[ -x "$bench_dir/../viva-vizizav" ]] && command -v Xvfb >/dev/null; then
    echo "== start-up"
    # Measured beside the start-up floor (a bare Qt window with one label)
    # when it is built; the ratio is printed.
    bash "$here/startup.sh" "$bench_dir/../viva-vizizav" 15 "$bench_dir/startup_floor"
fi
