#!/usr/bin/env bash
# The whole `viva-vizizav --export out.pdf PLAN` as a process, for plans of
# 1,000 and 10,000 sketch objects (lines, ellipses, texts and polygons in
# turn), beside the floor: a bare QGuiApplication on the offscreen platform
# writing an empty PDF (export_floor), what the export runs on before it
# draws anything, and the same figures drawn straight with QPainter onto
# the PDF (export_floor --figures N), the floor of drawing them at all. Beside them, for reference, the floor with one line of
# text (export_floor --text): Qt's font start-up and the font embedded in
# the PDF, which any sheet pays. All run in turn, once each per round, in
# the same run. Prints the median wall times, their ratios to the floor and
# the size of the PDF of 10,000 objects.
#
#   bash bench/export.sh [build] [runs]
#
# build defaults to build/ beside this folder (configured with
# -DLIFTORA_BUILD_BENCH=ON for export_floor), runs to 11.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-11}"
program="$build/viva-vizizav"
floor="$build/bench/export_floor"
for f in "$program" "$floor"; do
    [[ -x "$f" ]] || { echo "missing $f (build with -DLIFTORA_BUILD_BENCH=ON)" >&2; exit 1; }
done
# shellcheck source-path=SCRIPTDIR source=support/process_timing.sh
source "$here/support/process_timing.sh"
process_timing_setup

sizes=(1000 10000)
for n in "${sizes[@]}"; do python3 "$here/support/mixed_plan.py" "$n" "$work/plan$n.vvplan"; done
export_plan() { "$program" --export "$work/out$1.pdf" "$work/plan$1.vvplan"; }

# One untimed round first, so every timed run finds the libraries and fonts
# in the file cache.
"$floor" "$work/empty.pdf"
"$floor" --text "$work/text.pdf"
for n in "${sizes[@]}"; do export_plan "$n"; "$floor" --figures "$n" "$work/figures$n.pdf"; done
for _ in $(seq "$runs"); do
    timed_run "$work/floor" "$floor" "$work/empty.pdf"
    timed_run "$work/text" "$floor" --text "$work/text.pdf"
    for n in "${sizes[@]}"; do
        timed_run "$work/export$n" export_plan "$n"
        timed_run "$work/figures$n" "$floor" --figures "$n" "$work/figures$n.pdf"
    done
done

floor_ms="$(median_ms "$work/floor")"
text_ms="$(median_ms "$work/text")"
echo "runs:                     $runs"
echo "floor (empty PDF):        $floor_ms ms"
echo "floor with one text:      $text_ms ms, $(ratio "$text_ms" "$floor_ms")x the floor"
for n in "${sizes[@]}"; do
    ms="$(median_ms "$work/export$n")"
    figures_ms="$(median_ms "$work/figures$n")"
    printf -- '--export, %-6s objects: %s ms, %sx the floor\n' "$n" "$ms" "$(ratio "$ms" "$floor_ms")"
    printf -- '  the figures by QPainter: %s ms; the export %sx that floor\n' "$figures_ms" "$(ratio "$ms" "$figures_ms")"
done
echo "targets:                  1000 and 10000 objects <= 1.5x the figures' floor"
echo "PDF of 10000 objects:     $(($(stat -c %s "$work/out10000.pdf") / 1024)) KiB (target under 2 MB)"
